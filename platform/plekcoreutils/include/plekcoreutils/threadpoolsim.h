#pragma once
// Simulation controls of the thread pool (plekcoreutils/threadutils.h). Used by tests
// and the simulated client, never by the plug-in.
//
// Manual (the start, for tests): queued tasks wait until the test runs them, one at a
// time, each on a thread of its own that is joined before the call returns, so a task
// really runs off the calling thread but at a moment the test chooses; a task's
// sleepFor is recorded and returns at once, so that no test waits out a pause.
// Worker (the simulated client): one real worker thread, started with the first task,
// runs the tasks as they come, and sleepFor really waits.

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace PlekCoreUtils::sim {

enum class ThreadPoolMode { Manual, Worker };

// Switching to Manual lets the worker finish the task it runs and joins it; tasks still
// queued wait for the test.
void setThreadPoolMode(ThreadPoolMode mode);

// The names of the tasks queued and not started, oldest first.
std::vector<std::string> pendingPoolTasks();

// Manual: runs the oldest queued task on a thread of its own and waits for it; false
// when none is queued (or in Worker mode, where the worker runs them).
bool runNextPoolTask();

// Waits until no task is queued or running; false when the time-out passes first. Waits
// on the pool's own signal, never by polling. In Manual mode queued tasks never start by
// themselves: it answers at once whether the queue is empty.
bool waitForPoolIdle(std::chrono::milliseconds timeout);

// The pauses that tasks asked for with sleepFor in Manual mode, in order.
std::vector<std::chrono::milliseconds> poolSleeps();
// How many went to keep the last 10,000, since the last reset.
std::size_t droppedPoolSleeps();

// Manual mode (the worker joined), the queued tasks dropped (destroyed on the calling
// thread), no pauses recorded.
void resetThreadPool();

}  // namespace PlekCoreUtils::sim
