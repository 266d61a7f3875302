#pragma once

#include <chrono>
#include <mutex>
#include <string>

namespace quelvoutils {

// Where a starting listener writes its token file, and how long a new connection may
// take to send the token.
class AutomationSettings {
public:
    static constexpr std::chrono::milliseconds DefaultTokenTimeout{10000};

    static AutomationSettings& instance();

    // The directory set, or else $XDG_RUNTIME_DIR (an absolute path); empty without
    // either, which asks for a private directory of the token's own.
    std::string tokenDirectory() const;
    void setTokenDirectory(std::string directory);
    std::chrono::milliseconds tokenTimeout() const;
    void setTokenTimeout(std::chrono::milliseconds timeout);
    void reset();

private:
    AutomationSettings() = default;

    mutable std::mutex m_lock;
    std::string m_tokenDirectory;
    std::chrono::milliseconds m_tokenTimeout = DefaultTokenTimeout;
};

}  // namespace quelvoutils
