#pragma once
// The simulated client's view of the advanced server settings dialog while it is open:
// its title, the radio buttons of the account list, those of the shown server screen,
// its rows (label and address) and the Save and Cancel buttons, one line each, each
// control by the name that `click` and `type` take (controlnames.h):
//   dialog "Advanced settings"
//   account 20556 (x) Automatic
//   account 20569.1 ( ) SIP disabled
//   servers 20691 (x) Use the default server
//   row 20568 "Login server" "sip.example.com" disabled
//   save 20308 disabled
//   cancel 20309

#include <ostream>
#include <string>
#include <vector>

#include "oq/vexaapi.h"

// The lines of the dialog; empty for no dialog.
std::vector<std::string> ManualSettingsLines(HVEXAWND dialog);

// `settings`: the open dialog's lines, or "the advanced settings dialog is not open".
void PrintManualSettings(std::ostream& out);
