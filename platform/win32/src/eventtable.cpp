/*
 * Keeps events in two maps under one mutex: names lead to events, and handles lead to an event
 * plus the access granted. create() and open() hand out handles, set() changes the signal, and
 * wait() sleeps on one condition variable until a signal, an asked-for failure or the deadline
 * ends it. A woken waiter checks all three again. A named event leaves the name map once its last
 * handle is closed and no other process holds it.
 */
#include "eventtable.h"

#include "clock.h"
#include "win32/event.h"
#include "win32/wait.h"

namespace win32 {

EventTable& EventTable::instance() {
    static EventTable table;
    return table;
}

// Expects the lock to be held. Handles count up by 4 and are not reused: 0x5400000 first, then
// 0x5400004.
HANDLE EventTable::addHandle(const std::shared_ptr<Event>& event, DWORD access) {
    const auto handle = reinterpret_cast<HANDLE>(m_nextHandle);
    m_nextHandle += 4;
    m_handles[handle] = Handle{event, access};
    ++event->handles;
    return handle;
}

// Callers lower the count or drop the hold first. An unnamed event is not in m_named and goes with
// its last shared pointer.
void EventTable::forgetIfUnheld(const std::shared_ptr<Event>& event) {
    if (event->handles == 0 && !event->heldByOtherProcess && !event->name.empty()) {
        m_named.erase(event->name);
    }
}

EventTable::Opened EventTable::create(const std::wstring& name, bool manualReset, bool initialState) {
    std::lock_guard lock(m_mutex);
    const auto found = name.empty() ? m_named.end() : m_named.find(name);
    if (found != m_named.end()) {
        // An existing event keeps its own reset mode and signal; the arguments for them are
        // ignored.
        return Opened{addHandle(found->second, EVENT_ALL_ACCESS), true};
    }
    auto event = std::make_shared<Event>();
    event->name = name;
    event->manualReset = manualReset;
    event->signalled = initialState;
    if (!name.empty()) {
        m_named[name] = event;
    }
    return Opened{addHandle(event, EVENT_ALL_ACCESS), false};
}

HANDLE EventTable::open(const std::wstring& name, DWORD access) {
    std::lock_guard lock(m_mutex);
    const auto found = m_named.find(name);
    return found == m_named.end() || name.empty() ? nullptr : addHandle(found->second, access);
}

EventTable::Result EventTable::set(HANDLE handle, bool signalled) {
    std::lock_guard lock(m_mutex);
    const auto found = m_handles.find(handle);
    if (found == m_handles.end()) {
        return Result::NoHandle;
    }
    if ((found->second.access & EVENT_MODIFY_STATE) == 0) {
        return Result::NoAccess;
    }
    Event& event = *found->second.event;
    event.signalled = signalled;
    // Counts every set, even on an event already signalled; a reset adds nothing.
    event.signals += signalled ? 1 : 0;
    m_changed.notify_all();
    return Result::Done;
}

bool EventTable::close(HANDLE handle) {
    std::lock_guard lock(m_mutex);
    const auto found = m_handles.find(handle);
    if (found == m_handles.end()) {
        return false;
    }
    // Copied before the erase, which destroys the entry that found points to.
    const std::shared_ptr<Event> event = found->second.event;
    m_handles.erase(found);
    --event->handles;
    forgetIfUnheld(event);
    return true;
}

DWORD EventTable::wait(const std::vector<HANDLE>& handles, DWORD timeoutMs, bool failable) {
    std::unique_lock lock(m_mutex);
    // Shared pointers keep the events alive if their handles are closed during the wait.
    std::vector<std::shared_ptr<Event>> events;
    for (const HANDLE handle : handles) {
        const auto found = m_handles.find(handle);
        if (found == m_handles.end()) {
            return WAIT_FAILED;
        }
        events.push_back(found->second.event);
    }
    ++m_waitsBegun;
    const bool timed = timeoutMs != INFINITE;
    const std::uint64_t deadline = Clock::instance().now() + timeoutMs;
    for (;;) {
        // A signal is looked for first, so it wins over a failure or an expired deadline; a
        // timeout of 0 still takes a signal that is already there.
        if (const std::optional<std::size_t> index = takeSignal(events)) {
            return WAIT_OBJECT_0 + static_cast<DWORD>(*index);
        }
        if (failable && m_failuresAsked > 0) {
            --m_failuresAsked;
            return WAIT_FAILED;
        }
        const std::uint64_t now = Clock::instance().now();
        if (timed && now >= deadline) {
            return WAIT_TIMEOUT;
        }
        ++m_blocked;
        m_changed.notify_all();
        // Under a manual clock real time says nothing about the deadline, so the thread sleeps
        // until clockMoved() or another change wakes it.
        if (timed && !Clock::instance().isManual()) {
            m_changed.wait_for(lock, std::chrono::milliseconds(deadline - now));
        } else {
            m_changed.wait(lock);
        }
        --m_blocked;
    }
}

std::optional<std::size_t> EventTable::takeSignal(const std::vector<std::shared_ptr<Event>>& events) {
    for (std::size_t index = 0; index < events.size(); ++index) {
        Event& event = *events[index];
        if (event.signalled) {
            // A manual-reset event stays signalled; an auto-reset one is cleared, so its signal
            // releases one wait. If events 1 and 2 are signalled, index 1 is returned and event 2
            // is left alone.
            event.signalled = event.manualReset;
            return index;
        }
    }
    return std::nullopt;
}

void EventTable::clockMoved() {
    // The lock keeps the notice from falling between a waiter's look at the clock and its sleep,
    // where it would be lost.
    std::lock_guard lock(m_mutex);
    m_changed.notify_all();
}

std::size_t EventTable::waitsBegun() const {
    std::lock_guard lock(m_mutex);
    return m_waitsBegun;
}

bool EventTable::awaitBlocked(std::size_t waitsBegun, std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [&] { return m_waitsBegun >= waitsBegun && m_blocked > 0; });
}

