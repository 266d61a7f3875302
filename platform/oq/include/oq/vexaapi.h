#pragma once
// The library's flat window API. A library window is an element of the library's own
// window tree, named by an opaque handle; each one is hosted by a native window, which
// receives the messages sent to it. Called on the UI thread that owns the windows.
// A null or unknown handle answers 0 (or null) and does nothing.

#include "win32/types.h"

struct HVEXAWND__;
using HVEXAWND = HVEXAWND__*;

// The DPI of the window, or 0 when the library does not know it.
int vexaGetDPI(HVEXAWND window);

// The native window that hosts the library window.
HWND vexaGetHWND(HVEXAWND window);

// Sends the message to the library window and returns the answer of its handler.
LRESULT vexaSendMessage(HVEXAWND window, UINT message, WPARAM wParam, LPARAM lParam);
