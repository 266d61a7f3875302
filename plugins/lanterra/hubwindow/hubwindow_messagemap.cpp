// CHubWindow: the message map. Every message of the window comes here first, through
// the window class library's dialog: messages that carry addresses or that nothing in
// this system sends are taken only from this process; then the task-bar button's chain,
// the early stop while the plug-in unloads, the hub window's own table and last the
// notification-area icon's chain.

#include "common/globalconstants.h"
#include "hubwindow/hittest.h"
#include "hubwindow/hubwindow.h"
#include "hubwindow/hubwindowmessages.h"
#include "hubwindow/ihubwindowplugin.h"
#include "hubwindow/sizingclamp.h"
#include "oq/vexaaccessibilityutils.h"
#include "oq/vexaappext.h"
#include "oq/vexabuttont.h"
#include "oq/vexamessages.h"
#include "pluginutils/commandmanager.h"
#include "pluginutils/taskbarextensions.h"
#include "pluginutils/timerutils.h"
#include "pluginutils/windowutils.h"
#include "quelvoutils/automationlistener.h"
#include "quelvoutils/automationutils.h"
#include "quelvoutils/secureerasestring.h"
#include "win32/cursor.h"
#include "win32/messagebox.h"
#include "win32/process.h"

using pluginutils::IZizurWindowInfo;

