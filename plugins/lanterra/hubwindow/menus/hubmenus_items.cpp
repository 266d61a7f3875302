// HubMenus: the hub window's own items in the host's two menus, contributed when the host
// loads a menu and following the configuration afterwards. Every item goes through the
// host's shell menus, which hand the two menus' items back to the model.

#include "common/globalconstants.h"
#include "common/hostlog.h"
#include "common/screenreadersupport.h"
#include "common/servicelookup.h"
#include "host/messageboxhost.h"
#include "hubwindow/menus/hubmenus.h"
#include "pluginutils/processutils.h"
#include "quelvoutils/stringutils.h"

namespace {

// Offers the hub window's items to the host when a menu is loaded, then keeps their check marks
// and enabled states in step with the configuration. HandleLocalMenuLoadedEvent starts it: it
// records the loaded menu's id, reads the current settings and contributes the items. Later
// changes arrive through the handlers further down, which read the settings again and update, add
// or remove the same items. m_menusLoaded joins the two phases: before the first load a reset
// request is stored as pending and paired items are left alone, since the load reads their
// settings afresh.
struct DockPosition {
    HubMenuCommand command;
    const wchar_t* value;
};

// The order of the sub-menu's items.
constexpr std::array<DockPosition, 6> kDockPositionsInMenuOrder = {{
    {AlignDockTopLeftCommand, SettingValues::TopLeft},
    {AlignDockTopCenterCommand, SettingValues::TopCenter},
    {AlignDockTopRightCommand, SettingValues::TopRight},
    {AlignDockRightTopCommand, SettingValues::RightTop},
    {AlignDockRightMiddleCommand, SettingValues::RightMiddle},
    {AlignDockRightBottomCommand, SettingValues::RightBottom},
}};

// The order in which a configuration change updates them.
constexpr std::array<DockPosition, 6> kDockPositionsInUpdateOrder = {{
    {AlignDockTopLeftCommand, SettingValues::TopLeft},
    {AlignDockTopRightCommand, SettingValues::TopRight},
    {AlignDockTopCenterCommand, SettingValues::TopCenter},
    {AlignDockRightTopCommand, SettingValues::RightTop},
    {AlignDockRightMiddleCommand, SettingValues::RightMiddle},
    {AlignDockRightBottomCommand, SettingValues::RightBottom},
}};

}  // namespace

// Runs once per loaded menu and builds the items from the settings as they are at that moment.
// Without the model or the host's shell menu it returns before touching any state, so pending
// requests survive for a later load.
void HubMenus::HandleLocalMenuLoadedEvent(DWORD menuId, const wchar_t* menuName) {
    if (!m_model || !m_shellMenu) {
        return;
    }
    // Must be set before the helpers below run: ShowItemPair returns at once while this is false,
    // so the problem-report and help items would not be contributed.
    m_menusLoaded = true;
    // A std::wstring may not be built from a null pointer, so a null name is turned into an empty
    // one first.
    const std::wstring name = menuName != nullptr ? menuName : L"";
    if (name == HubMenuModel::kSignInMenuName) {
        m_loadedSignInMenuId = menuId;
    } else if (name == HubMenuModel::kHubMenuName) {
        m_loadedHubMenuId = menuId;
    }
    // Where password change is not allowed, the item is still contributed, but disabled. Without
    // the system service there is no item at all.
    if (const std::shared_ptr<QarnUnified::SystemService> system = GetSystemService(m_serviceFactory)) {
        Contribute(menuId, name, ChangePasswordCommand, false,
                   system->getPasswordChangeCapability()->isAllowed());
    }
    // The comparison relies on the hub id having been stored a few lines above, so that the load
    // of the hub menu itself already passes it.
    if (menuId == m_loadedHubMenuId) {
        AddEnableDetailedLogging();
        Contribute(menuId, name, RefreshConfiguration, false, true);
    }
    // This and the help call below go to both menus by their recorded ids, not to menuId, and run
    // again on the second menu's load.
    addReportProblemMenu(IsTrue(ConfigKeys::EnablePRT));
    Contribute(menuId, name, MenuHelpCommand, false, true);
    Contribute(menuId, name, AboutCommand, false, true);
    Contribute(menuId, name, LoginAboutCommand, false, true);
    ContributeUsageDataItems(menuId, name);
    // Serves a reset request that UpdateResetMenuItem stored before any menu was loaded, with the
    // enabled state stored beside it. Clearing the flag keeps later loads from repeating a request
    // already served.
    if (m_resetPending) {
        Contribute(menuId, name, ResetQuelvoCommand, false, m_resetEnabled);
        m_resetPending = false;
    }
    if (m_cancelPending) {
        Contribute(menuId, name, LgnViewCancelBrowserCommand, false, true);
        m_cancelPending = false;
    }
    // TabButtonText takes precedence as soon as it is defined, even when it is false: with
    // TabButtonText false and ShowTabLabel true the item is unchecked. ShowTabLabel counts only
    // while TabButtonText is undefined.
    const bool tabLabel = IsDefined(ConfigKeys::TabButtonText) ? IsTrue(ConfigKeys::TabButtonText)
                                                               : IsTrue(ConfigKeys::ShowTabLabel);
    Contribute(menuId, name, ShowTabButtonText, tabLabel, true);
    onEnableKorvathQuelvoHelpChanged();
    Contribute(menuId, name, ShowDockedWindowCommand, IsTrue(ConfigKeys::DockedWindow), true);
    ContributeDockPositions(menuId, name);
}

