/*
 * Simulates the system service: what the client obtains through the get methods is steered by the
 * set, ask, request and raise methods, which work on the same objects. One SimProduct stands for
 * both the product and the account, so a sign-in state set here shows through either interface.
 * The journal in m_calls is shared with the registrar, the fetcher, the proxy settings, the reset
 * callbacks and the life cycle, so that their calls land in the same record as the service's own.
 */
#include "qarn/simsystemservice.h"

#include "simcallbackset.h"
#include "simcertificateregistrar.h"
#include "simconfigurationfetcher.h"
#include "simpasswordchangecapability.h"
#include "simproduct.h"
#include "simproxysettings.h"
#include "wipetext.h"

namespace QarnUnified::sim {

namespace {

// The advisor gives its advice when it has one.
class SimResetAdvisor final : public ResetAdvisor {
public:
    // The advice is made once, so each getAdvice call gives the same object; without advice the
    // pointer is null.
    explicit SimResetAdvisor(bool advice) : m_advice(advice ? std::make_shared<ResetAdvice>() : nullptr) {}
    std::shared_ptr<ResetAdvice> getAdvice() override { return m_advice; }

private:
    std::shared_ptr<ResetAdvice> m_advice;
};

}  // namespace

// Members are initialised in the order the class declares them, not the order written here, so
// m_calls has to be declared ahead of the members that are built from it.
SimSystemService::SimSystemService()
    : m_calls(std::make_shared<SimCallJournal>()),
      m_product(std::make_shared<SimProduct>()),
      m_passwordCapability(std::make_shared<SimPasswordChangeCapability>()),
      m_certificateRegistrar(std::make_shared<SimCertificateRegistrar>(m_calls)),
      m_configurationFetcher(std::make_shared<SimConfigurationFetcher>(m_calls)),
      m_proxySettings(std::make_shared<SimProxySettings>(m_calls)),
      m_passwordResetCallbacks(
          std::make_unique<SimCallbackSet<PasswordResetCallback>>(m_calls, "SystemService")),
      m_lifeCycle(std::make_shared<SimLifeCycle>(m_calls)) {
    // The account is signed in from the life cycle's SIGNEDIN on, out from its SIGNEDOUT.
    m_lifeCycle->followStates([product = std::weak_ptr<SimProduct>(m_product)](int state) {
        // The life cycle's function holds the account weakly, so it does not prolong the account's
        // life, and lock gives null once the account is gone. States other than the two tested
        // leave the sign-in state as it is.
        const std::shared_ptr<SimProduct> account = product.lock();
        if (account && state == LifeCycleStateEnum::SIGNEDIN) {
            account->setSignInState(SIGNED_IN);
        } else if (account && state == LifeCycleStateEnum::SIGNEDOUT) {
            account->setSignInState(SignInState{0});
        }
    });
}

// A std::string frees its buffer without clearing it, so the texts are overwritten while they
// still exist.
SimSystemService::~SimSystemService() {
    WipeSignInPassword();
    WipeText(m_oldPasswordCheck);
    WipeText(m_newPasswordCheck);
    WipeText(m_changedPassword);
}

std::shared_ptr<Product> SimSystemService::getProduct() { return m_product; }

std::shared_ptr<Account> SimSystemService::getAccount() { return m_product; }

std::shared_ptr<PasswordChangeCapability> SimSystemService::getPasswordChangeCapability() {
    return m_passwordCapability;
}

// Null while the registrar is not offered. The registrar itself stays, so callbacks added earlier
// are kept and askAboutCertificate still reaches them.
std::shared_ptr<InvalidCertificateCallbackRegistrar>
SimSystemService::getInvalidCertificateCallbackRegistrar() {
    if (!m_certificateRegistrarOffered) {
        return nullptr;
    }
    return m_certificateRegistrar;
}

std::shared_ptr<ConfigurationFetcher> SimSystemService::getConfigurationFetcher() {
    if (!m_configurationFetcherOffered) {
        return nullptr;
    }
    return m_configurationFetcher;
}

// Only records the call, e.g. "SystemService.signOut(true)". The account's state changes through
// the life cycle's states or setSignInState.
void SimSystemService::signOut(bool fastLogin) {
    m_calls->record(std::string("SystemService.signOut(") + (fastLogin ? "true" : "false") + ")");
}

std::shared_ptr<ProxySettings> SimSystemService::getProxySettings() { return m_proxySettings; }

void SimSystemService::addPasswordResetCallback(std::shared_ptr<PasswordResetCallback> callback) {
    m_passwordResetCallbacks->add("addPasswordResetCallback", std::move(callback));
}

void SimSystemService::removePasswordResetCallback(std::shared_ptr<PasswordResetCallback> callback) {
    m_passwordResetCallbacks->remove("removePasswordResetCallback", callback);
}

void SimSystemService::setSignInState(SignInState state) { m_product->setSignInState(state); }

void SimSystemService::setProductMode(std::string mode) { m_product->setProductMode(std::move(mode)); }

void SimSystemService::setAccountKey(std::string key) { m_product->setAccountKey(std::move(key)); }

void SimSystemService::setAuthenticatorId(std::uint32_t id) { m_product->setAuthenticatorId(id); }

// A second text for the same key replaces the first.
void SimSystemService::setAccountText(const std::string& key, std::string text) {
    m_accountTexts[key] = std::move(text);
}

namespace {

// Holds its own copy of the text, so details already handed out keep their text when
// setAccountText replaces it.
class SimAccountDetails final : public AccountDetails {
public:
    explicit SimAccountDetails(std::string text) : m_text(std::move(text)) {}
    std::string getAccountText() const override { return m_text; }

private:
    std::string m_text;
};

}  // namespace

// Null for a key that has no text; a key set to an empty text still gives details. find is used
// because operator[] would add the missing key.
std::shared_ptr<AccountDetails> SimSystemService::getAccountDetails(const std::string& accountKey) {
    const auto text = m_accountTexts.find(accountKey);
    if (text == m_accountTexts.end()) {
        return nullptr;
    }
    return std::make_shared<SimAccountDetails>(text->second);
}

void SimSystemService::setCertificateRegistrarOffered(bool offered) {
    m_certificateRegistrarOffered = offered;
}

void SimSystemService::setConfigurationFetcherOffered(bool offered) {
    m_configurationFetcherOffered = offered;
}

void SimSystemService::setPasswordChangeAllowed(bool allowed) { m_passwordCapability->setAllowed(allowed); }

std::size_t SimSystemService::passwordChangeSubscriberCount() const {
    return m_passwordCapability->subscriberCount();
}

// A copy of the list, so that a callback may remove itself or others while it runs.
std::size_t SimSystemService::requestProxyAuthentication(const std::string& text) {
    const auto callbacks = m_proxySettings->held();
    for (const auto& callback : callbacks) {
        callback->OnProxyAuthenticationRequired(text);
    }
    // Counts the callbacks held when the request began, including one that removed itself during
    // the loop.
    return callbacks.size();
}

std::size_t SimSystemService::raiseProxyNotification(const std::string& text) {
    const auto callbacks = m_proxySettings->held();
    for (const auto& callback : callbacks) {
        callback->OnProxyNotification(text);
    }
    return callbacks.size();
}

// Puts one certificate question to each registered callback in turn. The response object is made
// once and shared by them all, and it is also returned, so the caller can inspect it after the
// callbacks have run. With no callback registered, asked is 0 and the response, if requested, is
// still returned.
SimCertificateQuestion SimSystemService::askAboutCertificate(const SimCertificateRequest& request) {
    SimCertificateQuestion question;
    if (request.withResponse) {
        question.response = std::make_shared<SimInvalidCertificateResponse>(m_calls);
    }
    const auto callbacks = m_certificateRegistrar->held();
    for (const auto& callback : callbacks) {
        callback->OnInvalidCert(
            "request", request.displayName, "server.example.com", "not trusted",
            request.withStatuses ? std::make_shared<std::vector<std::int32_t>>(request.statuses) : nullptr,
            request.certificateData,
            std::make_shared<InvalidCertificateConnection>(
                InvalidCertificateConnection{"server.example.com", 443}),
            request.allowAccept, request.storeOnAccept, question.response);
    }
    question.asked = callbacks.size();
    return question;
}

std::vector<std::shared_ptr<InvalidCertificateCallback>> SimSystemService::certificateCallbacks() const {
    return m_certificateRegistrar->held();
}

std::vector<std::shared_ptr<ProxyCallback>> SimSystemService::proxyCallbacks() const {
    return m_proxySettings->held();
}

std::vector<std::shared_ptr<PasswordResetCallback>> SimSystemService::passwordResetCallbacks() const {
    return m_passwordResetCallbacks->held();
}

std::optional<std::string> SimSystemService::proxyUserName() const { return m_proxySettings->userName(); }

// Answers only whether the password matches, so the stored text is not handed out by this method.
bool SimSystemService::proxyPasswordEquals(std::string_view password) const {
    return m_proxySettings->passwordEquals(password);
}

std::shared_ptr<ResetAdvisor> SimSystemService::getResetAdvisor() { return m_resetAdvisor; }

// There are three outcomes: (false, either) gives no advisor, (true, false) an advisor whose
// advice is null, and (true, true) an advisor with advice. Each call replaces the advisor, and one
// handed out earlier keeps the advice it was made with.
void SimSystemService::setResetAdviceOffered(bool advisor, bool advice) {
    m_resetAdvisor = advisor ? std::make_shared<SimResetAdvisor>(advice) : nullptr;
}

}  // namespace QarnUnified::sim
