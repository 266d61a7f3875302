#pragma once
// What a button element (push button, radio button, check box) does with a message that
// no message map handled.

#include "oq/vexaapi.h"
#include "windowtable.h"

namespace OQ {

// BM_SETCHECK keeps the state (a radio button or check box announces a change first and
// keeps its state when the dialog handles the notice) and answers 0; BM_GETCHECK answers
// it. WM_LBUTTONUP is a click: a radio button checks itself and unchecks its checked
// sibling radio buttons, a tab button does the same with its sibling tab buttons (also
// when it is checked already), a check box toggles, then the button sends its notice
// BN_CLICKED. A tab button takes VK_UP and VK_DOWN (WM_KEYDOWN) to the tab button shown
// before or after it: that one gets the keyboard focus and is clicked. Everything else
// answers 0.
LRESULT ButtonProcessing(HVEXAWND element, const WindowTable::Window& button, UINT message, WPARAM wParam);

}  // namespace OQ
