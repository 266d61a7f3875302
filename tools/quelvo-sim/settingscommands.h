#pragma once
// The simulated client's view of the advanced server settings dialog while it is open:
// its title, the radio buttons of the account list, those of the shown server screen,
// its rows (label and address) and the Save button, one line each:
//   dialog "Advanced settings"
//   account (x) Automatic
//   account ( ) SIP disabled
//   servers (x) Use the default server
//   row "Login server" "sip.example.com" disabled
//   save disabled

#include <ostream>
#include <string>
#include <vector>

#include "oq/vexaapi.h"

// The lines of the dialog; empty for no dialog.
std::vector<std::string> ManualSettingsLines(HVEXAWND dialog);

// `settings`: the open dialog's lines, or "the advanced settings dialog is not open".
void PrintManualSettings(std::ostream& out);
