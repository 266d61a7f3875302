#pragma once
// The core utility library's thread pool: work that must not block the UI thread (a
// download) runs on a thread of the pool. What a task has to report to the windows it
// posts to the UI queue itself; the pool hands nothing back.

#include <chrono>
#include <functional>
#include <string>

namespace PlekCoreUtils {

class ThreadUtils {
public:
    ThreadUtils() = delete;

    // Queues the task for a thread of the pool; the name says what it is in the
    // diagnostics. Tasks run one after another, in queuing order. False (and nothing
    // queued) for an empty task.
    static bool runInThreadPool(std::function<void()> task, const std::string& taskName);

    // Waits on the calling thread (a pool thread) for the duration before the task goes
    // on, as a pause before a retry.
    static void sleepFor(std::chrono::milliseconds duration);
};

}  // namespace PlekCoreUtils
