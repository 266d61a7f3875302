#pragma once
// Makes the certificate viewer of each prompt view.

#include <memory>

#include "certificatewindow/mvc/icertificateinfoview.h"

namespace CertificateWindow {

class ICertificateInfoViewFactory {
public:
    virtual std::shared_ptr<ICertificateInfoView> createInfoView() = 0;
    virtual ~ICertificateInfoViewFactory() = default;
};

}  // namespace CertificateWindow