void EventTable::failWaits(std::size_t count) {
    std::lock_guard lock(m_mutex);
    m_failuresAsked += count;
    m_changed.notify_all();
}

void EventTable::holdByOtherProcess(const std::wstring& name, bool manualReset) {
    std::lock_guard lock(m_mutex);
    std::shared_ptr<Event>& event = m_named[name];
    if (!event) {
        event = std::make_shared<Event>();
        event->name = name;
        event->manualReset = manualReset;
    }
    event->heldByOtherProcess = true;
}

bool EventTable::releaseByOtherProcess(const std::wstring& name) {
    std::lock_guard lock(m_mutex);
    const auto found = m_named.find(name);
    if (found == m_named.end() || !found->second->heldByOtherProcess) {
        return false;
    }
    const std::shared_ptr<Event> event = found->second;
    event->heldByOtherProcess = false;
    forgetIfUnheld(event);
    return true;
}

std::optional<sim::NamedEventState> EventTable::state(const std::wstring& name) const {
    std::lock_guard lock(m_mutex);
    const auto found = m_named.find(name);
    if (found == m_named.end()) {
        return std::nullopt;
    }
    const Event& event = *found->second;
    return sim::NamedEventState{event.signalled, event.signals, event.handles, event.heldByOtherProcess};
}

std::size_t EventTable::handleCount() const {
    std::lock_guard lock(m_mutex);
    return m_handles.size();
}

void EventTable::reset() {
    std::lock_guard lock(m_mutex);
    m_named.clear();
    m_handles.clear();
    // m_blocked is left alone, as each sleeping waiter lowers it on waking. m_nextHandle runs on,
    // so an old handle cannot match a new one.
    m_waitsBegun = 0;
    m_failuresAsked = 0;
}

}  // namespace win32
