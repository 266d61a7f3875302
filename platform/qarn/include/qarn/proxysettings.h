#pragma once
// The framework's proxy settings: the callbacks asked for proxy credentials, and the
// notice that the system's proxy settings changed.

#include <memory>

#include "qarn/unifiedcallback.h"

namespace QarnUnified {

class ProxySettings {
public:
    virtual ~ProxySettings();
    // Operations 3 and 4. The settings hold what is added until it is removed;
    // removing a callback that is not held (or an empty one) changes nothing.
    virtual void addProxyCallback(std::shared_ptr<ProxyCallback> callback) = 0;
    virtual void removeProxyCallback(std::shared_ptr<ProxyCallback> callback) = 0;
    // Operation 7: the system's proxy settings changed; the framework reads them again.
    // Any thread may call.
    virtual void onSystemProxySettingsChanged() = 0;
};

}  // namespace QarnUnified
