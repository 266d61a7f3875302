// CHubWindow: the one-time set-up of the caption while the window is created, the
// notification-area icon, and the growth of the window for a sign-in screen that needs
// more room.

#include "common/refwindowptr.h"
#include "hubwindow/hubwindow.h"
#include "pluginutils/windowutils.h"
#include "quelvoutils/commandlinehelper.h"

namespace {

// Sets up the window's caption once and later swaps the notification icon or resizes the window.
// SetupCaption runs the creation-time steps in sequence: icon, menus, panels, task-bar icon,
// command-line listener, style, placement and title. MainIcon supplies both the window icons and
// the first notification icon, whose state stays in m_iconData for later changes. The two size
// handlers leave the decision to m_positionMonitor and apply just the width and height it gives
// back.
constexpr UINT kTitleString = 124;
constexpr const wchar_t* kMainIconName = L"MainIcon";
constexpr int kFitMargin = 10;
constexpr double kFitMaxFraction = 0.9;
// With these flags SetWindowPos ignores the zero position and the null insert-after window passed
// to it, and the window is not activated.
constexpr UINT kSizeOnly = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
constexpr int kContentArea = 20103;
constexpr int kInnerPanel = 20104;

LONG Width(const RECT& rect) { return rect.right - rect.left; }
LONG Height(const RECT& rect) { return rect.bottom - rect.top; }

}  // namespace

void CHubWindow::SetupCaption() {
    InitTrayIcon();
    m_menus = m_factory->CreateMenus(weak_from_this());
    m_contentPanel = SubclassContentPanel(kContentArea);
    m_innerPanel = SubclassContentPanel(kInnerPanel);
    m_taskBarIcon = m_factory->CreateTaskBarIcon(m_hWnd, m_runtime);
    SetWindowIcons();
    ListenForCommandLine();
    ChangeStyle(0, WS_MAXIMIZEBOX);
    RestoreWindowPlacement();
    SetWindowTextW(m_hWnd, LocalizedText(kTitleString, {ProductDisplayName()}).c_str());
}

// A plain panel over the element, when the layout has it.
std::shared_ptr<CContentBasePanel> CHubWindow::SubclassContentPanel(int elementId) {
    auto panel = MakeRefWindow<CContentBasePanel>();
    panel->SubclassWindow(vexaGetDlgItem(m_hVexaWnd, elementId));
    return panel;
}

// Bits are added first and removed second, so a bit named in both ends up cleared. The removed
// mask is widened before it is inverted: on a 64-bit build its upper half becomes ones and leaves
// the upper half of the style alone.
void CHubWindow::ChangeStyle(DWORD added, DWORD removed) {
    const LONG_PTR style = GetWindowLongPtrW(m_hWnd, GWL_STYLE);
    SetWindowLongPtrW(m_hWnd, GWL_STYLE,
                      (style | static_cast<LONG_PTR>(added)) & ~static_cast<LONG_PTR>(removed));
}

HICON CHubWindow::MainIcon(pluginresources::IconsUtils::IconSize size) const {
    if (m_runtime == nullptr) {
        return nullptr;
    }
    HINSTANCE module = nullptr;
    UINT resourceId = 0;
    m_runtime->GetHostIcon(com::Bstr(kMainIconName).Get(), &module, &resourceId);
    return pluginresources::IconsUtils::GetResourceIcon(module, resourceId, size);
}

// Sets both sizes or neither: when one icon is missing the window keeps the icons it has. Without
// a runtime MainIcon gives null, so nothing is sent.
void CHubWindow::SetWindowIcons() {
    const HICON large = MainIcon(pluginresources::IconsUtils::IconSize::Large);
    const HICON small = MainIcon(pluginresources::IconsUtils::IconSize::Small);
    if (large == nullptr || small == nullptr) {
        return;
    }
    ::SendMessageW(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(large));
    ::SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
}

