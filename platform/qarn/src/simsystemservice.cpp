#include "qarn/simsystemservice.h"

#include "simcallbackset.h"
#include "simcertificateregistrar.h"
#include "simpasswordchangecapability.h"
#include "simproxysettings.h"

namespace QarnUnified::sim {

class SimProduct final : public Product {
public:
    std::string getAccountKey() const override { return accountKey; }
    std::string getProductMode() const override { return productMode; }

    std::string accountKey;
    std::string productMode;
};

namespace {

class SimAccountDetails final : public AccountDetails {
public:
    explicit SimAccountDetails(std::string text) : m_text(std::move(text)) {}
    std::string getAccountText() const override { return m_text; }

private:
    std::string m_text;
};

}  // namespace

SimSystemService::SimSystemService()
    : m_calls(std::make_shared<std::vector<std::string>>()),
      m_product(std::make_shared<SimProduct>()),
      m_passwordCapability(std::make_shared<SimPasswordChangeCapability>()),
      m_certificateRegistrar(std::make_shared<SimCertificateRegistrar>(m_calls)),
      m_proxySettings(std::make_shared<SimProxySettings>(m_calls)),
      m_passwordResetCallbacks(
          std::make_unique<SimCallbackSet<PasswordResetCallback>>(m_calls, "SystemService")) {}

SimSystemService::~SimSystemService() = default;

std::shared_ptr<Product> SimSystemService::getProduct() { return m_product; }

void SimSystemService::signOut(bool fastLogin) {
    m_calls->push_back(std::string("SystemService.signOut(") + (fastLogin ? "true" : "false") + ")");
}

std::shared_ptr<AccountDetails> SimSystemService::getAccountDetails(const std::string& accountKey) {
    const auto text = m_accountTexts.find(accountKey);
    if (text == m_accountTexts.end()) {
        return nullptr;
    }
    return std::make_shared<SimAccountDetails>(text->second);
}

void SimSystemService::setProductMode(std::string mode) { m_product->productMode = std::move(mode); }

void SimSystemService::setAccountKey(std::string key) { m_product->accountKey = std::move(key); }

void SimSystemService::setAccountText(const std::string& key, std::string text) {
    m_accountTexts[key] = std::move(text);
}

std::shared_ptr<PasswordChangeCapability> SimSystemService::getPasswordChangeCapability() {
    return m_passwordCapability;
}

std::shared_ptr<InvalidCertificateCallbackRegistrar>
SimSystemService::getInvalidCertificateCallbackRegistrar() {
    if (!m_certificateRegistrarOffered) {
        return nullptr;
    }
    return m_certificateRegistrar;
}

std::shared_ptr<ProxySettings> SimSystemService::getProxySettings() { return m_proxySettings; }

void SimSystemService::addPasswordResetCallback(std::shared_ptr<PasswordResetCallback> callback) {
    m_passwordResetCallbacks->add("addPasswordResetCallback", std::move(callback));
}

void SimSystemService::removePasswordResetCallback(std::shared_ptr<PasswordResetCallback> callback) {
    m_passwordResetCallbacks->remove("removePasswordResetCallback", callback);
}

void SimSystemService::setCertificateRegistrarOffered(bool offered) {
    m_certificateRegistrarOffered = offered;
}

void SimSystemService::setPasswordChangeAllowed(bool allowed) { m_passwordCapability->setAllowed(allowed); }

std::size_t SimSystemService::passwordChangeSubscriberCount() const {
    return m_passwordCapability->subscriberCount();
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

}  // namespace QarnUnified::sim
