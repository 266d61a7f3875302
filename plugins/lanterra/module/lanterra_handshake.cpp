// CLanterra: the host's start, login and logout calls and the unload. The login
// notification runs once both the start and the login success have happened, from
// whichever of startPlugin and OnLoginSuccess comes second.

#include "common/comboundary.h"
#include "common/globalconstants.h"
#include "common/hostlog.h"
#include "common/pluginmodule.h"
#include "common/servicelookup.h"
#include "hubwindow/hubwindow.h"
#include "lifecycle/listeners/powermonitorhandler.h"
#include "module/diagnosticsfolders.h"
#include "module/lanterra.h"
#include "oq/direct2dcontext.h"
#include "oq/vexaapp.h"
#include "plekcoreutils/stringutils.h"
#include "pluginutils/commandmanager.h"
#include "quelvoutils/automationutils.h"
#include "quelvoutils/registryutils.h"
#include "quelvoutils/stringutils.h"
#include "systemmonitor/systemmonitorfactory.h"

namespace {

// Four host calls drive the plug-in here: startPlugin, loggedIn, loggedOut and unloadPlugin. They
// return S_OK at once while m_runtime is null and pass exceptions to ComBoundary, whose result
// goes back to the host. notifyLogin hands settings to the host, then has the hub screen, the
// docked window and their search areas built between the "login started" and "login completed"
// notifications. loggedIn puts the logout listener and subscriptions into members; loggedOut or
// unloadPlugin takes them back. Helpers that undo something check whether it exists, because
// login, logout and unload may all run the same one.
constexpr UINT kDockWindowTemplate = 20423;
// With these flags SetWindowPos ignores the position, size and insert-after arguments, so the
// zeros and the null passed with them only make the window visible where it already is.
constexpr UINT kShowInPlace = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_SHOWWINDOW;
constexpr int kPlainSearchArea = 0;
constexpr int kTeamMessagingSearchArea = 7;
constexpr int kDockSearchArea = 6;
constexpr int kSearchAreaOverlay = 26001;
constexpr int kHubSearchArea = 20208;

// unloadPlugin removes these from the shared CommandManager by name. The hub screen's own commands
// are not listed, since RebuildHubScreen removes them together with the view they hold.
const char* const kPluginCommands[] = {CommandNames::ShowHubWindow, CommandNames::RequestRelaunch,
                                       CommandNames::SwitchRoomChatTabCommand, CommandNames::RequestLogout};

// The secure-phone flag as the current user's registry keeps it; false when it is
// missing or unreadable. Read with read access only.
bool ReadSecurePhoneFlag() {
    return quelvoutils::toBool(quelvoutils::RegistryUtils::readRegistryKeyStringValue(
                                   HKEY_CURRENT_USER, RegistryKeys::QuelvoSecurePhone, L"", KEY_READ),
                               false);
}

}  // namespace

// Startup messages, diagnostics folders and the first menu go to the host before the sign-in state
// is looked at, so they are in place when notifyLogin runs from here. A call without a runtime
// returns before m_started is set and therefore does not count as a start.
HRESULT CLanterra::startPlugin() try {
    if (m_runtime == nullptr) {
        return S_OK;
    }
    HostLog({m_runtime, LogLevel::Trace, "CLanterra::startPlugin"}, L"Starting Hub plugin.");
    // Set ahead of the steps below, so it stays true even if one of them throws and the host
    // receives an error result.
    m_started = true;
    ShowStartupFailure();
    RegisterDiagnosticsFolders();
    NotifyMenuLoaded(false);
    const DiagnosticsFolder messagingLog = MessagingLogFolder();
    // The two temporary Bstr objects last until the call has returned, and messagingLog keeps the
    // text they are made from.
    m_runtime->AddDiagnosticsFolder(com::Bstr(std::wstring_view(messagingLog.folder)).Get(),
                                    com::Bstr(std::wstring_view(messagingLog.name)).Get());
    if (m_signedIn) {
        HostLog({m_runtime, LogLevel::Trace, "CLanterra::startPlugin"},
                L"Notifying Runtime about the fact the primary authentication has succeeded (start plugin).");
        notifyLogin();
    }
    return S_OK;
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::startPlugin");
}

void CLanterra::RegisterDiagnosticsFolders() {
    for (const DiagnosticsFolder& folder : DiagnosticsFolders()) {
        m_runtime->AddDiagnosticsFolder(com::Bstr(std::wstring_view(folder.folder)).Get(),
                                        com::Bstr(std::wstring_view(folder.name)).Get());
    }
}

