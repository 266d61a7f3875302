#include "hubwindow/hubwindowfactory.h"

// None of these subsystems is part of the plug-in yet.

std::shared_ptr<IHubTaskBarButton> HubWindowFactory::CreateTaskBarButton(CHubWindow&) { return nullptr; }

std::shared_ptr<IHubAutomation> HubWindowFactory::CreateAutomation(CHubWindow&) { return nullptr; }

std::shared_ptr<IHubMenus> HubWindowFactory::CreateMenus(std::weak_ptr<CHubWindow>) { return nullptr; }

std::shared_ptr<ITaskBarIcon> HubWindowFactory::CreateTaskBarIcon(HWND, IPluginRuntime*) { return nullptr; }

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

std::shared_ptr<INotificationAreaMenu> HubWindowFactory::CreateNotificationAreaMenu(HWND, int) {
    return nullptr;
}

std::shared_ptr<IHubScreenView> HubWindowFactory::CreateHubScreenView(bool, IPluginRuntime*, IQuelvoPlugin*,
                                                                      DWORD) {
    return nullptr;
}
