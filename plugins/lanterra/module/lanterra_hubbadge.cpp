// CLanterra, the hub interface around the hub window: the notification-area status, the
// task-bar badge summed from the panels' counts and drawn onto an icon at run time, the
// docked window's hub button, flashing and the automatic-logout hold.

#include <memory>
#include <string>

#include "com/bstr.h"
#include "common/comboundary.h"
#include "common/hostlog.h"
#include "common/pluginmodule.h"
#include "common/servicelookup.h"
#include "hubwindow/hubwindow.h"
#include "module/badgeicon.h"
#include "module/lanterra.h"
#include "module/lasttaskbarbadgenumber.h"
#include "module/taskbarbadge.h"
#include "oq/vexamessages.h"
#include "pluginutils/bstrutils.h"
#include "pluginutils/taskbarextensions.h"
#include "text/displayhelpers.h"
#include "win32/icon.h"

namespace {

constexpr UINT kBadgeIcon = 233;
constexpr UINT kMissedNotificationsString = 234;
constexpr int kDockHubButton = 20503;
constexpr int kDockBadgeBackground = 30006;
constexpr int kDockBadgeLabel = 30007;
constexpr UINT kDockBadgePicture = 22259;
constexpr UINT kShowInPlace = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_SHOWWINDOW;
constexpr UINT kHideInPlace = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_HIDEWINDOW;

void ShowElement(HVEXAWND element, bool shown) {
    vexaSetWindowPos(element, nullptr, 0, 0, 0, 0, shown ? kShowInPlace : kHideInPlace);
}

// The icons that the badge drawing made and loaded go when the drawing is done.
struct IconDeleter {
    void operator()(HICON__* icon) const { DestroyIcon(icon); }
};
using OwnedIcon = std::unique_ptr<HICON__, IconDeleter>;

}  // namespace

// The tool tip changes with the status text; the icon shows the presence, except in
// team-messaging mode, whose icon stays as it is.
HRESULT CLanterra::setTrayStatus(DWORD hubId, BSTR toolTip, INT status) try {
    if (hubId != m_hubId || !HasValidHubWindow()) {
        return E_FAIL;
    }
    if (toolTip != nullptr) {
        m_hubWindow->UpdateTrayToolTip(toolTip);
    }
    const std::shared_ptr<QarnUnified::SystemService> system = GetSystemService(m_serviceFactory);
    if (system && !system->isTeamMessagingMode()) {
        m_hubWindow->ShowTrayIcon(m_hubWindow->GetStatusIcon(status));
    }
    return S_OK;
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::setTrayStatus");
}

// The panels' counts are summed, capped at 99. The docked window follows every change;
// the task-bar button is redrawn only while the hub is not hidden in the notification
// area and only for a total that differs from the one drawn last. A total counts as
// drawn only once the overlay was set, so a failed drawing is tried again next time.
HRESULT CLanterra::addBadgeToTaskbarIcon(DWORD hubId, INT number, UINT panelId, DWORD) try {
    m_panelBadgeCounts.Set(panelId, number);
    HostLog({m_runtime, LogLevel::Trace, "CLanterra::addBadgeToTaskbarIcon"},
            L"addBadgeToTaskbarIcon - for PanelID=", panelId, L"; number=", number);
    const INT total = m_panelBadgeCounts.Total();
    HostLog({m_runtime, LogLevel::Trace, "CLanterra::addBadgeToTaskbarIcon"},
            L"addBadgeToTaskbarIcon - totalUnreadNotifications=", total, L" lastNumber=",
            LastTaskbarBadgeNumber());
    if (total != m_dockBadgeNumber) {
        m_dockBadgeNumber = total;
        UpdateDockHubButton(total);
    }
    if (m_hubWindow && m_hubWindow->IsHiddenInTray()) {
        HostLog({m_runtime, LogLevel::Trace, "CLanterra::addBadgeToTaskbarIcon"},
                L"addBadgeToTaskbarIcon - Hub is Closed");
        return S_OK;
    }
    if (total == 0) {
        const HRESULT removed = removeBadgeFromTaskbarIcon(hubId);
        SetLastTaskbarBadgeNumber(0);
        return removed;
    }
    DrawTaskbarBadge(total);
    return S_OK;
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::addBadgeToTaskbarIcon");
}

// A new button shows no badge: the shell made it for the first time, and a total set
// before it existed is still to be drawn, or made it again (after it restarted) without
// the overlay the old one had. Hidden in the notification area, the hub draws nothing.
void CLanterra::OnTaskbarButtonCreated() {
    SetLastTaskbarBadgeNumber(0);
    if (m_hubWindow && m_hubWindow->IsHiddenInTray()) {
        return;
    }
    DrawTaskbarBadge(m_panelBadgeCounts.Total());
}

