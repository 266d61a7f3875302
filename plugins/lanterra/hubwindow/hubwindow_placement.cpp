// CHubWindow: the minimum sizes of the two layouts, the size for a layout, and the
// placement (rectangle and state) kept under "HubWindow" by the window manager: saved as
// the window changes, applied when the window is created and when a relayed command
// line asks for the window.

#include "common/globalconstants.h"
#include "common/servicelookup.h"
#include "hubwindow/commandlinewindowstate.h"
#include "hubwindow/hubwindow.h"
#include "hubwindow/hubwindowstatename.h"
#include "oq/vexaapi.h"
#include "pluginutils/zizur.h"
#include "pluginutils/zizurhelpers.h"
#include "quelvoutils/commandlinehelper.h"
#include "quelvoutils/stringutils.h"
#include "win32/monitor.h"

using pluginutils::IZizurWindowInfo;

namespace {

// The name under which the placement is looked up, twice, and the orientation the
// look-up is for.
constexpr const wchar_t* kPlacementName = L"HubWindow";
constexpr int kPlacementOrientation = 1;
constexpr int kDefaultDpi = 96;
// SWP_NOMOVE makes the system ignore the position, which is why SetWindowSize can pass 0, 0
// without moving the window to the corner.
constexpr UINT kSizeOnly = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
constexpr UINT kPlaceOnly = SWP_NOZORDER | SWP_NOACTIVATE;

// The result can be null even after a placement was reported as saved, so each caller tests it
// before use.
std::shared_ptr<IZizurWindowInfo> SavedPlacement() {
    return pluginutils::Zizur::GetInterface()->getWindowInfo(kPlacementName, kPlacementName,
                                                             kPlacementOrientation);
}

bool ConfigIsTrue(QarnUnified::ConfigService& config, const wchar_t* key) {
    return config.getConfigValue(key)->equals(SettingValues::True);
}

}  // namespace

int CHubWindow::WindowDpi() const {
    // Before the window's content exists, or when its DPI is reported as 0, 96 is used: 100
    // percent on Windows. Callers therefore never scale by zero.
    const int dpi = m_hVexaWnd != nullptr ? vexaGetDPI(m_hVexaWnd) : 0;
    return dpi == 0 ? kDefaultDpi : dpi;
}

// The leading :: is needed: without it the name would find this member, which takes one argument,
// and not the free function.
int CHubWindow::ScaleByDpi(int value) const { return ::ScaleByDpi(value, WindowDpi()); }

// Worked out on every call from the layout, the DPI and the frame metrics, so a change by
// SetAreaSize or ApplyLayoutSize takes effect at the next sizing without further steps.
int CHubWindow::GetMinTrackWidth() const {
    return MinTrackWidth(m_layout, WindowDpi(), CurrentFrameMetrics());
}

int CHubWindow::GetMinTrackHeight() const {
    return MinTrackHeight(m_layout, WindowDpi(), CurrentFrameMetrics());
}

int CHubWindow::GetSignInMinTrackWidth() const {
    return SignInMinTrackWidth(WindowDpi(), CurrentFrameMetrics());
}

int CHubWindow::GetSignInMinTrackHeight() const {
    return SignInMinTrackHeight(WindowDpi(), CurrentFrameMetrics());
}

// Written by "UpdateSizeCmd", read by the minimum sizes.
void CHubWindow::SetAreaSize(Area area, SIZE size) {
    (area == MainArea ? m_layout.mainArea : m_layout.sideArea) = size;
}

void CHubWindow::ResizeWindow(int width, int height) { SetWindowSize(width, height); }

bool CHubWindow::IsOnPrimaryMonitor() const {
    MONITORINFO info;
    if (GetMonitorInfoW(MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTONEAREST), &info) == FALSE) {
        return false;
    }
    return (info.dwFlags & MONITORINFOF_PRIMARY) != 0;
}

