#pragma once
// The framework's logger service: log level, log flushing and its observers. Observers
// and flush callbacks are called on the thread on which the service raises them.

#include <cstdint>
#include <memory>

#include "qarn/loglevelcapability.h"
#include "qarn/unifiedcallback.h"
#include "qarn/unifiedobserver.h"
#include "qarn/unifiedservice.h"

namespace QarnUnified {

class LoggerService : public UnifiedService {
public:
    static constexpr const char* TypeName = "class QarnUnified::LoggerService";

    // The logging level; the service may report other values too.
    enum LogLevel : std::int32_t { NORMAL = 0, DETAILED = 1 };

    ~LoggerService() override;
    // Operations 0 and 1: the service holds its observers weakly; removing one that
    // was never added changes nothing.
    virtual void addObserver(std::weak_ptr<LoggerServiceObserver> observer) = 0;
    virtual void removeObserver(std::weak_ptr<LoggerServiceObserver> observer) = 0;
    virtual LogLevel getLogLevel() const = 0;                                       // 3
    virtual void setLogLevel(LogLevel level) = 0;                                   // 4
    virtual std::shared_ptr<LogLevelCapability> getLogLevelCapability() const = 0;  // 5
    // Operation 9: writes the logs out, then calls the callback with the result. The
    // service holds the callback until it answers.
    virtual void flushLogs(std::shared_ptr<FlushResultCallback> callback) = 0;
    // Operation 10: the client is exiting (the client calls it around its shutdown
    // request); the service finishes its logs.
    virtual void onApplicationExit() = 0;
};

}  // namespace QarnUnified
