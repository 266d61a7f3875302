// DockWindow: construction, the window and its message map, showing and hiding, the hot
// key, the hover timers, the focus and the commands of the hub and start-conversation
// buttons.

#include "hubscreen/dock/dockwindow.h"

#include "common/globalconstants.h"
#include "common/hostlog.h"
#include "common/pluginmodule.h"
#include "common/servicelookup.h"
#include "host/quelvoselectioncontextstruct.h"
#include "hubscreen/dock/dockhotkey.h"
#include "oq/vexaapp.h"
#include "oq/vexabuttont.h"
#include "oq/vexamessages.h"
#include "pluginutils/commandmanager.h"
#include "pluginutils/zizur.h"
#include "win32/activation.h"
#include "win32/hotkey.h"
#include "win32/input.h"
#include "win32/messages.h"
#include "win32/process.h"
#include "win32/rect.h"
#include "win32/window.h"

namespace {

constexpr int kSearchArea = 20526;
constexpr int kSearchOverlay = 20522;
constexpr int kBackground = 20509;
constexpr int kBackgroundArea = 20501;
constexpr int kHubButton = 20503;
constexpr int kButtonStack = 20430;
// Has StackItemLayoutFlags give 0x11 for the items added to this stack.
constexpr int kButtonStackArrangement = 3;
constexpr WORD kStartConversationButton = 22311;
constexpr UINT kHubButtonPicture = 22255;
constexpr int kHubButtonPictureWidth = 24;
constexpr int kHubButtonPictureHeight = 26;

// The hover timers: the pointer watch, the slide in and the slide out.
constexpr UINT_PTR kPointerWatchTimer = 100;
constexpr UINT_PTR kSlideInTimer = 101;
constexpr UINT_PTR kSlideOutTimer = 102;
constexpr UINT kPointerWatchMs = 200;
constexpr UINT kSlideMs = 800;

constexpr UINT kHotKeyModifiers = MOD_CONTROL | MOD_SHIFT;
// Size, place and order are left alone, which is why ShowElement can pass zeros and a null window.
constexpr UINT kShowInPlace = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_SHOWWINDOW;
constexpr UINT kHideInPlace = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_HIDEWINDOW;

// Coordinates in lParam are signed 16-bit values: 0xFFF6 must become -10, not 65526.
int SignedWord(WORD word) { return static_cast<SHORT>(word); }

}  // namespace

DockWindow::DockWindow(IDockToolbarHandler* toolbarHandler, IPluginRuntime* runtime,
                       QarnUnified::ServiceFactory* serviceFactory, HWND hubWindow)
    : mToolbarHandler(toolbarHandler),
      mServiceFactory(serviceFactory),
      mRuntime(runtime),
      mHubWindow(hubWindow),
      mBackgroundArea(*this) {
    // Without a runtime mDragDropHost stays empty.
    if (mRuntime != nullptr) {
        mRuntime->QueryInterface(IDragDropHost::iid, mDragDropHost.ReleaseAndGetVoidAddressOf());
    }
}

// The background area's and the dialog's subclassing end with their bases.
DockWindow::~DockWindow() = default;

void DockWindow::Create(const wchar_t* placementName, UINT templateId) {
    // The name must be set before the dialog is created, because OnInitDialog registers the window
    // under it.
    setZizurWindowName(placementName != nullptr ? placementName : L"");
    OQ::CVexaApp::GetCurrentSession()->CreateVexaDialog(PluginModule::Instance(), templateId, nullptr, this);
}

