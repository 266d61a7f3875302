#pragma once

#include <cstdint>
#include <optional>

namespace pluginutils {

// The working set of the running process in KB (its resident memory, as the system
// reports it), or the figure a simulation control fixed; nothing when it cannot be read.
std::optional<std::uint64_t> WorkingSetKilobytes();
void FixWorkingSetKilobytes(std::optional<std::uint64_t> kilobytes);

}  // namespace pluginutils
