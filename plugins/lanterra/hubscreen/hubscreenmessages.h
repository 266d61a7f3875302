#pragma once
// The private messages between the hub screen and the hub window: the hub screen posts
// the settings menu's request to the hub window, and its tab rail sends the hub screen
// the left pane's request when the selected tab changes and asks the hub window where
// the keyboard focus goes before it hides a content window that holds it.

#include "win32/types.h"

// Posted to the hub window: open the settings menu at the screen point in wParam (x in
// the low word, y in the high word, each a signed 16-bit number); lParam 0.
inline constexpr UINT WM_HUB_SHOW_SETTINGS_MENU = 0x8708;
// Sent to the hub screen: wParam 1 shows the left pane of the wide layout, any other
// value hides it; lParam 0.
inline constexpr UINT WM_HUB_SHOW_LEFT_PANEL = 0x8709;
// Sent to the hub window: wParam points to a library-window variable (null at first)
// that the hub window sets to the control that should take the keyboard focus; lParam 0.
inline constexpr UINT WM_HUB_GET_FOCUS_TARGET = 0x86A8;