// Returning FALSE lets the library's processing go on after the dock has seen the message; TRUE
// ends it here with `result` as the answer. Most messages are only observed and so return FALSE.
BOOL DockWindow::ProcessWindowMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                      DWORD msgMapId) {
    if (msgMapId != 0) {
        return FALSE;
    }
    result = 0;
    switch (message) {
        case WM_INITDIALOG:
            result = OnInitDialog();
            return TRUE;
        case WM_DESTROY:
            OnDestroy();
            return FALSE;
        case WM_WINDOWPOSCHANGING:
            // The system lets a handler change this structure before the move takes effect, so it
            // is passed on by reference.
            if (lParam != 0) {
                result = OnWindowPosChanging(*reinterpret_cast<WINDOWPOS*>(lParam));
            }
            return FALSE;
        case WM_DISPLAYCHANGE:
            OnDisplayChanged();
            return FALSE;
        case WM_MOUSEMOVE:
            // While the dock is not shown, only a drag in progress still counts as mouse activity.
            if (mMouseCaptured || mShown) {
                OnMouseActivity();
            }
            return FALSE;
        case WM_TIMER:
            OnTimer(wParam);
            return FALSE;
        case WM_LBUTTONDOWN:
            // Slid out, a press that reaches the dock itself starts no drag; the background area
            // starts one by its own handler.
            if (mCollapsed) {
                BeginDrag(SignedWord(LOWORD(static_cast<WPARAM>(lParam))),
                          SignedWord(HIWORD(static_cast<WPARAM>(lParam))));
            }
            return FALSE;
        case WM_LBUTTONUP:
            EndDrag();
            return FALSE;
        case WM_ACTIVATE:
            return TRUE;
        case WM_SETFOCUS:
            return OnSetFocus(reinterpret_cast<HWND>(wParam));
        // Ends the hold that OnSetFocus placed, so that a waiting slide in can go ahead.
        case WM_KILLFOCUS:
            SetDockState(ConfigKeys::DockWindowFocus, false);
            return FALSE;
        case WM_HOTKEY:
            OnHotKey();
            return FALSE;
        case WM_DPICHANGED:
            OnDpiChanged(wParam, reinterpret_cast<const RECT*>(lParam));
            return FALSE;
        case WM_POWERBROADCAST:
            OnPowerChanged(wParam, lParam);
            return FALSE;
        // The drag messages end here, so that the effect in `result` is the answer the drag source
        // gets.
        case VEXAM_DRAGENTER:
            result = OnDragEnter(reinterpret_cast<VEXADROPINFO*>(lParam));
            return TRUE;
        case VEXAM_DRAGOVER:
            result = OnDragOver(reinterpret_cast<VEXADROPINFO*>(lParam));
            return TRUE;
        case VEXAM_DROP:
            result = OnDragDrop(reinterpret_cast<VEXADROPINFO*>(lParam));
            return TRUE;
        case VEXAM_DRAGLEAVE:
            mDropAccepted = false;
            return TRUE;
        case WM_COMMAND:
            return OnCommand(LOWORD(wParam));
        default:
            return FALSE;
    }
}

// The dialog's default focus handling does not run: the answer is handled.
LRESULT DockWindow::OnInitDialog() {
    // Uses the name given to Create; OnDestroy unregisters the same name.
    pluginutils::Zizur::GetInterface()->registerWindow(getZizurWindowName(), m_hWnd);
    mSearchArea = vexaGetDlgItem(m_hVexaWnd, kSearchArea);
    mStackPanel = std::make_unique<DockStackPanel>(mToolbarHandler);
    // The panel takes over an element of the dialog and the background area subclasses another, so
    // both need the dialog's elements to exist. OnDestroy releases them again.
    mStackPanel->TakeOver(vexaGetDlgItem(m_hVexaWnd, kButtonStack));
    mStackPanel->SetArrangement(kButtonStackArrangement);
    mBackgroundArea.SubclassWindow(vexaGetDlgItem(m_hVexaWnd, kBackgroundArea));
    mSearchOverlay = vexaGetDlgItem(m_hVexaWnd, kSearchOverlay);
    mBackground = vexaGetDlgItem(m_hVexaWnd, kBackground);
    InitAnimation();
    const OQ::CVexaButtonT hubButton(vexaGetDlgItem(m_hVexaWnd, kHubButton));
    hubButton.SetForePic(kHubButtonPicture, PluginModule::Instance());
    hubButton.SetForePicSize(kHubButtonPictureWidth, kHubButtonPictureHeight);
    const std::shared_ptr<QarnUnified::ConfigService> config = GetConfigService(mServiceFactory);
    // RegisterDockHotKey uses this value, so it has to be set before the first Show or
    // DisplayWindow.
    mHotKeyVirtualKey =
        DockHotKeyFromText(config ? config->getConfigValue(ConfigKeys::DockedWindowHotKey)->getValue() : L"");
    InitPosition();
    mSavedRect = RECT{};
    return 0;
}

