#pragma once
// The simulated system service: holds the callbacks that the plug-in registers (server
// certificates, proxy credentials, password reset) and the password-change capability
// with its notifier, answers the product's mode and account, the sign-in query and the
// team-messaging mode as scripted, and records sign-outs. Notifications are raised on
// the calling thread. Used by tests and the simulated client, never by the plug-in.

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qarn/systemservice.h"

namespace QarnUnified::sim {

class SimCertificateRegistrar;
class SimProduct;
class SimPasswordChangeCapability;
class SimProxySettings;
template <class Callback>
class SimCallbackSet;

class SimSystemService final : public SystemService {
public:
    SimSystemService();
    ~SimSystemService() override;

    std::shared_ptr<Product> getProduct() override;
    std::shared_ptr<PasswordChangeCapability> getPasswordChangeCapability() override;
    // Empty once the registrar is withdrawn (setCertificateRegistrarOffered(false)).
    std::shared_ptr<InvalidCertificateCallbackRegistrar> getInvalidCertificateCallbackRegistrar() override;
    // Recorded as "SystemService.signOut(true)" or "SystemService.signOut(false)".
    void signOut(bool fastLogin) override;
    std::shared_ptr<ProxySettings> getProxySettings() override;
    std::shared_ptr<AccountDetails> getAccountDetails(const std::string& accountKey) override;
    void addPasswordResetCallback(std::shared_ptr<PasswordResetCallback> callback) override;
    void removePasswordResetCallback(std::shared_ptr<PasswordResetCallback> callback) override;
    bool getSignInQuery() override { return m_signInQuery; }
    bool isTeamMessagingMode() override { return m_teamMessagingMode; }

    // --- Simulation controls ---------------------------------------------------------
    // Whether the service hands out its certificate-callback registrar (at the start:
    // yes). Withdrawing it keeps what it holds.
    void setCertificateRegistrarOffered(bool offered);
    // Whether the user may change the password (at the start: yes); notifies the
    // capability's subscribers on the calling thread when it changes.
    void setPasswordChangeAllowed(bool allowed);
    std::size_t passwordChangeSubscriberCount() const;
    // The product's mode (at the start: empty) and account key (at the start: empty).
    void setProductMode(std::string mode);
    void setAccountKey(std::string key);
    // The account text given for an account key; keys without one have no details.
    void setAccountText(const std::string& key, std::string text);
    // The answers of operations 66 and 76 (at the start: false).
    void setSignInQuery(bool answer) { m_signInQuery = answer; }
    void setTeamMessagingMode(bool on) { m_teamMessagingMode = on; }

    // What is registered now, in registration order.
    std::vector<std::shared_ptr<InvalidCertificateCallback>> certificateCallbacks() const;
    std::vector<std::shared_ptr<ProxyCallback>> proxyCallbacks() const;
    std::vector<std::shared_ptr<PasswordResetCallback>> passwordResetCallbacks() const;
    // The plug-in's registrations and removals in order, each as "Object.operation(name)"
    // with the callback's own name or "null", e.g.
    // "InvalidCertificateCallbackRegistrar.addCallback(InvalidCertificateCallback)".
    const std::vector<std::string>& calls() const { return *m_calls; }
    void clearCalls() { m_calls->clear(); }

private:
    std::shared_ptr<std::vector<std::string>> m_calls;
    std::shared_ptr<SimProduct> m_product;
    std::map<std::string, std::string> m_accountTexts;
    bool m_signInQuery = false;
    bool m_teamMessagingMode = false;
    std::shared_ptr<SimPasswordChangeCapability> m_passwordCapability;
    std::shared_ptr<SimCertificateRegistrar> m_certificateRegistrar;
    std::shared_ptr<SimProxySettings> m_proxySettings;
    std::unique_ptr<SimCallbackSet<PasswordResetCallback>> m_passwordResetCallbacks;
    bool m_certificateRegistrarOffered = true;
};

}  // namespace QarnUnified::sim
