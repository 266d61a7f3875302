// DockWindow: the placement on the joined work areas of the dock's screen, the saved
// position ("DockWindow" in the window-state store) and the older manual one, the
// position handler that keeps every move on the edge, dragging, the slide, the display,
// DPI and power changes and the full-screen rule.

#include <algorithm>

#include "common/globalconstants.h"
#include "common/hostlog.h"
#include "common/pluginmodule.h"
#include "common/servicelookup.h"
#include "common/uithreaddispatch.h"
#include "hubscreen/dock/dockspan.h"
#include "hubscreen/dock/dockwindow.h"
#include "hubscreen/dock/fullscreenbroadcast.h"
#include "oq/vexaapp.h"
#include "oq/vexamessages.h"
#include "pluginutils/zizur.h"
#include "pluginutils/zizurhelpers.h"
#include "win32/input.h"
#include "win32/monitor.h"
#include "win32/muldiv.h"
#include "win32/rect.h"
#include "win32/window.h"

namespace {

constexpr int kDefaultDpi = 96;
constexpr int kSlideDurationMs = 120;
constexpr int kDefaultAnimationStep = -1;
constexpr UINT_PTR kSlideOutTimer = 102;
constexpr UINT kTopEdgePicture = 22307;
constexpr UINT kRightEdgePicture = 22332;
constexpr int kLandscapeOrientation = 3;
constexpr UINT kMoveOnly = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;

MONITORINFO InfoOf(HMONITOR monitor) {
    MONITORINFO info;
    GetMonitorInfoW(monitor, &info);
    return info;
}

bool SamePoint(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }

bool IsEmpty(const RECT& rect) {
    return rect.left == 0 && rect.top == 0 && rect.right == 0 && rect.bottom == 0;
}

}  // namespace

// --- Initialisation ----------------------------------------------------------------------

void DockWindow::InitAnimation() {
    const SIZE client = ClientSize();
    const DockSizes sizes = Sizes();
    mCollapsedWidth = client.cx - (sizes.slidOutWidth - sizes.slidInWidth);
    mExpandedWidth = client.cx;
    mAnimation.Init(mCollapsedWidth, mExpandedWidth, client.cx, kSlideDurationMs, this,
                    kDefaultAnimationStep);
}

// Without the configuration service there is no position setting and no subscription:
// the dock keeps its saved position, or takes the default place.
void DockWindow::InitPosition() {
    UpdateMonitorRect();
    const std::shared_ptr<QarnUnified::ConfigService> config = GetConfigService(mServiceFactory);
    if (config) {
        mPositionSetting = config->getConfigValue(ConfigKeys::DockedWindowPosition);
    }
    RECT manual;
    if (GetManualPositionFromConfig(manual)) {
        pluginutils::ZizurHelpers::saveWindowInfo(getZizurWindowName(), manual,
                                                  pluginutils::IZizurWindowInfo::RESTORED);
        config->getConfigValue(ConfigKeys::DockedWindowManualPosition)->setValue(L"");
    }
    mPosition = GetWindowPostionFromConfig();
    if (mPositionSetting) {
        mPositionSubscription = mPositionSetting->getNotifiers()->getValueChangedNotifier()->connect(
            MakeUiThreadCallback(weak_from_this(), &DockWindow::OnPositionSettingChanged));
    }
    UpdatePosition(false);
}

void DockWindow::OnPositionSettingChanged() {
    if (::IsWindow(m_hWnd) != FALSE) {
        UpdatePosition(true);
    }
}

// --- Placement -------------------------------------------------------------------------

