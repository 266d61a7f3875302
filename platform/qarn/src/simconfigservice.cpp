#include <algorithm>
#include <fstream>

#include "qarn/sim.h"
#include "simconfigvalue.h"

namespace QarnUnified::sim {
namespace {

std::wstring Widen(const std::string& text) {
    std::wstring out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            out += L'\uFFFD';
            ++i;
            continue;
        }
        std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            code = (code << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        }
        out += static_cast<wchar_t>(code);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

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

void SimConfigService::set(const std::wstring& key, const std::wstring& value) { valueOf(key)->setValue(value); }

void SimConfigService::unset(const std::wstring& key) { valueOf(key)->unset(); }

bool SimConfigService::loadFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        return false;
    }
    std::string line;
    while (std::getline(file, line)) {
        line = Trim(line);
        const auto equals = line.find('=');
        if (line.empty() || line.front() == '#' || equals == std::string::npos || equals == 0) {
            continue;
        }
        set(Widen(Trim(line.substr(0, equals))), Widen(Trim(line.substr(equals + 1))));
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
