#pragma once

#include <string>

namespace quelvoutils {

class ListenerState;

// What the listener does with one command line of an admitted driver: a "[MENU]" line
// names the next menu choice; any other line is handed to the target window (or
// dropped without one), logged unless it holds sign-in data. The line is wiped.
void HandleCommandLine(ListenerState& state, std::string& line);

}  // namespace quelvoutils
