#pragma once
// Painting. Nothing is drawn on the simulated desktop: asking a window to repaint only
// checks that it is a window, and is recorded.

#include "win32/types.h"

extern "C" {
// TRUE for a window (which would receive WM_PAINT now if it had an invalid region),
// FALSE otherwise.
BOOL UpdateWindow(HWND window);
}
