// CHubWindow: the 23 menu commands run by id, and what the window hands to its menus.

#include "common/globalconstants.h"
#include "common/ibambi.h"
#include "hubwindow/hubwindow.h"

namespace {

// Routes menu clicks and configuration changes to the object behind m_menus, which does most of
// the work. A click arrives as a numeric id in OnMenuCommand, is translated through m_menuCommands
// and is carried out by RunMenuCommand, either in the window itself, as a local event or by the
// menus. Most other methods forward one call through WithMenus under a name of their own, which
// gives subscriptions and other callers a window method to use. The menus may be absent, so code
// that uses m_menus directly tests it first. In the other direction, the window lends the menus
// its dialog factory and message box broker.
constexpr int kCaptionSettingsButton = 22331;
// GetSettingsButtonPoint falls back to the caption's button, 22331, when the window has no button
// with the requested id.
constexpr int kTwoPaneSettingsButton = 22354;
constexpr int kOnePaneSettingsButton = 22365;

}  // namespace

void CHubWindow::OnMenuCommand(DWORD commandId) {
    // The look-up gives a range: an id shared by several table entries runs each of them in turn,
    // and an unknown id runs nothing.
    for (HubMenuCommand command : CommandsForMenuId(m_menuCommands, commandId)) {
        RunMenuCommand(command, commandId);
    }
}

// Whatever the menus did, the password listener drives the dialog they hold now.
void CHubWindow::OnChangePassword() {
    WithMenus("CHubWindow::OnChangePassword", &IHubMenus::OnChangePassword);
    // This follows the menus' call because that call may create or replace the dialog. Without
    // menus the listener is given null, so that it does not keep an earlier dialog.
    if (m_passwordListener) {
        m_passwordListener->SetDialog(m_menus ? m_menus->GetChangePasswordDialog() : nullptr);
    }
}

void CHubWindow::RunMenuCommand(HubMenuCommand command, DWORD commandId) {
    switch (command) {
        case ChangePasswordCommand:
            OnChangePassword();
            break;
        case ResetQuelvoCommand:
            FireLocalEvent(LocalEventNames::onResetQuelvoRequestedEvent.Get());
            break;
        case DetailedLogCommand:
            OnDetailedLog();
            break;
        // The sign-in view and the hub view have separate entries for the same action. The id is
        // passed on here, so the menus can still tell which of the two was chosen.
        case LgnViewPRTCommand:
        case HubViewPRTCommand:
            WithMenus("CHubWindow::OnCreateProblemReport", &IHubMenus::OnCreateProblemReport, commandId);
            break;
        case MenuHelpCommand:
            ShowHelpTopicsBox();
            break;
        case AboutCommand:
        case LoginAboutCommand:
            WithMenus("CHubWindow::ShowAboutDialog", &IHubMenus::ShowAboutDialog);
            break;
        case ShowDockedWindowCommand:
            OnShowDockedWindow(commandId);
            break;
        case ShowTabButtonText:
            OnShowTabButtonText(commandId);
            break;
        case LgnViewCancelBrowserCommand:
            FireLocalEvent(LocalEventNames::onSSOBrowserCancelEvent.Get());
            break;
        case SendUsageDataToKorvathCommand:
        case LoginSendUsageDataToKorvathCommand:
            WithMenus("CHubWindow::OnSendUsageDataToKorvath", &IHubMenus::OnSendUsageDataToKorvath);
            break;
        case RefreshConfiguration:
            WithMenus("CHubWindow::OnRefreshConfiguraion", &IHubMenus::OnRefreshConfiguraion);
            break;
        case LgnKorvathQuelvoHelpCommand:
        case HubKorvathQuelvoHelpCommand:
            WithMenus("CHubWindow::OnOpenKorvathQuelvoHelp", &IHubMenus::OnOpenKorvathQuelvoHelp);
            break;
        // Every command without a case of its own is taken as a dock alignment, with the id
        // telling which one. A new command of another kind needs its own case, or it will end up
        // in AlignDock.
        default:
            AlignDock(commandId);
            break;
    }
}

void CHubWindow::ShowSettingsMenu(POINT screenPoint) {
    WithMenus("CHubWindow::ShowSettingsMenu", &IHubMenus::ShowSettingsMenu, screenPoint);
}

void CHubWindow::OnSettingMenuInit(HMENU menu) {
    // The timer id is cleared before the menus are called, so this happens whether or not there
    // are menus to receive the call.
    m_menuTimerId = 0;
    WithMenus("CHubWindow::OnSettingMenuInit", &IHubMenus::OnSettingMenuInit, menu);
}

void CHubWindow::OnVbgError() { WithMenus("CHubWindow::OnVbgError", &IHubMenus::OnVbgError); }

void CHubWindow::OnDockedWindowConfigChanged() {
    WithMenus("CHubWindow::OnDockedWindowConfigChanged", &IHubMenus::OnDockedWindowConfigChanged);
}

void CHubWindow::OnDockedWindowPositionConfigChanged() {
    WithMenus("CHubWindow::OnDockedWindowPositionConfigChanged",
              &IHubMenus::OnDockedWindowPositionConfigChanged);
}

// Runs on a change of the configuration value and once directly from OnInitDialog, so it has to
// work as a first set-up as well as an update.
void CHubWindow::OnScreenReaderConfigChanged() {
    WithMenus("CHubWindow::OnScreenReaderConfigChanged", &IHubMenus::OnScreenReaderConfigChanged);
}

void CHubWindow::onSendDataToKorvathConfigChanged() {
    WithMenus("CHubWindow::onSendDataToKorvathConfigChanged", &IHubMenus::onSendDataToKorvathConfigChanged);
}