namespace {

// Compared with the high word of a WM_COMMAND, which leaves the low word for the id of the
// thumbnail button pressed.
constexpr WORD kThumbnailButtonClick = 0x1800;
constexpr int kCaptionMaximiseButton = 22324;
constexpr int kHubScreenMaximiseButton = 22349;
constexpr UINT kCaptionTitle = 22327;
constexpr int kExpandedText = 22351;
constexpr int kCollapsedText = 22357;
constexpr UINT kMenuTimerMs = 250;
constexpr UINT kMenuTimerTolerance = 1;
// SC_MOVE (0xF010) plus HTCAPTION (2): sent as a WM_SYSCOMMAND, it starts the system's move loop
// as if the caption had been gripped.
constexpr WPARAM kMoveByCaption = 0xF012;
constexpr WPARAM kShowFocusCues = 0x10002;  // UIS_CLEAR of UISF_HIDEFOCUS

// The commands of the hub window's own caption and of its menus.
constexpr WORD kCloseButton = 22328;
constexpr WORD kMinimiseButton = 22330;
constexpr WORD kMaximiseButton = 22329;
constexpr WORD kSettingsButton = 22331;
constexpr WORD kApplicationExit = 57665;
constexpr WORD kAbout = 57664;
constexpr WORD kHelp = 57670;
constexpr WORD kTrayExit = 40523;

// WM_SIZE packs the client width in the low word and the height in the high word: 0x02580320 gives
// 800 by 600.
SIZE ClientSize(LPARAM lParam) {
    return SIZE{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

// The halves are read as signed numbers because screen coordinates left of or above the primary
// monitor are negative: 0x0064FF38 is x = -200, y = 100, where an unsigned read would make x
// 65336.
POINT PackedPoint(WPARAM packed) {
    return POINT{static_cast<short>(LOWORD(packed)), static_cast<short>(HIWORD(packed))};
}

}  // namespace

BOOL CHubWindow::ProcessWindowMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                      DWORD msgMapId) {
    if (msgMapId != 0) {
        return FALSE;
    }
    // This test must stay ahead of every handler, since some of them write through addresses
    // carried in the message. A refused message is reported as not handled, not answered here.
    if (IsForeignMessage(message, wParam)) {
        return FALSE;
    }
    if (ProcessTaskBarMessage(message, wParam, result) != FALSE) {
        return TRUE;
    }
    // Placed after the task-bar step on purpose: a WM_DESTROY that arrives during unloading still
    // takes the button out of the registry, while the hub table and the notification-area chain
    // stay untouched.
    if (m_unloading) {
        return FALSE;
    }
    // Set up for the common case: a row that says nothing counts as handled with result 0, so a
    // row needs to write `handled` only to pass its message on.
    BOOL handled = TRUE;
    result = 0;
    // Both answers are needed. The return value says that a row was found, `handled` that the row
    // kept the message; if either is false, the notification-area chain gets its turn with
    // whatever the row left in `result`.
    if (ProcessHubMessage(message, wParam, lParam, result, handled) && handled != FALSE) {
        return TRUE;
    }
    return ProcessTrayMessage(message, wParam, lParam, result);
}

bool CHubWindow::IsForeignMessage(UINT message, WPARAM wParam) const {
    const DWORD sender = GetCurrentMessageSenderProcessId();
    // A message is refused only when both hold: it comes from another process and it is on the
    // own-process list. Ordinary messages from other processes therefore pass.
    if (sender == GetCurrentProcessId() || !IsOwnProcessOnlyMessage(message, wParam)) {
        return false;
    }
    HostLog({m_runtime, LogLevel::Error, "CHubWindow::ProcessWindowMessage"}, L"Ignored message ", message,
            L" from process ", sender, L": the hub window takes it only from its own process.");
    return true;
}

BOOL CHubWindow::ProcessTaskBarMessage(UINT message, WPARAM wParam, LRESULT& result) {
    if (!m_taskBarButton) {
        return FALSE;
    }
    // The shell can send this again when the task bar is rebuilt, so the steps here have to bear
    // being run more than once for the same window.
    if (message == TaskbarButtonCreatedMessage()) {
        result = m_taskBarButton->OnTaskbarButtonCreated();
        NotifyTaskbarBadgeOwner();
        return TRUE;
    }
    // Destroying and hiding are only observed here: both branches run on to the FALSE at the end,
    // so the hub table still gets WM_DESTROY and WM_SHOWWINDOW. Only a button creation or an
    // accepted thumbnail click ends the processing.
    if (message == WM_DESTROY) {
        pluginutils::TaskBarExtensions::unregisterTaskBarButton(m_taskBarButton);
    } else if (message == WM_SHOWWINDOW && wParam == 0) {
        m_taskBarButton->DetachThumbnailToolbar();
    } else if (message == WM_COMMAND && HIWORD(wParam) == kThumbnailButtonClick &&
               m_taskBarButton->OnThumbnailButtonClick(LOWORD(wParam))) {
        result = 0;
        return TRUE;
    }
    return FALSE;
}

// The plug-in object draws its badge on the new button; on a system whose task bar has
// no overlays the button is not registered, and there is nothing to draw on.
void CHubWindow::NotifyTaskbarBadgeOwner() const {
    if (m_plugin != nullptr && pluginutils::TaskBarExtensions::getTaskBarButton(m_hWnd)) {
        m_plugin->OnTaskbarButtonCreated();
    }
}

// False for a message that is not in the table. `handled` says whether the table's row
// dealt with it (FALSE passes it on to the notification-area chain).
bool CHubWindow::ProcessHubMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                   BOOL& handled) {
    // Rows that set `handled` to FALSE after their work merely watch the message, which then goes
    // on to the notification-area chain. A new row has to choose: leaving the flag alone stops the
    // message here.
    switch (message) {
        case WM_INITDIALOG:
            result = OnInitDialog();
            return true;
        case WM_DESTROY:
            result = OnDestroy(handled);
            return true;
        case WM_CLOSE:
            ExitApplication();
            return true;
        case WM_GETMINMAXINFO:
            OnGetMinMaxInfo(lParam);
            result = 1;
            return true;
        case WM_SYSCOMMAND:
            result = OnSysCommand(wParam, handled);
            return true;
        case WM_SHOWWINDOW:
            OnShowWindow(wParam);
            handled = FALSE;
            return true;
        case WM_SIZE:
            OnSize(wParam, lParam);
            handled = FALSE;
            return true;
        case WM_SIZING:
            OnSizing(wParam, lParam);
            handled = FALSE;
            return true;
        case WM_WINDOWPOSCHANGED:
            OnWindowPosChanged(lParam);
            handled = FALSE;
            return true;
        case WM_EXITSIZEMOVE:
            OnExitSizeMove();
            handled = FALSE;
            return true;
        case WM_ACTIVATE:
            result = OnActivate(wParam);
            return true;
        case WM_DRAWITEM:
        case WM_MEASUREITEM:
            OnOwnerDrawnMenu(message, wParam, lParam);
            return true;
        case WM_MENUCHAR:
            result = OnMenuChar(wParam, lParam);
            return true;
        case WM_SETCURSOR:
            handled = OnSetCursor(lParam);
            return true;
        case WM_HOTKEY:
            // The flag is turned round for this row: a hot key counts as unhandled unless OnHotKey
            // claims it.
            handled = FALSE;
            result = OnHotKey(wParam, handled);
            return true;
        case WM_DPICHANGED:
            OnDpiChanged(wParam);
            handled = FALSE;
            return true;
        case WM_DISPLAYCHANGE:
            OnDisplayChange();
            handled = FALSE;
            return true;
        case WM_INITMENUPOPUP:
            OnInitMenuPopup(reinterpret_cast<HMENU>(wParam));
            return true;
        case WM_UNINITMENUPOPUP:
            OnUninitMenuPopup();
            return true;
        case WM_ENTERMENULOOP:
            return true;
        case WM_ENDSESSION:
            pluginutils::WindowUtils::setIsSessionEnding(true);
            handled = FALSE;
            return true;
        case WM_SETTINGCHANGE:
            result = OnSettingChange(handled);
            return true;
        case WM_WTSSESSION_CHANGE:
            result = OnSessionChange(wParam, lParam);
            handled = FALSE;
            return true;
        // The code returned here comes back as wParam of WM_NCLBUTTONDOWN and in the low word of
        // WM_SETCURSOR, so it decides which edges OnNcLButtonDown can size from and which cursor
        // OnSetCursor picks.
        case WM_NCHITTEST:
            result = OnNcHitTest(lParam);
            return true;
        case WM_NCLBUTTONDOWN:
            OnNcLButtonDown(wParam, handled);
            return true;
        case WM_CONTROL_MOUSE_NOTIFY:
            OnControlMouseNotify(wParam, lParam, handled);
            return true;
        case WM_COMMAND:
            result = OnCommand(wParam, lParam, handled);
            return true;
        default:
            // `result` is not handed down, so a private message returns 0; those that have
            // something to tell write it through a pointer in their parameters.
            return ProcessPrivateMessage(message, wParam, lParam, handled);
    }
}

