/*
 * Hands out certificate viewers that use this factory as their text loader, so the factory's
 * module handle supplies the viewer's title. Each viewer holds the factory strongly, while the
 * factory keeps no viewer, so there is no ownership cycle.
 */
#include "certificatewindow/mvc/certificateinfoviewfactory.h"

#include "certificatewindow/mvc/certificateinfowindow.h"
#include "certificatewindow/mvc/localizedresource.h"

namespace CertificateWindow {

std::shared_ptr<CertificateInfoViewFactory> CertificateInfoViewFactory::create(
    HINSTANCE resourceModule, std::shared_ptr<IWinCrypt> winCrypt) {
    if (!winCrypt) {
        return nullptr;
    }
    return std::make_shared<CertificateInfoViewFactory>(resourceModule, std::move(winCrypt));
}

CertificateInfoViewFactory::CertificateInfoViewFactory(HINSTANCE resourceModule,
                                                       std::shared_ptr<IWinCrypt> winCrypt)
    : m_winCrypt(std::move(winCrypt)), m_resourceModule(resourceModule) {}

// The factory must already be owned by a shared_ptr, as create makes it; on a plain object
// shared_from_this throws std::bad_weak_ptr.
std::shared_ptr<ICertificateInfoView> CertificateInfoViewFactory::createInfoView() {
    return CertificateInfoWindow::create(shared_from_this(), m_winCrypt);
}

std::shared_ptr<Resource::IResourceObject> CertificateInfoViewFactory::getImageResource(int /*kind*/) {
    return nullptr;
}

std::shared_ptr<Resource::IResourceObject> CertificateInfoViewFactory::getResource(
    UINT id, const std::vector<std::wstring>& arguments) {
    return makeLocalizedResource(m_resourceModule, id, arguments);
}

}  // namespace CertificateWindow
