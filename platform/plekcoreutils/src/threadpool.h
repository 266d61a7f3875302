#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "plekcoreutils/threadpoolsim.h"
#include "simjournal/boundedjournal.h"

namespace PlekCoreUtils {

// The process's pool: a queue of named tasks, run by the worker thread or, in manual
// mode, when the simulation says.
class ThreadPool {
public:
    static ThreadPool& instance();
    ~ThreadPool();

    bool queue(std::function<void()> task, std::string name);
    void sleepFor(std::chrono::milliseconds duration);

    void setMode(sim::ThreadPoolMode mode);
    std::vector<std::string> pendingNames() const;
    bool runNext();
    bool waitIdle(std::chrono::milliseconds timeout);
    std::vector<std::chrono::milliseconds> sleeps() const;
    std::size_t droppedSleeps() const;
    void reset();

private:
    struct Task {
        std::function<void()> run;
        std::string name;
    };

    ThreadPool() = default;
    void work();
    void stopWorker();
    void startWorkerIfNeeded();  // with the lock held
    void finished();

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Task> m_tasks;
    std::size_t m_running = 0;
    sim::ThreadPoolMode m_mode = sim::ThreadPoolMode::Manual;
    bool m_stopWorker = false;
    std::thread m_worker;
    simjournal::BoundedJournal<std::chrono::milliseconds> m_sleeps;
};

}  // namespace PlekCoreUtils
