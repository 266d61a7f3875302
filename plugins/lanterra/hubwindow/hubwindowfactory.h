#pragma once
// The plug-in's factory of the hub window's other subsystems. Each operation makes the
// object once its subsystem exists in the plug-in; until then it gives an empty reference
// and the hub window goes without it. Made now: the task-bar button, its flashing and the
// notification-area menu.

#include "hubwindow/ihubwindowfactory.h"

class HubWindowFactory final : public IHubWindowFactory {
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
    std::shared_ptr<QarnUnified::PasswordResetCallback> CreatePasswordListener(
        QarnUnified::ServiceFactory* serviceFactory, std::weak_ptr<CHubWindow> window) override;
    std::shared_ptr<INotificationAreaMenu> CreateNotificationAreaMenu(
        HWND window, int dpi, std::weak_ptr<INotificationAreaMenuOwner> owner) override;
    std::shared_ptr<IHubScreenView> CreateHubScreenView(bool oneWindowMode, IPluginRuntime* runtime,
                                                        IQuelvoPlugin* hostPlugin, DWORD hubId) override;
};
