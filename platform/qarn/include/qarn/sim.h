#pragma once
// The simulated service framework: a service factory with an in-memory configuration,
// and a telemetry service that keeps what was sent (registered only by those who want it).
// Every change notification is delivered on the UI thread (posted to the UI queue, so
// tests see it after pumping). Used by tests and the simulated client, never by the plug-in.

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qarn/configservice.h"
#include "qarn/servicefactory.h"
#include "qarn/simtelemetryservice.h"

namespace QarnUnified::sim {

class SimConfigValue;

class SimConfigService final : public ConfigService {
public:
    SimConfigService();
    ~SimConfigService() override;

    std::shared_ptr<ConfigValue> getConfigValue(const std::wstring& key) override;
    void setConfigValue(const std::wstring& key, const std::wstring& value) override;

    // Simulation controls: what an administrator or the user changes from outside.
    void set(const std::wstring& key, const std::wstring& value);
    void unset(const std::wstring& key);
    // What loading a property file found: the file read and every key set, no readable
    // regular file at the path, or a line that is neither blank, a comment nor KEY=VALUE
    // (nothing of that file is set then).
    struct FileLoad {
        enum class Outcome { Loaded, Unreadable, MalformedLine };
        Outcome outcome = Outcome::Loaded;
        std::size_t line = 0;  // with MalformedLine: the first such line, counted from 1
    };
    // Sets every key of a property file (the core utility library's format: UTF-8
    // KEY=VALUE lines, blanks around key and value dropped, '#' or '!' comments).
    FileLoad loadFile(const std::string& path);
    // The keys that are set, with their texts.
    std::map<std::wstring, std::wstring> values() const;
    // Every key that the plug-in asked for or wrote, in first-use order.
    const std::vector<std::wstring>& keysUsed() const { return m_keysUsed; }
    // How many subscriptions are connected to the key's value right now.
    std::size_t subscriberCount(const std::wstring& key) const;

private:
    std::shared_ptr<SimConfigValue> valueOf(const std::wstring& key);

    std::map<std::wstring, std::shared_ptr<SimConfigValue>> m_values;
    std::vector<std::wstring> m_keysUsed;
};

class SimServiceFactory final : public ServiceFactory {
public:
    SimServiceFactory();
    ~SimServiceFactory() override;

    std::shared_ptr<UnifiedService> getService(const std::string& typeName) override;

    // Registers a service under a type name; an empty service removes the name.
    void setService(const std::string& typeName, std::shared_ptr<UnifiedService> service);
    // The configuration service, registered from the start.
    const std::shared_ptr<SimConfigService>& config() const { return m_config; }
    // The type names asked for, in order.
    const std::vector<std::string>& requests() const { return m_requests; }

private:
    std::shared_ptr<SimConfigService> m_config;
    std::map<std::string, std::shared_ptr<UnifiedService>> m_services;
    std::vector<std::string> m_requests;
};

}  // namespace QarnUnified::sim
