#pragma once
// What the library needs of the Windows API that the Windows stand-in does not have
// yet: message and style numbers with their original values, and the work area of the
// monitor nearest to a window. Kept here until the stand-in's window system has them.

#include "win32/types.h"

namespace OQ::win32gaps {

inline constexpr UINT BM_GETCHECK = 0x00F0;
inline constexpr UINT BM_SETCHECK = 0x00F1;
inline constexpr UINT WM_INITDIALOG = 0x0110;
inline constexpr UINT WM_LBUTTONDOWN = 0x0201;
inline constexpr UINT WM_LBUTTONUP = 0x0202;
inline constexpr WORD BN_CLICKED = 0;

inline constexpr int GWL_EXSTYLE = -20;
inline constexpr int GWL_STYLE = -16;

// The work area of the monitor nearest to the window. The stand-in has no monitors
// yet: this is the work area of one primary monitor of 1920 by 1080 pixels with a task
// bar of 40 pixels at the bottom.
RECT NearestWorkArea(HWND window);

}  // namespace OQ::win32gaps