// The query messages treat a null pointer as "no answer wanted" and still count as handled. An
// unknown message clears `handled` and returns false, which sends it to the notification-area
// chain.
bool CHubWindow::ProcessPrivateMessage(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) {
    switch (message) {
        case WM_HUB_QUERY:
            if (auto* answer = reinterpret_cast<std::int32_t*>(lParam)) {
                *answer = 1;
            }
            return true;
        case WM_HUB_SET_FOCUS_TARGET:
            // A null handle is ignored and does not clear the target; clearing has its own message
            // below.
            if (wParam != 0) {
                m_focusTarget = reinterpret_cast<HVEXAWND>(wParam);
            }
            return true;
        case WM_HUB_CLEAR_FOCUS_TARGET:
            m_focusTarget = nullptr;
            return true;
        case WM_HUB_GET_FOCUS_TARGET:
            if (auto* target = reinterpret_cast<HVEXAWND*>(wParam)) {
                *target = m_focusTarget;
            }
            return true;
        case WM_HUB_SHOW_SETTINGS_MENU:
            // The point travels packed in wParam, so 0 means "no point": the menu is skipped and
            // only the focus cues are switched on.
            if (wParam != 0) {
                ShowSettingsMenu(PackedPoint(wParam));
            }
            ::SendMessageW(m_hWnd, WM_CHANGEUISTATE, kShowFocusCues, 0);
            return true;
        case WM_HUB_NOOP:
            return true;
        case WM_HUB_REPORT_PROBLEM:
        case WM_HUB_REPORT_PROBLEM_TELEPHONY:
            // Both report messages share one handler; the message number goes along as its
            // argument, so the handler can tell them apart.
            WithMenus("CHubWindow::OnCreateProblemReport", &IHubMenus::OnCreateProblemReport, message);
            return true;
        case WM_HUB_OPEN_OPTIONS:
            OnOpenOptions();
            return true;
        case WM_HUB_SIGN_OUT:
            OnSignOut();
            return true;
        default:
            handled = FALSE;
            return false;
    }
}