// A pending window-mode switch is consumed here: the new mode's default size, and the
// switch written back as "false".
void CHubWindow::ApplyLayoutSize(bool hubLayout) {
    // Leaves before the mode switch is looked at, so a pending switch survives the sign-in view
    // and is consumed when the hub layout is applied.
    if (m_signInViewShown || !hubLayout) {
        m_layout.layoutMinimum = HubWindowSizes::SignIn;
        SetWindowSize(ScaleByDpi(HubWindowSizes::SignIn.cx), ScaleByDpi(HubWindowSizes::SignIn.cy));
        return;
    }
    // Must be set before RestoreLastWindowState, which measures the saved size against this
    // minimum.
    m_layout.layoutMinimum =
        m_layout.oneWindowMode ? HubWindowSizes::HubMinimumOneWindow : HubWindowSizes::HubMinimumClassic;
    if (!IsUXModelSwitchOn()) {
        QuerySavedPlacement();
        if (m_savedPlacementExists) {
            RestoreLastWindowState();
            return;
        }
    } else if (const std::shared_ptr<QarnUnified::ConfigService> config =
                   GetConfigService(m_serviceFactory)) {
        // Has to happen before the default size is applied: SetDefaultWindowSize saves the
        // rectangle, and saveWindowInfo keeps the old one as long as the switch reads as on.
        config->setConfigValue(ConfigKeys::UXModelSwitch, L"false");
    }
    SetDefaultWindowSize();
}

bool CHubWindow::IsUXModelSwitchOn() const {
    // Without the configuration service, or with the value undefined, the switch counts as off and
    // the saved placement is used as usual.
    const std::shared_ptr<QarnUnified::ConfigService> config = GetConfigService(m_serviceFactory);
    if (!config) {
        return false;
    }
    const std::shared_ptr<QarnUnified::ConfigValue> value = config->getConfigValue(ConfigKeys::UXModelSwitch);
    return value->isDefined() && quelvoutils::toBool(value->getValue(), false);
}

void CHubWindow::QuerySavedPlacement() {
    const std::shared_ptr<pluginutils::IZizur> manager = pluginutils::Zizur::GetInterface();
    // The load comes first so that the question on the next line is answered from current data.
    // The answer is kept in a member, which callers read after the call.
    manager->loadWindowInfo(kPlacementName);
    m_savedPlacementExists = manager->hasSavedWindowInfo(kPlacementName);
}

void CHubWindow::SetWindowSize(int width, int height) {
    SetWindowPos(nullptr, 0, 0, width, height, kSizeOnly);
}

void CHubWindow::MoveToRect(const RECT& rect) {
    // The rectangle holds edges, while the system wants a size: left 100, top 50, right 900,
    // bottom 650 becomes 800 by 600 at 100, 50.
    SetWindowPos(nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, kPlaceOnly);
}

void CHubWindow::SetDefaultWindowSize() {
    const SIZE size =
        m_layout.oneWindowMode ? HubWindowSizes::DefaultOneWindow : HubWindowSizes::DefaultClassic;
    SetWindowSize(ScaleByDpi(size.cx), ScaleByDpi(size.cy));
    // Takes effect only while the last state is RESTORED, as saveWindowRect ignores the other
    // states.
    saveWindowRect();
}

void CHubWindow::RestoreLastWindowState() {
    QuerySavedPlacement();
    if (!m_savedPlacementExists) {
        return;
    }
    const std::shared_ptr<IZizurWindowInfo> info = SavedPlacement();
    if (!info) {
        return;
    }
    const RECT rect = info->getWindowRect();
    switch (info->getWindowState()) {
        case IZizurWindowInfo::MINIMIZED:
            ShowWindow(SW_MINIMIZE);
            return;
        case IZizurWindowInfo::CLOSED:
            // Placed before it is hidden, so the window is in its old position when it is next
            // shown.
            MoveToRect(rect);
            ShowWindow(SW_HIDE);
            SaveWindowState(IZizurWindowInfo::CLOSED);
            return;
        case IZizurWindowInfo::MAXIMIZED:
            ShowWindow(SW_MAXIMIZE);
            return;
        default:
            break;
    }
    // During sign-in the saved size is disregarded: it belongs to the hub layout, and the sign-in
    // view has a fixed size.
    if (m_signInViewShown) {
        m_layout.layoutMinimum = HubWindowSizes::SignInRestoredMinimum;
        SetWindowSize(ScaleByDpi(HubWindowSizes::SignIn.cx), ScaleByDpi(HubWindowSizes::SignIn.cy));
    } else if (rect.right - rect.left >= ScaleByDpi(m_layout.layoutMinimum.cx) &&
               rect.bottom - rect.top >= ScaleByDpi(m_layout.layoutMinimum.cy)) {
        // Reached only when both sides meet the scaled minimum. With a minimum of 800 by 600, a
        // saved 700 by 900 fails on its width and the default size is used. Only the size is
        // restored here, not the position.
        SetWindowSize(rect.right - rect.left, rect.bottom - rect.top);
    } else {
        SetDefaultWindowSize();
    }
    if (IsWindow() != FALSE) {
        // Shown after the size is set, so the window appears at its final size.
        ShowWindow(SW_SHOWNORMAL);
        bringWindowToForeground();
    }
}

