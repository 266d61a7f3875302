#pragma once
// The framework's system service: product and account, sign-in life cycle, sign-out,
// the configuration, the manual connection settings and the registrars of the system's
// callbacks.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "qarn/account.h"
#include "qarn/configurationfetcher.h"
#include "qarn/invalidcertificatecallbackregistrar.h"
#include "qarn/lifecycle.h"
#include "qarn/manualconnectionsettings.h"
#include "qarn/passwordchangecapability.h"
#include "qarn/passwordresetcallback.h"
#include "qarn/product.h"
#include "qarn/proxysettings.h"
#include "qarn/signinprovider.h"
#include "qarn/storedcredentials.h"
#include "qarn/unifiedcallback.h"
#include "qarn/unifiedservice.h"

namespace qarn {
class SecureString;
}

namespace QarnUnified {

class SystemService : public UnifiedService {
public:
    static constexpr const char* TypeName = "class QarnUnified::SystemService";

    ~SystemService() override;
    virtual std::shared_ptr<Product> getProduct() = 0;                                    // 3
    virtual std::shared_ptr<Account> getAccount() = 0;                                    // 8
    virtual std::shared_ptr<PasswordChangeCapability> getPasswordChangeCapability() = 0;  // 11
    // Operation 24; may be empty when the framework takes no certificate callbacks.
    virtual std::shared_ptr<InvalidCertificateCallbackRegistrar> getInvalidCertificateCallbackRegistrar() = 0;
    // Operation 27; may be empty when the configuration cannot be fetched now.
    virtual std::shared_ptr<ConfigurationFetcher> getConfigurationFetcher() = 0;
    // Operation 29: signs the user out of the framework; with the fast-login flag the
    // next start signs in again at once. The sign-in state changes when the framework
    // has signed out, not during the call.
    virtual void signOut(bool fastLogin) = 0;
    virtual std::shared_ptr<ProxySettings> getProxySettings() = 0;  // 31
    // Operation 42: the details of the account with that key; empty for an unknown key.
    virtual std::shared_ptr<AccountDetails> getAccountDetails(const std::string& accountKey) = 0;
    // Operations 47 and 48. The service holds what is added until it is removed;
    // removing a callback that is not held (or an empty one) changes nothing.
    virtual void addPasswordResetCallback(std::shared_ptr<PasswordResetCallback> callback) = 0;
    virtual void removePasswordResetCallback(std::shared_ptr<PasswordResetCallback> callback) = 0;
    // Operation 66: a yes/no of the framework that the client reports with its login
    // event and asks before a problem report.
    virtual bool getSignInReportFlag() const = 0;
    // Operation 76: whether the client runs in team-messaging mode (the client then shows
    // no presence of its own).
    virtual bool isTeamMessagingMode() const = 0;
    // Whether the client skips its check of the network before sign-in (and shows no
    // progress text while discovering services).
    virtual bool isNetworkCheckSkipped() const = 0;
    // The sign-in life cycle; the same object for the service's life.
    virtual std::shared_ptr<LifeCycle> getLifeCycle() = 0;
    // The framework's reset advice; may be empty.
    virtual std::shared_ptr<ResetAdvisor> getResetAdvisor() = 0;
    // Sign-in with credentials. The stored credentials of an authenticator, or none.
    virtual std::shared_ptr<StoredCredentials> getStoredCredentials(std::uint32_t authenticatorId) = 0;
    // Signs in with a typed password, read during the call from the caller's clear
    // buffer, which the caller wipes; the framework keeps its own copy and never shows it.
    virtual void signInWithPassword(const std::string& userName, std::string_view password,
                                    std::uint32_t authenticatorId, bool verified) = 0;
    // Signs in with the password the framework stored for the authenticator.
    virtual void signInWithStoredPassword(const std::string& userName, std::uint32_t authenticatorId,
                                          bool verified) = 0;
    // The user id of the e-mail address the user gave for discovery.
    virtual std::string getEmailUserId() = 0;
    // The e-mail address the framework holds for discovery; empty when it holds none.
    virtual std::string getEmailAddress() = 0;
    // The settings for finding the servers by hand; may be empty.
    virtual std::shared_ptr<ManualConnectionSettings> GetManualConnectionSettings() = 0;
    // Forgets the stored credentials and takes this e-mail address for the next
    // discovery.
    virtual void clearCredentialsAndSetEmailAddress(const std::string& emailAddress) = 0;
    // The record of the sign-in provider with that key (LifeCycle::getSignInProviderKey);
    // empty for an unknown key.
    virtual std::shared_ptr<SignInProvider> getSignInProvider(int providerKey) = 0;

    // Changing the password. Each answer comes later, on a thread of the framework's,
    // through the password-reset callbacks (addPasswordResetCallback). Passwords are read
    // during the call from the caller's clear buffer, which the caller wipes.
    // Stores the password for the authenticator's credentials, with the user name.
    virtual void storeCredentials(const std::string& userName, const qarn::SecureString& password,
                                  std::uint32_t authenticatorId) = 0;
    // Asks for the password policy (OnPasswordPolicyRulesRetrieved).
    virtual void requestPasswordPolicy() = 0;
    // Asks for a verdict on the old and on the new password (OnOldPasswordValidated,
    // OnNewPasswordValidated, with the password judged).
    virtual void checkOldPassword(std::string_view password) = 0;
    virtual void checkNewPassword(std::string_view password) = 0;
    // Changes the password (OnPasswordChangeResult, with the new password).
    virtual void changePassword(std::string_view oldPassword, std::string_view newPassword) = 0;
};

}  // namespace QarnUnified
