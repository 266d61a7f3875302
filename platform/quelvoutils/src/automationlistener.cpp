/*
 * Ties the listener's lifetime to two objects: a ListenerState that lives as long as the listener,
 * and a ListenerThread that exists only while it runs. The thread works on the state by reference,
 * and the remaining methods pass their calls on to that same state, so targets, reports and menu
 * ids can be used without a running thread. A non-null m_thread is the only sign of running.
 */
#include "quelvoutils/automationlistener.h"

#include "automationlog.h"
#include "automationsettings.h"
#include "listenerstate.h"
#include "listenerthread.h"
#include "plekcoreutils/stringutils.h"

namespace quelvoutils {
namespace {

constexpr const char* kMethod = "quelvoutils::AutomationListener::StartAutomationListener";

}  // namespace

AutomationListener::AutomationListener() : m_state(std::make_unique<ListenerState>()) {
    // The log and the settings are made first, so that they outlive a listener that
    // lives to the end of the process.
    AutomationLog::instance();
    AutomationSettings::instance();
}

// Stops without a log line: at the end of the process the runtime may be gone.
AutomationListener::~AutomationListener() {
    // The thread goes before the pending commands are forgotten, so that it cannot add another
    // afterwards, and before m_state, which it refers to.
    m_thread.reset();
    m_state->forgetPending();
}

bool AutomationListener::StartAutomationListener(std::uint32_t port) {
    if (port < FirstPort || port > LastPort) {
        AutomationLog::instance().write(
            AutomationLog::Warning, kMethod,
            "Automation listener not started: port " + std::to_string(port) + " is outside 1-65534");
        return false;
    }
    if (m_thread) {
        AutomationLog::instance().write(AutomationLog::Warning, kMethod,
                                        "Automation listener not started: it runs already");
        return false;
    }
    // A failed start leaves m_thread null, so a later call may try again.
    m_thread = ListenerThread::start(*m_state, port);
    return m_thread != nullptr;
}

void AutomationListener::StopAutomationListener() {
    // Without a running thread nothing is forgotten or logged, so a repeated stop is harmless.
    if (!m_thread) {
        return;
    }
    m_thread.reset();
    m_state->forgetPending();
    AutomationLog::instance().write(AutomationLog::Info,
                                    "quelvoutils::AutomationListener::StopAutomationListener",
                                    "Automation listener stopped");
}

void AutomationListener::SetTargetWindow(HWND window) { m_state->setTarget(window); }

std::optional<std::string> AutomationListener::TakeCommand(LPARAM number) { return m_state->take(number); }

void AutomationListener::Enqueue(const std::string& text) { m_state->addReport(text); }

void AutomationListener::Enqueue(const std::wstring& text) {
    m_state->addReport(PlekCoreUtils::toString(text));
}

void AutomationListener::SetMsgProcessed(bool processed) { m_state->setProcessed(processed); }

UINT AutomationListener::GetGlobalMenuId() { return m_state->takeMenuId(); }

}  // namespace quelvoutils
