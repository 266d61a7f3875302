/*
 * Holds two directory texts in one process-wide object. Getters return copies made under the lock,
 * so a later set never changes a text already handed out; the two texts are locked separately, not
 * as a pair.
 */
#include "directories.h"

#include <utility>

namespace PlekCoreUtils {

Directories& Directories::instance() {
    static Directories directories;
    return directories;
}

std::string Directories::bootstrap() const {
    const std::lock_guard lock(m_mutex);
    return m_bootstrap;
}

void Directories::setBootstrap(std::string directory) {
    const std::lock_guard lock(m_mutex);
    m_bootstrap = std::move(directory);
}

std::string Directories::config() const {
    const std::lock_guard lock(m_mutex);
    return m_config;
}

void Directories::setConfig(std::string directory) {
    const std::lock_guard lock(m_mutex);
    m_config = std::move(directory);
}

}  // namespace PlekCoreUtils
