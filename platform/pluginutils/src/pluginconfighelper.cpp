/*
 * Reads one configuration value as text, giving an empty string when there is no service to ask.
 */
#include "pluginutils/pluginconfighelper.h"

#include "qarn/configservice.h"

namespace pluginutils {

std::wstring PluginConfigHelper::getConfig(const std::shared_ptr<QarnUnified::ConfigService>& config,
                                           const std::wstring& key) {
    if (!config) {
        return {};
    }
    return config->getConfigValue(key)->getValue();
}

}  // namespace pluginutils
