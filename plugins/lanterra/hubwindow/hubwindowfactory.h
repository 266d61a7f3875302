#pragma once
// The plug-in's factory of the hub window's other subsystems. Each operation makes the
// object once its subsystem exists in the plug-in; until then it gives an empty reference
// and the hub window goes without it. Made now: the task-bar button, its flashing, the
// notification-area menu, the menus, the keyboard shortcuts, the automation interpreter,
// the certificate-prompt handler (with the system's certificate functions and the
// library's prompt views; none without a runtime), the proxy-authentication callback,
// the logger observer, the password listener, the proxy-settings monitor, the
// automatic-logout controller, the hub screen (without its tab rail) and the three
// dialogs (the about box, the change-password and the proxy credentials dialog). Kept in shared
// ownership: the objects it makes may ask it for more (the proxy-authentication callback
// for its dialogs) while it lives.

#include "hubwindow/ihubwindowfactory.h"

class HubWindowFactory final : public IHubWindowFactory,
                               public std::enable_shared_from_this<HubWindowFactory> {
public:
    std::shared_ptr<IHubTaskBarButton> CreateTaskBarButton(CHubWindow& window) override;
    std::shared_ptr<IHubAutomation> CreateAutomation(CHubWindow& window) override;
    std::shared_ptr<IHubMenus> CreateMenus(std::weak_ptr<CHubWindow> window) override;
    std::shared_ptr<ITaskBarIcon> CreateTaskBarIcon(HWND window, IPluginRuntime* runtime) override;
    std::shared_ptr<IHubWindowShortcuts> CreateShortcuts(std::weak_ptr<CHubWindow> window) override;
    std::shared_ptr<CertificateWindow::IInvalidCertificateHandler> CreateInvalidCertificateHandler(
        IPluginRuntime* runtime, HWND parent, HINSTANCE module) override;
    std::shared_ptr<QarnUnified::ProxyCallback> CreateProxyAuthenticationCallback(
        QarnUnified::ServiceFactory* serviceFactory, IPluginRuntime* runtime, HWND window) override;
    std::shared_ptr<QarnUnified::LoggerServiceObserver> CreateLoggerObserver(
        std::shared_ptr<QarnUnified::LoggerService> loggerService, std::weak_ptr<CHubWindow> window) override;
    std::shared_ptr<IProxySettingsMonitor> CreateProxySettingsMonitor(
        IPluginRuntime* runtime, std::function<void()> onChanged) override;
    std::shared_ptr<IPasswordListener> CreatePasswordListener(QarnUnified::ServiceFactory* serviceFactory,
                                                              std::weak_ptr<CHubWindow> window) override;
    std::shared_ptr<INotificationAreaMenu> CreateNotificationAreaMenu(
        HWND window, int dpi, std::weak_ptr<INotificationAreaMenuOwner> owner) override;
    std::shared_ptr<IChangePasswordDialog> CreateChangePasswordDialog(
        IPluginRuntime* runtime, IQuelvoPlugin* hostPlugin, QarnUnified::ServiceFactory* serviceFactory,
        HWND parent) override;
    std::shared_ptr<IAboutDialog> CreateAboutDialog(IPluginRuntime* runtime, IQuelvoPlugin* hostPlugin,
                                                    QarnUnified::ServiceFactory* serviceFactory,
                                                    std::function<void()> onClosed) override;
    std::shared_ptr<IHubScreenView> CreateHubScreenView(bool oneWindowMode, IPluginRuntime* runtime,
                                                        IQuelvoPlugin* hostPlugin, DWORD hubId) override;
    std::shared_ptr<IAutomaticLogoutController> CreateAutomaticLogoutController(
        std::uint32_t thresholdMs, IPluginRuntime* runtime,
        std::weak_ptr<IAutoLogoutHandler> handler) override;
    std::shared_ptr<IProxyCredentialsDialog> CreateProxyCredentialsDialog(
        IPluginRuntime* runtime, std::string message,
        IProxyCredentialsDialog::ResultCallable onClosed) override;
};
