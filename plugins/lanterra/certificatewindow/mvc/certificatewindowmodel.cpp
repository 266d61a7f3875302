/*
 * Carries the user's decision on one certificate to the store, the framework's answer object and
 * the listeners. Accepting and rejecting share one flag, so whichever comes first settles the
 * request and the later one does nothing. Storing only reads that flag, so it has to be called
 * before acceptCertificate, which does not store anything itself.
 */
#include "certificatewindow/mvc/certificatewindowmodel.h"

#include <string>

namespace CertificateWindow {

namespace {

constexpr int kLogLevel = 1;
constexpr const char* kStore = "CertificateWindow::CertificateWindowModel::storeCertificate";
constexpr const char* kReject = "CertificateWindow::CertificateWindowModel::rejectCertificate";
constexpr const char* kAccept = "CertificateWindow::CertificateWindowModel::acceptCertificate";

}  // namespace

template <class... Parts>
void CertificateWindowModel::log(int line, const char* method, const Parts&... parts) const {
    if (!m_logger) {
        return;
    }
    // The parts are appended from left to right, after the logger check, so no text is built
    // without a logger.
    std::wstring text;
    (text.append(parts), ...);
    m_logger->log(kLogLevel, __FILE__, line, method, text);
}

// The response must not be null. The vector's arguments are a count and a value, so it holds
// exactly one element, ACCEPT.
void sendAcceptAnswer(const std::shared_ptr<QarnUnified::InvalidCertificateResponse>& response) {
    response->accept(
        std::make_shared<std::vector<QarnUnified::AcceptInvalidCertOptionEnum::AcceptInvalidCertOption>>(
            1, QarnUnified::AcceptInvalidCertOptionEnum::ACCEPT));
}

std::shared_ptr<CertificateWindowModel> CertificateWindowModel::create(
    std::shared_ptr<ICertificate> certificate, std::shared_ptr<ICertificateStore> store,
    std::shared_ptr<QarnUnified::InvalidCertificateResponse> response) {
    return std::make_shared<CertificateWindowModel>(std::move(certificate), std::move(store),
                                                    std::move(response));
}

CertificateWindowModel::CertificateWindowModel(
    std::shared_ptr<ICertificate> certificate, std::shared_ptr<ICertificateStore> store,
    std::shared_ptr<QarnUnified::InvalidCertificateResponse> response)
    : m_certificate(std::move(certificate)), m_store(std::move(store)), m_response(std::move(response)) {}

void CertificateWindowModel::attach(std::weak_ptr<IWindowView> view) {
    m_view = std::move(view);
    // The certificate is handed over at once, even when it is empty; a view that is already gone
    // gets nothing.
    if (const std::shared_ptr<IWindowView> alive = m_view.lock()) {
        alive->setCertificate(m_certificate);
    }
}

void CertificateWindowModel::storeCertificate() {
    if (m_answered) {
        return;
    }
    // Remains the logged reason when add is not called because the certificate or the store is
    // missing; otherwise add can replace it.
    std::wstring error = L"Certificate is NULL";
    log(__LINE__, kStore, L"Adding certificate to the store: ", description());
    HRESULT result = E_FAIL;
    if (m_certificate && m_store) {
        // A certificate that is not to be stored counts as success, so no failure is logged for
        // it.
        result = m_certificate->storeOnAccept() ? m_store->add(m_certificate, error) : S_OK;
    }
    if (FAILED(result)) {
        log(__LINE__, kStore, L"Adding certificate to the store failed: ", error);
    }
}

void CertificateWindowModel::rejectCertificate() {
    if (!markAnswered()) {
        return;
    }
    log(__LINE__, kReject, L"Rejecting certificate: ", description());
    if (m_certificate && m_response) {
        m_response->reject();
    } else {
        log(__LINE__, kReject, L"Rejecting certificate failed: ");
    }
    // Listeners are told after the answer has been sent, and on the failure path too.
    tellListeners(&ICertificateEvents::onCertificateRejected);
}

void CertificateWindowModel::acceptCertificate() {
    if (!markAnswered()) {
        return;
    }
    log(__LINE__, kAccept, L"Accepting certificate: ", description());
    if (m_certificate && m_response) {
        sendAcceptAnswer(m_response);
    } else {
        log(__LINE__, kAccept, L"Accepting certificate failed: ");
    }
    tellListeners(&ICertificateEvents::onCertificateAccepted);
}

void CertificateWindowModel::addListener(const std::shared_ptr<ICertificateEvents>& listener) {
    if (listener) {
        m_listeners.insert(listener);
    }
}

bool CertificateWindowModel::markAnswered() {
    if (m_answered) {
        return false;
    }
    // Set before the answer goes out, so a call that comes back into the model from the response
    // or a listener finds the request already settled.
    m_answered = true;
    return true;
}

void CertificateWindowModel::tellListeners(
    void (ICertificateEvents::*notification)(std::shared_ptr<ICertificate>)) const {
    for (const auto& listener : m_listeners) {
        // The lock keeps the listener alive during its call; one that has been destroyed is
        // skipped and its entry stays in the set.
        if (const std::shared_ptr<ICertificateEvents> alive = listener.lock()) {
            ((*alive).*notification)(m_certificate);
        }
    }
}

std::wstring CertificateWindowModel::description() const {
    return m_certificate ? m_certificate->getDescription() : std::wstring();
}

}  // namespace CertificateWindow
