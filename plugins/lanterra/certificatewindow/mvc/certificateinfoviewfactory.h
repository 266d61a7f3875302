#pragma once
// Makes the certificate viewer of each prompt view, and serves its texts.

#include <memory>

#include "certificatewindow/mvc/icertificateinfoviewfactory.h"
#include "certificatewindow/mvc/iwincrypt.h"
#include "text/iresourceloader.h"

namespace CertificateWindow {

class CertificateInfoViewFactory final : public ICertificateInfoViewFactory,
                                         public Resource::IResourceLoader,
                                         public std::enable_shared_from_this<CertificateInfoViewFactory> {
public:
    // Empty without `winCrypt`. `resourceModule` holds the string table.
    static std::shared_ptr<CertificateInfoViewFactory> create(HINSTANCE resourceModule,
                                                              std::shared_ptr<IWinCrypt> winCrypt);
    CertificateInfoViewFactory(HINSTANCE resourceModule, std::shared_ptr<IWinCrypt> winCrypt);

    // A viewer that takes its texts from this factory.
    std::shared_ptr<ICertificateInfoView> createInfoView() override;

    // No pictures.
    std::shared_ptr<Resource::IResourceObject> getImageResource(int kind) override;
    std::shared_ptr<Resource::IResourceObject> getResource(
        UINT id, const std::vector<std::wstring>& arguments) override;

private:
    std::shared_ptr<IWinCrypt> m_winCrypt;
    HINSTANCE m_resourceModule;
};

}  // namespace CertificateWindow
