#pragma once
// The framework's logger service: log level, log flushing and its observers.

#include "qarn/unifiedservice.h"

namespace QarnUnified {

class LoggerService : public UnifiedService {
public:
    static constexpr const char* TypeName = "class QarnUnified::LoggerService";

    ~LoggerService() override;
};

}  // namespace QarnUnified