// In team-messaging mode the preference is turned on only while the user has not chosen:
// a user's "FALSE" stays.
void HubMenus::ContributeUsageDataItems(DWORD menuId, const std::wstring& menuName) {
    // Nothing is contributed here when usage data is forbidden, and the stored preference is left
    // untouched as well.
    if (!IsUsageDataAllowed()) {
        return;
    }
    if (!IsTeamMessagingMode()) {
        Contribute(menuId, menuName, SendUsageDataToKorvathCommand, IsUsageDataChecked(), true);
        HostLog({m_runtime, LogLevel::Trace, "CHubWindow::HandleLocalMenuLoadedEvent"},
                L"Adding menu item Send usage data to Korvath");
    } else if (IsEmpty(ConfigKeys::TelemetryEnabledUserPreference)) {
        // Written before IsUsageDataChecked is read below, so the item's check mark already
        // reflects the stored default.
        SetConfigValue(ConfigKeys::TelemetryEnabledUserPreference, SettingValues::True);
        HostLog({m_runtime, LogLevel::Trace, "CHubWindow::HandleLocalMenuLoadedEvent"},
                L"Enable send usage data to Korvath by default in vazov iraraduda mode");
    }
    Contribute(menuId, menuName, LoginSendUsageDataToKorvathCommand, IsUsageDataChecked(), true);
}

// Adds the dock positions as one sub-menu. The items are gathered in a single MenuItemsStruct in
// menu order and handed over in one call, so a failure concerns the whole sub-menu; it is logged
// and the load carries on.
void HubMenus::ContributeDockPositions(DWORD menuId, const std::wstring& menuName) {
    const bool shown = IsTrue(ConfigKeys::DockedWindow);
    const std::shared_ptr<QarnUnified::ConfigValue> position = ConfigValue(ConfigKeys::DockedWindowPosition);
    auto items = std::make_shared<MenuItemsStruct>();
    for (const DockPosition& dock : kDockPositionsInMenuOrder) {
        const HubMenuCommandEntry& entry = m_commands[dock.command];
        // The check mark follows the stored position and the last flag follows DockedWindow. With
        // TopRight stored and the docked window off, the third item is still checked, but all six
        // carry false as their last flag. Without a position value none is checked.
        items->AddItem(entry.id, entry.label.Get(), position && position->equals(dock.value), shown);
    }
    const HubMenuCommandEntry& subMenu = m_commands[AlignDockCommand];
    const com::Bstr name{std::wstring_view(menuName)};
    const HRESULT added = m_shellMenu->addMenuItems(
        menuId, name.Get(), subMenu.name.Get(), subMenu.label.Get(), FALSE, TRUE, items, nullptr, nullptr, 0);
    if (FAILED(added)) {
        HostLog({m_runtime, LogLevel::Error, "CHubWindow::HandleLocalMenuLoadedEvent"},
                L"Failed to add Align dock menu item to View menu");
    }
}

// An unset value counts as permission; only a value that is set and not true forbids usage data.
// Both the load and the later configuration change decide by this.
bool HubMenus::IsUsageDataAllowed() const {
    return IsTrue(ConfigKeys::TelemetryEnabled) || IsEmpty(ConfigKeys::TelemetryEnabled);
}

// Follows an opt-out rule: a preference that has not been set shows as checked, and one that is
// set to something other than true shows as unchecked.
bool HubMenus::IsUsageDataChecked() const {
    return IsTrue(ConfigKeys::TelemetryEnabledUserPreference) ||
           IsEmpty(ConfigKeys::TelemetryEnabledUserPreference);
}

// Before the first load the request is only remembered, and a later call overwrites the state:
// enabled followed by disabled leaves one pending, disabled item. Once the menus are loaded the
// item goes straight to the sign-in menu and nothing is stored.
void HubMenus::UpdateResetMenuItem(bool enabled) {
    if (!m_menusLoaded) {
        m_resetPending = true;
        m_resetEnabled = enabled;
        return;
    }
    ContributeToSignInMenu(ResetQuelvoCommand, false, enabled);
}

