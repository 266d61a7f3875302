// CHubWindow: what the window wires up when it is created (WM_INITDIALOG) and undoes
// when it is destroyed (WM_DESTROY).

#include <array>

#include "common/globalconstants.h"
#include "common/servicelookup.h"
#include "hubwindow/hubwindow.h"
#include "oq/vexaappext.h"
#include "oq/vexamessages.h"
#include "pluginutils/commandmanager.h"
#include "pluginutils/processutils.h"
#include "pluginutils/taskbarextensions.h"
#include "pluginutils/zizur.h"
#include "quelvoutils/commandlinehelper.h"
#include "text/displayhelpers.h"
#include "win32/process.h"

namespace {

// Ties a window to the configuration, telephony, system, logging and taskbar services for as long
// as it exists. OnInitDialog reads the configuration values first, because the subscriptions are
// made on the objects kept in m_configValues, and then registers the callbacks, observers and menu
// items. OnDestroy withdraws these registrations through the same members, so a member that was
// never filled marks work that need not be undone. Callbacks are built on weak references to the
// window. Missing services are mostly skipped, some with a log entry, so the window also comes up
// with only part of its services.
constexpr int kSettingsButton = 22322;
constexpr UINT kSettingsButtonHintString = 22302;
constexpr UINT kExitJumpListString = 223;
constexpr int kExitJumpListIconGroup = 226;
constexpr UINT kMemoryLogPeriodMs = 5000;
constexpr UINT kShowTabLabelCommandString = 60614;

// The position of a key here is its position in m_configValues, which other code reads through
// named indexes such as DockedWindowValue. A key that is added or moved needs the same change in
// those indexes, or a subscription will follow the wrong value.
const std::array<const wchar_t*, 8> kConfigValueKeys = {
    ConfigKeys::DockedWindow,
    ConfigKeys::DockedWindowPosition,
    ConfigKeys::TabButtonText,
    ConfigKeys::ShowTabLabel,
    ConfigKeys::TelemetryEnabledUserPreference,
    ConfigKeys::TelemetryEnabled,
    pluginutils::ProcessUtils::SCREEN_READER_CONFIG_VALUE,
    ConfigKeys::QuelvoHelpLink,
};

// The subscriptions, in the order of m_subscriptions.
enum SubscriptionIndex : std::size_t {
    // These indexes are separate from those of m_configValues: the screen reader is entry 3 here,
    // but its key is entry 6 of kConfigValueKeys. An index of one array must not be used in the
    // other.
    VideoBackgroundErrorSubscription,
    DockedWindowSubscription,
    DockedWindowPositionSubscription,
    ScreenReaderSubscription,
    TelemetryEnabledUserPreferenceSubscription,
    TelemetryEnabledSubscription,
    ShowTabLabelSubscription,
    QuelvoHelpLinkSubscription,
};

// The value is dereferenced without a check, so the caller must pass one that exists. The returned
// holder is what DisconnectSubscriptions later needs to end the connection.
SubscriptionHolder Subscribe(const std::shared_ptr<QarnUnified::ConfigValue>& value,
                             std::function<void()> callback) {
    return value->getNotifiers()->getValueChangedNotifier()->connect(std::move(callback));
}

}  // namespace

LRESULT CHubWindow::OnInitDialog() {
    pluginutils::Zizur::GetInterface()->registerWindow(getZizurWindowName(), m_hWnd);
    // Read once from the window's extended style and kept, because hit testing needs the direction
    // on each call.
    m_rightToLeft = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    KeepConfigValues();
    SetSettingsButtonHint();
    CHANGEFILTERSTRUCT filterStatus;
    ChangeWindowMessageFilterEx(m_hWnd, TaskbarButtonCreatedMessage(), MSGFLT_ALLOW, &filterStatus);
    SetupCaption();
    CreateShortcuts();
    registerInvalidCertificateHandler();
    // The callback must exist before RegisterProxyCallback(true), which returns false without one.
    m_proxyCallback = m_factory->CreateProxyAuthenticationCallback(m_serviceFactory, m_runtime, m_hWnd);
    AddLoggerObserver();
    if (!RegisterProxyCallback(true)) {
        HostLog({m_runtime, LogLevel::Error, "CHubWindow::OnInitDialog"},
                L"Failed to register proxy credentials observer");
        // Dropping the unregistered callback makes the RegisterProxyCallback(false) in OnDestroy
        // return early, so nothing is removed that was never added.
        m_proxyCallback.reset();
    }
    initializeSettingsMonitor();
    MakeSubscriptions();
    RegisterPasswordListener();
    // The subscriptions report later changes; these two direct calls let the menus take the
    // current values when the window is created.
    OnScreenReaderConfigChanged();
    onEnableKorvathQuelvoHelpChanged();
    AddExitJumpListItem();
    CreateNotificationAreaMenu();
    m_memoryLogger =
        std::make_shared<pluginutils::WinMemoryLogger>(GetCurrentProcessId(), m_runtime, kMemoryLogPeriodMs);
    m_memoryLogger->start();
    if (m_runtime != nullptr) {
        // Neither result is checked, so code that uses these two pointers has to allow for a host
        // that does not offer the interface.
        m_runtime->QueryInterface(IProximityHost::iid, m_proximityHost.ReleaseAndGetVoidAddressOf());
        m_runtime->QueryInterface(INotificationCenterHost::iid,
                                  m_notificationCenterHost.ReleaseAndGetVoidAddressOf());
    }
    RescaleWindowForDpi(OQ::CVexaWindow(m_hVexaWnd), WindowDpi());
    return 0;
}

