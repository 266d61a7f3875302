#pragma once
// Dots per inch: 96 is 100 %. A window's DPI is that of the monitor it lies on (see
// win32/monitor.h) unless a simulation control gave the window its own; the system DPI
// is the desktop's at start-up, 96 unless a simulation control changes it.

#include "win32/types.h"

inline constexpr UINT USER_DEFAULT_SCREEN_DPI = 96;

extern "C" {
// 0 for a window that does not exist.
UINT GetDpiForWindow(HWND window);
UINT GetDpiForSystem();
}
