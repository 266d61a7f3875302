#pragma once
// Flashing a window's caption or task-bar button to draw the user's attention. The
// desktop keeps each window's last request (win32/shellsim.h); nothing is drawn.

#include "win32/types.h"

inline constexpr DWORD FLASHW_STOP = 0x0;
inline constexpr DWORD FLASHW_CAPTION = 0x1;
inline constexpr DWORD FLASHW_TRAY = 0x2;
inline constexpr DWORD FLASHW_ALL = FLASHW_CAPTION | FLASHW_TRAY;
inline constexpr DWORD FLASHW_TIMER = 0x4;
inline constexpr DWORD FLASHW_TIMERNOFG = 0xC;

// cbSize must be 20, the documented size of the original platform.
struct FLASHWINFO {
    UINT cbSize = 20;
    HWND hwnd = nullptr;
    DWORD dwFlags = 0;
    UINT uCount = 0;
    DWORD dwTimeout = 0;
};

extern "C" {
// Starts (or, with FLASHW_STOP, stops) the flashing. As on the original platform the
// result is not whether it flashes: it is whether the window's caption was drawn as
// active before the call (the window was the active window). FALSE, changing nothing,
// for a window that does not exist or a record whose cbSize is not 20. Recorded.
BOOL FlashWindowEx(const FLASHWINFO* info);
}
