/*
 * Builds the concrete objects behind the interfaces the hub window works with, so that the window
 * depends on the interfaces alone. Each call makes a new object and hands it over in shared
 * ownership; the factory keeps none of them. Objects that call back into the window mostly receive
 * it as a weak reference, which avoids a cycle of owners, while the task-bar button and the
 * automation get it directly. Some parameters of the interface are left unnamed because the object
 * made here has no use for them. The proxy-authentication callback is the one that comes back to
 * the factory later, for its dialog.
 */
#include "hubwindow/hubwindowfactory.h"

#include "certificatewindow/invalidcertificatehandler/invalidcertificatehandler.h"
#include "common/refwindowptr.h"
#include "dialogs/aboutdialog.h"
#include "dialogs/changepassworddialog.h"
#include "dialogs/proxycredentialsdialog.h"
#include "hubscreen/hubscreenview.h"
#include "hubwindow/automation/hubautomation.h"
#include "hubwindow/httpproxyauthenticaterequiredcallbackimpl.h"
#include "hubwindow/hubloggerserviceobserverimpl.h"
#include "hubwindow/hubwindow.h"
#include "hubwindow/keys/hubwindowshortcuts.h"
#include "hubwindow/menus/hubmenus.h"
#include "hubwindow/tray/notificationareamenu.h"
#include "hubwindow/tray/taskbaricon.h"
#include "lifecycle/listeners/automaticlogoutcontroller.h"
#include "lifecycle/listeners/hubpasswordlistener.h"
#include "lifecycle/listeners/proxysettingsmonitor.h"
#include "pluginutils/taskbarbutton"

std::shared_ptr<IHubTaskBarButton> HubWindowFactory::CreateTaskBarButton(CHubWindow& window) {
    // The button gets a plain pointer, which does not keep the window alive, so it must not use
    // the window after the window is gone.
    return std::make_shared<pluginutils::TaskBarButtonImpl<CHubWindow>>(&window);
}

std::shared_ptr<IHubAutomation> HubWindowFactory::CreateAutomation(CHubWindow& window) {
    // The window is passed by reference without a share in its ownership, so the automation must
    // not be used beyond the window's life.
    return std::make_shared<HubAutomation>(window);
}

std::shared_ptr<IHubMenus> HubWindowFactory::CreateMenus(std::weak_ptr<CHubWindow> window) {
    // A weak reference is passed on: the window can own its menus without the menus owning the
    // window in return.
    return std::make_shared<HubMenus>(std::move(window));
}

std::shared_ptr<ITaskBarIcon> HubWindowFactory::CreateTaskBarIcon(HWND window, IPluginRuntime* runtime) {
    return TaskBarIcon::initFlashInfo(window, runtime);
}

std::shared_ptr<IHubWindowShortcuts> HubWindowFactory::CreateShortcuts(std::weak_ptr<CHubWindow> window) {
    return std::make_shared<HubWindowShortcuts>(std::move(window));
}

std::shared_ptr<CertificateWindow::IInvalidCertificateHandler>
HubWindowFactory::CreateInvalidCertificateHandler(IPluginRuntime* runtime, HWND parent, HINSTANCE module) {
    // Made through the handler's own create function instead of make_shared, so that function
    // decides whether there is a handler at all; callers must allow for an empty result.
    return CertificateWindow::InvalidCertificateHandler::create(runtime, parent, module, nullptr, nullptr);
}

// The callback asks this factory for its dialogs while the factory lives.
std::shared_ptr<QarnUnified::ProxyCallback> HubWindowFactory::CreateProxyAuthenticationCallback(
    QarnUnified::ServiceFactory* serviceFactory, IPluginRuntime* runtime, HWND) {
    return HttpProxyAuthenticateRequiredCallbackImpl::Create(
        serviceFactory, runtime,
        [factory = weak_from_this()](
            IPluginRuntime* dialogRuntime, std::string message,
            IProxyCredentialsDialog::ResultCallable onClosed) -> std::shared_ptr<IProxyCredentialsDialog> {
            // The lock keeps the factory alive for the length of the call. Once the factory is
            // gone the callback receives null instead of a dialog.
            const std::shared_ptr<HubWindowFactory> alive = factory.lock();
            return alive ? alive->CreateProxyCredentialsDialog(dialogRuntime, std::move(message),
                                                               std::move(onClosed))
                         : nullptr;
        });
}

