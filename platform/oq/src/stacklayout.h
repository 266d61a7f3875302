#pragma once
// Laying out the list of a stack panel (oq/vexastackpanel.h): the children of the window
// that holds the list that are its items, one after the other.

#include "oq/vexaapi.h"

namespace OQ {

// Places the shown items of the list's window one after the other from its start, in
// their order (top down for orientation 0, left to right for 1), each at its own size,
// and fits the window to them: its height (0) or width (1) becomes their total. Items
// given the layout flags 0x11 (those of a panel of arrangement 3) stand in a row from the
// left whatever the orientation. Nothing for a window that holds no list.
void LayOutStack(HVEXAWND list);

// Lays the list out once, after the current message (one layout however many items
// changed meanwhile). Nothing for a window that holds no list.
void QueueStackLayout(HVEXAWND list);

}  // namespace OQ
