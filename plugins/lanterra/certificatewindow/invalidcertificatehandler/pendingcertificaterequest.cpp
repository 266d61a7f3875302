/*
 * Moves one callback's values into an object that rejects the request on destruction if nobody has
 * taken over its answer.
 */
#include "certificatewindow/invalidcertificatehandler/pendingcertificaterequest.h"

namespace CertificateWindow {

PendingCertificateRequest::PendingCertificateRequest(
    std::string displayName, std::shared_ptr<std::vector<std::int32_t>> statuses, std::string certificateData,
    bool allowAccept, bool storeOnAccept, std::shared_ptr<QarnUnified::InvalidCertificateResponse> response)
    : m_displayName(std::move(displayName)),
      m_statuses(std::move(statuses)),
      m_certificateData(std::move(certificateData)),
      m_allowAccept(allowAccept),
      m_storeOnAccept(storeOnAccept),
      m_response(std::move(response)) {}

PendingCertificateRequest::~PendingCertificateRequest() {
    // takeResponse() leaves m_response empty, so a request whose answer was handed over stays
    // silent here.
    if (m_response) {
        m_response->reject();
    }
}

}  // namespace CertificateWindow
