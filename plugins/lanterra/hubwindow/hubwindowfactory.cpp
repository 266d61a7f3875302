#include "hubwindow/hubwindowfactory.h"

#include "hubwindow/hubwindow.h"
#include "hubwindow/notificationareamenu.h"
#include "hubwindow/taskbaricon.h"
#include "pluginutils/taskbarbutton"

std::shared_ptr<IHubTaskBarButton> HubWindowFactory::CreateTaskBarButton(CHubWindow& window) {
    return std::make_shared<pluginutils::TaskBarButtonImpl<CHubWindow>>(&window);
}

// The other subsystems are not part of the plug-in yet.

std::shared_ptr<IHubAutomation> HubWindowFactory::CreateAutomation(CHubWindow&) { return nullptr; }

std::shared_ptr<IHubMenus> HubWindowFactory::CreateMenus(std::weak_ptr<CHubWindow>) { return nullptr; }

std::shared_ptr<ITaskBarIcon> HubWindowFactory::CreateTaskBarIcon(HWND window, IPluginRuntime* runtime) {
    return TaskBarIcon::initFlashInfo(window, runtime);
}

std::shared_ptr<IHubWindowShortcuts> HubWindowFactory::CreateShortcuts(std::weak_ptr<CHubWindow>) {
    return nullptr;
}

std::shared_ptr<CertificateWindow::IInvalidCertificateHandler>
HubWindowFactory::CreateInvalidCertificateHandler(IPluginRuntime*, HWND, HINSTANCE) {
    return nullptr;
}

std::shared_ptr<QarnUnified::ProxyCallback> HubWindowFactory::CreateProxyAuthenticationCallback(
    QarnUnified::ServiceFactory*, IPluginRuntime*, HWND) {
    return nullptr;
}

std::shared_ptr<QarnUnified::LoggerServiceObserver> HubWindowFactory::CreateLoggerObserver(
    std::shared_ptr<QarnUnified::LoggerService>, std::weak_ptr<CHubWindow>) {
    return nullptr;
}

std::shared_ptr<IProxySettingsMonitor> HubWindowFactory::CreateProxySettingsMonitor(IPluginRuntime*,
                                                                                    std::function<void()>) {
    return nullptr;
}

std::shared_ptr<QarnUnified::PasswordResetCallback> HubWindowFactory::CreatePasswordListener(
    QarnUnified::ServiceFactory*, std::weak_ptr<CHubWindow>) {
    return nullptr;
}

std::shared_ptr<INotificationAreaMenu> HubWindowFactory::CreateNotificationAreaMenu(
    HWND window, int dpi, std::weak_ptr<INotificationAreaMenuOwner> owner) {
    return std::make_shared<NotificationAreaMenu>(window, dpi, std::move(owner));
}

std::shared_ptr<IHubScreenView> HubWindowFactory::CreateHubScreenView(bool, IPluginRuntime*, IQuelvoPlugin*,
                                                                      DWORD) {
    return nullptr;
}