// The fraction of a fixed place is taken of the work area of the monitor chosen first,
// the edge line from the joined work areas of the hub window's monitor.
void DockWindow::UpdatePosition(bool fromDockRect) {
    const RECT window = WindowRect();
    const HMONITOR monitor = fromDockRect ? MonitorFromRect(&window, MONITOR_DEFAULTTONEAREST)
                                          : MonitorFromWindow(mHubWindow, MONITOR_DEFAULTTONEAREST);
    const MONITORINFO info = InfoOf(monitor);
    const SIZE size{window.right - window.left, window.bottom - window.top};
    const auto place = std::find_if(
        std::begin(kDockPlaces), std::end(kDockPlaces),
        [this](const DockPlace& p) { return mPositionSetting && mPositionSetting->equals(p.value); });
    if (place == std::end(kDockPlaces)) {
        mPosition = GetWindowPostionFromConfig();
    } else {
        if (place->fraction) {
            UpdateMonitorRect();
            mPosition = FixedPlacePosition(*place, info.rcWork, mSpan, size, Sizes().margin);
        } else {
            mPosition = OnEdgeLine(GetWindowPostionFromConfig(), place->edge, mSpan, size, Sizes().margin);
        }
        mTopEdge = place->edge == DockEdge::Top;
        SetDockBackground(mTopEdge);
    }
    SetWindowPositionToConfig();
    MoveTo(GetDockRect(true));
}

void DockWindow::UpdateMonitorRect() {
    GetMonitorRect(MonitorFromWindow(mHubWindow, MONITOR_DEFAULTTONEAREST), &mSpan);
}

RECT DockWindow::GetDockRect(bool slidOut) {
    const DockRect dock = DockRectAt(mPosition, mSpan, Edge(), Sizes(), slidOut);
    mPosition = dock.position;
    return dock.rect;
}

void DockWindow::MoveTo(const RECT& rect) {
    ::SetWindowPos(m_hWnd, nullptr, rect.left, rect.top, 0, 0, kMoveOnly);
}

void DockWindow::SetDockBackground(bool top) {
    vexaSendMessage(mBackground, VEXAM_SETPICTURE, top ? kTopEdgePicture : kRightEdgePicture,
                    reinterpret_cast<LPARAM>(PluginModule::Instance()));
}

// --- The saved position ------------------------------------------------------------------

void DockWindow::SetWindowPositionToConfig() {
    HostLog({mRuntime, LogLevel::Detail, "DockWindow::SetWindowPositionToConfig"},
            L"DockWindow::SetWindowPositionToConfig - Setting value for window to config");
    const RECT window = WindowRect();
    const RECT moved{mPosition.x, mPosition.y, mPosition.x + (window.right - window.left),
                     mPosition.y + (window.bottom - window.top)};
    pluginutils::ZizurHelpers::saveWindowInfo(getZizurWindowName(), moved,
                                              pluginutils::IZizurWindowInfo::RESTORED);
}

// The saved position also gives the span: that of the monitor it lies on. With nothing
// saved the dock takes its configured place, or the default one.
POINT DockWindow::GetWindowPostionFromConfig() {
    HostLog({mRuntime, LogLevel::Detail, "DockWindow::GetWindowPostionFromConfig"},
            L"DockWindow::GetWindowPostionFromConfig - Getting value for window from config");
    const std::shared_ptr<pluginutils::IZizurWindowInfo> saved =
        pluginutils::Zizur::GetInterface()->getWindowInfo(getZizurWindowName(), L"", kLandscapeOrientation);
    if (!saved) {
        return DefaultPosition();
    }
    const RECT rect = saved->getWindowRect();
    GetMonitorRect(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &mSpan);
    return POINT{rect.left, rect.top};
}

POINT DockWindow::DefaultPosition() {
    const auto configured =
        std::find_if(std::begin(kDockPlaces), std::end(kDockPlaces), [this](const DockPlace& p) {
            return p.fraction && mPositionSetting && mPositionSetting->equals(p.value);
        });
    const DockPlace& place = configured != std::end(kDockPlaces) ? *configured : kDefaultDockPlace;
    UpdateMonitorRect();
    const RECT window = WindowRect();
    const SIZE size{window.right - window.left, window.bottom - window.top};
    return FixedPlacePosition(place, InfoOf(MonitorFromWindow(mHubWindow, MONITOR_DEFAULTTONEAREST)).rcWork,
                              mSpan, size, Sizes().margin);
}

bool DockWindow::GetManualPositionFromConfig(RECT& rect) const {
    const std::shared_ptr<QarnUnified::ConfigService> config = GetConfigService(mServiceFactory);
    if (!config) {
        return false;
    }
    const std::wstring text = config->getConfigValue(ConfigKeys::DockedWindowManualPosition)->getValue();
    const MONITORINFO primary = InfoOf(MonitorFromWindow(nullptr, MONITOR_DEFAULTTOPRIMARY));
    const std::optional<RECT> manual = ManualPositionRect(text, primary.rcWork, ClientSize());
    if (manual) {
        rect = *manual;
    }
    return manual.has_value();
}

