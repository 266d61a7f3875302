#pragma once
// What a prompt decides about its certificate: stored or not, accepted or rejected.

#include <memory>

#include "certificatewindow/mvc/iwindowview.h"

namespace CertificateWindow {

class ICertificateWindowModel {
public:
    // The view that shows the certificate; held weakly.
    virtual void attach(std::weak_ptr<IWindowView> view) = 0;
    virtual void storeCertificate() = 0;
    virtual void rejectCertificate() = 0;
    virtual void acceptCertificate() = 0;

protected:
    ~ICertificateWindowModel() = default;
};

}  // namespace CertificateWindow