// A missing value counts as off, so removing the setting takes the problem-report items out of the
// menus.
void HubMenus::OnEnablePrtChanged() {
    const std::shared_ptr<QarnUnified::ConfigValue> value = ConfigValue(ConfigKeys::EnablePRT);
    addReportProblemMenu(value && quelvoutils::toBool(value->getValue(), false));
}

void HubMenus::addReportProblemMenu(bool enable) {
    ShowItemPair(enable, {LgnViewPRTCommand, HubViewPRTCommand, "CHubWindow::addReportProblemMenu",
                          L"Adding menu item Report a problem", L"Removing menu item Report a problem"});
}

// Help is on unless configured otherwise: with QuelvoHelpLink undefined the items are added, and
// only a defined value that is not true removes them. The load calls this too, so both routes
// share one rule.
void HubMenus::onEnableKorvathQuelvoHelpChanged() {
    bool enabled = true;
    if (IsDefined(ConfigKeys::QuelvoHelpLink)) {
        enabled = IsTrue(ConfigKeys::QuelvoHelpLink);
        HostLog({m_runtime, LogLevel::Trace, "CHubWindow::onEnableKorvathQuelvoHelpChanged"},
                L"config EnableQuelvoHelp is defined:", enabled);
    }
    HostLog({m_runtime, LogLevel::Trace, "CHubWindow::onEnableKorvathQuelvoHelpChanged"}, L"isEnableHelp:",
            enabled);
    addKorvathQuelvoHelpMenu(enabled);
}

void HubMenus::addKorvathQuelvoHelpMenu(bool enable) {
    ShowItemPair(enable, {LgnKorvathQuelvoHelpCommand, HubKorvathQuelvoHelpCommand,
                          "CHubWindow::addKorvathQuelvoHelpMenu", L"Adding menu item Korvath Quelvo help",
                          L"Removing menu item Korvath Quelvo help"});
}

// Once the menus are loaded: the sign-in menu's item and the hub menu's, added or removed.
void HubMenus::ShowItemPair(bool shown, const ItemPair& pair) {
    // Returning here loses nothing, because HandleLocalMenuLoadedEvent reads both settings behind
    // these pairs again when a menu arrives.
    if (!m_menusLoaded) {
        return;
    }
    if (shown) {
        ContributeToSignInMenu(pair.signInItem, false, true);
        ContributeToHubMenu(pair.hubItem, false, true);
        HostLog({m_runtime, LogLevel::Trace, pair.method}, pair.addedText);
        return;
    }
    // Removal goes by the ids recorded at load time, one item from each menu.
    Remove(m_loadedSignInMenuId, pair.signInItem);
    Remove(m_loadedHubMenuId, pair.hubItem);
    HostLog({m_runtime, LogLevel::Trace, pair.method}, pair.removedText);
}

// Whether the menus are loaded does not matter here.
void HubMenus::AddEnableDetailedLogging() {
    const std::shared_ptr<QarnUnified::LoggerService> logger = GetLoggerService(m_serviceFactory);
    if (!logger) {
        return;
    }
    const std::shared_ptr<QarnUnified::LogLevelCapability> capability = logger->getLogLevelCapability();
    // A user who may not change the log level gets no item, rather than a disabled one.
    if (!capability || !capability->isChangeAllowed()) {
        return;
    }
    ContributeToHubMenu(DetailedLogCommand, logger->getLogLevel() == QarnUnified::LoggerService::DETAILED,
                        true);
    HostLog({m_runtime, LogLevel::Trace, "CHubWindow::AddEnableDetailedLogging"},
            L"CHubWindow::AddEnableDetailedLogging");
}

// Screen reader support is on only for the text "true" in any letter case: "TRUE" turns it on,
// while "1" or a missing value turns it off.
void HubMenus::OnScreenReaderConfigChanged() {
    const std::shared_ptr<QarnUnified::ConfigValue> value =
        ConfigValue(pluginutils::ProcessUtils::SCREEN_READER_CONFIG_VALUE);
    SetScreenReaderSupportEnabled(value &&
                                  quelvoutils::caseInsensitiveStringCompare(value->getValue(), L"true") == 0);
}

