#pragma once
// Simulation controls of the core utility library: where the client's bootstrap and
// configuration directories are. Used by tests and by the simulated client, never by
// the plug-in.

#include <string>
#include <string_view>

namespace PlekCoreUtils::sim {

// The name of the bootstrap property file inside the bootstrap directory.
inline constexpr std::string_view BootstrapFileName = "bootstrap.properties";

// Points the bootstrap directory at `directory` (an existing directory holding the
// bootstrap property file, or any path; the empty text means none).
void setBootstrapDirectory(std::string directory);

// Points the configuration directory at `directory` (the empty text means none).
void setConfigDirectory(std::string directory);

// Back to the start: no bootstrap and no configuration directory.
void reset();

}  // namespace PlekCoreUtils::sim