// The window state is saved on show and hide only while the user is signed in.
void CHubWindow::OnShowWindow(WPARAM shown) {
    if (m_signInState != SignedIn) {
        return;
    }
    // Both branches save the state alone and leave the stored rectangle as it is. After a hide,
    // isHubWindowVisible answers false because it reads this saved state.
    if (shown != 0) {
        SaveWindowState(IZizurWindowInfo::RESTORED);
        RestoreFocusTarget();
    } else {
        SaveWindowState(IZizurWindowInfo::CLOSED);
    }
}

// Maximised reports state 1 to the host but saves 3: the two calls come in this order.
void CHubWindow::OnSize(WPARAM kind, LPARAM clientSize) {
    // Each layout has its own maximise button, so the check mark has to be set on the one that
    // belongs to the current layout.
    const OQ::CVexaButtonT maximise(vexaGetDlgItem(
        m_hVexaWnd, m_layout.oneWindowMode ? kHubScreenMaximiseButton : kCaptionMaximiseButton));
    switch (kind) {
        case SIZE_RESTORED:
            // The notice must come before the save: NotifyHubWindowStateChanged compares with
            // m_lastWindowState, which SaveWindowState overwrites. Saved first, the state would
            // look unchanged and the host would hear nothing.
            NotifyHubWindowStateChanged(IZizurWindowInfo::RESTORED);
            SaveWindowState(IZizurWindowInfo::RESTORED);
            maximise.SetCheck(0);
            m_lastSize = ClientSize(clientSize);
            break;
        case SIZE_MINIMIZED:
            // m_lastSize is left alone here, so it keeps the client size from before the window
            // was minimised.
            NotifyHubWindowStateChanged(IZizurWindowInfo::MINIMIZED);
            SaveWindowState(IZizurWindowInfo::MINIMIZED);
            m_hiddenInTray = false;
            break;
        case SIZE_MAXIMIZED:
            // RESTORED stands for "shown" towards the host. Going from restored to maximised sends
            // no notice, as the last state is already RESTORED; going from minimised to maximised
            // sends Shown. The save that follows then replaces the last state with MAXIMIZED.
            NotifyHubWindowStateChanged(IZizurWindowInfo::RESTORED);
            SaveWindowState(IZizurWindowInfo::MAXIMIZED);
            maximise.SetCheck(1);
            m_lastSize = ClientSize(clientSize);
            break;
        default:
            break;
    }
}

void CHubWindow::OnSizing(WPARAM edge, LPARAM dragged) {
    // The rectangle belongs to the system, which sizes the window by it: writing to it changes the
    // drag while it is going on.
    auto* rect = reinterpret_cast<RECT*>(dragged);
    if (rect == nullptr) {
        return;
    }
    const int minimumWidth = GetMinTrackWidth();
    const int minimumHeight = GetMinTrackHeight();
    // Tested on the rectangle as dragged, before the height is corrected below, so that the
    // correction cannot influence whether the user is taken to have resized the window.
    if (SizingExceedsMinimum(edge, rect->right - rect->left, rect->bottom - rect->top, minimumWidth,
                             minimumHeight)) {
        m_resizedByUser = true;
    }
    // Only the height is corrected here; the minimum width is left to the track size given in
    // OnGetMinMaxInfo.
    if (rect->bottom - rect->top < minimumHeight) {
        RECT window;
        GetWindowRect(&window);
        *rect = HoldMinimumHeight(*rect, window.top, minimumHeight);
    }
}

