#pragma once
// The client's configuration: values by key, as texts.

#include <memory>
#include <string>

#include "qarn/configvalue.h"
#include "qarn/unifiedservice.h"

namespace QarnUnified {

class ConfigService : public UnifiedService {
public:
    static constexpr const char* TypeName = "class QarnUnified::ConfigService";

    ~ConfigService() override;
    // The value object of a key; never empty, also for a key that is not set.
    virtual std::shared_ptr<ConfigValue> getConfigValue(const std::wstring& key) = 0;
    virtual void setConfigValue(const std::wstring& key, const std::wstring& value) = 0;
};

}  // namespace QarnUnified
