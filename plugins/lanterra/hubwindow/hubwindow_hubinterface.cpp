// CHubWindow: what the plug-in object's hub interface and window-mode switch ask of the
// window: whether it is active, the theme's change and dropping the hub screen.

#include "hubwindow/hubwindow.h"
#include "win32/activation.h"

bool CHubWindow::getIsActive() const {
    const bool active = m_hWnd != nullptr && GetActiveWindow() == m_hWnd;
    HostLog({m_runtime, LogLevel::Trace, "CHubWindow::getIsActive"}, L"getIsActive() returning: ", active);
    return active;
}

void CHubWindow::ApplyTheme() {
    if (m_hubScreen) {
        m_hubScreen->UpdateTabRailLayout();
    }
    if (m_menus) {
        m_menus->ApplyAboutDialogTheme();
    }
}

// The hub screen goes when its reference goes and its window is gone.
void CHubWindow::DestroyHubScreenView() {
    if (!m_hubScreen) {
        return;
    }
    if (m_hubScreen->GetWindow() != nullptr) {
        m_hubScreen->DestroyView();
    }
    m_hubScreen.reset();
}
