#pragma once
// The system's certificate viewer as a prompt opens it.

#include <memory>

#include "certificatewindow/mvc/icertificate.h"
#include "com/hresult.h"
#include "win32/types.h"

namespace CertificateWindow {

class ICertificateInfoView {
public:
    // Shows the certificate over the parent; returns when the user closes the viewer.
    virtual HRESULT show(HWND parent, std::shared_ptr<ICertificate> certificate) = 0;

protected:
    ~ICertificateInfoView() = default;
};

}  // namespace CertificateWindow
