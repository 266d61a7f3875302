/*
 * Runs one function on a new thread and optionally another on the calling thread, released
 * together by a two-party latch, and returns once both have finished.
 */
#include <latch>
#include <thread>

#include "qarn/sim.h"

namespace QarnUnified::sim {

// The nullptr becomes an empty std::function, which the other overload tests for and skips.
void raiseOnWorkerThread(const std::function<void()>& raise) { raiseOnWorkerThread(raise, nullptr); }

void raiseOnWorkerThread(const std::function<void()>& raise, const std::function<void()>& alongside) {
    std::latch bothReady(2);
    std::thread worker([&] {
        bothReady.arrive_and_wait();
        raise();
    });
    bothReady.arrive_and_wait();
    if (alongside) {
        alongside();
    }
    // Joining before the return keeps the latch and raise, both captured by reference, alive while
    // the worker uses them.
    worker.join();
}

}  // namespace QarnUnified::sim
