#pragma once
// What a button element (push button, radio button, check box) does with a message that
// no message map handled.

#include "oq/vexaapi.h"
#include "windowtable.h"

namespace OQ {

// BM_SETCHECK keeps the state (a radio button or check box announces a change first and
// keeps its state when the dialog handles the notice) and answers 0; BM_GETCHECK answers
// it. WM_LBUTTONUP is a click: a radio button checks itself and unchecks its checked
// sibling radio buttons, a check box toggles, then the button sends its notice
// BN_CLICKED. Everything else answers 0.
LRESULT ButtonProcessing(HVEXAWND element, const WindowTable::Window& button, UINT message, WPARAM wParam);

}  // namespace OQ
