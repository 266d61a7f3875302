#pragma once
// Bases of the callbacks that the system registers with the framework. Each answers
// getName with its own type name; the framework calls it, the system never does. The
// operations of each callback come after getName.

#include <string>

namespace QarnUnified {

class UnifiedCallback {
public:
    virtual ~UnifiedCallback();
    virtual std::string getName() const;
};

// Asked by the framework's HTTP traffic when a proxy wants credentials, on the thread
// of that traffic, which may be any thread. Each notice does nothing unless overridden.
class ProxyCallback : public UnifiedCallback {
public:
    ~ProxyCallback() override;
    std::string getName() const override;
    // The proxy asks for credentials; the text says which proxy and why. The answer goes
    // to the proxy settings (ProxySettings::setProxyCredentials).
    virtual void OnProxyAuthenticationRequired(std::string text);
    // A further notice of the proxy with a text.
    virtual void OnProxyNotification(std::string text);
};

// Answers a log flush of the logger service, on the thread on which the service
// answers, which may be any thread.
class FlushResultCallback : public UnifiedCallback {
public:
    ~FlushResultCallback() override;
    std::string getName() const override;
    // Whether the logs were written out; does nothing unless overridden.
    virtual void OnFlushCompleted(bool succeeded);
};

}  // namespace QarnUnified

// The callbacks of the sign-in life cycle, with their handlers, and the question about a
// server certificate.
#include "qarn/invalidcertificatecallback.h"  // IWYU pragma: export
#include "qarn/lifecyclecallbacks.h"          // IWYU pragma: export
