/*
 * Hands tasks and sleeps to the shared ThreadPool; the task is moved along, and the result is
 * queue's own answer.
 */
#include "plekcoreutils/threadutils.h"

#include <utility>

#include "threadpool.h"

namespace PlekCoreUtils {

bool ThreadUtils::runInThreadPool(std::function<void()> task, const std::string& taskName) {
    return ThreadPool::instance().queue(std::move(task), taskName);
}

void ThreadUtils::sleepFor(std::chrono::milliseconds duration) { ThreadPool::instance().sleepFor(duration); }

}  // namespace PlekCoreUtils
