#pragma once
// The hub window's private messages that its menus send or tell apart: the problem
// report asked for from a menu, the options dialog and the sign-out. The hub window's
// message table handles them before SendMessageW returns.

#include "win32/types.h"

inline constexpr UINT WM_HUB_REPORT_PROBLEM = 0x599;
inline constexpr UINT WM_HUB_OPEN_OPTIONS = 0x698;
inline constexpr UINT WM_HUB_SIGN_OUT = 0x699;