// Starting with the operating system, the last state is honoured when both settings say
// so; otherwise the window counts as minimised.
void CHubWindow::ApplyStartupWindowState() {
    const std::shared_ptr<QarnUnified::ConfigService> config = GetConfigService(m_serviceFactory);
    if (config && ConfigIsTrue(*config, ConfigKeys::Start_Client_On_Start_OS) &&
        ConfigIsTrue(*config, ConfigKeys::HonourLastWindowState)) {
        // From here on OnCommandLine returns at once, so a relayed command line cannot replace the
        // state that was just honoured.
        m_commandLineMaySetState = false;
        RestoreLastWindowState();
        return;
    }
    // This records the state only; the window itself is not minimised here.
    SaveWindowState(IZizurWindowInfo::MINIMIZED);
}

void CHubWindow::RestoreWindowPlacement() {
    QuerySavedPlacement();
    if (!m_savedPlacementExists) {
        CenterWindow();
        return;
    }
    ApplyStartupWindowState();
    // Asked again because ApplyStartupWindowState can repeat the query through
    // RestoreLastWindowState and so change the answer.
    if (!m_savedPlacementExists) {
        return;
    }
    if (const std::shared_ptr<IZizurWindowInfo> info = SavedPlacement()) {
        MoveToRect(info->getWindowRect());
    }
}

void CHubWindow::RestoreHubWindowSize() {
    // The size goes first, as centring depends on it.
    SetWindowSize(HubWindowSizes::RestoreSize.cx, HubWindowSizes::RestoreSize.cy);
    CenterWindow();
}

CHubWindow::WindowInfo CHubWindow::CurrentWindowInfo() const {
    // The stored placement has priority over the live window. Only when there is none do the real
    // rectangle and RESTORED stand in.
    if (const std::shared_ptr<IZizurWindowInfo> info = SavedPlacement()) {
        return WindowInfo{info->getWindowRect(), info->getWindowState()};
    }
    RECT rect;
    GetWindowRect(&rect);
    return WindowInfo{rect, IZizurWindowInfo::RESTORED};
}

bool CHubWindow::isHubWindowVisible() {
    // Answered from the stored state and not from the window itself, so it is only as current as
    // the last save. With no stored placement the answer is true.
    const WindowState state = CurrentWindowInfo().state;
    const bool visible = state == IZizurWindowInfo::RESTORED || state == IZizurWindowInfo::MAXIMIZED;
    HostLog({m_runtime, LogLevel::Trace, "CHubWindow::isHubWindowVisible"}, L"Hub window is visible: ",
            visible ? L"true" : L"false");
    return visible;
}

void CHubWindow::SaveWindowState(WindowState state) {
    // Set before the save because saveWindowInfo writes this member, not a parameter.
    m_lastWindowState = state;
    saveWindowInfo(true);
}

void CHubWindow::saveWindowRect() {
    // In the other states the rectangle on screen is not the normal one; saving it while
    // maximised, for example, would lose the size to go back to.
    if (m_lastWindowState == IZizurWindowInfo::RESTORED) {
        saveWindowInfo(false);
        return;
    }
    HostLog({m_runtime, LogLevel::Trace, "CHubWindow::saveWindowRect"},
            L"ignore save window rect, because winstate is : ", static_cast<int>(m_lastWindowState));
}

