#include <thread>

#include "qarn/sim.h"

namespace QarnUnified::sim {

void raiseOnWorkerThread(const std::function<void()>& raise) {
    std::thread worker(raise);
    worker.join();
}

}  // namespace QarnUnified::sim
