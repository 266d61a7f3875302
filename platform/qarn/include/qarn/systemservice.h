#pragma once
// The framework's system service: product and account, sign-in life cycle, sign-out and
// the registrars of the system's callbacks.

#include <memory>

#include "qarn/invalidcertificatecallbackregistrar.h"
#include "qarn/passwordchangecapability.h"
#include "qarn/proxysettings.h"
#include "qarn/unifiedcallback.h"
#include "qarn/unifiedservice.h"

namespace QarnUnified {

class SystemService : public UnifiedService {
public:
    static constexpr const char* TypeName = "class QarnUnified::SystemService";

    ~SystemService() override;
    virtual std::shared_ptr<PasswordChangeCapability> getPasswordChangeCapability() = 0;  // 11
    // Operation 24; may be empty when the framework takes no certificate callbacks.
    virtual std::shared_ptr<InvalidCertificateCallbackRegistrar> getInvalidCertificateCallbackRegistrar() = 0;
    virtual std::shared_ptr<ProxySettings> getProxySettings() = 0;  // 31
    // Operations 47 and 48. The service holds what is added until it is removed;
    // removing a callback that is not held (or an empty one) changes nothing.
    virtual void addPasswordResetCallback(std::shared_ptr<PasswordResetCallback> callback) = 0;
    virtual void removePasswordResetCallback(std::shared_ptr<PasswordResetCallback> callback) = 0;
};

}  // namespace QarnUnified
