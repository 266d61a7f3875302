#include "hubwindow/hubwindowfactory.h"

#include "hubwindow/httpproxyauthenticaterequiredcallbackimpl.h"
#include "hubwindow/hubautomation.h"
#include "hubwindow/hubloggerserviceobserverimpl.h"

// The subsystems not part of the plug-in yet give none.

std::shared_ptr<IHubTaskBarButton> HubWindowFactory::CreateTaskBarButton(CHubWindow&) { return nullptr; }

std::shared_ptr<IHubAutomation> HubWindowFactory::CreateAutomation(CHubWindow& window) {
    return std::make_shared<HubAutomation>(window);
}

std::shared_ptr<IHubMenus> HubWindowFactory::CreateMenus(std::weak_ptr<CHubWindow>) { return nullptr; }

std::shared_ptr<ITaskBarIcon> HubWindowFactory::CreateTaskBarIcon(HWND, IPluginRuntime*) { return nullptr; }

std::shared_ptr<IHubWindowShortcuts> HubWindowFactory::CreateShortcuts(std::weak_ptr<CHubWindow>) {
    return nullptr;
}

std::shared_ptr<CertificateWindow::IInvalidCertificateHandler>
HubWindowFactory::CreateInvalidCertificateHandler(IPluginRuntime*, HWND, HINSTANCE) {
    return nullptr;
}

// The callback asks this factory for its dialogs while the factory lives.
std::shared_ptr<QarnUnified::ProxyCallback> HubWindowFactory::CreateProxyAuthenticationCallback(
    QarnUnified::ServiceFactory* serviceFactory, IPluginRuntime* runtime, HWND) {
    return std::make_shared<HttpProxyAuthenticateRequiredCallbackImpl>(
        serviceFactory, runtime,
        [factory = weak_from_this()](
            IPluginRuntime* dialogRuntime, std::string message,
            IProxyCredentialsDialog::ResultCallable onClosed) -> std::shared_ptr<IProxyCredentialsDialog> {
            const std::shared_ptr<HubWindowFactory> alive = factory.lock();
            return alive ? alive->CreateProxyCredentialsDialog(dialogRuntime, std::move(message),
                                                               std::move(onClosed))
                         : nullptr;
        });
}

std::shared_ptr<QarnUnified::LoggerServiceObserver> HubWindowFactory::CreateLoggerObserver(
    std::shared_ptr<QarnUnified::LoggerService>, std::weak_ptr<CHubWindow> window) {
    return std::make_shared<HubLoggerServiceObserverImpl>(std::move(window));
}

std::shared_ptr<IProxySettingsMonitor> HubWindowFactory::CreateProxySettingsMonitor(IPluginRuntime*,
                                                                                    std::function<void()>) {
    return nullptr;
}

std::shared_ptr<QarnUnified::PasswordResetCallback> HubWindowFactory::CreatePasswordListener(
    QarnUnified::ServiceFactory*, std::weak_ptr<CHubWindow>) {
    return nullptr;
}

std::shared_ptr<INotificationAreaMenu> HubWindowFactory::CreateNotificationAreaMenu(HWND, int) {
    return nullptr;
}

std::shared_ptr<IHubScreenView> HubWindowFactory::CreateHubScreenView(bool, IPluginRuntime*, IQuelvoPlugin*,
                                                                      DWORD) {
    return nullptr;
}

std::shared_ptr<IAutomaticLogoutController> HubWindowFactory::CreateAutomaticLogoutController(
    std::uint32_t, IPluginRuntime*, std::weak_ptr<IAutoLogoutHandler>) {
    return nullptr;
}

std::shared_ptr<IProxyCredentialsDialog> HubWindowFactory::CreateProxyCredentialsDialog(
    IPluginRuntime*, std::string, IProxyCredentialsDialog::ResultCallable) {
    return nullptr;
}
