#include "signin/viewwindow.h"

#include "oq/vexaapp.h"
#include "signin/vexawindowhandle.h"

namespace {

// No move, no size change, no z-order change; and show or hide.
constexpr UINT kShowInPlace = 0x47;
constexpr UINT kHideInPlace = 0x87;

}  // namespace

HVEXAWND CreateViewWindow(const std::shared_ptr<IVisualWindow>& parent, UINT templateId,
                          OQ::CWndMsgMap* factory) {
    const auto frame = std::dynamic_pointer_cast<VexaWindowHandle>(parent);
    HVEXAWND window = nullptr;
    if (!frame || frame->GetHandle() == nullptr ||
        !vexaCreateByObjectID(&window, frame->GetHandle(), 0, templateId, factory, 0)) {
        return nullptr;
    }
    return window;
}

void ShowViewWindow(HVEXAWND window) {
    if (window == nullptr) {
        return;
    }
    vexaSetWindowPos(window, nullptr, 0, 0, 0, 0, kShowInPlace);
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