void CHubWindow::onEnableKorvathQuelvoHelpChanged() {
    WithMenus("CHubWindow::onEnableKorvathQuelvoHelpChanged", &IHubMenus::onEnableKorvathQuelvoHelpChanged);
}

// Gives the id and name of the hub menu or the sign-in menu as a pair. The result is empty while
// there are no menus, so the caller must test it before use.
std::optional<CHubWindow::ShellMenu> CHubWindow::GetShellMenu(bool hubMenu) const {
    if (!m_menus) {
        return std::nullopt;
    }
    if (hubMenu) {
        return ShellMenu{m_menus->GetHubMenuId(), m_menus->GetHubMenuName()};
    }
    return ShellMenu{m_menus->GetSignInMenuId(), m_menus->GetSignInMenuName()};
}

void CHubWindow::UpdateResetMenuItem(bool enabled) {
    WithMenus("CHubWindow::UpdateResetMenuItem", &IHubMenus::UpdateResetMenuItem, enabled);
}

// Before the host has loaded the menus the item only waits; afterwards it goes to the
// host's sign-in menu, or comes out of it.
void CHubWindow::ShowCancelBrowserItem(bool shown) {
    if (!m_menus) {
        HostLog({m_runtime, LogLevel::Trace, "CHubWindow::ShowCancelBrowserItem"},
                L"The hub window's menus are not available; skipped.");
        return;
    }
    if (!m_menus->AreShellMenusLoaded()) {
        // The latest request wins: showing and then hiding the item before the menus are loaded
        // leaves false stored, and the item is not left waiting.
        m_menus->SetCancelBrowserItemPending(shown);
        return;
    }
    if (!m_shellMenu) {
        return;
    }
    // The id registered here is the one that comes back through OnMenuCommand on a click, where
    // this same table entry leads to the event that cancels the browser sign-in.
    const HubMenuCommandEntry& item = m_menuCommands[LgnViewCancelBrowserCommand];
    const DWORD signInMenu = m_menus->GetSignInMenuId();
    if (!shown) {
        m_shellMenu->removeMenuItem(signInMenu, item.id);
        return;
    }
    // The named variable keeps the string alive until addMenu returns. The FALSE after the label
    // adds the item unchecked, as in OnDetailedLog, where that argument carries the check mark.
    const com::Bstr menuName(std::wstring_view(m_menus->GetSignInMenuName()));
    m_shellMenu->addMenu(signInMenu, menuName.Get(), item.id, item.name.Get(), item.label.Get(), FALSE, TRUE,
                         nullptr, nullptr, 0);
}

void CHubWindow::DestroyAboutDialog() {
    WithMenus("CHubWindow::DestroyAboutDialog", &IHubMenus::DestroyAboutDialog);
}

void CHubWindow::DestroyChangePasswordDialog() {
    WithMenus("CHubWindow::DestroyChangePasswordDialog", &IHubMenus::DestroyChangePasswordDialog);
}

void CHubWindow::OnEnablePrtChanged() {
    WithMenus("CHubWindow::OnEnablePrtChanged", &IHubMenus::OnEnablePrtChanged);
}

void CHubWindow::HandleLocalMenuLoadedEvent(DWORD menuId, BSTR menuName) {
    // The cast hands on the characters as a plain zero-terminated string; nothing is copied or
    // freed here.
    WithMenus("CHubWindow::HandleLocalMenuLoadedEvent", &IHubMenus::HandleLocalMenuLoadedEvent, menuId,
              static_cast<const wchar_t*>(menuName));
}

void CHubWindow::AddEnableDetailedLogging() {
    WithMenus("CHubWindow::AddEnableDetailedLogging", &IHubMenus::AddEnableDetailedLogging);
}

// The caption's button in the sign-in view; the hub screen's own in the hub view (the
// right pane's in the wide one-window layout, else the left pane's).
void CHubWindow::ShowSettingsMenuFromButton() {
    // The sign-in view keeps 22331, and so does a window without a hub screen. In the hub view,
    // one-window mode selects 22354 and the other layout 22365.
    int button = kCaptionSettingsButton;
    if (!m_signInViewShown && m_hubScreen) {
        button = m_layout.oneWindowMode ? kTwoPaneSettingsButton : kOnePaneSettingsButton;
    }
    const POINT point = GetSettingsButtonPoint(button);
    // Each coordinate is cut to a signed 16-bit value, so it must lie between -32768 and 32767. A
    // point such as (-1200, 40), on a monitor to the left of the primary one, passes unchanged.
    ShowSettingsMenu(POINT{static_cast<short>(point.x), static_cast<short>(point.y)});
}

std::shared_ptr<IBambi> CHubWindow::MessageBoxBroker() const {
    // The result is null without a plug-in object, so callers have to test it.
    return m_plugin != nullptr ? m_plugin->MessageBoxBroker() : nullptr;
}

std::shared_ptr<IAboutDialog> CHubWindow::CreateAboutDialog(IPluginRuntime* runtime,
                                                            IQuelvoPlugin* hostPlugin,
                                                            QarnUnified::ServiceFactory* serviceFactory,
                                                            std::function<void()> onClosed) {
    // The dialog comes from the window's own factory, so the menus need no access to it. The
    // closing callback is moved on, not copied.
    return m_factory->CreateAboutDialog(runtime, hostPlugin, serviceFactory, std::move(onClosed));
}

std::shared_ptr<IChangePasswordDialog> CHubWindow::CreateChangePasswordDialog(
    IPluginRuntime* runtime, IQuelvoPlugin* hostPlugin, QarnUnified::ServiceFactory* serviceFactory,
    HWND parent) {
    return m_factory->CreateChangePasswordDialog(runtime, hostPlugin, serviceFactory, parent);
}