LRESULT CHubWindow::OnDestroy(BOOL& handled) {
    EndMenuTimer();
    // Notifications are cut off before the dialogs, menus and hub screen go, so that no change
    // callback arrives while the window is half dismantled.
    DisconnectSubscriptions();
    DisconnectSubscription(m_forceLogoutTimerSubscription);
    // The listener may hold the dialog that OnChangePassword gave it, so it is taken off the
    // system service before that dialog is destroyed.
    RemovePasswordListener();
    WithMenus("CHubWindow::DestroyChangePasswordDialog", &IHubMenus::DestroyChangePasswordDialog);
    // This must come before the reset below: without m_proxyCallback the method returns early, and
    // the framework would keep the callback.
    RegisterProxyCallback(false);
    m_proxyCallback.reset();
    RemoveLoggerObserver();
    WithMenus("CHubWindow::DestroyOwnedWindows", &IHubMenus::DestroyOwnedWindows);
    unregisterInvalidCertificateHandler();
    ForgetFteMetaData();
    m_shortcuts.reset();
    m_taskBarButton.reset();
    // The taskbar menu is held weakly. If its owner has already released it, lock() gives nothing
    // and there is no menu left to clean up.
    if (const std::shared_ptr<pluginutils::TaskBarMenu> menu = m_taskBarMenu.lock()) {
        removeTaskBarMenuItems(menu);
    }
    m_exitItem.reset();
    m_signOutItem.reset();
    // Leaving the message unhandled lets it go on to further handlers after this clean-up.
    handled = FALSE;
    pluginutils::Zizur::GetInterface()->unregisterWindow(getZizurWindowName());
    pluginutils::CommandManager::instance()->removeCommandByName(CommandNames::UpdateSizeCmd);
    if (m_hubScreen) {
        m_hubScreen->DestroyView();
        m_hubScreen.reset();
    }
    // The relay keeps no observer of a window that is gone: the library may be unloaded
    // before the relay ends.
    quelvoutils::CommandLineHelper::stopListeningForCommandLine(
        std::weak_ptr<quelvoutils::CommandLineObserver>(weak_from_this()));
    return 0;
}

// A fresh look-up: the values live with the window object, beyond its window.
void CHubWindow::KeepConfigValues() {
    const std::shared_ptr<QarnUnified::ConfigService> config = GetConfigService(m_serviceFactory);
    if (!config) {
        HostLog({m_runtime, LogLevel::Error, "CHubWindow::OnInitDialog"},
                L"No configuration service: the window follows no configuration value.");
        return;
    }
    // One loop fills the whole array, and without the service it is not entered at all.
    // MakeSubscriptions relies on this when it tests a single entry.
    for (std::size_t index = 0; index < kConfigValueKeys.size(); ++index) {
        m_configValues[index] = config->getConfigValue(kConfigValueKeys[index]);
    }
}

void CHubWindow::SetSettingsButtonHint() {
    // The text is a local string, so the pointer sent below is valid only until this method
    // returns. An empty text is sent as 0 instead of a pointer to an empty string.
    const std::wstring hint = LocalizedText(kSettingsButtonHintString, {ProductDisplayName()});
    vexaSendMessage(vexaGetDlgItem(m_hVexaWnd, kSettingsButton), VEXAM_SETHINT, 0,
                    hint.empty() ? 0 : reinterpret_cast<LPARAM>(hint.c_str()));
}

