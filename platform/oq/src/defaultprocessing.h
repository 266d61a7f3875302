#pragma once
// What the library does with a message that no message map handled.

#include "oq/vexaapi.h"

namespace OQ {

// A dialog's native window: WM_CLOSE does nothing (a dialog ends only when its own code
// destroys it); WM_DPICHANGED makes the high word of wParam the dialog's DPI and moves
// the window to the rectangle that lParam points to (when it is not null);
// VEXAM_GETFOCUSTARGET answers the window inside it that takes the keyboard focus;
// everything else is DefWindowProcW's.
LRESULT DialogDefaultProcessing(HVEXAWND dialog, HWND native, UINT message, WPARAM wParam, LPARAM lParam);

// An element: VEXAM_SETACCTEXT and VEXAM_SETHINT set the text that lParam points to
// (null: the empty text) and answer TRUE; VEXAM_GETFOCUSTARGET answers the window that
// takes the keyboard focus in it (focustarget.h); the text messages (textprocessing.h), those of
// its looks (lookprocessing.h) and, for buttons, their check state and clicks
// (buttonprocessing.h). Everything else answers 0.
LRESULT ElementDefaultProcessing(HVEXAWND element, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace OQ
