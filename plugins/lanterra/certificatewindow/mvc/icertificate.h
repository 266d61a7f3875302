#pragma once
// A server certificate that the framework asked about, with the decisions that came with
// the request.

#include <string>
#include <vector>

#include "crypt32/certificates.h"

namespace CertificateWindow {

class ICertificate {
public:
    // The SHA-1 hash of the certificate as the system computes it; empty on any failure.
    virtual std::vector<unsigned char> getThumbprint() = 0;
    // The name the request gave it (empty unless set).
    virtual std::wstring getName() = 0;
    // "Thumbnail: <hexadecimal thumbprint> Name: <name>", for log lines.
    virtual std::wstring getDescription() = 0;
    // The system's context of the certificate, owned by the object.
    virtual PCCERT_CONTEXT getContext() = 0;
    // The request's reasons said the certificate is revoked.
    virtual bool isRevoked() = 0;
    // The user may accept it.
    virtual bool canAccept() = 0;
    // An accepted certificate is added to the user's "Trust" store.
    virtual bool storeOnAccept() = 0;
    virtual ~ICertificate() = default;
};

}  // namespace CertificateWindow
