#pragma once

#include <string_view>

namespace QarnUnified::sim {

// Adds a line to the process's subscription journal (qarn/sim.h). Any thread.
void RecordSubscription(std::string_view line);

}  // namespace QarnUnified::sim
