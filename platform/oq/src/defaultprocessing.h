#pragma once
// What the library does with a message that no message map handled.

#include "oq/vexaapi.h"

namespace OQ {

// A dialog's native window: WM_CLOSE does nothing (a dialog ends only when its own code
// destroys it); WM_DPICHANGED makes the high word of wParam the dialog's DPI and moves
// the window to the rectangle that lParam points to (when it is not null); everything
// else is DefWindowProcW's.
LRESULT DialogDefaultProcessing(HVEXAWND dialog, HWND native, UINT message, WPARAM wParam, LPARAM lParam);

// An element: WM_SETTEXT, VEXAM_SETACCTEXT and VEXAM_SETHINT set the text that lParam
// points to (null: the empty text) and answer TRUE. A push button also keeps its check
// state (BM_SETCHECK, BM_GETCHECK) and, on WM_LBUTTONUP, sends its dialog WM_COMMAND
// with its id (the id attribute, else the element number) and BN_CLICKED, the element's
// handle as lParam. Everything else answers 0.
LRESULT ElementDefaultProcessing(HVEXAWND element, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace OQ
