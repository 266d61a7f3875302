#pragma once
// The simulated logger service: a level, whether the user may change it, observers and
// pending log flushes. Observers and flush callbacks are called on the thread that
// raises the change (the caller of the operation or of the simulation control); the
// observers, the flushes and the record lock as the framework's own do. Used by tests and
// the simulated client, never by the plug-in.

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "qarn/loggerservice.h"
#include "qarn/simcalljournal.h"

namespace QarnUnified::sim {

class SimLogLevelCapability;

class SimLoggerService final : public LoggerService {
public:
    SimLoggerService();
    ~SimLoggerService() override;

    void addObserver(std::weak_ptr<LoggerServiceObserver> observer) override;
    void removeObserver(std::weak_ptr<LoggerServiceObserver> observer) override;
    LogLevel getLogLevel() const override;
    // Records the call; a change of the level then notifies the observers.
    void setLogLevel(LogLevel level) override;
    std::shared_ptr<LogLevelCapability> getLogLevelCapability() const override;
    void flushLogs(std::shared_ptr<FlushResultCallback> callback) override;
    // Recorded as "onApplicationExit".
    void onApplicationExit() override;

    // --- Simulation controls ---------------------------------------------------------
    // The level as the framework changes it; notifies the observers when it changes.
    void changeLogLevel(LogLevel level);
    // Whether the user may change the level (at the start: yes); notifies the observers
    // when it changes.
    void setLevelChangeAllowed(bool allowed);
    // Answers every pending flush: each callback's OnFlushCompleted in the order of the
    // flushes, then the observers' OnLogsFlushed. Returns how many flushes it answered.
    std::size_t completeFlushes(bool succeeded);
    std::size_t pendingFlushes() const;
    // Observers that are still alive.
    std::size_t observerCount() const;
    // The plug-in's calls that change something, e.g. "setLogLevel(1)", in order.
    std::vector<std::string> calls() const { return m_calls.lines(); }
    // How many calls went to keep the last 10,000.
    std::size_t droppedCalls() const { return m_calls.dropped(); }

private:
    template <class Notice>
    void notifyObservers(Notice notice);

    std::atomic<LogLevel> m_level{NORMAL};
    std::shared_ptr<SimLogLevelCapability> m_capability;
    mutable std::mutex m_mutex;  // the observers and the pending flushes
    std::vector<std::weak_ptr<LoggerServiceObserver>> m_observers;
    std::vector<std::shared_ptr<FlushResultCallback>> m_pendingFlushes;
    SimCallJournal m_calls;
};

}  // namespace QarnUnified::sim
