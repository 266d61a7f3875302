#pragma once
// Messages of the window class library.

#include "win32/types.h"

// Sets an element's accessible text: wParam 0, lParam the text (null: none).
inline constexpr UINT VEXAM_SETACCTEXT = 0x8133;
// Sets an element's hint text (a button's tool tip, an edit's prompt): wParam 0,
// lParam the text (null: none).
inline constexpr UINT VEXAM_SETHINT = 0x8134;
// Sets an element's picture: wParam the picture's number, lParam the module (HINSTANCE)
// whose layout holds it (0 and null: none).
inline constexpr UINT VEXAM_SETPICTURE = 0x8137;

// Sent to a dialog before one of its elements handles a mouse message: wParam points
// to a 32-bit BOOL that starts as FALSE, lParam to a VEXAMOUSENOTIFY record. When the
// dialog sets the BOOL, the element does not handle the mouse message.
inline constexpr UINT WM_CONTROL_MOUSE_NOTIFY = 0x815E;

// The record of WM_CONTROL_MOUSE_NOTIFY: five 32-bit fields.
struct VEXAMOUSENOTIFY {
    UINT cbSize = 20;
    // The mouse message, for example WM_LBUTTONDOWN (0x201) or WM_LBUTTONDBLCLK (0x203).
    UINT message = 0;
    // The mouse message's wParam: the keys and buttons held.
    UINT keys = 0;
    // The mouse message's lParam: the point in the element's client coordinates, x in
    // the low and y in the high word, each a signed 16-bit number.
    DWORD point = 0;
    // The element's object id: its element number in the layout resource.
    UINT objectId = 0;
};