// --- The position handler and dragging ---------------------------------------------------

// Every position change of the window, those of the slide and of a drag included, stays
// on the edge; the message is not handled, so the corrected record takes effect.
LRESULT DockWindow::OnWindowPosChanging(WINDOWPOS& position) {
    if ((position.flags & SWP_NOMOVE) != 0) {
        const RECT window = WindowRect();
        position.x = window.left;
        position.y = window.top;
    } else {
        const DockMove move =
            CorrectDockMove(POINT{position.x, position.y}, Edge(), mSpan, ClientSize(), Sizes().margin);
        position.x = move.position.x;
        position.y = move.position.y;
        if (move.edge != Edge()) {
            mTopEdge = move.edge == DockEdge::Top;
            SetDockBackground(mTopEdge);
        }
    }
    mPosition = POINT{position.x, position.y};
    return 0;
}

void DockWindow::BeginDrag(int x, int y) {
    ::SetCapture(m_hWnd);
    mGrabOffset = POINT{x, y};
    mMouseCaptured = true;
    if (!mCollapsed) {
        vexaClientToScreenI(m_hVexaWnd, &mGrabOffset);
        const RECT window = WindowRect();
        mGrabOffset.x -= window.left;
        mGrabOffset.y -= window.top;
    }
    SetDockState(ConfigKeys::DockWindowFocus, false);
}

void DockWindow::DragStep() {
    POINT cursor;
    GetCursorPos(&cursor);
    mMovingRight = cursor.x > mLastCursor.x;
    mLastCursor = cursor;
    ::SetWindowPos(m_hWnd, nullptr, cursor.x - mGrabOffset.x, cursor.y - mGrabOffset.y, 0, 0, kMoveOnly);
    ::KillTimer(m_hWnd, kSlideOutTimer);
    mDragged = true;
}

// A drag that leaves the dock at its saved position writes nothing; any other makes the
// place the user's, whose change notification places the dock again.
void DockWindow::EndDrag() {
    ReleaseCapture();
    mMouseCaptured = false;
    if (SamePoint(GetWindowPostionFromConfig(), mPosition)) {
        return;
    }
    SetWindowPositionToConfig();
    if (mPositionSetting) {
        mPositionSetting->setValue(mTopEdge ? SettingValues::PositionUserDefinedTop
                                            : SettingValues::PositionUserDefinedRight);
    }
}

// --- The slide -----------------------------------------------------------------------------

