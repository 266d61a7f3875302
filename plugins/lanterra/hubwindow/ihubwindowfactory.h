#pragma once
// Makes the objects of the hub window's other subsystems, at the moments the hub window
// needs them. An empty reference means the object does not exist: the hub window then
// skips what it would have asked of it, with a log line. HubWindowFactory is the
// plug-in's own; tests give the hub window one that makes fakes.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "certificatewindow/invalidcertificatehandler/iinvalidcertificatehandler.h"
#include "dialogs/iaboutdialog.h"
#include "dialogs/ichangepassworddialog.h"
#include "dialogs/iproxycredentialsdialog.h"
#include "host/pluginruntime.h"
#include "host/quelvoplugin.h"
#include "hubscreen/ihubscreenview.h"
#include "hubwindow/automation/ihubautomation.h"
#include "hubwindow/keys/ihubwindowshortcuts.h"
#include "hubwindow/menus/ihubmenus.h"
#include "hubwindow/tray/ihubtaskbarbutton.h"
#include "hubwindow/tray/inotificationareamenu.h"
#include "hubwindow/tray/inotificationareamenuowner.h"
#include "hubwindow/tray/itaskbaricon.h"
#include "lifecycle/listeners/iautologouthandler.h"
#include "lifecycle/listeners/iautomaticlogoutcontroller.h"
#include "lifecycle/listeners/ipasswordlistener.h"
#include "lifecycle/listeners/iproxysettingsmonitor.h"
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
    // `onChanged` runs on the UI thread after each change the monitor sees on its thread.
    virtual std::shared_ptr<IProxySettingsMonitor> CreateProxySettingsMonitor(
        IPluginRuntime* runtime, std::function<void()> onChanged) = 0;
    // The password-reset listener, which the window hands each change-password dialog it
    // opens.
    virtual std::shared_ptr<IPasswordListener> CreatePasswordListener(
        QarnUnified::ServiceFactory* serviceFactory, std::weak_ptr<CHubWindow> window) = 0;
    // The menu holds its owner (the window's notification-area icon) weakly.
    virtual std::shared_ptr<INotificationAreaMenu> CreateNotificationAreaMenu(
        HWND window, int dpi, std::weak_ptr<INotificationAreaMenuOwner> owner) = 0;

    // When a menu command opens them. The about box calls `onClosed` on the UI thread when
    // the user has closed it.
    virtual std::shared_ptr<IChangePasswordDialog> CreateChangePasswordDialog(
        IPluginRuntime* runtime, IQuelvoPlugin* hostPlugin, QarnUnified::ServiceFactory* serviceFactory,
        HWND parent) = 0;
    virtual std::shared_ptr<IAboutDialog> CreateAboutDialog(IPluginRuntime* runtime,
                                                            IQuelvoPlugin* hostPlugin,
                                                            QarnUnified::ServiceFactory* serviceFactory,
                                                            std::function<void()> onClosed) = 0;

    // When the window mode is applied after sign-in; its window does not exist yet.
    virtual std::shared_ptr<IHubScreenView> CreateHubScreenView(bool oneWindowMode, IPluginRuntime* runtime,
                                                                IQuelvoPlugin* hostPlugin, DWORD hubId) = 0;

    // At sign-in and whenever the automatic-logout limit changes: a controller that
    // watches the idle time against `thresholdMs`; its timer does not run yet.
    virtual std::shared_ptr<IAutomaticLogoutController> CreateAutomaticLogoutController(
        std::uint32_t thresholdMs, IPluginRuntime* runtime, std::weak_ptr<IAutoLogoutHandler> handler) = 0;

    // When a proxy asks for credentials (by the proxy-authentication callback, on the UI
    // thread): the dialog that asks the user, showing `message`; its window does not exist
    // yet.
    virtual std::shared_ptr<IProxyCredentialsDialog> CreateProxyCredentialsDialog(
        IPluginRuntime* runtime, std::string message, IProxyCredentialsDialog::ResultCallable onClosed) = 0;
};
