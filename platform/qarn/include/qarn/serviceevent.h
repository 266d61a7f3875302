#pragma once
// One entry of the error list that the framework hands with its sign-in requests: the
// errors of the last attempt, in the framework's order.

#include <memory>
#include <string>
#include <vector>

namespace QarnUnified {

class ServiceEvent {
public:
    virtual ~ServiceEvent();
    virtual int getCode() const = 0;
    virtual int getSecondaryCode() const = 0;
    virtual std::wstring getText() const = 0;
    virtual int getReason() const = 0;
    virtual bool isResetRecommended() const = 0;
    virtual int getCategory() const = 0;
};

// The list as the framework hands it; it may be empty or missing.
using ServiceEventList = std::shared_ptr<std::vector<std::shared_ptr<ServiceEvent>>>;

}  // namespace QarnUnified
