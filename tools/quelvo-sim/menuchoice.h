#pragma once
// The simulated user's choice in a pop-up menu, named as a command names it, and a
// menu item's label as the user reads it.

#include <string>
#include <string_view>

#include "win32/menusim.h"

// The script that chooses `item`: a command id (a whole number above 0), or else the
// item's text, matched without case and without the ampersands.
win32::sim::PopupMenuScript ChoiceScript(const std::string& item);

// A label as the menu shows it: without its mnemonic marks ("&Help" reads "Help", "R&&D"
// reads "R&D"), and its shortcut key after a tab set off by two blanks.
std::string LabelAsShown(std::wstring_view label);
