#pragma once
// The simulated client's commands around the docked window: the desktop's monitors, the
// dock as the desktop shows it, the user's pointer on it (resting, leaving, dragging it,
// dropping content on it) and the machine's power events. Each returns what is wrong
// with its arguments or the state, or the empty text when it ran; what it did goes to
// `out`.

#include <ostream>
#include <string>

#include "host/sim.h"

// `monitors WxH@X,Y ...`: the monitors from left to right as given, each with a work
// area 40 pixels short at the bottom (the task bar), the first the primary one, at 96
// dpi; the windows hear WM_DISPLAYCHANGE.
std::string SetMonitors(const std::string& arguments, std::ostream& out);

// `dock`: the docked window's handle, rectangle, edge, whether it shows, its slide, full-screen
// mode, the hold-open states that the desktop shows and its tab buttons with their
// badges. `dock hover` rests the pointer on its middle, `dock leave` takes it away;
// `dock drag X Y` presses on its background, drags the pointer to the screen point (in
// ten even moves) and lets go; `dock drop EFFECTS KEYS [refuse]` drags content (allowing the DROPEFFECT bits
// EFFECTS, with the MK_ keys KEYS held) over it and drops it, the host refusing it when
// asked.
std::string DockCommand(host::sim::SimHost& host, const std::string& arguments, std::ostream& out);

// `powerbroadcast 4|7|18`: the machine suspends (4) or resumes (7, 18): the top-level
// windows hear WM_POWERBROADCAST.
std::string PowerBroadcast(const std::string& event, std::ostream& out);
