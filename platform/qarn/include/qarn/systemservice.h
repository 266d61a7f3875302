#pragma once
// The framework's system service: product and account, sign-in life cycle, sign-out and
// the registrars of the system's callbacks.

#include <memory>
#include <string>

#include "qarn/invalidcertificatecallbackregistrar.h"
#include "qarn/passwordchangecapability.h"
#include "qarn/proxysettings.h"
#include "qarn/unifiedcallback.h"
#include "qarn/unifiedservice.h"

namespace QarnUnified {

// The product the client runs as (operation 3 of the system service).
class Product {
public:
    virtual ~Product();
    // Operation 3: the key under which the system service gives the account's details.
    virtual std::string getAccountKey() const = 0;
    // Operation 7: the product mode, as the administrator configured it (for example
    // "phone_mode"); may be empty.
    virtual std::string getProductMode() const = 0;
};

// What the system service gives for an account key (operation 42).
class AccountDetails {
public:
    virtual ~AccountDetails();
    // Operation 5: the account's text that the host runtime keeps.
    virtual std::string getAccountText() const = 0;
};

class SystemService : public UnifiedService {
public:
    static constexpr const char* TypeName = "class QarnUnified::SystemService";

    ~SystemService() override;
    virtual std::shared_ptr<Product> getProduct() = 0;                                    // 3
    virtual std::shared_ptr<PasswordChangeCapability> getPasswordChangeCapability() = 0;  // 11
    // Operation 24; may be empty when the framework takes no certificate callbacks.
    virtual std::shared_ptr<InvalidCertificateCallbackRegistrar> getInvalidCertificateCallbackRegistrar() = 0;
    // Operation 29: signs the user out; with `fastLogin` the next sign-in may skip the
    // credentials prompt.
    virtual void signOut(bool fastLogin) = 0;
    virtual std::shared_ptr<ProxySettings> getProxySettings() = 0;  // 31
    // Operation 42: the details of the account with that key; empty for an unknown key.
    virtual std::shared_ptr<AccountDetails> getAccountDetails(const std::string& accountKey) = 0;
    // Operations 47 and 48. The service holds what is added until it is removed;
    // removing a callback that is not held (or an empty one) changes nothing.
    virtual void addPasswordResetCallback(std::shared_ptr<PasswordResetCallback> callback) = 0;
    virtual void removePasswordResetCallback(std::shared_ptr<PasswordResetCallback> callback) = 0;
    // Operation 66: the yes/no that the client asks at sign-in and before a problem
    // report; its meaning is the framework's.
    virtual bool getSignInQuery() = 0;
    // Operation 76: whether the client runs in team-messaging mode.
    virtual bool isTeamMessagingMode() = 0;
};

}  // namespace QarnUnified
