/*
 * Shows, hides, enables and disables library windows, with a null handle ignored. Showing and
 * hiding go through the same position call and differ only in the flags.
 */
#include "signin/viewwindow.h"

#include "oq/vexaapp.h"

namespace {

// No move, no size change, no z-order change; and show or hide.
constexpr UINT kShowInPlace = 0x47;
constexpr UINT kHideInPlace = 0x87;

}  // namespace

void ShowViewWindow(HVEXAWND window) {
    if (window == nullptr) {
        return;
    }
    vexaSetWindowPos(window, nullptr, 0, 0, 0, 0, kShowInPlace);
    // Only this function moves the focus. Without an app for the window, it is still shown and the
    // focus call is left out.
    if (OQ::CVexaApp* app = vexaGetApp20190619(window)) {
        app->SetFocus(window);
    }
}

void HideViewWindow(HVEXAWND window) { ShowWindowInPlace(window, false); }

void ShowWindowInPlace(HVEXAWND window, bool show) {
    if (window != nullptr) {
        vexaSetWindowPos(window, nullptr, 0, 0, 0, 0, show ? kShowInPlace : kHideInPlace);
    }
}

void EnableViewWindow(HVEXAWND window) {
    if (window != nullptr) {
        vexaEnableWindow(window, TRUE);
    }
}

void DisableViewWindow(HVEXAWND window) {
    if (window != nullptr) {
        vexaEnableWindow(window, FALSE);
    }
}
