#pragma once
// Bases of the observers that the system registers with the framework. The root
// declares two notifications that do nothing unless overridden; getName, the fourth
// operation, answers the base's own type name.

#include <string>

namespace QarnUnified {

class UnifiedBusinessObjectObserver {
public:
    virtual ~UnifiedBusinessObjectObserver();
    virtual void OnBusinessObjectChanged();
    virtual void OnBusinessObjectRemoved();
    virtual std::string getName() const;
};

class UnifiedServiceObserver : public UnifiedBusinessObjectObserver {
public:
    ~UnifiedServiceObserver() override;
    std::string getName() const override;
};

// The logger service's notices, after getName; each does nothing unless overridden.
class LoggerServiceObserver : public UnifiedServiceObserver {
public:
    ~LoggerServiceObserver() override;
    std::string getName() const override;
    virtual void OnLogLevelChanged();
    virtual void OnLogLevelCapabilityChanged();
    virtual void OnLogsFlushed();
};

}  // namespace QarnUnified
