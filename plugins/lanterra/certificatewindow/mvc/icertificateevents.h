#pragma once
// Told by a prompt's model once it has answered the framework's request.

#include <memory>

#include "certificatewindow/mvc/icertificate.h"

namespace CertificateWindow {

class ICertificateEvents {
public:
    // The certificate may be empty when the prompt had none.
    virtual void onCertificateAccepted(std::shared_ptr<ICertificate> certificate) = 0;
    virtual void onCertificateRejected(std::shared_ptr<ICertificate> certificate) = 0;
    virtual ~ICertificateEvents() = default;
};

}  // namespace CertificateWindow
