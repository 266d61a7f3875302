#pragma once
// A request of the framework on its way from the framework's thread to the handler on
// the UI thread. The framework waits for an answer to every request: one that never
// reaches a handler (the handler went first) is rejected when it goes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "qarn/invalidcertificatecallback.h"

namespace CertificateWindow {

class PendingCertificateRequest {
public:
    PendingCertificateRequest(std::string displayName, std::shared_ptr<std::vector<std::int32_t>> statuses,
                              std::string certificateData, bool allowAccept, bool storeOnAccept,
                              std::shared_ptr<QarnUnified::InvalidCertificateResponse> response);
    ~PendingCertificateRequest();
    PendingCertificateRequest(const PendingCertificateRequest&) = delete;
    PendingCertificateRequest& operator=(const PendingCertificateRequest&) = delete;

    const std::string& displayName() const { return m_displayName; }
    // Empty when the framework sent no list.
    const std::shared_ptr<std::vector<std::int32_t>>& statuses() const { return m_statuses; }
    const std::string& certificateData() const { return m_certificateData; }
    bool allowAccept() const { return m_allowAccept; }
    bool storeOnAccept() const { return m_storeOnAccept; }
    // Hands the answer object over to whoever answers the request from now on (may be
    // empty when the framework sent none).
    std::shared_ptr<QarnUnified::InvalidCertificateResponse> takeResponse() { return std::move(m_response); }

private:
    std::string m_displayName;
    std::shared_ptr<std::vector<std::int32_t>> m_statuses;
    std::string m_certificateData;
    bool m_allowAccept;
    bool m_storeOnAccept;
    std::shared_ptr<QarnUnified::InvalidCertificateResponse> m_response;
};

}  // namespace CertificateWindow