// The window grows or shrinks from its left; on the right edge it is moved again, so that
// it grows and shrinks from the screen edge.
void DockWindow::OnAnimationStep(int first, int width) {
    const RECT slidOut = GetDockRect(true);
    const int height = slidOut.bottom - slidOut.top;
    ShowElement(mSearchArea, true);
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (!mTopEdge) {
        ::SetWindowPos(m_hWnd, nullptr, slidOut.left, slidOut.top, width, height,
                       SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (width >= mExpandedWidth && width >= first && mFocusPending) {
        OnSlidOutWithFocusPending();
    }
    if (width <= mCollapsedWidth && width <= first && IsElementShown(mSearchArea)) {
        ShowElement(mSearchArea, false);
    }
}

// The hot key asked for the search box while the search area was hidden. A search area
// that has the focus already has what was asked for, so nothing is pending any more: the
// dock may slide in again.
void DockWindow::OnSlidOutWithFocusPending() {
    const bool focused =
        IsElementShown(mSearchArea) && OQ::CVexaApp::GetCurrentSession()->GetFocus() == mSearchArea;
    if (focused) {
        mFocusPending = false;
    } else if (::IsWindowVisible(m_hWnd) != FALSE && mShown) {
        FocusSearchBox();
        mFocusPending = false;
    }
}

// --- Display, DPI and power ---------------------------------------------------------------

void DockWindow::OnDisplayChanged() {
    HostLog({mRuntime, LogLevel::Trace, "DockWindow::OnDisplayChanged"},
            L"DockWindow::OnDisplayChanged - Display resolution changed");
    mPosition = GetWindowPostionFromConfig();
    MoveTo(GetDockRect(mShown));
    if (mShown) {
        StartHoverTimer();
    }
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
}

// During a drag the window is not moved; the pointer goes onto the suggested rectangle's
// bottom edge, at the end the drag was heading for, so that the dock stays under it.
void DockWindow::OnDpiChanged(WPARAM wParam, const RECT* suggested) {
    const int newDpi = LOWORD(wParam);
    const int reported = vexaGetDPI(m_hVexaWnd);
    const int oldDpi = reported > 0 ? reported : kDefaultDpi;
    HostLog({mRuntime, LogLevel::Trace, "DockWindow::OnDpiChanged"}, L"OnDpiChanged new dpi = ", newDpi,
            L" old dpi = ", oldDpi, L" mMouseCaptured = ", mMouseCaptured ? L"true" : L"false");
    if (!mMouseCaptured) {
        SlideOut();
    }
    const DockSizes sizes = DockSizesAt(newDpi);
    mCollapsedWidth = sizes.slidInWidth;
    mExpandedWidth = sizes.slidOutWidth;
    mAnimation.SetInitValues(mCollapsedWidth, mExpandedWidth, MulDiv(ClientSize().cx, newDpi, oldDpi),
                             kSlideDurationMs);
    if (mMouseCaptured && suggested != nullptr) {
        SetCursorPos(mMovingRight ? suggested->right : suggested->left, suggested->bottom);
    }
}

// Before a suspend the dock slides out into the screen's corner; after the resume it goes
// back where it was.
void DockWindow::OnPowerChanged(WPARAM wParam, LPARAM lParam) {
    HostLog({mRuntime, LogLevel::Trace, "DockWindow::OnPowerChanged"}, L"OnPowerChanged wParam = ", wParam,
            L" lParam = ", lParam);
    if (wParam == PBT_APMSUSPEND) {
        mSavedRect = WindowRect();
        SlideOut();
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, kMoveOnly);
    } else if ((wParam == PBT_APMRESUMESUSPEND || wParam == PBT_APMRESUMEAUTOMATIC) && !IsEmpty(mSavedRect)) {
        ::SetWindowPos(m_hWnd, nullptr, mSavedRect.left, mSavedRect.top, 0, 0, kMoveOnly);
        mSavedRect = RECT{};
    }
}

// --- Full screen -----------------------------------------------------------------------------

void DockWindow::OnFullScreenBroadcast(const std::wstring& message) {
    const std::optional<FullScreenNotice> notice = ParseFullScreenBroadcast(message);
    if (!notice) {
        return;
    }
    if (notice->occupied) {
        mFullScreenWindows[notice->windowId] = notice->rect;
        OnFullScreenWindowOccupied(notice->rect);
    } else if (mFullScreenWindows.erase(notice->windowId) != 0) {
        OnFullScreenWindowReleased();
    }
}

// A rectangle that misses the dock never clears full-screen mode.
void DockWindow::OnFullScreenWindowOccupied(const RECT& rect) {
    if (CoversTheDock(rect)) {
        mFullScreenMode = true;
        ChangeDockWindowDisplayMode();
    }
}

void DockWindow::OnFullScreenWindowReleased() {
    mFullScreenMode = std::any_of(mFullScreenWindows.begin(), mFullScreenWindows.end(),
                                  [this](const auto& window) { return CoversTheDock(window.second); });
    ChangeDockWindowDisplayMode();
}

bool DockWindow::CoversTheDock(const RECT& rect) {
    const RECT dock = GetDockRect(mShown);
    RECT common;
    return IntersectRect(&common, &rect, &dock) != FALSE;
}

// --- Sizes ------------------------------------------------------------------------------------

DockSizes DockWindow::Sizes() const { return DockSizesAt(vexaGetDPI(m_hVexaWnd)); }

SIZE DockWindow::ClientSize() const {
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    return SIZE{client.right, client.bottom};
}

RECT DockWindow::WindowRect() const {
    RECT window;
    ::GetWindowRect(m_hWnd, &window);
    return window;
}
