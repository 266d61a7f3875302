#pragma once
// A push-button element of a layout as a value: the handle of one library window, or
// none. Its check state is the button's own (0 unchecked, 1 checked); setting it sends
// nothing to the dialog.

#include "oq/vexawindow.h"

namespace OQ {

class CVexaButtonT : public CVexaWindow {
public:
    CVexaButtonT() = default;
    explicit CVexaButtonT(HVEXAWND window) : CVexaWindow(window) {}

    // BM_SETCHECK with the state; nothing when the window is no push button.
    void SetCheck(int check) const;
    // BM_GETCHECK: the state, 0 when the window is no push button.
    int GetCheck() const;
};

}  // namespace OQ