// Runs while the window handle is still valid: the hot key belongs to that handle, and the
// subclassed elements are released before they go away with the dialog. The message then goes on
// to the library.
void DockWindow::OnDestroy() {
    ::UnregisterHotKey(m_hWnd, mHotKeyId);
    mBackgroundArea.UnsubclassWindow();
    if (mStackPanel) {
        mStackPanel->UnsubclassWindow();
        // Unsubclassed first, so that the element no longer calls into the panel when it is
        // deleted.
        mStackPanel.reset();
    }
    DisconnectSubscription(mPositionSubscription);
    pluginutils::Zizur::GetInterface()->unregisterWindow(getZizurWindowName());
}

void DockWindow::Show() {
    // Set before ChangeDockWindowDisplayMode, which reads it. In full-screen mode the window stays
    // hidden although the hot key is registered; OnHotKey then does nothing, because it also tests
    // whether the window is visible.
    mShown = true;
    RegisterDockHotKey();
    ChangeDockWindowDisplayMode();
}

void DockWindow::Hide() {
    // The hot key is given back while the dock is hidden, so that other programs can use the
    // combination.
    mShown = false;
    ::UnregisterHotKey(m_hWnd, mHotKeyId);
    ChangeDockWindowDisplayMode();
}

// Unlike Show, this reads the position from the configuration again, slides the dock out and does
// not look at the full-screen mode. The position must be read before GetDockRect is asked for the
// rectangle.
void DockWindow::DisplayWindow() {
    HostLog({mRuntime, LogLevel::Detail, "DockWindow::DisplayWindow"},
            L"DockWindow::DisplayWindow() - Display Docked window");
    mShown = true;
    RegisterDockHotKey();
    mPosition = GetWindowPostionFromConfig();
    MoveTo(GetDockRect(true));
    mAnimation.AnimateForward();
    mCollapsed = false;
    ::ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
    ShowElement(mSearchArea, true);
    // With the pointer elsewhere, the next watch tick after 200 ms starts the slide-in timer, so
    // the dock slides in about a second after it was shown.
    StartHoverTimer();
}

// A second registration while the key is registered already fails and changes nothing;
// the result is logged either way.
void DockWindow::RegisterDockHotKey() {
    const BOOL registered = ::RegisterHotKey(m_hWnd, mHotKeyId, kHotKeyModifiers, mHotKeyVirtualKey);
    HostLog({mRuntime, LogLevel::Trace, "DockWindow::RegisterDockHotKey"}, L"DockWindow hot key Ctrl+Shift+",
            mHotKeyVirtualKey, L" registered: ", registered != FALSE);
}

// The slide is not changed here: a dock slid in comes back slid in.
void DockWindow::ChangeDockWindowDisplayMode() {
    HostLog({mRuntime, LogLevel::Detail, "DockWindow::ChangeDockWindowDisplayMode"},
            L"DockWindow::ChangeDockWindowDisplayMode() - Enter");
    // A running slide is ended before the window is moved or hidden.
    mAnimation.EndAnimation();
    LogDockedWindowState();
    // Both flags decide: a dock that is wanted but in full-screen mode takes the other branch and
    // is hidden, while mShown keeps the wish for later.
    if (mShown && !mFullScreenMode) {
        MoveTo(GetDockRect(true));
        ShowElement(mBackground, true);
        ::ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
        ShowElement(mSearchArea, true);
        StartHoverTimer();
        HostLog({mRuntime, LogLevel::Trace, "DockWindow::ChangeDockWindowDisplayMode"},
                L"DockWindow::ChangeDockWindowDisplayMode() - Show Docked window in normal state");
    } else {
        ::ShowWindow(m_hWnd, SW_HIDE);
        HostLog({mRuntime, LogLevel::Trace, "DockWindow::ChangeDockWindowDisplayMode"},
                L"DockWindow::ChangeDockWindowDisplayMode() - Hide Docked window");
    }
    HostLog({mRuntime, LogLevel::Detail, "DockWindow::ChangeDockWindowDisplayMode"},
            L"DockWindow::ChangeDockWindowDisplayMode() - Exit");
}

