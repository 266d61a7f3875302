/*
 * Copies the members of the listener, the host and the client into plain values for the
 * simulation, and puts the three back to their idle state. The listener is read through its state
 * object and, while it runs, its thread; the client is read and cleared under its own lock.
 */
#include "automationsimaccess.h"

#include "automationcommandline.h"
#include "listenerstate.h"
#include "listenerthread.h"

namespace quelvoutils {

sim::AutomationListenerState AutomationSimAccess::state(const AutomationListener& listener) {
    const ListenerState::Counts counts = listener.m_state->counts();
    sim::AutomationListenerState state;
    // The thread object exists just while the listener runs, so address, port and token file are
    // read from it only then and otherwise keep their defaults. The later values come from
    // separate calls and need not belong to one moment.
    state.running = listener.m_thread != nullptr;
    if (state.running) {
        state.address = ListenerThread::Address;
        state.port = listener.m_thread->port();
        state.tokenFile = listener.m_thread->tokenFile();
    }
    state.target = listener.m_state->target();
    state.pendingCommands = listener.m_state->pendingCount();
    state.sessionsEnded = counts.sessionsEnded;
    state.peersRefused = counts.peersRefused;
    state.commandsHandedOver = counts.commandsHandedOver;
    state.msgProcessed = listener.m_state->processed();
    state.reports = listener.m_state->reports();
    return state;
}

bool AutomationSimAccess::waitForSessions(const AutomationListener& listener, std::size_t ended,
                                          std::chrono::milliseconds timeout) {
    return listener.m_state->waitForSessions(ended, timeout);
}

sim::AutomationEndpoint AutomationSimAccess::state(const AutomationHost& host) {
    return sim::AutomationEndpoint{host.m_running, host.m_port};
}

sim::AutomationEndpoint AutomationSimAccess::state(const AutomationClient& client) {
    std::lock_guard lock(client.m_lock);
    return sim::AutomationEndpoint{client.m_running, client.m_port};
}

std::vector<std::wstring> AutomationSimAccess::records(const AutomationClient& client) {
    std::lock_guard lock(client.m_lock);
    // The records are copied while the lock is held, so the caller can go through them as the
    // client adds more.
    return {client.m_records.begin(), client.m_records.end()};
}

// Goes straight to the command handler with the listener's state, so neither a connection nor a
// running thread is needed. The handler gets the caller's own string, not a copy.
void AutomationSimAccess::sendLine(AutomationListener& listener, std::string& line) {
    HandleCommandLine(*listener.m_state, line);
}

void AutomationSimAccess::reset(AutomationListener& listener) {
    // The thread goes before the state is cleared; in the other order a thread still at work could
    // add to the fresh state.
    listener.m_thread.reset();
    listener.m_state->reset();
}

void AutomationSimAccess::reset(AutomationHost& host) { host = AutomationHost(); }

// Cleared member by member, because the lock held here is part of the client and has to stay in
// place.
void AutomationSimAccess::reset(AutomationClient& client) {
    std::lock_guard lock(client.m_lock);
    client.m_running = false;
    client.m_port = 0;
    client.m_records.clear();
}

}  // namespace quelvoutils
