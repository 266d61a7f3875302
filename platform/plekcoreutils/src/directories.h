#pragma once

#include <mutex>
#include <string>

namespace PlekCoreUtils {

// The client's directories as the simulation set them. Read from any thread (the
// plug-in reads the bootstrap file on framework and pool threads), so a lock guards them.
class Directories {
public:
    static Directories& instance();

    std::string bootstrap() const;
    void setBootstrap(std::string directory);
    std::string config() const;
    void setConfig(std::string directory);

private:
    mutable std::mutex m_mutex;
    std::string m_bootstrap;
    std::string m_config;
};

}  // namespace PlekCoreUtils