// The current rectangle; while the window is grown for a sign-in screen, with the size
// it had before.
RECT CHubWindow::RectToSave() const {
    RECT rect;
    GetWindowRect(&rect);
    RECT kept;
    // `kept` is filled only when the call returns true. With the window at 200, 100 and a kept
    // size of 600 by 500, the saved right edge is 800 and the bottom 600, however large the window
    // is now.
    if (m_positionMonitor.IsMonitoringHubPlacement(kept)) {
        rect.right = rect.left + (kept.right - kept.left);
        rect.bottom = rect.top + (kept.bottom - kept.top);
    }
    return rect;
}

// A minimised window never overwrites the saved rectangle.
void CHubWindow::saveWindowInfo(bool stateOnly) {
    HostLog({m_runtime, LogLevel::Trace, "CHubWindow::saveWindowInfo"},
            L"Saving Hub's window state to (Zizur State Utility): ", HubWindowStateName(m_lastWindowState));
    const WindowInfo saved = CurrentWindowInfo();
    const bool windowModeChange = IsUXModelSwitchOn();
    // Starts from the stored rectangle, so a save of the state alone, or one made during a pending
    // mode switch, writes the old rectangle back unchanged.
    RECT rect = saved.rect;
    if (!stateOnly && !windowModeChange) {
        // Returns before anything is written, so in this case the state is not saved either.
        if (IsIconic() != FALSE) {
            HostLog({m_runtime, LogLevel::Trace, "CHubWindow::saveWindowInfo"},
                    L"WIndow is Minimized or invisible no need to save window infomation");
            return;
        }
        rect = RectToSave();
    } else {
        HostLog({m_runtime, LogLevel::Trace, "CHubWindow::saveWindowInfo"},
                L"not update window rect only save state: ", stateOnly, L", is window mode change: ",
                windowModeChange, L".");
    }
    HostLog({m_runtime, LogLevel::Trace, "CHubWindow::saveWindowInfo"}, L"Saving Hub's window state from [",
            HubWindowStateName(saved.state), L"] to [", HubWindowStateName(m_lastWindowState),
            L"] (Zizur State Utility)");
    pluginutils::ZizurHelpers::saveWindowInfo(getZizurWindowName(), rect, m_lastWindowState);
}

void CHubWindow::NotifyHubWindowStateChanged(WindowState state) {
    // Repeated states are dropped, so the host gets one notice per change. Without a runtime the
    // last state stays as it was.
    if (m_runtime == nullptr || state == m_lastWindowState) {
        return;
    }
    m_lastWindowState = state;
    SendStateNotice(state);
}

void CHubWindow::SendStateNotice(WindowState state) {
    HostLog({m_runtime, LogLevel::Trace, "CHubWindow::NotifyHubWindowStateChanged"},
            L"Hub window state changed to (Zizur State Utility) ", HubWindowStateName(state),
            L". Will notify others about this change.");
    // MINIMIZED is the only state reported as Minimized; any other becomes Shown. The runtime is
    // used unchecked, so callers must have tested it, as NotifyHubWindowStateChanged does.
    m_runtime->NotifyHubWindow(state == IZizurWindowInfo::MINIMIZED ? Minimized : Shown);
    ++m_stateNotices;
}

void CHubWindow::OnCommandLine(const std::string& commandLine, const std::string&) {
    if (!m_commandLineMaySetState || IsWindow() == FALSE) {
        return;
    }
    if (const std::optional<WindowState> state = CommandLineWindowState(commandLine)) {
        // Saved before the restore below, which reads the state back: a command line asking for a
        // minimised window is stored as MINIMIZED, and RestoreLastWindowState then minimises it.
        SaveWindowState(*state);
    }
    quelvoutils::CommandLineHelper::forceDisableCommandLineCallback();
    if (CommandLineRequestsWindow(commandLine, m_layout.oneWindowMode)) {
        RestoreLastWindowState();
    }
}
