#include <algorithm>

#include "plekcoreutils/fileutils.h"
#include "plekcoreutils/propertyfileutil.h"
#include "plekcoreutils/stringutils.h"
#include "qarn/sim.h"
#include "simconfigvalue.h"

namespace QarnUnified::sim {

SimConfigService::SimConfigService() = default;
SimConfigService::~SimConfigService() = default;

std::shared_ptr<SimConfigValue> SimConfigService::valueOf(const std::wstring& key) {
    auto& value = m_values[key];
    if (!value) {
        value = std::make_shared<SimConfigValue>();
    }
    return value;
}

std::shared_ptr<ConfigValue> SimConfigService::getConfigValue(const std::wstring& key) {
    if (std::find(m_keysUsed.begin(), m_keysUsed.end(), key) == m_keysUsed.end()) {
        m_keysUsed.push_back(key);
    }
    return valueOf(key);
}

void SimConfigService::setConfigValue(const std::wstring& key, const std::wstring& value) {
    getConfigValue(key)->setValue(value);
}

void SimConfigService::set(const std::wstring& key, const std::wstring& value) {
    valueOf(key)->setValue(value);
}

void SimConfigService::unset(const std::wstring& key) { valueOf(key)->unset(); }

bool SimConfigService::loadFile(const std::string& path) {
    if (!PlekCoreUtils::FileUtils::fileExists(path)) {
        return false;
    }
    const PlekCoreUtils::PropertyFileUtil file(path);
    for (const auto& [key, value] : file.values()) {
        set(PlekCoreUtils::toWideString(key), PlekCoreUtils::toWideString(value));
    }
    return true;
}

std::map<std::wstring, std::wstring> SimConfigService::values() const {
    std::map<std::wstring, std::wstring> result;
    for (const auto& [key, value] : m_values) {
        if (value->isDefined()) {
            result.emplace(key, value->getValue());
        }
    }
    return result;
}

std::size_t SimConfigService::subscriberCount(const std::wstring& key) const {
    const auto it = m_values.find(key);
    return it == m_values.end() ? 0 : it->second->subscriberCount();
}

SimServiceFactory::SimServiceFactory() : m_config(std::make_shared<SimConfigService>()) {
    setService(ConfigService::TypeName, m_config);
}

SimServiceFactory::~SimServiceFactory() = default;

std::shared_ptr<UnifiedService> SimServiceFactory::getService(const std::string& typeName) {
    m_requests.push_back(typeName);
    const auto it = m_services.find(typeName);
    return it == m_services.end() ? nullptr : it->second;
}

void SimServiceFactory::setService(const std::string& typeName, std::shared_ptr<UnifiedService> service) {
    if (!service) {
        m_services.erase(typeName);
        return;
    }
    m_services[typeName] = std::move(service);
}

}  // namespace QarnUnified::sim
