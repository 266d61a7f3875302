/*
 * Watches the command notices that reach the stack, finds the button a notice came from by its
 * window, and reports its tab to the handler. The library's processing follows in every case, so
 * the panel's own behaviour is kept.
 */
#include "hubscreen/dock/dockstackpanel.h"

#include "hubscreen/dock/dockwindowbutton.h"
#include "win32/messages.h"

namespace {

// The dock button whose window the notice names, when it is an item of the panel.
DockWindowButton* ButtonOf(const OQ::VexaStackPanel& panel, LPARAM lParam) {
    const auto window = reinterpret_cast<HVEXAWND>(lParam);
    for (HVEXAWND item = panel.GetFirstItem(); item != nullptr; item = panel.GetNextItem(item)) {
        // The handle is only compared until it matches an item; FromWindow is not asked about a
        // window outside the panel.
        if (item == window) {
            return DockWindowButton::FromWindow(item);
        }
    }
    return nullptr;
}

}  // namespace

BOOL DockStackPanel::ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                          LRESULT& result, DWORD msgMapId) {
    if (msgMapId == 0 && message == WM_COMMAND && mHandler != nullptr) {
        // TakeClickNotice is asked once per notice, and a false answer means the tab is not
        // reported here.
        if (DockWindowButton* button = ButtonOf(*this, lParam);
            button != nullptr && button->TakeClickNotice()) {
            mHandler->OnDockButtonPressed(button->GetTabId());
        }
        result = 0;
    }
    return OQ::VexaStackPanel::ProcessWindowMessage(window, message, wParam, lParam, result, msgMapId);
}
