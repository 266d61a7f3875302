#pragma once
// Reading the client's configuration as text.

#include <memory>
#include <string>

namespace QarnUnified {
class ConfigService;
}

namespace pluginutils {

class PluginConfigHelper {
public:
    PluginConfigHelper() = delete;

    // The text of the configuration value; the empty text when there is no
    // configuration service or the value is not set.
    static std::wstring getConfig(const std::shared_ptr<QarnUnified::ConfigService>& config,
                                  const std::wstring& key);
};

}  // namespace pluginutils
