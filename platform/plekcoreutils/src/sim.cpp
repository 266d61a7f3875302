/*
 * Forwards to the Directories object that FileUtils reads, so a change shows at the next lookup. A
 * reset clears the two directories in separate steps.
 */
#include "plekcoreutils/sim.h"

#include <utility>

#include "directories.h"

namespace PlekCoreUtils::sim {

void setBootstrapDirectory(std::string directory) {
    Directories::instance().setBootstrap(std::move(directory));
}

void setConfigDirectory(std::string directory) { Directories::instance().setConfig(std::move(directory)); }

void reset() {
    Directories::instance().setBootstrap({});
    Directories::instance().setConfig({});
}

}  // namespace PlekCoreUtils::sim