void CLanterra::DrawTaskbarBadge(INT total) {
    if (total != LastTaskbarBadgeNumber() && SetTaskbarOverlay(total)) {
        SetLastTaskbarBadgeNumber(total);
    }
}

void CLanterra::UpdateDockHubButton(INT total) {
    if (!HasValidDockWindow()) {
        return;
    }
    const HVEXAWND dock = m_dockWindow->GetVexaWindow();
    const HVEXAWND label = vexaGetDlgItem(dock, kDockBadgeLabel);
    const HVEXAWND background = vexaGetDlgItem(dock, kDockBadgeBackground);
    const com::Bstr text = com::Bstr::Adopt(GetBadgeText(total));
    const bool shown = SysStringLen(text.Get()) != 0;
    if (shown) {
        vexaSendMessage(label, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.Get()));
        vexaSendMessage(background, VEXAM_SETPICTURE, kDockBadgePicture,
                        reinterpret_cast<LPARAM>(PluginModule::Instance()));
    }
    ShowElement(label, shown);
    ShowElement(background, shown);
    if (total > 0) {
        const std::wstring accessible = DockHubButtonAccessibleText(text.Get());
        vexaSendMessage(vexaGetDlgItem(dock, kDockHubButton), VEXAM_SETACCTEXT, 0,
                        reinterpret_cast<LPARAM>(accessible.c_str()));
    }
}

bool CLanterra::SetTaskbarOverlay(INT total) {
    const OwnedIcon loaded(static_cast<HICON>(LoadImageW(
        PluginModule::Instance(), MAKEINTRESOURCEW(kBadgeIcon), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE)));
    if (!loaded) {
        return false;
    }
    HostLog({m_runtime, LogLevel::Trace, "CLanterra::addBadgeToTaskbarIcon"},
            L"addBadgeToTaskbarIcon - Hub is Minimized");
    const OwnedIcon badge(DrawBadgeIcon(loaded.get(), std::to_wstring(total)));
    const std::shared_ptr<pluginutils::TaskBarButton> button =
        pluginutils::TaskBarExtensions::getTaskBarButton(m_hubWindow ? m_hubWindow->m_hWnd : nullptr);
    if (!button) {
        HostLog({m_runtime, LogLevel::Error, "CLanterra::addBadgeToTaskbarIcon"},
                L"Can't find hubwindow TaskBarButton");
        return false;
    }
    if (!badge) {
        return false;
    }
    button->AddOverlayIcon(badge.get(), LocalizedText(kMissedNotificationsString));
    return true;
}

// The panels' counts and the docked window's number stay as they are.
HRESULT CLanterra::removeBadgeFromTaskbarIcon(DWORD hubId) try {
    HostLog({m_runtime, LogLevel::Trace, "CLanterra::removeBadgeFromTaskbarIcon"}, L"hubId: ", hubId,
            L", last number: ", LastTaskbarBadgeNumber());
    const std::shared_ptr<pluginutils::TaskBarButton> button =
        pluginutils::TaskBarExtensions::getTaskBarButton(m_hubWindow ? m_hubWindow->m_hWnd : nullptr);
    if (!button) {
        HostLog({m_runtime, LogLevel::Error, "CLanterra::removeBadgeFromTaskbarIcon"},
                L"Can't find hubwindow TaskBarButton");
        return E_FAIL;
    }
    button->RemoveOverlayIcon();
    SetLastTaskbarBadgeNumber(0);
    return S_OK;
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::removeBadgeFromTaskbarIcon");
}

// The answer is the outcome itself: 1 when the button flashes, 0 when it does not.
HRESULT CLanterra::flashTaskbarIcon(DWORD) try {
    const bool flashed = HasValidHubWindow() && m_hubWindow->flashTaskbarIcon(false);
    HostLog({m_runtime, LogLevel::Trace, "CLanterra::flashTaskbarIcon"},
            L"startFlashingTaskbarIcon() returning: ", flashed);
    return flashed ? 1 : 0;
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::flashTaskbarIcon");
}

// Another plug-in holds the automatic logout off for a reason (suspend) or lets go of it.
HRESULT CLanterra::suspendAutoLogout(DWORD, BSTR reason, bool suspend) try {
    if (!HasValidHubWindow()) {
        return S_OK;
    }
    std::string text = pluginutils::BSTRUtils::toString(reason);
    if (suspend) {
        m_hubWindow->suspendAutomaticLogout(std::move(text));
    } else {
        m_hubWindow->resumeAutomaticLogoutControl(std::move(text));
    }
    return S_OK;
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::suspendAutoLogout");
}
