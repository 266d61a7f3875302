// CHubWindow: the switch between the sign-in view and the hub view. Login success
// prepares the signed-in period and posts the switch to the plug-in object, which runs
// it once its own conditions hold; the pre-logout brings the sign-in view back once per
// signed-in period.

#include "common/globalconstants.h"
#include "hubwindow/hubwindow.h"
#include "oq/vexaapp.h"
#include "quelvoutils/windowsmessagequeuehelper.h"
#include "win32/metrics.h"
#include "win32/paint.h"

using pluginutils::IZizurWindowInfo;

namespace {

constexpr int kBetaStamp = 20789;
constexpr int kFriendlyUserStamp = 20759;
constexpr int kCaptionBar = 22321;
constexpr int kContentPanel = 20104;
// The slots from here to kStatusBarArea are looked up in the hub screen through HubScreenItem,
// while the four ids above are looked up in the hub window's own layout.
constexpr int kNotificationCenterSlot = 27027;
constexpr int kProximitySlot = 22380;
constexpr int kProximityNameStrip = 22318;
constexpr int kStatusBarArea = 22374;
constexpr UINT kSignOutString = 225;
constexpr int kSignOutIconGroup = 225;
constexpr UINT kSettingsItem = 40611;
constexpr UINT kSettingsItemPosition = 1;
constexpr std::size_t kSettingsItemLength = 63;  // a 64-character buffer with its terminator
// With these flags the position, size and order arguments are ignored, which is why ShowElement
// can pass zeros and a null window.
constexpr UINT kKeepPlace = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER;
// Only the width and height take effect, and setting them does not itself activate the window.
constexpr UINT kSizeOnly = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;

// Shows or hides an element of the window's layout where it is.
void ShowElement(HVEXAWND element, bool shown) {
    vexaSetWindowPos(element, nullptr, 0, 0, 0, 0, kKeepPlace | (shown ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

// The visibility the host keeps for the hub window: 0 minimised, 1 shown, 2 hidden.
int VisibilityState(bool minimised, bool visible) {
    // Minimised is tested first because a minimised window still counts as visible for
    // IsWindowVisible: minimised and visible gives 0, not 1.
    if (minimised) {
        return 0;
    }
    return visible ? 1 : 2;
}

}  // namespace

// Opens a signed-in period. The view switch is only posted, so the steps after it, such as adding
// the status bars, are finished before the hub view appears.
void CHubWindow::OnLoginSuccess() {
    HostLog({m_runtime, LogLevel::Trace, "CHubWindow::OnLoginSuccess"},
            L"OnLoginSuccess, starting to initate the switching sequence.");
    OnDockedWindowConfigChanged();
    OnDockedWindowPositionConfigChanged();
    m_signInState = SignedIn;
    ShowElement(vexaGetDlgItem(m_hVexaWnd, kBetaStamp), false);
    ShowElement(vexaGetDlgItem(m_hVexaWnd, kFriendlyUserStamp), false);
    PostSwitchToHubView();
    UpdateTrayToolTip();
    RebuildSignOutJumpListItem();
    m_signedIn = true;
    SubscribeForceLogoutTimer();
    InsertSettingsItem();
    AddHubStatusbars();
    // Arms ProcessPrelogout again: the flag left true by the previous sign-out would make the next
    // one return at once and leave the hub view open.
    m_prelogoutDone = false;
    // The subscription made above reacts only to later changes of the setting, so the first start
    // for this period is made here.
    StartAutomaticLogout();
}

// The switch runs after the current message, so the login hand-shake ends first. The
// step holds the window weakly; the window's plug-in object outlives the window.
void CHubWindow::PostSwitchToHubView() {
    // Without the plug-in object nothing can run the switch, so nothing is posted and the sign-in
    // view stays, while OnLoginSuccess goes on with its other steps.
    if (m_plugin == nullptr) {
        HostLog({m_runtime, LogLevel::Error, "CHubWindow::PostSwitchToHubView"},
                L"m_pHostPlugin seems to be not of type CLanterra!");
        return;
    }
    HostLog({m_runtime, LogLevel::Trace, "CHubWindow::PostSwitchToHubView"},
            L"Posting message to switch to main view.");
    DispatchToUiThread(weak_from_this(), [](CHubWindow& window) {
        // Tested again because this runs in a later message, and m_plugin may have changed since
        // the test above.
        if (window.m_plugin != nullptr) {
            window.m_plugin->switchPluginToHubView();
        }
    });
}

// Carries out the switch once: a repeated call ends early, so the tab selection, the docked window
// and the tour are not started a second time.
void CHubWindow::SwitchToHubView() {
    HostLog({m_runtime, LogLevel::Trace, "CHubWindow::SwitchToHubView"},
            L"Attempting to switch to the hub view.");
    const HWND hubScreen = m_hubScreen ? m_hubScreen->GetWindow() : nullptr;
    // The hub screen's own style bit is read because IsWindowVisible also depends on the parents:
    // while the whole hub window is hidden, a hub screen that is already switched on still counts
    // as shown.
    if (hubScreen != nullptr && (GetWindowLongPtrW(hubScreen, GWL_STYLE) & WS_VISIBLE) != 0) {
        HostLog({m_runtime, LogLevel::Trace, "CHubWindow::SwitchToHubView"},
                L"Not switching to hub view, because hub is already visible.");
        return;
    }
    HostLog({m_runtime, LogLevel::Trace, "CHubWindow::SwitchToHubView"}, L"Switching to hub view.");
    HideLoginView();
    // Paints what is pending at once, instead of leaving it until the docked window and the tour
    // have been dealt with.
    UpdateWindow(m_hWnd);
    if (m_configService &&
        m_configService->getConfigValue(ConfigKeys::DockedWindow)->equals(SettingValues::True)) {
        if (m_plugin != nullptr) {
            m_plugin->DisplayDockedWindow();
        }
    }
    UpdateWindowVisibilityState();
    ShowFirstRunTour();
}

void CHubWindow::HideLoginView() {
    HostLog({m_runtime, LogLevel::Detail, "CHubWindow::HideLoginView"}, L"Attempting to hide login view.");
    if (!m_hubScreen) {
        HostLog({m_runtime, LogLevel::Error, "CHubWindow::HideLoginView"}, L"HubScreenView is empty!");
        return;
    }
    // The first tab is selected before the hub screen is shown, so the view does not open on
    // another tab and then change.
    m_hubScreen->SelectTabAt(0);
    ShowHubView();
}

// The host hears of a visibility that differs from what the saved state asks for.
void CHubWindow::UpdateWindowVisibilityState() {
    const bool minimised = IsIconic() != FALSE;
    // A minimised window gives 0 on both sides, so no event is sent. If the saved state asks for a
    // visible window but it is hidden, wanted is 1 and current is 2, and the host is sent 1.
    const int wanted = VisibilityState(minimised, isHubWindowVisible());
    const int current = VisibilityState(minimised, IsWindowVisible(m_hWnd) != FALSE);
    if (wanted != current && m_runtime != nullptr) {
        m_runtime->FireLocalEvent(LocalEventNames::SetHubVisibilityStateEvent.Get(), 0, wanted);
    }
}

void CHubWindow::ShowHubView() {
    HostLog({m_runtime, LogLevel::Trace, "CHubWindow::ShowHubView"},
            L"Attempting to switch to the hub view.");
    // Cleared even when there is no hub screen window, so a later SwitchToLoginView does its work
    // instead of returning early.
    m_signInViewShown = false;
    ChangeStyle(WS_MAXIMIZEBOX, 0);
    if (const HWND hubScreen = m_hubScreen ? m_hubScreen->GetWindow() : nullptr) {
        HostLog({m_runtime, LogLevel::Trace, "CHubWindow::ShowHubView"},
                L"Invoking HubScreenView->ShowView()");
        // The caption bar belongs to the sign-in view; SwitchToLoginView shows it again.
        ShowElement(vexaGetDlgItem(m_hVexaWnd, kCaptionBar), false);
        m_hubScreen->ShowView();
        EnableWindow(hubScreen, TRUE);
        // An open change-password dialog gets the focus first. The search area gets it only when
        // there are no menus or they report that no dialog took it.
        if (!m_menus || !m_menus->FocusChangePasswordDialog()) {
            m_hubScreen->FocusSearchArea();
        }
    }
    ApplyLayoutSize(true);
}

void CHubWindow::SwitchToLoginView() {
    HostLog({m_runtime, LogLevel::Detail, "CHubWindow::SwitchToLoginView"},
            L"Attempting to switch back to login view.");
    // ShowHubView clears this flag and the code below sets it, so repeated calls do not resize or
    // restore the window again.
    if (m_signInViewShown) {
        HostLog({m_runtime, LogLevel::Trace, "CHubWindow::SwitchToLoginView"},
                L"Not switching back to login view, because login view is already visible.");
        return;
    }
    HostLog({m_runtime, LogLevel::Trace, "CHubWindow::SwitchToLoginView"}, L"Switching back to login view.");
    if (m_hubScreen && m_hubScreen->GetWindow() != nullptr) {
        m_hubScreen->HideView();
        ShowElement(vexaGetDlgItem(m_hVexaWnd, kCaptionBar), true);
    }
    // A size the user chose for the hub view must not count for the sign-in view, so the flag is
    // cleared before the layout size is applied.
    m_resizedByUser = false;
    ApplyLayoutSize(false);
    m_signInViewShown = true;
    // The arguments are those of ShowHubView swapped, which takes back its change to the maximise
    // box.
    ChangeStyle(0, WS_MAXIMIZEBOX);
    // SW_RESTORE would also bring up a hidden window, so it is used only on a visible one. It
    // comes before the resize so that a maximised or minimised window is back in its normal state
    // first.
    if (IsWindowVisible(m_hWnd) != FALSE) {
        ShowWindow(SW_RESTORE);
    }
    // The frame is added for the left and the right side: a scaled width of 450 with a 4-pixel
    // frame gives 458. The zero position is ignored because of kSizeOnly.
    SetWindowPos(nullptr, 0, 0, ScaleByDpi(HubWindowSizes::SignIn.cx) + 2 * GetSystemMetrics(SM_CXSIZEFRAME),
                 GetSignInMinTrackHeight(), kSizeOnly);
}

// Takes down what belongs to the signed-in period. The flag set at the end turns further calls
// into no-ops until OnLoginSuccess clears it.
void CHubWindow::ProcessPrelogout() {
    HostLog({m_runtime, LogLevel::Trace, "CHubWindow::ProcessPrelogout"},
            L"CHubWindow::ProcessPrelogout() processed:", m_prelogoutDone);
    if (m_prelogoutDone) {
        return;
    }
    DestroyChangePasswordDialog();
    // The sign-in view comes back before the tabs are removed, so the user does not watch the hub
    // screen being emptied.
    SwitchToLoginView();
    if (m_hubScreen) {
        m_hubScreen->EndHostRegistration();
        m_hubScreen->RemoveAllTabs();
        m_hubScreen->EndTabLabelSubscription();
    }
    if (m_menus) {
        m_menus->VerifyMenuItems();
    }
    // The items are taken out while m_signOutItem still holds the old task, then added back after
    // it is dropped, so the jump list offers no sign-out while signed out.
    if (const std::shared_ptr<pluginutils::TaskBarMenu> menu = m_taskBarMenu.lock()) {
        removeTaskBarMenuItems(menu);
        m_signOutItem.reset();
        addTaskBarMenuItems(menu);
    }
    m_prelogoutDone = true;
}

void CHubWindow::OnCredentialsRequired() {
    HostLog({m_runtime, LogLevel::Detail, "CHubWindow::OnCredentialsRequired"}, L"CHubWindow::OnLogout()");
    m_signInState = SignedOut;
    // Covers a sign-out that was not announced by a pre-logout. If one has already run, only the
    // sign-in state and the tooltip are updated here.
    if (!m_prelogoutDone) {
        HostLog({m_runtime, LogLevel::Trace, "CHubWindow::OnCredentialsRequired"},
                L"CHubWindow::OnLogout: no ProcessPrelogout called before");
        ProcessPrelogout();
    }
    UpdateTrayToolTip();
}

// The hub screen lives in the content panel until the window is destroyed.
void CHubWindow::CreateHubScreenView() {
    const HVEXAWND contentPanel = vexaGetDlgItem(m_hVexaWnd, kContentPanel);
    // Without the panel there is nothing to hold the hub screen, so none is made; the methods that
    // use m_hubScreen test it first.
    if (contentPanel == nullptr) {
        return;
    }
    m_hubScreen = m_factory->CreateHubScreenView(m_layout.oneWindowMode, m_runtime, m_hostPlugin, m_hubId);
    // The factory may give an empty reference. HideLoginView then logs an error and leaves the
    // sign-in view in place.
    if (!m_hubScreen) {
        HostLog({m_runtime, LogLevel::Trace, "CHubWindow::CreateHubScreenView"},
                L"The hub screen is not available; skipped.");
        return;
    }
    m_hubScreen->CreateView(contentPanel, m_configService);
    m_hubScreen->UpdateTabRailLayout();
}

void CHubWindow::RegisterTabShortcuts() {
    if (m_shortcuts) {
        m_shortcuts->RegisterTabShortcuts();
    }
}

// The jump list gets a new "sigout" task for the signed-in period.
void CHubWindow::RebuildSignOutJumpListItem() {
    const std::shared_ptr<pluginutils::TaskBarMenu> menu = m_taskBarMenu.lock();
    if (!menu) {
        return;
    }
    // The old items are removed before m_signOutItem is replaced, so the removal still works with
    // the task that was added earlier.
    removeTaskBarMenuItems(menu);
    m_signOutItem = MakeJumpListItem(LocalizedText(kSignOutString), L"sigout", kSignOutIconGroup,
                                     [](CHubWindow& window) { window.OnSignOut(); });
    addTaskBarMenuItems(menu);
}

// A later sign-in replaces the subscription: the earlier one is ended first, so that a
// change runs the automatic logout once.
void CHubWindow::SubscribeForceLogoutTimer() {
    if (!m_configService) {
        return;
    }
    const std::shared_ptr<QarnUnified::ConfigValue> value =
        m_configService->getConfigValue(ConfigKeys::ForceLogoutTimerDesktop);
    if (!value->isDefined()) {
        return;
    }
    DisconnectSubscription(m_forceLogoutTimerSubscription);
    // The callback holds the window weakly, so the subscription does not keep the window alive.
    m_forceLogoutTimerSubscription = value->getNotifiers()->getValueChangedNotifier()->connect(
        MakeWeakCallback(weak_from_this(), &CHubWindow::StartAutomaticLogout));
}

// Once per menu model: a second sign-in on the same menus inserts nothing.
void CHubWindow::InsertSettingsItem() {
    if (m_settingsItemInserted || !m_menus) {
        return;
    }
    std::wstring label = LocalizedText(kSettingsItem);
    // Taking the smaller length keeps resize from padding a short label: 80 characters are cut to
    // 63, while 10 stay 10.
    label.resize(std::min(label.size(), kSettingsItemLength));
    // The result is kept as the flag, so an insertion that failed is tried again at the next
    // sign-in.
    m_settingsItemInserted = m_menus->InsertHubPopupItem(kSettingsItemPosition, kSettingsItem, label);
}

void CHubWindow::AddHubStatusbars() {
    if (m_notificationCenterHost) {
        HostLog({m_runtime, LogLevel::Trace, "CHubWindow::OnLoginSuccess"},
                L"Add notification center status bar on hub window");
        // The new id is kept because DestroyHubStatusbars names the bar to the host by it.
        m_notificationStatusBarId = m_runtime->NewId();
        m_notificationCenterHost->AddNotificationStatusBar(
            m_notificationStatusBarId, HubScreenItem(kNotificationCenterSlot),
            com::Bstr(L"HubWindowNotificationStatusbar").Get());
        UpdateNotificationStatusbarHeight(TabLabelsShown());
    }
    if (m_proximityHost) {
        HostLog({m_runtime, LogLevel::Trace, "CHubWindow::OnLoginSuccess"},
                L"Add new proximity panel on hub window");
        m_proximityStatusBarId = m_runtime->NewId();
        m_proximityHost->AddProximityStatusBar(m_proximityStatusBarId, HubScreenItem(kProximitySlot),
                                               com::Bstr(L"HubWindowProximityStatusbar").Get());
        // The height is updated after the bar has been added under its new id, and depends on
        // whether the tab labels are shown.
        UpdateProximityStatusbarHeight(TabLabelsShown());
        m_proximityNameStripId = m_runtime->NewId();
        m_proximityHost->AddProximityNameStrip(m_proximityNameStripId, HubScreenItem(kProximityNameStrip),
                                               com::Bstr(L"HubWindowProximityNameStrip").Get());
    }
    if (m_statusAreaHost) {
        m_statusAreaHost->SetStatusAreaWindow(HubScreenItem(kStatusBarArea));
    }
}

void CHubWindow::DestroyHubStatusbars() {
    if (m_notificationCenterHost) {
        HostLog({m_runtime, LogLevel::Trace, "CHubWindow::DestroyHubStatusbars"},
                L"Remove notification center status bar on hub window");
        m_notificationCenterHost->RemoveNotificationStatusBar(m_notificationStatusBarId);
    }
    // An id of 0 means that no bar was added. Clearing it after the removal makes a second call
    // skip the proximity bar; the name strip below follows the same rule.
    if (m_proximityStatusBarId != 0 && m_proximityHost) {
        HostLog({m_runtime, LogLevel::Trace, "CHubWindow::DestroyHubStatusbars"},
                L"Destory proximity panel on hub window");
        m_proximityHost->RemoveProximityStatusBar(m_proximityStatusBarId);
        m_proximityStatusBarId = 0;
    }
    if (m_proximityNameStripId != 0 && m_proximityHost) {
        HostLog({m_runtime, LogLevel::Trace, "CHubWindow::DestroyHubStatusbars"},
                L"Destory proximity name strip on hub window");
        m_proximityHost->RemoveProximityNameStrip(m_proximityNameStripId);
        m_proximityNameStripId = 0;
    }
}

// Gives null while there is no hub screen or its window has not been created; AddHubStatusbars
// hands the result on as it is.
HWND CHubWindow::HubScreenItem(int itemId) const {
    if (!m_hubScreen || m_hubScreen->GetWindow() == nullptr) {
        return nullptr;
    }
    return m_hubScreen->GetItemWindow(itemId);
}