// The icon shows the main icon and the sign-in tool tip from the start.
void CHubWindow::InitTrayIcon() {
    LoadStatusIcons();
    m_iconData.hIcon = MainIcon(pluginresources::IconsUtils::IconSize::Large);
    m_iconData.uCallbackMessage = m_callbackMessage;
    // The shell identifies a notification icon by window and id together. ShowTrayIcon sends this
    // same structure, so both fields must stay unchanged for its update to reach the icon.
    m_iconData.hWnd = m_hWnd;
    m_iconData.uID = kIconId;
    AddTrayIcon();
    UpdateTrayToolTip();
}

void CHubWindow::ShowTrayIcon(HICON icon) {
    if (icon == m_iconData.hIcon) {
        return;
    }
    m_iconData.hIcon = icon;
    // Only the icon member is marked as valid, so the shell leaves the tool tip and callback
    // message as they are. The flags stay at this value afterwards; other users of m_iconData must
    // set their own.
    m_iconData.uFlags = NIF_ICON;
    Shell_NotifyIconW(NIM_MODIFY, &m_iconData);
}

void CHubWindow::CreateShortcuts() {
    m_shortcuts = m_factory->CreateShortcuts(weak_from_this());
    if (!m_shortcuts) {
        HostLog({m_runtime, LogLevel::Trace, "CHubWindow::CreateShortcuts"},
                L"The keyboard shortcuts are not available; skipped.");
        return;
    }
    m_shortcuts->RegisterShortcuts();
}

// The listener gets a weak reference, so it does not keep the window alive. The window must
// already be owned by a shared_ptr here, or that reference is empty.
void CHubWindow::ListenForCommandLine() {
    quelvoutils::CommandLineHelper::forceEnableCommandLineCallback();
    quelvoutils::CommandLineHelper::listenForCommandLine(
        std::weak_ptr<quelvoutils::CommandLineObserver>(weak_from_this()));
}

void CHubWindow::OnViewSizeChanged(int width, int height) {
    HostLog({m_runtime, LogLevel::Trace, "CHubWindow::OnViewSizeChanged"}, L"On Hub Size Changed: ", width,
            L", ", height);
    RECT current;
    GetWindowRect(&current);
    RECT grown;
    // The rectangle in grown is not initialised here and may be read only after the monitor
    // returns true.
    if (!m_positionMonitor.OnHubSizeChanged(current, width, height, grown)) {
        return;
    }
    HostLog({m_runtime, LogLevel::Trace, "CHubWindow::OnViewSizeChanged"}, L"Setting window position: ",
            grown.left, L", ", grown.top, L", ", grown.right, L", ", grown.bottom);
    SetWindowPos(nullptr, 0, 0, Width(grown), Height(grown), kSizeOnly);
    // Monitoring starts after the window's own resize, whose size messages SetWindowPos delivers
    // before it returns.
    m_positionMonitor.StartMonitoring();
}

// Only the size comes back; the window is never moved. When the user moved the window
// meanwhile, the kept size is fitted where the window is now.
void CHubWindow::OnViewSizeRestored() {
    RECT rect;
    bool restorePosition = false;
    if (!m_positionMonitor.OnHubSizeRestored(rect, restorePosition)) {
        return;
    }
    // Example: a kept rectangle of 100,100,900,700 is 800 by 600; with the window now at 300,200
    // it becomes 300,200,1100,800 before the fitting.
    if (!restorePosition) {
        RECT current;
        GetWindowRect(&current);
        rect = RECT{current.left, current.top, current.left + Width(rect), current.top + Height(rect)};
    }
    rect = pluginutils::WindowUtils::AdjustWindowPosition(rect, kFitMargin, kFitMaxFraction);
    HostLog({m_runtime, LogLevel::Trace, "CHubWindow::OnViewSizeRestored"}, L"Setting window position: ",
            rect.left, L", ", rect.top, L", ", rect.right, L", ", rect.bottom);
    SetWindowPos(nullptr, 0, 0, Width(rect), Height(rect), kSizeOnly);
}