void CHubWindow::MakeSubscriptions() {
    const std::weak_ptr<CHubWindow> self = weak_from_this();
    // This subscription does not depend on the configuration, so it is made before the check that
    // may end the method.
    if (m_telephonyService) {
        m_subscriptions[VideoBackgroundErrorSubscription] =
            m_telephonyService->getNotifiers()->getVideoBackgroundErrorNotifier()->connect(
                MakeWeakCallback(self, &CHubWindow::OnVbgError));
    }
    // The first value stands for all of them: if it is empty, KeepConfigValues found no service
    // and the others were not looked up either.
    if (!m_configValues[DockedWindowValue]) {
        return;
    }
    m_subscriptions[DockedWindowSubscription] = Subscribe(
        m_configValues[DockedWindowValue], MakeWeakCallback(self, &CHubWindow::OnDockedWindowConfigChanged));
    m_subscriptions[DockedWindowPositionSubscription] =
        Subscribe(m_configValues[DockedWindowPositionValue],
                  MakeWeakCallback(self, &CHubWindow::OnDockedWindowPositionConfigChanged));
    m_subscriptions[ScreenReaderSubscription] = Subscribe(
        m_configValues[ScreenReaderValue], MakeWeakCallback(self, &CHubWindow::OnScreenReaderConfigChanged));
    // Both telemetry values lead to the same handler, so a change of the user's preference and a
    // change of the general setting refresh the same menu state.
    m_subscriptions[TelemetryEnabledUserPreferenceSubscription] =
        Subscribe(m_configValues[TelemetryEnabledUserPreferenceValue],
                  MakeWeakCallback(self, &CHubWindow::onSendDataToKorvathConfigChanged));
    m_subscriptions[TelemetryEnabledSubscription] =
        Subscribe(m_configValues[TelemetryEnabledValue],
                  MakeWeakCallback(self, &CHubWindow::onSendDataToKorvathConfigChanged));
    // The handler is the one the menu command uses, and it expects a command id. A configuration
    // change therefore passes 60614, where a menu click passes the id that was clicked.
    m_subscriptions[ShowTabLabelSubscription] =
        Subscribe(m_configValues[ShowTabLabelValue],
                  MakeWeakCallback(self, &CHubWindow::OnShowTabButtonText, kShowTabLabelCommandString));
    m_subscriptions[QuelvoHelpLinkSubscription] =
        Subscribe(m_configValues[QuelvoHelpLinkValue],
                  MakeWeakCallback(self, &CHubWindow::onEnableKorvathQuelvoHelpChanged));
}

// The password listener's subscription goes between the third and the fourth.
void CHubWindow::DisconnectSubscriptions() {
    // Each slot is passed on whether or not it was connected. Without a telephony service, for
    // example, slot 0 is still empty here, so DisconnectSubscription has to accept an empty
    // holder.
    DisconnectSubscription(m_subscriptions[VideoBackgroundErrorSubscription]);
    DisconnectSubscription(m_subscriptions[DockedWindowSubscription]);
    DisconnectSubscription(m_subscriptions[DockedWindowPositionSubscription]);
    DisconnectSubscription(m_passwordCapabilitySubscription);
    DisconnectSubscription(m_subscriptions[ScreenReaderSubscription]);
    DisconnectSubscription(m_subscriptions[TelemetryEnabledUserPreferenceSubscription]);
    DisconnectSubscription(m_subscriptions[TelemetryEnabledSubscription]);
    DisconnectSubscription(m_subscriptions[ShowTabLabelSubscription]);
    DisconnectSubscription(m_subscriptions[QuelvoHelpLinkSubscription]);
}

void CHubWindow::RegisterPasswordListener() {
    const std::shared_ptr<QarnUnified::SystemService> system = GetSystemService(m_serviceFactory);
    if (!system) {
        return;
    }
    // This subscription keeps the menu item in step with the permission to change the password. It
    // stays in place even if the listener below cannot be created.
    m_passwordCapabilitySubscription =
        system->getPasswordChangeCapability()->getNotifiers()->getChangeNotifier()->connect(
            MakeWeakCallback(weak_from_this(), &CHubWindow::UpdateChangePasswordMenuItem));
    m_passwordListener = m_factory->CreatePasswordListener(m_serviceFactory, weak_from_this());
    if (!m_passwordListener) {
        HostLog({m_runtime, LogLevel::Trace, "CHubWindow::RegisterPasswordListener"},
                L"The password listener is not available; skipped.");
        return;
    }
    system->addPasswordResetCallback(m_passwordListener);
}

void CHubWindow::UpdateChangePasswordMenuItem() {
    const std::shared_ptr<QarnUnified::SystemService> system = GetSystemService(m_serviceFactory);
    // The capability can change while the menus or the host's shell menu are absent; the update is
    // then dropped, not stored for later.
    if (!m_menus || !m_shellMenu || !system) {
        return;
    }
    const bool allowed = system->getPasswordChangeCapability()->isAllowed();
    m_shellMenu->updateMenuItemState(m_menus->GetHubMenuId(), m_menuCommands[ChangePasswordCommand].id, FALSE,
                                     allowed ? TRUE : FALSE);
}

