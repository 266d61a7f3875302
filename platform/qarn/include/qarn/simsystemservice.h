#pragma once
// The simulated system service: the product and account with the sign-in state, the
// callbacks that the plug-in registers (server certificates, proxy credentials, password
// reset), the proxy credentials it hands over, the password-change capability with its
// notifier, the configuration fetcher and the sign-out. Notifications and callbacks are
// raised on the calling thread. Used by tests and the simulated client, never by the
// plug-in.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qarn/simcalljournal.h"
#include "qarn/simcertificaterequest.h"
#include "qarn/simlifecycle.h"
#include "qarn/systemservice.h"

namespace QarnUnified::sim {

class SimCertificateRegistrar;
class SimConfigurationFetcher;
class SimPasswordChangeCapability;
class SimProduct;
class SimProxySettings;
template <class Callback>
class SimCallbackSet;

class SimSystemService final : public SystemService {
public:
    SimSystemService();
    ~SimSystemService() override;

    std::shared_ptr<Product> getProduct() override;
    std::shared_ptr<Account> getAccount() override;
    std::shared_ptr<PasswordChangeCapability> getPasswordChangeCapability() override;
    // Empty once the registrar is withdrawn (setCertificateRegistrarOffered(false)).
    std::shared_ptr<InvalidCertificateCallbackRegistrar> getInvalidCertificateCallbackRegistrar() override;
    // Empty once the fetcher is withdrawn (setConfigurationFetcherOffered(false)).
    std::shared_ptr<ConfigurationFetcher> getConfigurationFetcher() override;
    // Records the call; the sign-in state stays as it is until the test changes it.
    void signOut(bool fastLogin) override;
    std::shared_ptr<ProxySettings> getProxySettings() override;
    std::shared_ptr<AccountDetails> getAccountDetails(const std::string& accountKey) override;
    void addPasswordResetCallback(std::shared_ptr<PasswordResetCallback> callback) override;
    void removePasswordResetCallback(std::shared_ptr<PasswordResetCallback> callback) override;
    bool getSignInReportFlag() const override { return m_signInReportFlag; }
    bool isTeamMessagingMode() const override { return m_teamMessagingMode; }
    bool isNetworkCheckSkipped() const override { return m_networkCheckSkipped; }
    std::shared_ptr<LifeCycle> getLifeCycle() override { return m_lifeCycle; }
    // Empty unless offered (setResetAdviceOffered).
    std::shared_ptr<ResetAdvisor> getResetAdvisor() override;
    // Sign-in with credentials (simsignin.cpp): each sign-in is recorded in calls(), the
    // password never, only whether there was one.
    std::shared_ptr<StoredCredentials> getStoredCredentials(std::uint32_t authenticatorId) override;
    void signInWithPassword(const std::string& userName, std::string_view password,
                            std::uint32_t authenticatorId, bool verified) override;
    void signInWithStoredPassword(const std::string& userName, std::uint32_t authenticatorId,
                                  bool verified) override;
    std::string getEmailUserId() override { return m_emailUserId; }
    std::string getEmailAddress() override { return m_emailAddress; }
    // Empty unless given (setManualConnectionSettings).
    std::shared_ptr<ManualConnectionSettings> GetManualConnectionSettings() override {
        return m_manualConnectionSettings;
    }
    // Recorded as "SystemService.clearCredentialsAndSetEmailAddress(\"ann@example.com\")";
    // every authenticator's stored credentials go, and the service holds the address.
    void clearCredentialsAndSetEmailAddress(const std::string& emailAddress) override;
    // None for a key that setSignInProvider did not give.
    std::shared_ptr<SignInProvider> getSignInProvider(int providerKey) override;
    // Changing the password (simpasswordchange.cpp): each call is recorded in calls(),
    // a password never, only whether there was one ("a password", "no password", "a
    // secure password"). The passwords to judge and the new one are kept, for the
    // answers below, and wiped when answered or replaced.
    void storeCredentials(const std::string& userName, const qarn::SecureString& password,
                          std::uint32_t authenticatorId) override;
    void requestPasswordPolicy() override;
    void checkOldPassword(std::string_view password) override;
    void checkNewPassword(std::string_view password) override;
    void changePassword(std::string_view oldPassword, std::string_view newPassword) override;

