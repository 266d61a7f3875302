#pragma once
// The private messages between the hub screen and the hub window: the hub screen posts
// the settings menu's request to the hub window, and its tab rail sends the hub screen
// the left pane's request when the selected tab changes.

#include "win32/types.h"

// Posted to the hub window: open the settings menu at the screen point in wParam (x in
// the low word, y in the high word, each a signed 16-bit number); lParam 0.
inline constexpr UINT WM_HUB_SHOW_SETTINGS_MENU = 0x8708;
// Sent to the hub screen: wParam 1 shows the left pane of the wide layout, any other
// value hides it; lParam 0.
inline constexpr UINT WM_HUB_SHOW_LEFT_PANEL = 0x8709;