void DockWindow::LogDockedWindowState() const {
    HostLog({mRuntime, LogLevel::Trace, "DockWindow::LogDockedWindowState"},
            L"DockedWindowState: fullDockWindowShown [", mShown, L"] FullScreenMode [", mFullScreenMode,
            L"] ");
}

// With the search area hidden (the dock slid in) the search box takes the focus once
// the slide out has ended.
void DockWindow::OnHotKey() {
    // The key can arrive while the dock is hidden for full-screen mode, hence the test of the real
    // window as well as of mShown.
    if (::IsWindowVisible(m_hWnd) == FALSE || !mShown) {
        return;
    }
    if (IsElementShown(mSearchArea)) {
        FocusSearchBox();
    } else {
        // While this is set the pointer watch does not start a slide in, so the dock stays out
        // although the pointer is elsewhere.
        mFocusPending = true;
    }
    SlideOut();
    StartHoverTimer();
}

// The input of the foreground program's thread is attached for the change alone, so
// that the focus may be taken from another program.
void DockWindow::FocusSearchBox() {
    const DWORD foregroundThread = GetWindowThreadProcessId(GetForegroundWindow(), nullptr);
    const DWORD ownThread = GetCurrentThreadId();
    AttachThreadInput(foregroundThread, ownThread, TRUE);
    // OnSetFocus runs during the change and reads this flag: while it is set, the message is left
    // to the library instead of being stopped.
    mSettingFocus = true;
    // Asked twice: the dialog names the area that takes the focus first, and that area names its
    // own first element. Either step may give null, and then no focus is set.
    const auto target = [](HVEXAWND window) {
        return reinterpret_cast<HVEXAWND>(vexaSendMessage(window, VEXAM_GETFIRSTFOCUS, 0, 0));
    };
    const HVEXAWND area = target(m_hVexaWnd);
    const HVEXAWND box = area != nullptr ? target(area) : nullptr;
    if (box != nullptr) {
        vexaGetApp20190619(box)->SetFocus(box);
    }
    mSettingFocus = false;
    // Must undo the attachment on every path, so there is no early return above. Threads left
    // attached would go on sharing focus and key state, and one that hangs could stall the other's
    // input.
    AttachThreadInput(foregroundThread, ownThread, FALSE);
}

BOOL DockWindow::OnSetFocus(HWND lostFocus) {
    // A focus change the dock did not ask for is normally stopped here. It goes on to the library
    // when FocusSearchBox is at work or a dock button has the focus.
    BOOL handled = mSettingFocus ? FALSE : TRUE;
    // The hold is placed only when the window really has the focus, and either FocusSearchBox took
    // it from another window or a dock button has it. The state then keeps the dock from sliding
    // in until WM_KILLFOCUS clears it.
    if (::GetFocus() == m_hWnd && ((lostFocus != nullptr && handled == FALSE) || HasButtonFocus())) {
        handled = FALSE;
        SetDockState(ConfigKeys::DockWindowFocus, true);
    }
    return handled;
}

bool DockWindow::HasButtonFocus() const {
    const HVEXAWND focus = OQ::CVexaApp::GetCurrentSession()->GetFocus();
    // Without this test a null focus would equal the hub button if its lookup gave null.
    if (focus == nullptr) {
        return false;
    }
    if (focus == vexaGetDlgItem(m_hVexaWnd, kHubButton)) {
        return true;
    }
    for (const DockButton& button : GetDockButtons()) {
        if (button.window == focus) {
            return true;
        }
    }
    return false;
}

void DockWindow::StartHoverTimer() {
    // Setting a running timer again would restart its 200 ms, so the flag has to match the state
    // of the watch timer wherever that is started or stopped.
    if (mHoverTimerRunning) {
        return;
    }
    ::SetTimer(m_hWnd, kPointerWatchTimer, kPointerWatchMs, nullptr);
    mHoverTimerRunning = true;
}

