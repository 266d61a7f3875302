#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qarn/configurationfetcher.h"
#include "qarn/simcalljournal.h"

namespace QarnUnified::sim {

// The system service's configuration fetcher; its journal is the service's.
class SimConfigurationFetcher final : public ConfigurationFetcher {
public:
    explicit SimConfigurationFetcher(std::shared_ptr<SimCallJournal> calls) : m_calls(std::move(calls)) {}

    void fetchConfiguration() override { m_calls->record("ConfigurationFetcher.fetchConfiguration()"); }

private:
    std::shared_ptr<SimCallJournal> m_calls;
};

}  // namespace QarnUnified::sim
