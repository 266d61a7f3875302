#pragma once
// How the simulated user names a control of a library window (a sign-in screen, the
// advanced settings dialog): by its id, and by "ID.N" for the Nth of several controls of
// that id that are visible at once, counted in the window's order from 1 (the advanced
// settings dialog has one row id for every server, one radio id for every account). A
// control is visible when it and every window around it, up to the named window, are.

#include <string>
#include <vector>

#include "oq/sim.h"

// Whether `elements[index]` is visible among the elements of one window (its first
// element), when the windows around that one are as `shownAround` says.
bool VisibleAmong(const std::vector<OQ::sim::ElementSnapshot>& elements, std::size_t index, bool shownAround);

// The control's id as the layout gives it: its id attribute, or else its number.
UINT ControlIdOf(const OQ::sim::ElementSnapshot& element);

// The name of a control below `window`: "20308", or "20569.2" for the second visible one.
std::string ControlName(HVEXAWND window, HVEXAWND control);

// The control below `window` that `name` names; null when `window` has no such control,
// and also when the name is no name, which `problem` then says. A plain id names the
// first visible control of the id, or a hidden one when none is visible.
HVEXAWND FindNamedControl(HVEXAWND window, const std::string& name, std::string& problem);