// Tells the host that one of the hub window's shell menus is loaded; nothing without the
// hub window's menus.
void CLanterra::NotifyMenuLoaded(bool hubMenu) {
    const std::optional<CHubWindow::ShellMenu> menu =
        m_hubWindow ? m_hubWindow->GetShellMenu(hubMenu) : std::nullopt;
    com::ComPtr<IQuelvoShellMenuEvents> events;
    // The HRESULT is not examined: a host that lacks this interface leaves events null, and the
    // check below then ends the method.
    m_runtime->QueryInterface(IQuelvoShellMenuEvents::iid, events.ReleaseAndGetVoidAddressOf());
    if (!menu || !events) {
        return;
    }
    const com::Bstr name(std::wstring_view(menu->name));
    events->onMenuLoaded(menu->id, name.Get(), std::make_shared<QuelvoSelectionContextStruct>());
}

// The order matters to the host: instant messaging, number format and product mode are set before
// NotifyLoginStarted, the hub is set up before NotifyLoginCompleted, and the search box gets the
// focus last, once its area has been registered.
void CLanterra::notifyLogin() {
    const std::shared_ptr<QarnUnified::SystemService> system = GetSystemService(m_serviceFactory);
    const std::shared_ptr<QarnUnified::Product> product = system ? system->getProduct() : nullptr;
    // A missing system service, a missing product and an empty mode all end up as "default";
    // otherwise the mode is lowercased, so "Phone_Mode" reaches the host as "phone_mode".
    std::wstring productMode =
        product ? PlekCoreUtils::toLowercase(PlekCoreUtils::toWideString(product->getProductMode())) : L"";
    if (productMode.empty()) {
        productMode = L"default";
    }
    const std::shared_ptr<QarnUnified::ConfigService> config = GetConfigService(m_serviceFactory);
    const ConfigValuePtr imEnabled = config ? config->getConfigValue(ConfigKeys::IM_Enabled) : nullptr;
    // Instant messaging counts as on only if the service, the value and a definition exist and the
    // text reads as true. Lowercasing first makes "TRUE" and "true" equal.
    const bool instantMessaging = imEnabled && imEnabled->isDefined() &&
                                  PlekCoreUtils::toBool(PlekCoreUtils::toLowercase(imEnabled->getValue()));
    HostLog({m_runtime, LogLevel::Trace, "CLanterra::notifyLogin"}, L"IMPresenceConfigConstants::IM_Enabled",
            instantMessaging);
    m_runtime->SetInstantMessagingEnabled(instantMessaging);
    // Applies the current value; loggedIn subscribes the same method to later changes of the
    // setting.
    ApplyNumberToUriSetting();
    m_runtime->SetProductMode(com::Bstr(std::wstring_view(productMode)).Get());
    m_runtime->NotifyLoginStarted();
    notifyConsumersHubPluginReady();
    m_runtime->NotifyLoginCompleted();
    if (m_hubWindow) {
        m_hubWindow->OnLoginSuccess();
    }
    if (m_searchAreaHost) {
        m_searchAreaHost->FocusSearchBox(m_hubSearchAreaId, 1);
    }
}

// The steps depend on one another: the hub is registered with the host first, the window mode
// decides which hub screen exists, the search areas need their windows, and the hub screen's view
// is initialised at the end.
void CLanterra::notifyConsumersHubPluginReady() {
    const HWND hubWindow = m_hubWindow ? m_hubWindow->m_hWnd : nullptr;
    m_runtime->NotifyHubWindow(IsIconic(hubWindow) != FALSE ? CHubWindow::Minimized : CHubWindow::Shown);
    HostLog({m_runtime, LogLevel::Trace, "CLanterra::notifyConsumersHubPluginReady"},
            L"Hub is ready to accept UE hooks, firing Hub Loaded event.");
    if (m_hubHost) {
        m_hubHost->RegisterHub(m_hubId, com::Bstr(L"MainQuelvoHub").Get(), hubWindow);
    }
    const com::Bstr hubSearchArea(L"HubSearchArea");
    const com::Bstr dockSearchArea(L"DockWndSearchArea");
    // GetSearchPromptText returns a string the caller must free, so Adopt takes it over without
    // copying. The call also refreshes m_searchPrompt, and the one text serves both search areas.
    const com::Bstr prompt = com::Bstr::Adopt(GetSearchPromptText());
    // Has to precede RegisterHubSearchArea: it destroys the old hub screen and creates a new one,
    // so a search area handle fetched earlier would belong to a destroyed view.
    switchWindowMode();
    RegisterHubSearchArea(hubSearchArea.Get(), prompt.Get());
    CreateDockWindow();
    RegisterDockSearchArea(dockSearchArea.Get(), prompt.Get());
    NotifyMenuLoaded(true);
    // Fetched only now because switchWindowMode has replaced the view; a pointer taken at the top
    // of the method would refer to the old one.
    const std::shared_ptr<IHubScreenView> hubScreen = m_hubWindow ? m_hubWindow->GetHubScreen() : nullptr;
    if (hubScreen && hubScreen->GetWindow() != nullptr) {
        hubScreen->InitView();
    }
}