void CHubWindow::RemovePasswordListener() {
    const std::shared_ptr<QarnUnified::SystemService> system = GetSystemService(m_serviceFactory);
    if (!system) {
        HostLog({m_runtime, LogLevel::Error, "CHubWindow::OnDestroy"},
                L"No system service: the password listener and the callbacks stay with the framework.");
        return;
    }
    // The listener is empty if the factory could not create one, and then there is nothing to
    // remove.
    if (m_passwordListener) {
        system->removePasswordResetCallback(m_passwordListener);
    }
}

void CHubWindow::initializeSettingsMonitor() {
    HostLog({m_runtime, LogLevel::Trace, "CHubWindow::initializeSettingsMonitor"},
            L"CHubWindow::initializeSettingsMonitor()");
    // A second call keeps the existing monitor, so that there are never two of them reporting the
    // same change.
    if (m_proxySettingsMonitor) {
        return;
    }
    // The monitor calls this on its own thread: it only tells the framework, and never
    // holds the window, so that the window is never released there.
    m_proxySettingsMonitor = m_factory->CreateProxySettingsMonitor(
        m_runtime, [window = weak_from_this(), serviceFactory = m_serviceFactory] {
            // Only expired() is used, not lock(): a locked pointer could become the last owner and
            // destroy the window on this thread. The window may still go right after the test, but
            // nothing below touches it.
            if (window.expired()) {
                return;
            }
            if (const std::shared_ptr<QarnUnified::SystemService> system = GetSystemService(serviceFactory)) {
                system->getProxySettings()->onSystemProxySettingsChanged();
            }
        });
}

// Adds or removes the callback with the same checks. False means that the service factory, the
// callback or the system service was missing; true means only that the call was made.
bool CHubWindow::RegisterProxyCallback(bool add) {
    if (m_serviceFactory == nullptr || !m_proxyCallback) {
        return false;
    }
    const std::shared_ptr<QarnUnified::SystemService> system = GetSystemService(m_serviceFactory);
    if (!system) {
        return false;
    }
    if (add) {
        system->getProxySettings()->addProxyCallback(m_proxyCallback);
    } else {
        system->getProxySettings()->removeProxyCallback(m_proxyCallback);
    }
    return true;
}

void CHubWindow::AddLoggerObserver() {
    if (!m_loggerService) {
        return;
    }
    m_loggerObserver = m_factory->CreateLoggerObserver(m_loggerService, weak_from_this());
    // Without an observer nothing is added, and RemoveLoggerObserver makes the same test before it
    // removes one.
    if (m_loggerObserver) {
        m_loggerService->addObserver(m_loggerObserver);
    }
}

// The window keeps its own reference to the observer until it is destroyed.
void CHubWindow::RemoveLoggerObserver() {
    if (m_loggerService && m_loggerObserver) {
        m_loggerService->removeObserver(m_loggerObserver);
    }
}

void CHubWindow::AddExitJumpListItem() {
    const std::shared_ptr<pluginutils::TaskBarMenu> menu = pluginutils::TaskBarExtensions::getTaskBarMenu();
    if (!menu) {
        return;
    }
    // Adopt takes over the string returned by the runtime, so it is freed here. Without a runtime
    // the label is built with an empty product name.
    const std::wstring productName =
        m_runtime != nullptr ? com::Bstr::Adopt(m_runtime->GetProductName()).Str() : std::wstring();
    m_exitItem =
        MakeJumpListItem(LocalizedText(kExitJumpListString, {productName}), L"exit", kExitJumpListIconGroup,
                         [](CHubWindow& window) { window.ExitApplication(); });
    // The call receives only the menu, so the exit item has to be in its member by now. The menu
    // is remembered after that, which limits the removal in OnDestroy to a menu that was given
    // items.
    addTaskBarMenuItems(menu);
    m_taskBarMenu = menu;
}

void CHubWindow::CreateNotificationAreaMenu() {
    // The window's DPI counts only while it is on the primary monitor. For a window at 144 dpi on
    // a second monitor, the menu takes the DPI reported for no window instead.
    // UpdateNotificationMenuDpi makes the same choice when settings change, so the two must stay
    // alike.
    const int dpi = IsOnPrimaryMonitor() ? WindowDpi() : OQ::CVexaAppExt::GetDpiForWindow(nullptr);
    m_menuHost = m_factory->CreateNotificationAreaMenu(m_hWnd, dpi, weak_from_this());
    if (!m_menuHost) {
        HostLog({m_runtime, LogLevel::Trace, "CHubWindow::OnInitDialog"},
                L"The notification-area menu is not available; skipped.");
    }
}
