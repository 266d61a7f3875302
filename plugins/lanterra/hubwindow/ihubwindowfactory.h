#pragma once
// Makes the objects of the hub window's other subsystems, at the moments the hub window
// needs them. An empty reference means the object does not exist: the hub window then
// skips what it would have asked of it, with a log line. HubWindowFactory is the
// plug-in's own; tests give the hub window one that makes fakes.

#include <functional>
#include <memory>

#include "certificatewindow/invalidcertificatehandler/iinvalidcertificatehandler.h"
#include "host/pluginruntime.h"
#include "host/quelvoplugin.h"
#include "hubscreen/ihubscreenview.h"
#include "hubwindow/ihubautomation.h"
#include "hubwindow/ihubmenus.h"
#include "hubwindow/ihubtaskbarbutton.h"
#include "hubwindow/ihubwindowshortcuts.h"
#include "hubwindow/inotificationareamenu.h"
#include "hubwindow/inotificationareamenuowner.h"
#include "hubwindow/itaskbaricon.h"
#include "lifecycle/iproxysettingsmonitor.h"
#include "qarn/loggerservice.h"
#include "qarn/servicefactory.h"
#include "qarn/unifiedcallback.h"
#include "qarn/unifiedobserver.h"
#include "win32/types.h"

class CHubWindow;

class IHubWindowFactory {
public:
    virtual ~IHubWindowFactory() = default;

    // While the hub window is constructed (it is not in shared ownership yet).
    virtual std::shared_ptr<IHubTaskBarButton> CreateTaskBarButton(CHubWindow& window) = 0;
    virtual std::shared_ptr<IHubAutomation> CreateAutomation(CHubWindow& window) = 0;

    // While its window is created (WM_INITDIALOG).
    virtual std::shared_ptr<IHubMenus> CreateMenus(std::weak_ptr<CHubWindow> window) = 0;
    virtual std::shared_ptr<ITaskBarIcon> CreateTaskBarIcon(HWND window, IPluginRuntime* runtime) = 0;
    virtual std::shared_ptr<IHubWindowShortcuts> CreateShortcuts(std::weak_ptr<CHubWindow> window) = 0;
    virtual std::shared_ptr<CertificateWindow::IInvalidCertificateHandler> CreateInvalidCertificateHandler(
        IPluginRuntime* runtime, HWND parent, HINSTANCE module) = 0;
    virtual std::shared_ptr<QarnUnified::ProxyCallback> CreateProxyAuthenticationCallback(
        QarnUnified::ServiceFactory* serviceFactory, IPluginRuntime* runtime, HWND window) = 0;
    virtual std::shared_ptr<QarnUnified::LoggerServiceObserver> CreateLoggerObserver(
        std::shared_ptr<QarnUnified::LoggerService> loggerService, std::weak_ptr<CHubWindow> window) = 0;
    // `onChanged` runs on the monitor's own thread after each change.
    virtual std::shared_ptr<IProxySettingsMonitor> CreateProxySettingsMonitor(
        IPluginRuntime* runtime, std::function<void()> onChanged) = 0;
    virtual std::shared_ptr<QarnUnified::PasswordResetCallback> CreatePasswordListener(
        QarnUnified::ServiceFactory* serviceFactory, std::weak_ptr<CHubWindow> window) = 0;
    // The menu holds its owner (the window's notification-area icon) weakly.
    virtual std::shared_ptr<INotificationAreaMenu> CreateNotificationAreaMenu(
        HWND window, int dpi, std::weak_ptr<INotificationAreaMenuOwner> owner) = 0;

    // When the window mode is applied after sign-in; its window does not exist yet.
    virtual std::shared_ptr<IHubScreenView> CreateHubScreenView(bool oneWindowMode, IPluginRuntime* runtime,
                                                                IQuelvoPlugin* hostPlugin, DWORD hubId) = 0;
};
