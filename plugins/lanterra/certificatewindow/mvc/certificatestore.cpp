/*
 * Writes to and searches a named system store through the replaceable system functions. Both
 * operations take a handle from open, whose deleter closes the store on every return path, so no
 * handle is kept between calls. What find returns is rebuilt from the encoded bytes and therefore
 * outlives the store it was read from.
 */
#include "certificatewindow/mvc/certificatestore.h"

#include <algorithm>
#include <functional>

#include "certificatewindow/mvc/certificate.h"
#include "certificatewindow/mvc/wincryptapi.h"
#include "common/globalconstants.h"

namespace CertificateWindow {

namespace {

constexpr const wchar_t* kNoContext = L"Invalid certificate context: context = NULL";
constexpr DWORD kEncoding = X509_ASN_ENCODING | PKCS_7_ASN_ENCODING;

// Lengths are compared first, so the byte comparison cannot run past the right side: 900 against
// 901 bytes is false before any byte is read. Neither context may be null.
bool SameEncoding(PCCERT_CONTEXT left, PCCERT_CONTEXT right) {
    return left->cbCertEncoded == right->cbCertEncoded &&
           std::equal(left->pbCertEncoded, left->pbCertEncoded + left->cbCertEncoded, right->pbCertEncoded);
}

}  // namespace

// The store, open until the handle goes.
CertificateStore::OpenedStore CertificateStore::open() const {
    // A failed open gives a null handle, for which unique_ptr does not call the deleter. The
    // deleter has its own reference to the system functions.
    return OpenedStore(m_winCrypt->CertOpenSystemStoreW(0, m_name.c_str()),
                       [winCrypt = m_winCrypt](HCERTSTORE store) {
                           winCrypt->CertCloseStore(store, CERT_CLOSE_STORE_FORCE_FLAG);
                       });
}

std::shared_ptr<CertificateStore> CertificateStore::create(std::shared_ptr<IWinCrypt> winCrypt) {
    return std::make_shared<CertificateStore>(winCrypt ? std::move(winCrypt)
                                                       : std::make_shared<WinCryptApi>());
}

CertificateStore::CertificateStore(std::shared_ptr<IWinCrypt> winCrypt)
    : m_name(OtherTexts::Trust), m_winCrypt(std::move(winCrypt)) {}

HRESULT CertificateStore::add(std::shared_ptr<ICertificate> certificate, std::wstring& error) {
    if (!certificate) {
        error = kNoContext;
        return E_FAIL;
    }
    const OpenedStore store = open();
    if (store.get() == nullptr) {
        // The error text is fetched while the handle is still in scope, before closing the store
        // could change the last error.
        error = m_winCrypt->errorCodeAsString();
        return E_FAIL;
    }
    if (certificate->getContext() == nullptr) {
        error = kNoContext;
        return E_FAIL;
    }
    // Replacing means that adding the same certificate twice leaves one entry. The null last
    // argument asks for no stored context, so there is none to free.
    if (FAILED(m_winCrypt->CertAddCertificateContextToStore(store.get(), certificate->getContext(),
                                                            CERT_STORE_ADD_REPLACE_EXISTING, nullptr))) {
        error = m_winCrypt->errorCodeAsString();
        return E_FAIL;
    }
    return S_OK;
}

std::vector<std::shared_ptr<ICertificate>> CertificateStore::find(std::shared_ptr<ICertificate> certificate,
                                                                  std::int32_t mode) {
    std::vector<std::shared_ptr<ICertificate>> copies;
    const OpenedStore store = open();
    if (store.get() == nullptr || !certificate || certificate->getContext() == nullptr ||
        mode != FindExisting) {
        return copies;
    }
    PCCERT_CONTEXT wanted = certificate->getContext();
    PCCERT_CONTEXT found = nullptr;
    // The system frees the context passed as the previous one, so found must not be freed here,
    // and the loop has to run until null: leaving it early would leak the current context.
    while ((found = m_winCrypt->CertFindCertificateInStore(store.get(), kEncoding, 0, CERT_FIND_EXISTING,
                                                           wanted, found)) != nullptr) {
        if (!SameEncoding(found, wanted)) {
            continue;
        }
        const std::vector<unsigned char> encoded(found->pbCertEncoded,
                                                 found->pbCertEncoded + found->cbCertEncoded);
        if (std::shared_ptr<Certificate> copy = Certificate::createFromEncoded(encoded, m_winCrypt)) {
            copies.push_back(std::move(copy));
        }
    }
    return copies;
}

}  // namespace CertificateWindow
