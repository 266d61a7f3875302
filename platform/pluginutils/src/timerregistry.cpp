/*
 * Runs callbacks on Win32 timers that belong to no window. start stores the callback under the id
 * the system hands out, TimerProcedure brings each tick to fire, and end or reset stops the timer
 * and forgets it. The ticks arrive through message dispatch, so the thread that starts a timer
 * must pump messages.
 */
#include "timerregistry.h"

#include <utility>

#include "win32/window.h"

namespace pluginutils {

TimerRegistry& TimerRegistry::instance() {
    static TimerRegistry registry;
    return registry;
}

int TimerRegistry::start(std::function<void()> callback, UINT intervalMs, bool periodic) {
    if (!callback) {
        return 0;
    }
    std::lock_guard lock(m_mutex);
    // With a null window the system ignores the id passed in and returns a new one.
    const UINT_PTR id = ::SetTimer(nullptr, 0, intervalMs, &TimerRegistry::TimerProcedure);
    if (id == 0) {
        return 0;
    }
    // The shared pointer keeps a running callback alive when its own entry is erased.
    m_timers[id] =
        Timer{std::make_shared<const std::function<void()>>(std::move(callback)), intervalMs, periodic};
    return static_cast<int>(id);
}

bool TimerRegistry::end(int id) {
    // Zero is what start returns on failure, so ending a timer that never started is harmless.
    if (id <= 0) {
        return false;
    }
    std::lock_guard lock(m_mutex);
    const auto key = static_cast<UINT_PTR>(id);
    ::KillTimer(nullptr, key);
    return m_timers.erase(key) != 0;
}

std::vector<sim::RunningTimer> TimerRegistry::running() const {
    std::lock_guard lock(m_mutex);
    std::vector<sim::RunningTimer> result;
    for (const auto& [id, timer] : m_timers) {
        result.push_back(sim::RunningTimer{static_cast<int>(id), timer.intervalMs, timer.periodic});
    }
    return result;
}

void TimerRegistry::reset() {
    std::lock_guard lock(m_mutex);
    for (const auto& entry : m_timers) {
        ::KillTimer(nullptr, entry.first);
    }
    m_timers.clear();
}

// A timer procedure gets no user data, so the registry is reached through the singleton and the
// timer through its id.
void TimerRegistry::TimerProcedure(HWND /*window*/, UINT /*message*/, UINT_PTR id, DWORD /*time*/) {
    instance().fire(id);
}

// A one-shot timer ends before its callback runs. The callback runs without the lock and
// from a shared copy, so that it may end its own timer or start others.
void TimerRegistry::fire(UINT_PTR id) {
    std::shared_ptr<const std::function<void()>> callback;
    {
        std::lock_guard lock(m_mutex);
        const auto it = m_timers.find(id);
        // KillTimer does not take back a tick already queued, so one may arrive for a timer that
        // has ended.
        if (it == m_timers.end()) {
            ::KillTimer(nullptr, id);
            return;
        }
        callback = it->second.callback;
        if (!it->second.periodic) {
            ::KillTimer(nullptr, id);
            m_timers.erase(it);
        }
    }
    (*callback)();
}

}  // namespace pluginutils
