#pragma once
// The notices that elements send about themselves.

#include "oq/vexaapi.h"

namespace OQ {

// WM_COMMAND with the element's control id and `code` in the high word, the element's
// handle as lParam, to the nearest window above it made with a factory, else to the
// native window of its dialog.
void SendNotice(HVEXAWND element, WORD code);

// WM_COMMAND with wParam and lParam to where the element's notices go.
void SendCommandFor(HVEXAWND element, WPARAM wParam, LPARAM lParam);

// WM_CONTROL_MOUSE_NOTIFY to the native window of the element's dialog, for `message`
// with `keys` and `point`, naming the element by its object id (its element number, or
// the control id that code gave it: windows made from one layout object share a number); true when the dialog
// left it unhandled (the element then handles the message), and when there is no native window to ask.
bool NotifyControlMessage(HVEXAWND element, UINT message, UINT keys, DWORD point);

}  // namespace OQ
