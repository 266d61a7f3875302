#include "qarn/simsystemservice.h"

#include "simcallbackset.h"
#include "simcertificateregistrar.h"
#include "simpasswordchangecapability.h"
#include "simproxysettings.h"

namespace QarnUnified::sim {

SimSystemService::SimSystemService()
    : m_calls(std::make_shared<std::vector<std::string>>()),
      m_passwordCapability(std::make_shared<SimPasswordChangeCapability>()),
      m_certificateRegistrar(std::make_shared<SimCertificateRegistrar>(m_calls)),
      m_proxySettings(std::make_shared<SimProxySettings>(m_calls)),
      m_passwordResetCallbacks(
          std::make_unique<SimCallbackSet<PasswordResetCallback>>(m_calls, "SystemService")) {}

SimSystemService::~SimSystemService() = default;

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
