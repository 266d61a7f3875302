#include "directories.h"

#include <utility>

namespace PlekCoreUtils {

Directories& Directories::instance() {
    static Directories directories;
    return directories;
}

std::string Directories::bootstrap() const {
    const std::lock_guard lock(mMutex);
    return mBootstrap;
}

void Directories::setBootstrap(std::string directory) {
    const std::lock_guard lock(mMutex);
    mBootstrap = std::move(directory);
}

std::string Directories::config() const {
    const std::lock_guard lock(mMutex);
    return mConfig;
}

void Directories::setConfig(std::string directory) {
    const std::lock_guard lock(mMutex);
    mConfig = std::move(directory);
}

}  // namespace PlekCoreUtils
