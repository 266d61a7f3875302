/*
 * Forwards each control to the one ThreadPool that ThreadUtils also queues into, so a simulation
 * steers the very tasks and sleeps the program makes. The pool starts in Manual mode, and no state
 * is kept here.
 */
#include "plekcoreutils/threadpoolsim.h"

#include "threadpool.h"

namespace PlekCoreUtils::sim {

void setThreadPoolMode(ThreadPoolMode mode) { ThreadPool::instance().setMode(mode); }

std::vector<std::string> pendingPoolTasks() { return ThreadPool::instance().pendingNames(); }

bool runNextPoolTask() { return ThreadPool::instance().runNext(); }

bool waitForPoolIdle(std::chrono::milliseconds timeout) { return ThreadPool::instance().waitIdle(timeout); }

std::vector<std::chrono::milliseconds> poolSleeps() { return ThreadPool::instance().sleeps(); }

std::size_t droppedPoolSleeps() { return ThreadPool::instance().droppedSleeps(); }

void resetThreadPool() { ThreadPool::instance().reset(); }

}  // namespace PlekCoreUtils::sim