void CHubWindow::OnWindowPosChanged(LPARAM position) {
    const auto* windowPos = reinterpret_cast<const WINDOWPOS*>(position);
    if (windowPos == nullptr || !m_positionMonitor.IsMonitoring()) {
        return;
    }
    const UINT flags = windowPos->flags;
    const bool keepsPlace = (flags & SWP_NOSIZE) != 0 && (flags & SWP_NOMOVE) != 0;
    // A change counts when the z-order is left alone and the window moves or changes size.
    // SWP_NOZORDER with SWP_NOSIZE is a move and counts; with SWP_NOMOVE added nothing changes,
    // and it is ignored, as is any call that also sets the z-order.
    if ((flags & SWP_NOZORDER) != 0 && !keepsPlace) {
        m_positionMonitor.OnWindowMoved();
    }
}

void CHubWindow::OnExitSizeMove() {
    // Writes the rectangle only while the last state is RESTORED; the notice to the host goes out
    // in any state.
    saveWindowRect();
    if (m_runtime != nullptr) {
        m_runtime->NotifyHubWindow(MovedOrResized);
    }
}

void CHubWindow::OnGetMinMaxInfo(LPARAM info) {
    auto* minMax = reinterpret_cast<MINMAXINFO*>(info);
    if (minMax == nullptr) {
        return;
    }
    // The sign-in view has smaller limits of its own, so the limits change with the view and are
    // worked out anew for each request.
    minMax->ptMinTrackSize = m_signInViewShown ? POINT{GetSignInMinTrackWidth(), GetSignInMinTrackHeight()}
                                               : POINT{GetMinTrackWidth(), GetMinTrackHeight()};
}

BOOL CHubWindow::OnSetCursor(LPARAM hitCode) {
    // The low word is the hit-test code. Where no sizing cursor applies the function returns
    // FALSE, and the message goes on so that another handler can set the cursor.
    const LPCWSTR cursor = SizingCursor(static_cast<short>(LOWORD(hitCode)), m_rightToLeft);
    if (cursor == nullptr) {
        return FALSE;
    }
    SetCursor(LoadCursorW(nullptr, cursor));
    return TRUE;
}

void CHubWindow::OnDpiChanged(WPARAM dpi) {
    if (m_menuHost) {
        // The high word of wParam is the new vertical DPI, which equals the horizontal one:
        // 0x00900090 gives 144, that is 150 percent.
        m_menuHost->SetDpi(IsOnPrimaryMonitor() ? HIWORD(dpi) : OQ::CVexaAppExt::GetDpiForWindow(nullptr));
    }
}

void CHubWindow::OnDisplayChange() {
    pluginutils::CommandManager::instance()->runCommandByName(
        "ScreenShareDisplayChangeCommand", std::make_shared<QuelvoSelectionContextStruct>());
}

// A press on a resizing border starts the system's sizing from that edge.
void CHubWindow::OnNcLButtonDown(WPARAM hitCode, BOOL& handled) {
    // The eight border codes run without a gap from HTLEFT (10) to HTBOTTOMRIGHT (17), and SC_SIZE
    // takes edges 1 to 8 in the same order. HTLEFT thus becomes 0xF001 and HTBOTTOMRIGHT 0xF008.
    // Posting lets this message finish before the sizing loop starts.
    if (hitCode < static_cast<WPARAM>(HTLEFT) || hitCode > static_cast<WPARAM>(HTBOTTOMRIGHT)) {
        handled = FALSE;
        return;
    }
    ::PostMessageW(m_hWnd, WM_SYSCOMMAND, SC_SIZE + (hitCode - (HTLEFT - 1)), 0);
}

// One menu timer at a time; the screen reader hears the settings button expand and
// collapse once the current message is done.
void CHubWindow::OnInitMenuPopup(HMENU menu) {
    // A submenu can open while the timer of its parent menu is still pending; ending that one
    // first keeps its id from being lost.
    EndMenuTimer();
    // The callback holds the window only weakly, so a timer that fires after the window is gone
    // does nothing and a pending timer does not keep the window alive.
    m_menuTimerId = pluginutils::TimerUtils::SetTimer(
        [window = weak_from_this(), menu] {
            if (const std::shared_ptr<CHubWindow> alive = window.lock()) {
                alive->OnSettingMenuInit(menu);
            }
        },
        kMenuTimerMs, kMenuTimerTolerance, false);
    DispatchToUiThread(weak_from_this(),
                       [](CHubWindow& window) { window.AnnounceAccessibleText(kExpandedText); });
}