// In team-messaging mode the search area has its own kind and an overlay.
void CLanterra::RegisterHubSearchArea(BSTR name, BSTR prompt) {
    const std::shared_ptr<IHubScreenView> hubScreen = m_hubWindow ? m_hubWindow->GetHubScreen() : nullptr;
    // Null if the hub window, its screen, the screen's window or the control is missing; in that
    // case no hub search area is registered and the login carries on.
    const HWND searchArea =
        hubScreen && hubScreen->GetWindow() != nullptr ? hubScreen->GetItemWindow(kHubSearchArea) : nullptr;
    if (searchArea == nullptr) {
        return;
    }
    SetWindowPos(searchArea, nullptr, 0, 0, 0, 0, kShowInPlace);
    const std::shared_ptr<QarnUnified::SystemService> system = GetSystemService(m_serviceFactory);
    const bool teamMessaging = system && system->isTeamMessagingMode();
    if (m_searchAreaHost) {
        // In team-messaging mode the host gets kind 7 and the hub screen's control 26001 as
        // overlay; otherwise kind 0 and no overlay. The area id is the one later used for focus
        // and prompt calls.
        m_searchAreaHost->RegisterSearchArea(
            m_hubSearchAreaId, searchArea, name, prompt,
            teamMessaging ? kTeamMessagingSearchArea : kPlainSearchArea, 0, 0, 0, 0,
            teamMessaging ? hubScreen->GetItemWindow(kSearchAreaOverlay) : nullptr, 0);
    }
}

// A docked window from an earlier login success without a sign-out between goes first,
// so that there is never more than one.
void CLanterra::CreateDockWindow() {
    DestroyDockWindow();
    m_dockWindow = m_objects->CreateDockWindow(*this, m_runtime, m_serviceFactory,
                                               m_hubWindow ? m_hubWindow->m_hWnd : nullptr);
    // A docked window is optional: m_dockWindow stays null, RegisterDockSearchArea then returns
    // early, and the rest of the login proceeds.
    if (!m_dockWindow) {
        HostLog({m_runtime, LogLevel::Trace, "CLanterra::notifyConsumersHubPluginReady"},
                L"The docked window is not available; skipped.");
        return;
    }
    // The window must be created before RegisterDockSearchArea, which asks it for its search
    // area's handle.
    m_dockWindow->Create(L"DockWindow", kDockWindowTemplate);
}

// The host takes the new docked window's search area in place of the earlier one's.
void CLanterra::RegisterDockSearchArea(BSTR name, BSTR prompt) {
    if (!m_dockWindow || !m_searchAreaHost) {
        return;
    }
    m_searchAreaHost->RegisterSearchArea(m_dockSearchAreaId, m_dockWindow->GetSearchAreaWindow(), name,
                                         prompt, kDockSearchArea, 0, 0, 0, 0, nullptr, 0);
}

// Runs before a new docked window is made, at logout and at unload. Calling it again does nothing,
// since the pointer is already empty.
void CLanterra::DestroyDockWindow() {
    if (HasValidDockWindow()) {
        // DestroyWindow delivers its messages before it returns, so the object must still be alive
        // here; the pointer is reset only afterwards.
        DestroyWindow(m_dockWindow->GetWindow());
    }
    m_dockWindow.reset();
}

void CLanterra::DisplayDockedWindow() {
    if (HasValidDockWindow()) {
        m_dockWindow->DisplayWindow();
    }
}

