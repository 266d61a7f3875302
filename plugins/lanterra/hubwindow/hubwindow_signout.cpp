// CHubWindow: sign-out from the menus, the jump list, the private message and the reset
// event, the host's options dialog, and the hub menu's detailed-logging item.

#include "common/servicelookup.h"
#include "host/optionsdialoghost.h"
#include "hubwindow/hubwindow.h"

// The host is asked only while the framework reports the user signed in; the runtime
// hears of the sign-out request after the host, as every sign-out path tells it.
void CHubWindow::doLogout() {
    if (m_runtime == nullptr) {
        return;
    }
    const std::shared_ptr<QarnUnified::SystemService> system = GetSystemService(m_serviceFactory);
    const std::shared_ptr<QarnUnified::Account> account = system ? system->getAccount() : nullptr;
    if (!account || account->getSignInState() != QarnUnified::SIGNED_IN) {
        HostLog({m_runtime, LogLevel::Trace, "CHubWindow::doLogout"},
                L"Not logged in, ignoring signout from file menu");
        return;
    }
    if (m_hubHost) {
        m_hubHost->SignOutHub(m_hubId);
    } else {
        HostLog({m_runtime, LogLevel::Error, "CHubWindow::doLogout"}, L"Hub events interface is NULL.");
    }
    m_runtime->SignOutCompleted();
}

// The clean-up runs whether or not the user was still signed in.
void CHubWindow::Logout() {
    if (const std::shared_ptr<QarnUnified::SystemService> system = GetSystemService(m_serviceFactory)) {
        system->signOut(false);
    }
    doLogout();
    DisconnectSubscription(m_forceLogoutTimerSubscription);
    m_automaticLogout.reset();
    m_signedIn = false;
}

// The view stays until the host reports the sign-out.
void CHubWindow::OnSignOut() {
    HostLog({m_runtime, LogLevel::Trace, "CHubWindow::OnSignOut"}, L"CHubWindow::OnSignOut");
    Logout();
    m_selectionContext = std::make_shared<QuelvoSelectionContextStruct>();
    DestroyHubStatusbars();
}

void CHubWindow::OnOpenOptions() {
    HostLog({m_runtime, LogLevel::Trace, "CHubWindow::OnOpenOptions"}, L"CHubWindow::OnOpenOptions.");
    if (m_runtime == nullptr) {
        return;
    }
    com::ComPtr<IOptionsDialogHost> options;
    if (FAILED(m_runtime->QueryInterface(IOptionsDialogHost::iid, options.ReleaseAndGetVoidAddressOf())) ||
        !options) {
        return;
    }
    options->OpenOptionsDialog(com::Bstr(L"").Get());
}