void CHubWindow::OnUninitMenuPopup() {
    EndMenuTimer();
    DispatchToUiThread(weak_from_this(),
                       [](CHubWindow& window) { window.AnnounceAccessibleText(kCollapsedText); });
}

void CHubWindow::EndMenuTimer() {
    // An id of 0 means that no timer is pending, so this may be called at any time, also twice in
    // a row.
    if (m_menuTimerId > 0) {
        pluginutils::TimerUtils::EndTimer(m_menuTimerId);
    }
    m_menuTimerId = 0;
}

void CHubWindow::AnnounceAccessibleText(int objectId) {
    OQ::CVexaAccessibilityUtils::NotifyScreenReaderToReadAccText(vexaGetDlgItem(m_hVexaWnd, objectId));
}

// A press on the caption's title moves the window, a double click maximises or restores
// it; any other mouse notice goes on to the control.
void CHubWindow::OnControlMouseNotify(WPARAM handledFlag, LPARAM notice, BOOL& handled) {
    const auto* mouse = reinterpret_cast<const VEXAMOUSENOTIFY*>(notice);
    auto* controlHandled = reinterpret_cast<BOOL*>(handledFlag);
    // Both parameters are addresses in this process: one of the notice, one of the flag that tells
    // the control its press was dealt with. If either is null, the notice is passed on and nothing
    // is written.
    const bool onTitle = mouse != nullptr && controlHandled != nullptr && mouse->objectId == kCaptionTitle;
    if (onTitle && mouse->message == WM_LBUTTONDOWN) {
        *controlHandled = TRUE;
        ::PostMessageW(m_hWnd, WM_SYSCOMMAND, kMoveByCaption, 0);
    } else if (onTitle && mouse->message == WM_LBUTTONDBLCLK) {
        *controlHandled = TRUE;
        ::PostMessageW(m_hWnd, WM_SYSCOMMAND, IsZoomed() != FALSE ? SC_RESTORE : SC_MAXIMIZE, 0);
    } else {
        handled = FALSE;
    }
}

// Escape (IDCANCEL) never ends the dialog.
LRESULT CHubWindow::OnCommand(WPARAM wParam, LPARAM lParam, BOOL& handled) {
    // Only the command id is looked at, so a menu item and a control with the same id do the same.
    // Accepted thumbnail clicks do not get this far, as ProcessTaskBarMessage takes them first.
    switch (LOWORD(wParam)) {
        case kCloseButton:
            return OnCloseButtonClicked(handled);
        case kMinimiseButton:
            ShowWindow(SW_MINIMIZE);
            return 0;
        case kMaximiseButton:
            ShowWindow(IsZoomed() != FALSE ? SW_RESTORE : SW_MAXIMIZE);
            return 0;
        case kSettingsButton:
            OnSettingButtonClicked(kSettingsButton);
            return 0;
        // `handled` stays TRUE, which is what keeps the command from reaching any later handler
        // that would close the dialog.
        case IDCANCEL:
            return 0;
        case kApplicationExit:
        case kTrayExit:
            ExitApplication();
            return 0;
        case kAbout:
            WithMenus("CHubWindow::ShowAboutDialog", &IHubMenus::ShowAboutDialog);
            return 0;
        case kHelp:
            ShowHelpTopicsBox();
            return 0;
        case ID_AUTOMATION_COMMAND:
            return OnAutomationCommand(lParam, handled);
        default:
            handled = FALSE;
            return 0;
    }
}

