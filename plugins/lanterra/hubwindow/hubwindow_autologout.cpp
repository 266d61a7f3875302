// CHubWindow: the automatic logout after a time without input. "ForceLogoutTimerDesktop"
// gives the minutes; while the user is signed in the window holds a controller that
// watches the idle time, made anew whenever the value changes (the change reaches the
// window on the UI thread, so a rebuild never races a pause or its end).

#include "common/globalconstants.h"
#include "hubwindow/automaticlogoutsetting.h"
#include "hubwindow/hubwindow.h"

// A new controller takes over the pauses the old one held (a limit changed during a call
// must not sign the caller out), then starts its watch before it replaces the old one.
void CHubWindow::StartAutomaticLogout() {
    const std::shared_ptr<QarnUnified::ConfigValue> value =
        m_configService ? m_configService->getConfigValue(ConfigKeys::ForceLogoutTimerDesktop) : nullptr;
    const std::wstring text = value ? value->getValue() : std::wstring();
    const AutomaticLogoutSetting setting = ReadAutomaticLogoutSetting(value && value->isDefined(), text);
    if (setting.kind == AutomaticLogoutSetting::Rejected) {
        HostLog(
            {m_runtime, LogLevel::Warning, "CHubWindow::StartAutomaticLogout"},
            L"ForceLogoutTimerDesktop is not a number of minutes from 1 to 479, automatic logout is off: \"",
            text, L"\"");
    }
    if (setting.kind != AutomaticLogoutSetting::Watch) {
        m_automaticLogout.reset();
        return;
    }
    std::shared_ptr<IAutomaticLogoutController> controller = m_factory->CreateAutomaticLogoutController(
        setting.thresholdMs, m_runtime, std::weak_ptr<IAutoLogoutHandler>(weak_from_this()));
    if (!controller) {
        HostLog({m_runtime, LogLevel::Trace, "CHubWindow::StartAutomaticLogout"},
                L"The automatic logout is not available; skipped.");
        m_automaticLogout.reset();
        return;
    }
    if (m_automaticLogout) {
        controller->TakeOverPauseReasons(*m_automaticLogout);
    }
    controller->startInactivityTimer();
    m_automaticLogout = std::move(controller);
}

void CHubWindow::suspendAutomaticLogout(std::string reason) {
    if (m_automaticLogout) {
        m_automaticLogout->suspendAutomaticLogoutControl(reason);
    }
}

void CHubWindow::resumeAutomaticLogoutControl(std::string reason) {
    if (m_automaticLogout) {
        m_automaticLogout->resumeAutomaticLogoutControl(std::move(reason));
    }
}

// The sign-out drops the controller that asked for it; the controller's tick touches
// nothing of itself after this call.
void CHubWindow::logoutOnInactivityTimeout() {
    HostLog({m_runtime, LogLevel::Trace, "CHubWindow::logoutOnInactivityTimeout"},
            L"Logging out Quelvo on inactivity timeout.");
    Logout();
    if (::IsWindow(m_hWnd) != FALSE) {
        bringWindowToForeground();
    }
}