    // --- Simulation controls ---------------------------------------------------------
    // The sign-in state that the product and the account report (0 at the start: not
    // signed in; SIGNED_IN is 3). It also follows the life cycle: a reported SIGNEDIN
    // signs the account in, a reported SIGNEDOUT out.
    void setSignInState(SignInState state);
    // The product mode text (empty at the start).
    void setProductMode(std::string mode);
    // The product's account key (empty at the start) and the account text given for a
    // key; keys without one have no details.
    void setAccountKey(std::string key);
    void setAccountText(const std::string& key, std::string text);
    // The answers of operations 66 and 76 (false at the start).
    void setSignInReportFlag(bool flag) { m_signInReportFlag = flag; }
    void setTeamMessagingMode(bool on) { m_teamMessagingMode = on; }
    // Whether the network check is skipped (at the start: no).
    void setNetworkCheckSkipped(bool skipped) { m_networkCheckSkipped = skipped; }
    // Whether the service hands out its certificate-callback registrar (at the start:
    // yes). Withdrawing it keeps what it holds.
    void setCertificateRegistrarOffered(bool offered);
    // Whether the service hands out its configuration fetcher (at the start: yes).
    void setConfigurationFetcherOffered(bool offered);
    // Whether the user may change the password (at the start: yes); notifies the
    // capability's subscribers on the calling thread when it changes.
    void setPasswordChangeAllowed(bool allowed);
    std::size_t passwordChangeSubscriberCount() const;
    // A proxy asks for credentials: every proxy callback registered now hears
    // OnProxyAuthenticationRequired with the text, in registration order, on the calling
    // thread. Returns how many heard it.
    std::size_t requestProxyAuthentication(const std::string& text);
    // Every proxy callback registered now hears OnProxyNotification with the text.
    std::size_t raiseProxyNotification(const std::string& text);
    // The framework meets a server certificate it cannot verify: every certificate
    // callback registered now is asked OnInvalidCert with the request and one answer
    // object, in registration order, on the calling thread (a test that wants the
    // framework's own thread calls it from a worker). The answers come to the answer
    // object, and to calls(), whenever the client gives them.
    SimCertificateQuestion askAboutCertificate(const SimCertificateRequest& request);

    // The simulated life cycle, whose calls go to calls() ("LifeCycle.start(...)").
    const std::shared_ptr<SimLifeCycle>& lifeCycle() const { return m_lifeCycle; }
    // Whether the service hands out its reset advisor, and whether that gives advice
    // (at the start: neither).
    void setResetAdviceOffered(bool advisor, bool advice);
    // The manual connection settings the service hands out (at the start: none), e.g. a
    // SimManualConnectionSettings; empty withdraws them.
    void setManualConnectionSettings(std::shared_ptr<ManualConnectionSettings> settings) {
        m_manualConnectionSettings = std::move(settings);
    }

    // The authenticator the account names for its stored credentials (0 at the start).
    void setAuthenticatorId(std::uint32_t id);
    // The framework's answers to the password change, to every password-reset callback
    // registered now, in registration order, on the calling thread; each returns how
    // many heard it. The policy (kept for OnPasswordResetRequired too; none at the start),
    // a verdict on the password last given to the check (nothing heard without one), and
    // the result of the change last asked for (with its new password; nothing heard
    // without one).
    std::size_t providePasswordPolicy(std::shared_ptr<PasswordPolicyRules> rules);
    std::shared_ptr<PasswordPolicyRules> passwordPolicy() const { return m_passwordPolicy; }
    std::size_t answerOldPasswordCheck(bool valid);
    std::size_t answerNewPasswordCheck(bool valid);
    std::size_t answerPasswordChange(bool success);
    // The framework asks for a change: OnPasswordResetRequired with the kept policy, the
    // reason and the text (the days left for PasswordExpiresSoon).
    std::size_t requirePasswordReset(int reason, const std::string& text);
    // Whether the last check of the old or the new password, or the last change, was
    // given this password (false when none is kept). Never gives the password out.
    bool oldPasswordCheckEquals(std::string_view password) const { return m_oldPasswordCheck == password; }
    bool newPasswordCheckEquals(std::string_view password) const { return m_newPasswordCheck == password; }
    bool changedPasswordEquals(std::string_view password) const { return m_changedPassword == password; }
    // Told of each storeCredentials call with its arguments, on the caller's thread (a
    // test that can read the secure string looks at the password); none at the start.
    using StoreCredentialsObserver = std::function<void(
        const std::string& userName, const qarn::SecureString& password, std::uint32_t authenticatorId)>;
    void setStoreCredentialsObserver(StoreCredentialsObserver observer) {
        m_storeCredentialsObserver = std::move(observer);
    }

