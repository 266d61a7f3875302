// CHubWindow: the handlers of the caption buttons, the system commands, hit testing,
// activation, setting and session changes, the focus target and detailed logging.

#include "common/globalconstants.h"
#include "common/servicelookup.h"
#include "common/uithreaddispatch.h"
#include "hubwindow/hittest.h"
#include "hubwindow/hubwindow.h"
#include "hubwindow/keys/hubwindowhotkeys.h"
#include "oq/skincolorutils.h"
#include "oq/vexaapp.h"
#include "oq/vexaappext.h"
#include "pluginutils/commandmanager.h"
#include "quelvoutils/stringutils.h"
#include "text/displayhelpers.h"
#include "win32/metrics.h"
#include "win32/rect.h"

using pluginutils::IZizurWindowInfo;

namespace {

constexpr int kCaptionIcon = 22326;
constexpr int kSettingsButton = 22331;
constexpr const wchar_t* kHubMenuName = L"HubWindowMenu";

RECT TruncatedRect(const VEXARECTF& rect) {
    return RECT{static_cast<LONG>(rect.left), static_cast<LONG>(rect.top), static_cast<LONG>(rect.right),
                static_cast<LONG>(rect.bottom)};
}

// An element's rectangle in screen pixels: its corners from the dialog's client
// coordinates (96-dpi units, truncated) to the screen.
RECT ElementScreenRect(HVEXAWND dialog, HVEXAWND element) {
    VEXARECTF bounds;
    vexaGetWindowRect(element, &bounds);
    const RECT client = TruncatedRect(bounds);
    POINT topLeft{client.left, client.top};
    POINT bottomRight{client.right, client.bottom};
    vexaClientToScreenI(dialog, &topLeft);
    vexaClientToScreenI(dialog, &bottomRight);
    return RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

}  // namespace

LRESULT CHubWindow::OnCloseButtonClicked(BOOL& handled) {
    HostLog({m_runtime, LogLevel::Trace, "CHubWindow::OnCloseButtonClicked"},
            L"About to close (hide) Hub window.");
    RECT rect;
    GetWindowRect(&rect);
    m_lastSize = SIZE{rect.right - rect.left, rect.bottom - rect.top};
    HideToTray();
    handled = TRUE;
    return 0;
}

// Closing hides the window to the notification area: saved CLOSED, reported minimised.
void CHubWindow::HideToTray() {
    MinimizeToTray();
    SaveWindowState(IZizurWindowInfo::CLOSED);
    NotifyHubWindowStateChanged(IZizurWindowInfo::MINIMIZED);
}

void CHubWindow::OnSettingButtonClicked(UINT controlId) {
    if (m_automation) {
        m_automation->LogCommandAction(controlId, L"Setting button clicked");
    }
    ShowSettingsMenu(GetSettingsButtonPoint(kSettingsButton));
}

// The command is compared as it comes: SC_CLOSE with any of its low four bits set is no
// close. The system close command never closes the window.
LRESULT CHubWindow::OnSysCommand(WPARAM command, BOOL& handled) {
    handled = FALSE;
    if (command == SC_CLOSE) {
        if (m_automation) {
            m_automation->LogMessageAction(WM_SYSCOMMAND, SC_CLOSE, L"Quelvo close[X] button clicked");
        }
        HideToTray();
        handled = TRUE;
    } else if (command == SC_CONTEXTHELP) {
        if (m_automation) {
            m_automation->LogMessageAction(WM_SYSCOMMAND, SC_CONTEXTHELP, L"Quelvo setting menu clicked");
        }
        handled = TRUE;
        ShowSettingsMenu(GetSettingsButtonPoint(kSettingsButton));
    }
    return 0;
}

// The caption's icon is the system menu; the borders resize; the caption itself is no
// HTCAPTION (the title text moves the window through the library's mouse notice).
LRESULT CHubWindow::OnNcHitTest(LPARAM point) {
    const POINT screen{static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
    if (const HVEXAWND icon = vexaGetDlgItem(m_hVexaWnd, kCaptionIcon)) {
        const RECT iconRect = ElementScreenRect(m_hVexaWnd, icon);
        if (PtInRect(&iconRect, screen) != FALSE) {
            return HTSYSMENU;
        }
    }
    RECT window;
    if (GetWindowRect(&window) == FALSE) {
        return HTNOWHERE;
    }
    return HitTestCode(screen, window, HitTestBorders(WindowDpi()), m_rightToLeft);
}

// Activated while minimised counts as deactivated. The hot keys live only while the
// window is the active, non-minimised one.
LRESULT CHubWindow::OnActivate(WPARAM wParam) {
    const WORD activation = LOWORD(wParam);
    const bool activated = (activation == WA_ACTIVE || activation == WA_CLICKACTIVE) && HIWORD(wParam) == 0;
    if (activated) {
        HostLog({m_runtime, LogLevel::Trace, "CHubWindow::OnActivate"}, L"Hub window is activated.");
        if (m_taskBarIcon) {
            m_taskBarIcon->setFlashingState(false);
        }
        m_hiddenInTray = false;
        FireLocalEvent(LocalEventNames::onSystemTrayHubActivate.Get());
        RegisterHubHotKeys(m_hWnd);
        RestoreFocusTarget();
    } else {
        UnregisterHubHotKeys(m_hWnd);
    }
    if (const std::shared_ptr<QarnUnified::PresenceService> presence = GetPresenceService(m_serviceFactory)) {
        HostLog({m_runtime, LogLevel::Trace, "CHubWindow::OnActivate"}, L"setIsPresenceVisibleOnClient: ",
                activated);
        presence->setIsPresenceVisibleOnClient(activated);
    }
    if (m_runtime != nullptr) {
        m_runtime->NotifyHubWindow(activated ? Activated : Deactivated);
    }
    return 0;
}

// The notification-area menu follows the DPI; a change of the high-contrast setting
// switches the colour theme, keeping the user's theme in "ThemeSchemaBackup", and tells
// the other plug-ins.
LRESULT CHubWindow::OnSettingChange(BOOL& handled) {
    handled = FALSE;
    UpdateNotificationMenuDpi(WindowDpi());
    OQ::CVexaApp* app = OQ::CVexaApp::GetCurrentSession();
    const DWORD previous = app->GetAppValue(OQ::CVexaApp::HighContrastValue);
    HIGHCONTRASTW highContrast;
    SystemParametersInfoW(SPI_GETHIGHCONTRAST, highContrast.cbSize, &highContrast, 0);
    app->SetAppValue(OQ::CVexaApp::HighContrastValue,
                     (highContrast.dwFlags & HCF_HIGHCONTRASTON) != 0 ? 1 : 0);
    const DWORD current = app->GetAppValue(OQ::CVexaApp::HighContrastValue);
    if (current == previous) {
        return 0;
    }
    ApplyHighContrast(current != 0);
    if (m_runtime != nullptr) {
        m_runtime->BroadcastMessage(com::Bstr(ConfigKeys::HighContrastChanged).Get());
    }
    return 0;
}

void CHubWindow::UpdateNotificationMenuDpi(int windowDpi) {
    if (m_menuHost) {
        m_menuHost->SetDpi(IsOnPrimaryMonitor() ? windowDpi : OQ::CVexaAppExt::GetDpiForWindow(nullptr));
    }
}

void CHubWindow::ApplyHighContrast(bool on) {
    const std::shared_ptr<QarnUnified::ConfigService> config = GetConfigService(m_serviceFactory);
    if (!config) {
        HostLog({m_runtime, LogLevel::Error, "CHubWindow::OnSettingChange"},
                L"No configuration service: the colour theme does not follow the high-contrast setting.");
        return;
    }
    const auto theme = [&config] {
        return config->getConfigValue(ConfigKeys::ThemeSchema)->getValue();
    };
    const auto backup = [&config] {
        return config->getConfigValue(ConfigKeys::ThemeSchemaBackup)->getValue();
    };
    HostLog({m_runtime, LogLevel::Trace, "CHubWindow::OnSettingChange"},
            L"System High contrast setting changed to ", on ? L"High Contrast" : L"Normal",
            L", Config value = ", theme(), L"Config backup value = ", backup());
    if (on) {
        SkinColorUtils::SetCurrentTheme(SkinColorUtils::HighContrast);
        const std::wstring highContrastTheme =
            SkinColorUtils::GetThemeNameFromType(SkinColorUtils::HighContrast);
        if (!quelvoutils::caseInsensitiveStringEquals(theme(), highContrastTheme)) {
            config->setConfigValue(ConfigKeys::ThemeSchemaBackup, theme());
        }
        config->setConfigValue(ConfigKeys::ThemeSchema, highContrastTheme);
    } else {
        SetSkinThemeByName(backup());
        config->setConfigValue(ConfigKeys::ThemeSchema, backup());
    }
    HostLog({m_runtime, LogLevel::Trace, "CHubWindow::OnSettingChange"}, L"After change, Config value = ",
            theme(), L"Config backup value = ", backup());
}

LRESULT CHubWindow::OnSessionChange(WPARAM wParam, LPARAM lParam) {
    HostLog({m_runtime, LogLevel::Trace, "CHubWindow::OnSessionChange"},
            L"CHubWindow::OnSessionChange  wParam: ", wParam, L" lParam:", lParam);
    const auto context = std::make_shared<QuelvoSelectionContextStruct>();
    context->SetValue(L"WPARAM", static_cast<LONG_PTR>(wParam));
    context->SetValue(L"LPARAM", lParam);
    pluginutils::CommandManager::instance()->runCommandByName("OnSessionChangedCommand", context);
    return 0;
}

// When nothing has the keyboard focus, the remembered window gets it back after the
// current message, if it is still shown then.
void CHubWindow::RestoreFocusTarget() {
    if (OQ::CVexaApp::GetCurrentSession()->GetFocus() != nullptr || m_focusTarget == nullptr) {
        return;
    }
    PostToUiThread([target = m_focusTarget] {
        if ((vexaGetStyle(target) & WS_VISIBLE) != 0 && vexaGetHWND(target) != nullptr) {
            OQ::CVexaApp::GetCurrentSession()->SetFocus(target);
        }
    });
}

// Switches between normal and detailed logging when the user may change the level, and
// shows the new state in the hub menu's item.
void CHubWindow::OnDetailedLog() {
    if (!m_loggerService) {
        return;
    }
    const std::shared_ptr<QarnUnified::LogLevelCapability> capability =
        m_loggerService->getLogLevelCapability();
    if (!capability || !capability->isChangeAllowed()) {
        return;
    }
    bool checked = false;
    switch (m_loggerService->getLogLevel()) {
        case QarnUnified::LoggerService::NORMAL:
            m_loggerService->setLogLevel(QarnUnified::LoggerService::DETAILED);
            checked = true;
            break;
        case QarnUnified::LoggerService::DETAILED:
            m_loggerService->setLogLevel(QarnUnified::LoggerService::NORMAL);
            break;
        default:
            break;
    }
    if (!m_menus || !m_shellMenu) {
        HostLog({m_runtime, LogLevel::Trace, "CHubWindow::OnDetailedLog"},
                L"The hub menu is not available; its item is not updated.");
        return;
    }
    const HubMenuCommandEntry& entry = m_menuCommands[DetailedLogCommand];
    m_shellMenu->addMenu(m_menus->GetHubMenuId(), com::Bstr(kHubMenuName).Get(), entry.id, entry.name.Get(),
                         entry.label.Get(), checked ? TRUE : FALSE, TRUE, nullptr, nullptr, 0);
}

// The bottom-left corner of a settings button, on the screen; the caption's when the
// window has no such button.
POINT CHubWindow::GetSettingsButtonPoint(int buttonId) const {
    HVEXAWND button = vexaGetDlgItem(m_hVexaWnd, buttonId);
    if (button == nullptr) {
        button = vexaGetDlgItem(m_hVexaWnd, kSettingsButton);
    }
    const RECT rect = ElementScreenRect(m_hVexaWnd, button);
    return POINT{rect.left, rect.bottom};
}