// Acted on only in automation mode. The message carries the number under which the
// automation listener keeps the command's text; the text is taken from it once.
LRESULT CHubWindow::OnAutomationCommand(LPARAM commandNumber, BOOL& handled) {
    // The mode is checked before the text is fetched, so a refused command is not taken from the
    // listener. Each refusal below leaves `handled` TRUE, and the message ends here.
    if (m_runtime == nullptr || !m_runtime->IsAutomationMode()) {
        HostLog({m_runtime, LogLevel::Error, "CHubWindow::ProcessWindowMessage"},
                L"Ignored an automation command: the client does not run in automation mode.");
        return 0;
    }
    if (!m_automation) {
        HostLog({m_runtime, LogLevel::Trace, "CHubWindow::ProcessWindowMessage"},
                L"The automation commands are not available; skipped.");
        return 0;
    }
    std::optional<std::string> command =
        quelvoutils::AutomationUtils::GetTestInstance()->TakeCommand(commandNumber);
    if (!command) {
        HostLog({m_runtime, LogLevel::Trace, "CHubWindow::ProcessWindowMessage"},
                L"Ignored an automation command that the automation listener does not hold.");
        return 0;
    }
    // The text may hold sign-in data: the window's copy is overwritten once it is handled.
    const LRESULT result = m_automation->Execute(*command, handled);
    // Runs after Execute has returned, so whatever Execute needs later must be its own copy and
    // not a reference to this text.
    quelvoutils::secureEraseString(*command);
    return result;
}

// The settings pop-up's and the notification-area menu's hosts, each when it exists.
std::array<std::shared_ptr<IOwnerDrawnMenuHost>, 2> CHubWindow::OwnerDrawnMenus() const {
    // An entry is null when its menu does not exist, so callers have to test each one.
    // m_menuDrawHost is not in the list because its MenuChar reports through pointers, unlike
    // ProcessMenuChar.
    return {m_menus ? m_menus->GetSettingsMenuHost() : nullptr, m_menuHost};
}

// Every menu that exists gets the message, in this order, without an early stop.
void CHubWindow::OnOwnerDrawnMenu(UINT message, WPARAM wParam, LPARAM lParam) {
    // Whatever is not WM_DRAWITEM is treated as a measuring request, so no third message may be
    // routed here.
    const bool draw = message == WM_DRAWITEM;
    for (const std::shared_ptr<IOwnerDrawnMenuHost>& host : OwnerDrawnMenus()) {
        if (host && draw) {
            host->DrawItem(wParam, lParam);
        } else if (host) {
            host->MeasureItem(wParam, lParam);
        }
    }
    if (m_menuDrawHost && draw) {
        m_menuDrawHost->DrawItem(wParam, lParam);
    } else if (m_menuDrawHost) {
        m_menuDrawHost->MeasureItem(wParam, lParam);
    }
}

// The first menu that has the mnemonic answers; MNC_IGNORE when none has it.
LRESULT CHubWindow::OnMenuChar(WPARAM wParam, LPARAM lParam) {
    for (const std::shared_ptr<IOwnerDrawnMenuHost>& host : OwnerDrawnMenus()) {
        // Fresh for each host, so that a value left by a menu that declined cannot become the
        // answer.
        LRESULT result = 0;
        if (host && host->ProcessMenuChar(wParam, lParam, result)) {
            return result;
        }
    }
    if (m_menuDrawHost) {
        LRESULT result = 0;
        BOOL handled = FALSE;
        m_menuDrawHost->MenuChar(wParam, lParam, &result, &handled);
        if (handled != FALSE) {
            return result;
        }
    }
    return MNC_IGNORE;
}

LRESULT CHubWindow::OnHotKey(WPARAM hotKeyId, BOOL& handled) {
    if (!m_shortcuts) {
        HostLog({m_runtime, LogLevel::Trace, "CHubWindow::OnHotKey"},
                L"The keyboard shortcuts are not available; skipped.");
        return 0;
    }
    // `handled` comes in as FALSE and is raised only when the shortcuts know the id; otherwise the
    // notification-area chain still gets the hot key.
    if (m_shortcuts->OnHotKey(static_cast<int>(hotKeyId))) {
        handled = TRUE;
    }
    return 0;
}

void CHubWindow::ShowHelpTopicsBox() {
    MessageBoxW(m_hWnd, L"Show Help Topics feature not yet implemented", L"Info", MB_OK);
}
