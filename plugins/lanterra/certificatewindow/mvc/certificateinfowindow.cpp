/*
 * Shows a certificate in the system's dialog, with a title read from the loader at each call and
 * flags taken from the certificate's own decision. The viewer keeps the loader and the system
 * functions alive, but holds the certificate only for the length of one show.
 */
#include "certificatewindow/mvc/certificateinfowindow.h"

#include <string>

#include "certificatewindow/mvc/wincryptapi.h"
#include "text/resourcestrings.h"

namespace CertificateWindow {

namespace {

constexpr UINT kTitleId = 191;
// The viewer's record is that of the original platform, whose size the viewer checks.
constexpr DWORD kViewRecordSize = 72;

}  // namespace

std::shared_ptr<CertificateInfoWindow> CertificateInfoWindow::create(
    std::shared_ptr<Resource::IResourceLoader> loader, std::shared_ptr<IWinCrypt> winCrypt) {
    if (!loader) {
        return nullptr;
    }
    return std::make_shared<CertificateInfoWindow>(std::move(loader), std::move(winCrypt));
}

CertificateInfoWindow::CertificateInfoWindow(std::shared_ptr<Resource::IResourceLoader> loader,
                                             std::shared_ptr<IWinCrypt> winCrypt)
    : m_winCrypt(winCrypt ? std::move(winCrypt) : std::make_shared<WinCryptApi>()),
      m_loader(std::move(loader)) {}

HRESULT CertificateInfoWindow::show(HWND parent, std::shared_ptr<ICertificate> certificate) {
    if (!certificate) {
        return E_FAIL;
    }
    // Kept in a local because the record only points at its characters, which must live until the
    // dialog returns.
    const std::wstring title = GetResourceString(kTitleId, {}, m_loader);
    CRYPTUI_VIEWCERTIFICATE_STRUCTW info{};
    info.dwSize = kViewRecordSize;
    info.hwndParent = parent;
    // With canAccept false the flag removes the button that adds to a store; with true the flags
    // are 0.
    info.dwFlags = certificate->canAccept() ? 0 : CRYPTUI_DISABLE_ADDTOSTORE;
    info.szTitle = title.c_str();
    info.pCertContext = certificate->getContext();
    BOOL propertiesChanged = FALSE;
    return SUCCEEDED(m_winCrypt->CryptUIDlgViewCertificateW(&info, &propertiesChanged)) ? S_OK : E_FAIL;
}

}  // namespace CertificateWindow