// Sets up what lasts for the signed-in period. A second login without a logout is allowed for: the
// old listener and subscriptions are taken off before new ones replace them. m_signedIn is not
// changed here.
HRESULT CLanterra::loggedIn() try {
    if (m_runtime == nullptr) {
        return S_OK;
    }
    const std::shared_ptr<QarnUnified::SystemService> system = GetSystemService(m_serviceFactory);
    if (m_impServicesSetter) {
        // Without a system service the team-messaging mode stays as it was, while the login
        // settings are still applied.
        if (system) {
            m_impServicesSetter->SetTeamMessagingMode(system->isTeamMessagingMode());
        }
        m_impServicesSetter->ApplyLoginSettings();
    }
    RegisterLogoutListener();
    // False selects the ordinary prompts for both the hub's and the docked window's search box,
    // replacing a room-search prompt the hub may still show.
    SetSearchBoxPromptText(false);
    if (const std::shared_ptr<QarnUnified::TelephonyService> telephony =
            GetTelephonyService(m_serviceFactory)) {
        // The holder refers to the connection only weakly, so overwriting it would lose the means
        // to disconnect the old one, and the callback would then run twice per change.
        DisconnectSubscription(m_telephonyStatusSubscription);
        m_telephonyStatusSubscription = telephony->getNotifiers()->getConnectionStatusNotifier()->connect(
            MakeWeakCallback(&CLanterra::OnTelephonyServiceConnectionStatusChanged));
    }
    // This is the mode last stored by onIsSoftphoneSecurePhoneChanged, so the life cycle has a
    // value before a telephony device has reported its own.
    const bool securePhone = ReadSecurePhoneFlag();
    if (m_lifecycleController) {
        m_lifecycleController->SetSecurePhoneCertificatePresent(securePhone);
    }
    if (const std::shared_ptr<QarnUnified::ConfigService> config = GetConfigService(m_serviceFactory)) {
        DisconnectSubscription(m_numberToUriSubscription);
        m_numberToUriSubscription = config->getConfigValue(ConfigKeys::EnableConvertNumberToURI)
                                        ->getNotifiers()
                                        ->getValueChangedNotifier()
                                        ->connect(MakeWeakCallback(&CLanterra::ApplyNumberToUriSetting));
    }
    if (system && system->isTeamMessagingMode()) {
        SwapMainIcon();
    }
    return S_OK;
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::loggedIn");
}

// One listener per signed-in period: one from an earlier login without a logout between
// is taken off the presence service before it is replaced.
void CLanterra::RegisterLogoutListener() {
    UnregisterLogoutListener();
    m_logoutListener = m_objects->CreateLogoutListener(m_runtime, m_serviceFactory, m_hubId);
    const std::shared_ptr<QarnUnified::PresenceService> presence = GetPresenceService(m_serviceFactory);
    // If there is no presence service the listener is kept but not registered; loggedOut can still
    // ask it whether the logout was forced.
    if (m_logoutListener && presence) {
        presence->addForcedLogoutCallback(m_logoutListener);
    }
}

// The callback is removed before the reference is dropped, because the presence service needs the
// same pointer to find it. With no listener this does nothing, so login, logout and unload can all
// call it.
void CLanterra::UnregisterLogoutListener() {
    const std::shared_ptr<QarnUnified::PresenceService> presence = GetPresenceService(m_serviceFactory);
    if (m_logoutListener && presence) {
        presence->removeForcedLogoutCallback(m_logoutListener);
    }
    m_logoutListener.reset();
}

void CLanterra::SwapMainIcon() {
    if (m_hubWindow) {
        m_hubWindow->ShowTrayIcon(m_hubWindow->MainIcon(pluginresources::IconsUtils::IconSize::Large));
    }
}

// The logout listener is consulted before it is released, since only it knows whether the logout
// was forced and why. The docked window, badge counts and subscriptions of the session go as well,
// while the hub window stays for the next sign-in.
HRESULT CLanterra::loggedOut() try {
    if (m_runtime == nullptr) {
        return S_OK;
    }
    HostLog({m_runtime, LogLevel::Trace, "CLanterra::loggedOut"}, L"CLanterra::loggedOut()");
    // Cleared first: from here on switchPluginToHubView no longer switches, except in phone mode,
    // and startPlugin would not send the login notification.
    m_signedIn = false;
    if (m_hubWindow) {
        m_hubWindow->ProcessPrelogout();
    }
    DestroyDockWindow();
    // A forced logout passes its reason to the life cycle; without a listener, or with one that
    // was not forced, the ordinary sign-out is reported.
    if (m_lifecycleController && m_logoutListener && m_logoutListener->IsForced()) {
        m_lifecycleController->OnForcedSignOutRequested(m_logoutListener->GetReason());
    } else if (m_lifecycleController) {
        m_lifecycleController->OnSignOutRequested();
    }
    UnregisterLogoutListener();
    m_panelBadgeCounts.Clear();
    removeBadgeFromTaskbarIcon(m_hubId);
    EndSignedInSubscriptions();
    return S_OK;
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::loggedOut");
}

// The connection status goes first because its callback is what creates the device and
// secure-phone subscriptions. The theme subscription is not among these, as it lasts beyond a
// logout and ends in unloadPlugin.
void CLanterra::EndSignedInSubscriptions() {
    DisconnectSubscription(m_telephonyStatusSubscription);
    DisconnectSubscription(m_telephonyDeviceSubscription);
    DisconnectSubscription(m_securePhoneSubscription);
    DisconnectSubscription(m_numberToUriSubscription);
}

