#pragma once
// The simulated client's commands on the simulated desktop's windows: the window tree,
// and a message sent to a window as the desktop or another process sends it.

#include <ostream>
#include <string>
#include <vector>

#include "win32/sim.h"

// One line a window, each under its parent or owner, indented by two blanks a level:
//   0x10010 HubWindowClass "Korvath Quelvo" (100,100,480,735) visible maximised dpi 96
std::vector<std::string> WindowTreeLines(const std::vector<win32::sim::WindowSnapshot>& windows);

// The window a command names: a handle as `windows` prints it, or the class of one
// top-level window. Null, with what is wrong in `problem`, when it names none.
HWND FindNamedWindow(const std::string& text, std::string& problem);

// Runs `send [--from PROCESS] HWND MESSAGE [ARGS]`: writes the result (and the record the
// window left, for a message that carries one) to `out`. Returns what is wrong with the
// arguments, or the empty text when the message was sent.
std::string SendWindowMessage(const std::vector<std::string>& arguments, std::ostream& out);
