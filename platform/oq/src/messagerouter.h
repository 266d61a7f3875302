#pragma once
// How messages reach library windows: the native window procedure of the library's
// dialogs, and messages to the elements inside them.

#include "oq/vexaapi.h"

namespace OQ {

// The class of the library's dialog windows, registered on first use; null when it
// cannot be registered.
LPCWSTR DialogClassName();

// Passes the message to the message maps that subclass the window, most recent first,
// with the hosting native window as the window; true when one handled it, its answer
// in `result`. A map taken off the window while an earlier one runs is not called.
bool RouteToDelegates(HVEXAWND window, HWND host, UINT message, WPARAM wParam, LPARAM lParam,
                      LRESULT& result);

// Sends the message to an element: its message maps, then the element's own handling.
LRESULT SendToElement(HVEXAWND element, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace OQ