// Does nothing in team-messaging mode, so neither item is removed or refreshed there, nor before
// the menus are loaded, when there are no items to change yet.
void HubMenus::onSendDataToKorvathConfigChanged() {
    if (IsTeamMessagingMode() || !m_menusLoaded) {
        return;
    }
    if (!IsUsageDataAllowed()) {
        Remove(m_loadedSignInMenuId, LoginSendUsageDataToKorvathCommand);
        Remove(m_loadedHubMenuId, SendUsageDataToKorvathCommand);
        HostLog({m_runtime, LogLevel::Trace, "CHubWindow::onSendDataToKorvathConfigChanged"},
                L"Removing menu item Send Usage Data to Korvath");
        return;
    }
    ContributeToHubMenu(SendUsageDataToKorvathCommand, IsTrue(ConfigKeys::TelemetryEnabledUserPreference),
                        true);
    ContributeToSignInMenu(LoginSendUsageDataToKorvathCommand,
                           IsTrue(ConfigKeys::TelemetryEnabledUserPreference), true);
    HostLog({m_runtime, LogLevel::Trace, "CHubWindow::onSendDataToKorvathConfigChanged"},
            IsTrue(ConfigKeys::TelemetryEnabledUserPreference)
                ? L"Send usage data to Korvath menu item is checked"
                : L"Send usage data to Korvath menu item is unchecked");
}

// Flips the stored preference first and then reads it back for both items and the log line, so the
// two menus show what the configuration holds. Moving the write below the updates would leave the
// old check marks in place.
void HubMenus::OnSendUsageDataToKorvath() {
    SetConfigValue(
        ConfigKeys::TelemetryEnabledUserPreference,
        IsTrue(ConfigKeys::TelemetryEnabledUserPreference) ? SettingValues::False : SettingValues::True);
    ContributeToHubMenu(SendUsageDataToKorvathCommand, IsTrue(ConfigKeys::TelemetryEnabledUserPreference),
                        true);
    ContributeToSignInMenu(LoginSendUsageDataToKorvathCommand,
                           IsTrue(ConfigKeys::TelemetryEnabledUserPreference), true);
    HostLog({m_runtime, LogLevel::Trace, "CHubWindow::OnSendUsageDataToKorvath"},
            IsTrue(ConfigKeys::TelemetryEnabledUserPreference)
                ? L"Send usage data to Korvath menu item is checked"
                : L"Send usage data to Korvath menu item is unchecked");
}

// Turning the docked window off fires the hide event from here; turning it on only updates the
// menu. The position items are refreshed too, because their last flag depends on the same setting.
void HubMenus::OnDockedWindowConfigChanged() {
    const bool shown = IsTrue(ConfigKeys::DockedWindow);
    if (!shown && m_runtime != nullptr) {
        m_runtime->FireLocalEvent(LocalEventNames::hideDockedWindowEvent.Get(), 0, 0);
    }
    UpdateHubMenuItem(ShowDockedWindowCommand, shown, true);
    OnDockedWindowPositionConfigChanged();
}

// Updates all six items, not just the new choice, because the previous one has to lose its check
// mark: going from TopLeft to TopRight unchecks the first and checks the second.
void HubMenus::OnDockedWindowPositionConfigChanged() {
    const bool shown = IsTrue(ConfigKeys::DockedWindow);
    const std::shared_ptr<QarnUnified::ConfigValue> position = ConfigValue(ConfigKeys::DockedWindowPosition);
    for (const DockPosition& dock : kDockPositionsInUpdateOrder) {
        UpdateHubMenuItem(dock.command, position && position->equals(dock.value), shown);
    }
}

// Does nothing without the system service or its fetcher, so no notification appears unless a
// fetch was called for. The notification follows the call directly and does not depend on what the
// fetch brings.
void HubMenus::OnRefreshConfiguraion() {
    const std::shared_ptr<QarnUnified::SystemService> system = GetSystemService(m_serviceFactory);
    if (!system) {
        return;
    }
    const std::shared_ptr<QarnUnified::ConfigurationFetcher> fetcher = system->getConfigurationFetcher();
    if (!fetcher) {
        return;
    }
    fetcher->fetchConfiguration();
    HostLog({m_runtime, LogLevel::Info, "CHubWindow::OnRefreshConfiguraion"},
            L"Trigger config refetch from menu.");
    ShowRefreshConfigNotification();
}

// Shown without waiting for an answer.
void HubMenus::ShowRefreshConfigNotification() {
    if (m_runtime == nullptr) {
        return;
    }
    com::ComPtr<IMessageBoxHost> boxes;
    // Support for message boxes is judged by the pointer: if it stays empty, the notification is
    // silently dropped.
    m_runtime->QueryInterface(IMessageBoxHost::iid, boxes.ReleaseAndGetVoidAddressOf());
    if (!boxes) {
        return;
    }
    MessageBoxDescriptor descriptor;
    descriptor.title = com::Bstr::Adopt(m_runtime->GetProductName());
    descriptor.heading = com::Bstr(std::wstring_view(LocalizedText(60612)));
    descriptor.message = com::Bstr(std::wstring_view(LocalizedText(60613)));
    descriptor.extraText = com::Bstr(L"");
    descriptor.kind = 2;
    descriptor.buttons = 0;
    descriptor.option = 1;
    boxes->ShowMessageBox(0, ContentPanelWindow(), descriptor, false, nullptr, 1);
}
