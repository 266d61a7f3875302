#pragma once

#include <string>

namespace QarnUnified::sim {

// Adds a line to the process's subscription journal (qarn/sim.h). Any thread.
void RecordSubscription(std::string line);

}  // namespace QarnUnified::sim