    // The stored credentials of an authenticator from now on (none at the start); a
    // null record removes them.
    void setStoredCredentials(std::uint32_t authenticatorId, std::shared_ptr<StoredCredentials> credentials);
    // The e-mail user id (empty at the start).
    void setEmailUserId(std::string userId) { m_emailUserId = std::move(userId); }
    // The e-mail address the service holds (empty at the start).
    void setStoredEmailAddress(std::string address) { m_emailAddress = std::move(address); }
    // How many sign-ins with a typed password there were, and whether the last one
    // carried this password. The password itself is never given out.
    std::size_t typedPasswordSignIns() const { return m_typedPasswordSignIns; }
    bool signInPasswordEquals(std::string_view password) const;
    // The record of a sign-in provider from now on (none at the start).
    void setSignInProvider(int providerKey, bool usesBrowserSignIn);

    // What is registered now, in registration order.
    std::vector<std::shared_ptr<InvalidCertificateCallback>> certificateCallbacks() const;
    std::vector<std::shared_ptr<ProxyCallback>> proxyCallbacks() const;
    std::vector<std::shared_ptr<PasswordResetCallback>> passwordResetCallbacks() const;
    // The user name of the last proxy credentials handed over; nothing before any.
    std::optional<std::string> proxyUserName() const;
    // Whether the last proxy credentials handed over hold this password (the empty text
    // before any). The password itself is never given out.
    bool proxyPasswordEquals(std::string_view password) const;
    // The plug-in's calls that register, remove or change something, in order, each as
    // "Object.operation(arguments)" with a callback's own name or "null", e.g.
    // "InvalidCertificateCallbackRegistrar.addCallback(InvalidCertificateCallback)",
    // "SystemService.signOut(false)", "ProxySettings.setProxyCredentials(\"alice\", a password)"
    // (a password is never written, only whether there was one).
    std::vector<std::string> calls() const { return m_calls->lines(); }
    // How many calls went to keep the last 10,000.
    std::size_t droppedCalls() const { return m_calls->dropped(); }
    void clearCalls() { m_calls->clear(); }

private:
    void WipeSignInPassword();
    template <class Call>
    std::size_t ToPasswordResetCallbacks(Call call) const;

    std::shared_ptr<SimCallJournal> m_calls;
    std::shared_ptr<SimProduct> m_product;
    std::map<std::string, std::string> m_accountTexts;
    std::shared_ptr<SimPasswordChangeCapability> m_passwordCapability;
    std::shared_ptr<SimCertificateRegistrar> m_certificateRegistrar;
    std::shared_ptr<SimConfigurationFetcher> m_configurationFetcher;
    std::shared_ptr<SimProxySettings> m_proxySettings;
    std::unique_ptr<SimCallbackSet<PasswordResetCallback>> m_passwordResetCallbacks;
    std::shared_ptr<SimLifeCycle> m_lifeCycle;
    std::shared_ptr<ResetAdvisor> m_resetAdvisor;
    std::shared_ptr<ManualConnectionSettings> m_manualConnectionSettings;
    bool m_certificateRegistrarOffered = true;
    bool m_configurationFetcherOffered = true;
    bool m_signInReportFlag = false;
    bool m_teamMessagingMode = false;
    std::map<std::uint32_t, std::shared_ptr<StoredCredentials>> m_storedCredentials;
    std::string m_emailUserId;
    std::string m_emailAddress;
    std::size_t m_typedPasswordSignIns = 0;
    std::string m_signInPassword;
    bool m_networkCheckSkipped = false;
    std::map<int, std::shared_ptr<SignInProvider>> m_signInProviders;
    std::shared_ptr<PasswordPolicyRules> m_passwordPolicy;
    std::string m_oldPasswordCheck;
    std::string m_newPasswordCheck;
    std::string m_changedPassword;
    bool m_oldCheckPending = false;
    bool m_newCheckPending = false;
    bool m_changePending = false;
    StoreCredentialsObserver m_storeCredentialsObserver;
};

}  // namespace QarnUnified::sim
