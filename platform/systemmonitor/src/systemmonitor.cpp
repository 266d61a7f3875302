/*
 * Keeps a list of weak references under one lock and delivers events from a copy of it. Adding,
 * removing and notifying also sweep out expired entries, so the list does not grow with dead
 * observers.
 */
#include "systemmonitor/systemmonitor.h"

#include <algorithm>

namespace QarnSystemMonitor {
namespace {

// Compares ownership rather than the pointed-to objects, so it also matches references that have
// expired, which lock() could no longer tell apart.
bool SameObserver(const std::weak_ptr<PowerEventObserver>& left,
                  const std::weak_ptr<PowerEventObserver>& right) {
    return !left.owner_before(right) && !right.owner_before(left);
}

}  // namespace

void SystemMonitor::addPowerEventObserver(const std::weak_ptr<PowerEventObserver>& observer) {
    std::lock_guard lock(m_lock);
    std::erase_if(m_observers, [](const auto& held) { return held.expired(); });
    const bool held = std::any_of(m_observers.begin(), m_observers.end(),
                                  [&](const auto& other) { return SameObserver(other, observer); });
    if (!held && !observer.expired()) {
        m_observers.push_back(observer);
    }
}

void SystemMonitor::removePowerEventObserver(const std::weak_ptr<PowerEventObserver>& observer) {
    std::lock_guard lock(m_lock);
    std::erase_if(m_observers,
                  [&](const auto& held) { return held.expired() || SameObserver(held, observer); });
}

void SystemMonitor::notifyPowerEvent(int event) {
    std::vector<std::weak_ptr<PowerEventObserver>> observers;
    {
        std::lock_guard lock(m_lock);
        std::erase_if(m_observers, [](const auto& held) { return held.expired(); });
        // The copy lets observers call back into the monitor without deadlock. One added meanwhile
        // gets the next event; one removed meanwhile still gets this one if it is alive.
        observers = m_observers;
    }
    for (const auto& weak : observers) {
        // The strong reference keeps the observer alive until its handler returns.
        if (const std::shared_ptr<PowerEventObserver> observer = weak.lock()) {
            observer->OnPowerEvent(event);
        }
    }
}

std::size_t SystemMonitor::observerCount() const {
    std::lock_guard lock(m_lock);
    return static_cast<std::size_t>(std::count_if(m_observers.begin(), m_observers.end(),
                                                  [](const auto& held) { return !held.expired(); }));
}

void SystemMonitor::removeAllObservers() {
    std::lock_guard lock(m_lock);
    m_observers.clear();
}

}  // namespace QarnSystemMonitor