// The pointer moves over the dock (or drags it, or drags content over it): the dock
// slides out once the pointer has rested on it for 800 ms.
void DockWindow::OnMouseActivity() {
    // A drag follows every mouse move, even when the timers below are left alone.
    if (mMouseCaptured) {
        DragStep();
    }
    // Only the first move after the watch has ended starts the timers. Restarting the slide-out
    // timer at each move would put the slide out off for as long as the pointer kept moving.
    if (mHoverTimerRunning || mMouseCaptured) {
        return;
    }
    ::KillTimer(m_hWnd, kSlideInTimer);
    ::SetTimer(m_hWnd, kSlideOutTimer, kSlideMs, nullptr);
    ::SetTimer(m_hWnd, kPointerWatchTimer, kPointerWatchMs, nullptr);
    mHoverTimerRunning = true;
}

// The pointer watch sees the pointer leave and has the dock slide in 800 ms later;
// while a hold-open state is set the slide in waits, looking again every 800 ms.
void DockWindow::OnTimer(UINT_PTR id) {
    if (id == kPointerWatchTimer) {
        POINT cursor;
        // The position is polled because no mouse moves arrive once the pointer has left the
        // window.
        GetCursorPos(&cursor);
        const RECT window = WindowRect();
        // The watch goes on and looks again in 200 ms; a drag or a pending focus counts as the
        // pointer being on the dock.
        if (PtInRect(&window, cursor) != FALSE || mMouseCaptured || mFocusPending) {
            return;
        }
        ::SetTimer(m_hWnd, kSlideInTimer, kSlideMs, nullptr);
        ::KillTimer(m_hWnd, kSlideOutTimer);
        // The watch ends once the pointer is gone. Clearing the flag lets the next mouse move
        // start it again, and that move also cancels the slide in.
        if (mHoverTimerRunning) {
            ::KillTimer(m_hWnd, kPointerWatchTimer);
            mHoverTimerRunning = false;
        }
    } else if (id == kSlideInTimer) {
        // The timer is killed only inside, so a held dock is looked at again at the next tick
        // without a new SetTimer.
        if (mHoldOpenStates.empty()) {
            ::KillTimer(m_hWnd, kSlideInTimer);
            SlideIn();
        }
    } else if (id == kSlideOutTimer) {
        ::KillTimer(m_hWnd, kSlideOutTimer);
        SlideOut();
    }
}

void DockWindow::SlideOut() {
    // The window takes its slid-out rectangle before the animation starts.
    MoveTo(GetDockRect(true));
    mAnimation.AnimateForward();
    // From now on a press on the dock itself no longer starts a drag in ProcessWindowMessage.
    mCollapsed = false;
}

void DockWindow::SlideIn() {
    MoveTo(GetDockRect(false));
    mAnimation.AnimateBackward();
    mCollapsed = true;
}

// States are kept by name, so independent reasons can hold the dock open together. Clearing one
// removes it however often it was set, and clearing one that is not set does nothing.
void DockWindow::SetDockState(const std::wstring& name, bool set) {
    if (set) {
        mHoldOpenStates.insert(name);
    } else {
        mHoldOpenStates.erase(name);
    }
}

// A drag that ends on the hub button does not bring the hub window back; the next
// click does.
BOOL DockWindow::OnCommand(WORD id) {
    if (id == kHubButton) {
        if (mToolbarHandler != nullptr && !mDragged) {
            mToolbarHandler->OnDockRestoreHub();
        }
        // Cleared on every hub button notice, so a drag suppresses one click at most.
        mDragged = false;
        return FALSE;
    }
    if (id == kStartConversationButton) {
        // Goes through the command manager and not the toolbar handler, with a newly made
        // selection context. TRUE then ends the message here, whereas the hub button's notice goes
        // on to the library.
        pluginutils::CommandManager::instance()->runCommandByName(
            CommandNames::CreateSpace, std::make_shared<QuelvoSelectionContextStruct>());
        return TRUE;
    }
    return FALSE;
}

void DockWindow::ShowElement(HVEXAWND element, bool shown) const {
    vexaSetWindowPos(element, nullptr, 0, 0, 0, 0, shown ? kShowInPlace : kHideInPlace);
}

bool DockWindow::IsElementShown(HVEXAWND element) const {
    // Tests the element's own style bit, which says nothing about whether the dock window is
    // visible; OnHotKey checks that separately.
    return element != nullptr && (vexaGetStyle(element) & WS_VISIBLE) != 0;
}