// The caller's flag is set before the life cycle is stopped; the controller reports the
// end of the life cycle later ("shutDownEventName"). The automation listener's thread is
// joined before the window it posts to goes. A host may unload without a logout: what
// the signed-in period gave the framework (the logout listener and the subscriptions
// of the login) is taken back here too, since the framework outlives the library and
// would otherwise call, or release, code that is no longer loaded.
HRESULT CLanterra::unloadPlugin(bool* unloaded) try {
    if (m_runtime == nullptr) {
        return S_OK;
    }
    if (m_hubWindow) {
        m_hubWindow->unregisterInvalidCertificateHandler();
        HideHubWindowForUnload();
    }
    DisconnectSubscription(m_themeSubscription);
    UnregisterLogoutListener();
    EndSignedInSubscriptions();
    ReleaseAnalyticsListeners();
    // The out parameter is optional; a null pointer merely skips the report and the unload
    // continues.
    if (unloaded != nullptr) {
        *unloaded = true;
    }
    if (m_lifecycleController) {
        m_lifecycleController->Stop();
    }
    for (const char* command : kPluginCommands) {
        pluginutils::CommandManager::instance()->removeCommandByName(command);
    }
    UnregisterPowerMonitor();
    // The flag is cleared after the release, so a repeated unload does not release the instances a
    // second time.
    if (m_automationInstances) {
        quelvoutils::AutomationUtils::ReleaseInstances();
        m_automationInstances = false;
    }
    DestroyHubWindow();
    DestroyDockWindow();
    Direct2dContext::uninitDirect2D();
    // Counterpart of the LoadVexaResource call in ApplyThemeSkin, made with the same module
    // instance, and left until the hub and docked windows are gone.
    OQ::CVexaApp::GetCurrentSession()->UnloadVexaResource(PluginModule::Instance());
    return S_OK;
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::unloadPlugin");
}

// The window ignores its own messages only while it is hidden here.
void CLanterra::HideHubWindowForUnload() {
    m_hubWindow->SetUnloading(true);
    ShowWindow(m_hubWindow->m_hWnd, SW_HIDE);
    m_hubWindow->RemoveTrayIcon();
    m_hubWindow->SetUnloading(false);
}

// The observer is deregistered with the same pointer that was kept, then released; a second call
// finds it empty and only resets again.
void CLanterra::UnregisterPowerMonitor() {
    if (m_powerMonitor) {
        QarnSystemMonitor::SystemMonitorFactory::getInstance()->removePowerEventObserver(m_powerMonitor);
    }
    m_powerMonitor.reset();
}

void CLanterra::DestroyHubWindow() {
    // The window may already have been destroyed while its object lives on; then only the object
    // is released. DestroyWindow works solely on the thread that created the window, so the unload
    // must run there.
    if (m_hubWindow && m_hubWindow->IsWindow() != FALSE) {
        DestroyWindow(m_hubWindow->m_hWnd);
    }
    m_hubWindow.reset();
}

// The registry keeps the secure mode that the certificate was last set up for; a change
// is handed to the life cycle and written back.
void CLanterra::onIsSoftphoneSecurePhoneChanged() {
    const std::shared_ptr<QarnUnified::TelephonyDevice> device = TelephonyDevice();
    if (!device) {
        return;
    }
    const bool secureMode = device->isSoftphoneSecureMode();
    HostLog({m_runtime, LogLevel::Trace, "CLanterra::onIsSoftphoneSecurePhoneChanged"},
            L"onIsSoftphoneSecurePhoneChanged - Softphone secue mode:", secureMode);
    // WatchSecurePhoneSetting calls this right after subscribing, so an unchanged mode is normal.
    // A missing registry value reads as false: a non-secure device then writes nothing, while a
    // secure one goes on to the life cycle and the registry.
    if (ReadSecurePhoneFlag() == secureMode) {
        return;
    }
    if (m_lifecycleController) {
        m_lifecycleController->SetSecurePhoneCertificatePresent(secureMode);
    }
    // Written last: if the life cycle call throws, the registry keeps the old mode, the comparison
    // above still differs, and the next notification tries again.
    quelvoutils::RegistryUtils::setRegistryKeyStringValue(HKEY_CURRENT_USER, RegistryKeys::QuelvoSecurePhone,
                                                          L"", quelvoutils::toWideString(secureMode),
                                                          KEY_WRITE);
}