std::shared_ptr<QarnUnified::LoggerServiceObserver> HubWindowFactory::CreateLoggerObserver(
    std::shared_ptr<QarnUnified::LoggerService>, std::weak_ptr<CHubWindow> window) {
    // The observer is given only the window; the logger service that the interface offers is not
    // passed on.
    return std::make_shared<HubLoggerServiceObserverImpl>(std::move(window));
}

std::shared_ptr<IProxySettingsMonitor> HubWindowFactory::CreateProxySettingsMonitor(
    IPluginRuntime* runtime, std::function<void()> onChanged) {
    return std::make_shared<ProxySettingsMonitor>(runtime, std::move(onChanged));
}

// The listener opens the dialog through the window, on the UI thread, while it exists.
std::shared_ptr<IPasswordListener> HubWindowFactory::CreatePasswordListener(
    QarnUnified::ServiceFactory* serviceFactory, std::weak_ptr<CHubWindow> window) {
    // The weak reference is moved into the callback, so the listener does not prolong the window's
    // life, and a password notice that arrives after the window has gone is dropped.
    return std::make_shared<HubPasswordListener>(serviceFactory, [window = std::move(window)] {
        if (const std::shared_ptr<CHubWindow> alive = window.lock()) {
            alive->OnChangePassword();
        }
    });
}

std::shared_ptr<INotificationAreaMenu> HubWindowFactory::CreateNotificationAreaMenu(
    HWND window, int dpi, std::weak_ptr<INotificationAreaMenuOwner> owner) {
    // The owner is held apart from the window handle and only weakly, so the menu does not keep
    // alive the object that receives its choices.
    return std::make_shared<NotificationAreaMenu>(window, dpi, std::move(owner));
}

// The dialog has no parent window.
std::shared_ptr<IChangePasswordDialog> HubWindowFactory::CreateChangePasswordDialog(
    IPluginRuntime* runtime, IQuelvoPlugin*, QarnUnified::ServiceFactory* serviceFactory, HWND) {
    return std::make_shared<ChangePasswordDialog>(runtime, serviceFactory);
}

std::shared_ptr<IAboutDialog> HubWindowFactory::CreateAboutDialog(IPluginRuntime* runtime, IQuelvoPlugin*,
                                                                  QarnUnified::ServiceFactory* serviceFactory,
                                                                  std::function<void()> onClosed) {
    return std::make_shared<AboutDialog>(runtime, serviceFactory, std::move(onClosed));
}

// The wide layout in one-window mode. The tab rail is not part of the plug-in yet.
std::shared_ptr<IHubScreenView> HubWindowFactory::CreateHubScreenView(bool oneWindowMode,
                                                                      IPluginRuntime* runtime, IQuelvoPlugin*,
                                                                      DWORD hubId) {
    return MakeRefWindow<CHubScreenView>(oneWindowMode, runtime, hubId);
}

std::shared_ptr<IAutomaticLogoutController> HubWindowFactory::CreateAutomaticLogoutController(
    std::uint32_t thresholdMs, IPluginRuntime* runtime, std::weak_ptr<IAutoLogoutHandler> handler) {
    // The controller gets its handler as a weak reference, so a running logout timer does not by
    // itself keep the handler alive.
    return std::make_shared<AutomaticLogoutController>(thresholdMs, runtime, std::move(handler));
}

std::shared_ptr<IProxyCredentialsDialog> HubWindowFactory::CreateProxyCredentialsDialog(
    IPluginRuntime* runtime, std::string message, IProxyCredentialsDialog::ResultCallable onClosed) {
    // Also reached from the proxy-authentication callback above, which passes its message and its
    // closing callback through by move.
    return std::make_shared<ProxyCredentialsDialog>(runtime, std::move(message), std::move(onClosed));
}
