/*
 * Keeps the token directory and the token timeout for the process, each read and changed under one
 * lock, so that any thread may call.
 */
#include "automationsettings.h"

#include <cstdlib>
#include <utility>

namespace quelvoutils {

AutomationSettings& AutomationSettings::instance() {
    static AutomationSettings settings;
    return settings;
}

std::string AutomationSettings::tokenDirectory() const {
    {
        std::lock_guard lock(m_lock);
        if (!m_tokenDirectory.empty()) {
            return m_tokenDirectory;
        }
    }
    const char* runtimeDirectory = std::getenv("XDG_RUNTIME_DIR");
    // A relative value counts as none: "/run/user/1000" is returned, "run/user" gives the empty
    // text.
    return runtimeDirectory != nullptr && runtimeDirectory[0] == '/' ? runtimeDirectory : "";
}

// An empty directory brings the fallback to the environment back, since tokenDirectory tests for
// emptiness.
void AutomationSettings::setTokenDirectory(std::string directory) {
    std::lock_guard lock(m_lock);
    m_tokenDirectory = std::move(directory);
}

std::chrono::milliseconds AutomationSettings::tokenTimeout() const {
    std::lock_guard lock(m_lock);
    return m_tokenTimeout;
}

void AutomationSettings::setTokenTimeout(std::chrono::milliseconds timeout) {
    std::lock_guard lock(m_lock);
    m_tokenTimeout = timeout;
}

void AutomationSettings::reset() {
    std::lock_guard lock(m_lock);
    m_tokenDirectory.clear();
    m_tokenTimeout = DefaultTokenTimeout;
}

}  // namespace quelvoutils
