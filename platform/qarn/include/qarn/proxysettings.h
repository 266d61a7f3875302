#pragma once
// The framework's proxy settings: the callbacks asked for proxy credentials, the
// credentials the user gave, and the notice that the system's proxy settings changed.

#include <memory>
#include <string>
#include <string_view>

#include "qarn/unifiedcallback.h"

namespace QarnUnified {

class ProxySettings {
public:
    virtual ~ProxySettings();
    // Operations 3 and 4. The settings hold what is added until it is removed;
    // removing a callback that is not held (or an empty one) changes nothing.
    virtual void addProxyCallback(std::shared_ptr<ProxyCallback> callback) = 0;
    virtual void removeProxyCallback(std::shared_ptr<ProxyCallback> callback) = 0;
    // Operation 5: the credentials for the proxy that asked for them (both empty when
    // the user cancelled). The password is read during the call from the caller's clear
    // buffer, which the caller wipes; the framework keeps its own copy and never shows it.
    virtual void setProxyCredentials(std::string userName, std::string_view password) = 0;
    // Operation 7: the system's proxy settings changed; the framework reads them again.
    // Any thread may call.
    virtual void onSystemProxySettingsChanged() = 0;
};

}  // namespace QarnUnified
