#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qarn/configurationfetcher.h"

namespace QarnUnified::sim {

// The system service's configuration fetcher; its journal is the service's.
class SimConfigurationFetcher final : public ConfigurationFetcher {
public:
    explicit SimConfigurationFetcher(std::shared_ptr<std::vector<std::string>> calls)
        : m_calls(std::move(calls)) {}

    void fetchConfiguration() override { m_calls->emplace_back("ConfigurationFetcher.fetchConfiguration()"); }

private:
    std::shared_ptr<std::vector<std::string>> m_calls;
};

}  // namespace QarnUnified::sim
