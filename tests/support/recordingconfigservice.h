#pragma once
// A configuration service that keeps every write, in order, as "key=value", over the
// simulated framework's configuration (`values`, which a test may also fill directly).

#include <memory>
#include <string>
#include <vector>

#include "qarn/configservice.h"
#include "qarn/sim.h"

class RecordingConfigService final : public QarnUnified::ConfigService {
public:
    std::shared_ptr<QarnUnified::ConfigValue> getConfigValue(const std::wstring& key) override;
    void setConfigValue(const std::wstring& key, const std::wstring& value) override;

    QarnUnified::sim::SimConfigService values;
    std::vector<std::wstring> writes;
};
