#pragma once
// What the library does with a message that no message map handled.

#include <optional>

#include "oq/vexaapi.h"

namespace OQ {

// A dialog's native window: the focus questions (focusprocessing.h); WM_CLOSE does nothing (a dialog ends
// only when its own code destroys it); WM_DPICHANGED makes the high word of wParam the dialog's DPI and moves
// the window to the rectangle that lParam points to (when it is not null); everything
// else is DefWindowProcW's, except the keys (below).
LRESULT DialogDefaultProcessing(HVEXAWND dialog, HWND native, UINT message, WPARAM wParam, LPARAM lParam);

// A key message (WM_KEYDOWN, WM_KEYUP, WM_CHAR) that reaches a native window of the
// library's tree of `member` unhandled goes to the library window with the keyboard
// focus, when that lies in the same tree: its message maps' answer; when they leave
// it, Space and Enter act on it as the dialog's own keys do, and the rest goes to its
// default processing. Nothing when the focus lies elsewhere or the message is no key
// message.
std::optional<LRESULT> PassKeyToFocus(HVEXAWND member, UINT message, WPARAM wParam, LPARAM lParam);

// An element: VEXAM_SETACCTEXT and VEXAM_SETHINT set the text that lParam points to
// (null: the empty text) and answer TRUE; the text messages (textprocessing.h), those of
// its looks (lookprocessing.h), the focus questions (focusprocessing.h) and, for buttons, their check state
// and clicks (buttonprocessing.h). Everything else answers 0.
LRESULT ElementDefaultProcessing(HVEXAWND element, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace OQ
