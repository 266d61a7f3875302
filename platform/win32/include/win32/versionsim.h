#pragma once
// Simulation control of the version information: the host's executable (the file that
// GetModuleFileNameW names for a null module) has a version block with a product
// version, or none (at the start). Used by tests and the simulated client, never by the
// plug-in.

#include <array>
#include <optional>

#include "win32/types.h"

namespace win32::sim {

// The product version's four parts of the executable's block; nothing: no block.
void setExecutableProductVersion(std::optional<std::array<WORD, 4>> parts);

}  // namespace win32::sim
