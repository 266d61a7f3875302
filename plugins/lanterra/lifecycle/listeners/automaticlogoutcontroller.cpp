/*
 * Signs the user out after too long without activity. A timer compares the system's idle time with
 * the threshold on each tick and, once it is exceeded, stops itself and calls the handler. Named
 * pause reasons hold the watch: the first one stops the timer, and removing the last one starts it
 * again. TakeOverPauseReasons carries the reasons of a previous controller into this one, so a
 * replacement does not lose a pause.
 */
#include "lifecycle/listeners/automaticlogoutcontroller.h"

#include <algorithm>

#include "common/hostlog.h"
#include "pluginutils/activityutils.h"
#include "pluginutils/timerutils.h"

namespace {

constexpr unsigned kTickToleranceMs = 1;

}  // namespace

AutomaticLogoutController::AutomaticLogoutController(std::uint32_t thresholdMs, IPluginRuntime* runtime,
                                                     std::weak_ptr<IAutoLogoutHandler> handler)
    : m_threshold(thresholdMs), m_runtime(runtime), m_handler(std::move(handler)) {}

// Logs through the runtime even when no timer runs, so the runtime must still be valid here.
AutomaticLogoutController::~AutomaticLogoutController() { stopInactivityTimer(); }

void AutomaticLogoutController::startInactivityTimer() {
    // A second timer would overwrite the only stored id, and the first could no longer be ended.
    if (m_running) {
        HostLog({m_runtime, LogLevel::Error, "AutomaticLogoutController::startInactivityTimer"},
                L"An inactivity timer is already running, unable to initialize another.");
        return;
    }
    // Not lost for good: resuming the last reason calls this method again.
    if (!m_pauseReasons.empty()) {
        HostLog({m_runtime, LogLevel::Trace, "AutomaticLogoutController::startInactivityTimer"},
                L"Inactivity monitoring stays paused.");
        return;
    }
    HostLog({m_runtime, LogLevel::Trace, "AutomaticLogoutController::startInactivityTimer"},
            L"Starting inactivity monitoring.");
    // The callback holds the controller weakly, so the timer does not keep it alive. That needs a
    // controller owned by a shared_ptr.
    m_timerId = pluginutils::TimerUtils::SetTimer(
        [controller = weak_from_this()] {
            // The locked pointer keeps the controller alive until the tick is done, even if the
            // sign-out drops the other owners.
            if (const std::shared_ptr<AutomaticLogoutController> alive = controller.lock()) {
                alive->checkInactivityTimers();
            }
        },
        kTickMs, kTickToleranceMs, true);
    m_running = true;
}

void AutomaticLogoutController::stopInactivityTimer() {
    if (!m_running) {
        HostLog({m_runtime, LogLevel::Error, "AutomaticLogoutController::stopInactivityTimer"},
                L"Inactivity timer is not currently running, nothing to stop.");
        return;
    }
    HostLog({m_runtime, LogLevel::Trace, "AutomaticLogoutController::stopInactivityTimer"},
            L"Stopping inactivity monitoring.");
    pluginutils::TimerUtils::EndTimer(m_timerId);
    m_running = false;
}

void AutomaticLogoutController::suspendAutomaticLogoutControl(const std::string& reason) {
    if (m_pauseReasons.empty()) {
        stopInactivityTimer();
    }
    // A reason is stored once however often it is given, so a single resume releases it: there is
    // no counting.
    if (!IsHeld(reason)) {
        m_pauseReasons.push_back(reason);
    }
}

void AutomaticLogoutController::resumeAutomaticLogoutControl(std::string reason) {
    const auto found = std::find(m_pauseReasons.begin(), m_pauseReasons.end(), reason);
    if (found == m_pauseReasons.end()) {
        HostLog({m_runtime, LogLevel::Warning, "AutomaticLogoutController::resumeAutomaticLogoutControl"},
                L"Trying to remove session that isn't tracked as ongoing.");
        return;
    }
    m_pauseReasons.erase(found);
    // With "a" and "b" held, resuming "a" leaves the watch paused and resuming "b" starts it,
    // whether or not it ran before the pause.
    if (m_pauseReasons.empty()) {
        startInactivityTimer();
    }
}

// A watch that runs already is paused as the first reason would pause it.
void AutomaticLogoutController::TakeOverPauseReasons(const IAutomaticLogoutController& previous) {
    // Reasons are merged with those already held, and the timer is not started here, even if the
    // previous controller has none.
    for (const std::string& reason : previous.GetPauseReasons()) {
        if (m_pauseReasons.empty() && m_running) {
            stopInactivityTimer();
        }
        if (!IsHeld(reason)) {
            m_pauseReasons.push_back(reason);
        }
    }
}

// The sign-out releases this controller; nothing of it is touched after the call.
void AutomaticLogoutController::checkInactivityTimers() {
    unsigned long idleMs = 0;
    // Without an idle time nothing is decided on this tick, and the timer stays set.
    if (!pluginutils::ActivityUtils::getSystemIdleTime(idleMs)) {
        HostLog({m_runtime, LogLevel::Error, "AutomaticLogoutController::checkInactivityTimers"},
                L"Error when retrieving idle time from ActivityUtils.");
        return;
    }
    // The threshold itself still counts as active: with 60000, an idle time of 60000 passes and
    // 60001 signs out.
    if (idleMs <= m_threshold) {
        return;
    }
    HostLog({m_runtime, LogLevel::Trace, "AutomaticLogoutController::checkInactivityTimers"},
            L"Inactivity timer for auto logout has expired, logging out of Quelvo.");
    // Stopped before the handler is called, so no further tick can ask for the same sign-out. If
    // the handler is gone, the watch stays stopped until it is started again.
    stopInactivityTimer();
    const std::shared_ptr<IAutoLogoutHandler> handler = m_handler.lock();
    if (!handler) {
        HostLog({m_runtime, LogLevel::Error, "AutomaticLogoutController::checkInactivityTimers"},
                L"Unable to get valid HubWindow pointer.");
        return;
    }
    handler->logoutOnInactivityTimeout();
}

bool AutomaticLogoutController::IsHeld(const std::string& reason) const {
    return std::find(m_pauseReasons.begin(), m_pauseReasons.end(), reason) != m_pauseReasons.end();
}
