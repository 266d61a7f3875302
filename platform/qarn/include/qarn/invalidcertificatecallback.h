#pragma once
// The framework asks the client about a server certificate it cannot verify: the
// certificate, the reasons, whether the user may accept it and whether an accepted one
// is kept, and the answer object through which the client answers, once.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "qarn/unifiedcallback.h"

namespace QarnUnified {

namespace AcceptInvalidCertOptionEnum {
// How a certificate is accepted; ACCEPT (0) accepts it for the connection that asked.
enum AcceptInvalidCertOption : std::int32_t { ACCEPT = 0 };
}  // namespace AcceptInvalidCertOptionEnum

// The answer object of one request. The framework acts on the first answer; any thread
// may answer.
class InvalidCertificateResponse {
public:
    virtual ~InvalidCertificateResponse();
    virtual void accept(
        std::shared_ptr<std::vector<AcceptInvalidCertOptionEnum::AcceptInvalidCertOption>> options) = 0;
    virtual void reject() = 0;
};

// What the framework knows of the connection that met the certificate; the client
// need not read it.
struct InvalidCertificateConnection {
    std::string serverAddress;
    std::uint16_t port = 0;
};

class InvalidCertificateCallback : public UnifiedCallback {
public:
    ~InvalidCertificateCallback() override;
    std::string getName() const override;
    // The framework's question, on a thread of its own choosing: an id of the request,
    // the name to show, the server's host name, the reasons as text, the reason codes
    // (0: the certificate is revoked; the list may be missing), the certificate as
    // base64 with PEM header lines, the connection, whether the user may accept it,
    // whether an accepted certificate is kept in the user's "Trust" store, and the
    // answer object (may be missing). Does nothing unless overridden.
    virtual void OnInvalidCert(std::string requestId, std::string displayName, std::string hostName,
                               std::string reasonText, std::shared_ptr<std::vector<std::int32_t>> statuses,
                               std::string certificateData,
                               std::shared_ptr<InvalidCertificateConnection> connection, bool allowAccept,
                               bool storeOnAccept, std::shared_ptr<InvalidCertificateResponse> response);
};

}  // namespace QarnUnified
