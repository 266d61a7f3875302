#pragma once
// The system's certificate viewer for a prompt's certificate, titled "Verify
// Certificate". It offers to add the certificate to a store only when the user may
// accept it.

#include <memory>

#include "certificatewindow/mvc/icertificateinfoview.h"
#include "certificatewindow/mvc/iwincrypt.h"
#include "text/iresourceloader.h"

namespace CertificateWindow {

class CertificateInfoWindow final : public ICertificateInfoView {
public:
    // Empty without a loader; without `winCrypt` the system's functions are used.
    static std::shared_ptr<CertificateInfoWindow> create(std::shared_ptr<Resource::IResourceLoader> loader,
                                                         std::shared_ptr<IWinCrypt> winCrypt);
    CertificateInfoWindow(std::shared_ptr<Resource::IResourceLoader> loader,
                          std::shared_ptr<IWinCrypt> winCrypt);

    // E_FAIL without a certificate or when the viewer fails.
    HRESULT show(HWND parent, std::shared_ptr<ICertificate> certificate) override;

private:
    std::shared_ptr<IWinCrypt> m_winCrypt;
    std::shared_ptr<Resource::IResourceLoader> m_loader;
};

}  // namespace CertificateWindow
