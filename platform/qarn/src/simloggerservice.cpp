/*
 * Stands in for a logger service whose level, permission to change it and flush results are driven
 * from outside. Calls are recorded, and real changes are passed to the observers. A flush only
 * queues its callback; completeFlushes answers the queue later. Observers are held weakly, and
 * neither they nor the flush callbacks are called with the mutex held.
 */
#include "qarn/simloggerservice.h"

#include <algorithm>
#include <utility>

#include "simloglevelcapability.h"

namespace QarnUnified::sim {
namespace {

bool SameObserver(const std::weak_ptr<LoggerServiceObserver>& a,
                  const std::weak_ptr<LoggerServiceObserver>& b) {
    // Compares ownership instead of locked pointers, so an observer is still recognized after it
    // has been destroyed and can be removed.
    return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

SimLoggerService::SimLoggerService() : m_capability(std::make_shared<SimLogLevelCapability>()) {}
SimLoggerService::~SimLoggerService() = default;

void SimLoggerService::addObserver(std::weak_ptr<LoggerServiceObserver> observer) {
    m_calls.record("addObserver");
    const std::lock_guard lock(m_mutex);
    const bool held = std::any_of(m_observers.begin(), m_observers.end(),
                                  [&observer](const auto& each) { return SameObserver(each, observer); });
    // An observer added twice is kept once and hears each notice once; one that is already gone is
    // not kept.
    if (!held && !observer.expired()) {
        m_observers.push_back(std::move(observer));
    }
}

void SimLoggerService::removeObserver(std::weak_ptr<LoggerServiceObserver> observer) {
    m_calls.record("removeObserver");
    const std::lock_guard lock(m_mutex);
    std::erase_if(m_observers, [&observer](const auto& each) { return SameObserver(each, observer); });
}

LoggerService::LogLevel SimLoggerService::getLogLevel() const { return m_level; }

void SimLoggerService::setLogLevel(LogLevel level) {
    m_calls.record("setLogLevel(" + std::to_string(level) + ")");
    changeLogLevel(level);
}

std::shared_ptr<LogLevelCapability> SimLoggerService::getLogLevelCapability() const { return m_capability; }

void SimLoggerService::onApplicationExit() { m_calls.record("onApplicationExit"); }

void SimLoggerService::flushLogs(std::shared_ptr<FlushResultCallback> callback) {
    m_calls.record("flushLogs");
    const std::lock_guard lock(m_mutex);
    m_pendingFlushes.push_back(std::move(callback));
}

void SimLoggerService::changeLogLevel(LogLevel level) {
    // exchange returns the old level, so of two threads setting the same new level only one
    // notifies, and repeating the current level notifies nobody.
    if (m_level.exchange(level) == level) {
        return;
    }
    notifyObservers(&LoggerServiceObserver::OnLogLevelChanged);
}

void SimLoggerService::setLevelChangeAllowed(bool allowed) {
    if (m_capability->isChangeAllowed() == allowed) {
        return;
    }
    m_capability->setAllowed(allowed);
    notifyObservers(&LoggerServiceObserver::OnLogLevelCapabilityChanged);
}

std::size_t SimLoggerService::completeFlushes(bool succeeded) {
    std::vector<std::shared_ptr<FlushResultCallback>> answered;
    {
        const std::lock_guard lock(m_mutex);
        // The queue is emptied before the callbacks run, so a flush requested from inside one
        // waits for the next completeFlushes instead of joining this round.
        answered = std::exchange(m_pendingFlushes, {});
    }
    for (const auto& callback : answered) {
        if (callback) {
            callback->OnFlushCompleted(succeeded);
        }
    }
    // Observers hear once per round, not once per flush, and also when the flush failed. Null
    // callbacks are skipped above but counted: one callback and one null return 2.
    if (!answered.empty()) {
        notifyObservers(&LoggerServiceObserver::OnLogsFlushed);
    }
    return answered.size();
}

std::size_t SimLoggerService::pendingFlushes() const {
    const std::lock_guard lock(m_mutex);
    return m_pendingFlushes.size();
}

std::size_t SimLoggerService::observerCount() const {
    const std::lock_guard lock(m_mutex);
    // Destroyed observers stay in the list until they are removed, so only the living are counted.
    return static_cast<std::size_t>(std::count_if(m_observers.begin(), m_observers.end(),
                                                  [](const auto& each) { return !each.expired(); }));
}

// Each observer alive when the notice is raised hears it, on the calling thread.
template <class Notice>
void SimLoggerService::notifyObservers(Notice notice) {
    std::vector<std::weak_ptr<LoggerServiceObserver>> observers;
    {
        const std::lock_guard lock(m_mutex);
        // The copy lets an observer add or remove observers from inside the notice. One added then
        // first hears the next notice; one removed then, but still alive, may still hear this one.
        observers = m_observers;
    }
    for (const auto& weak : observers) {
        if (const auto observer = weak.lock()) {
            ((*observer).*notice)();
        }
    }
}

}  // namespace QarnUnified::sim
