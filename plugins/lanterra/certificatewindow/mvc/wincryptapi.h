/*
 * Puts the Windows certificate functions behind the IWinCrypt interface, so that code written
 * against the interface does not call the system directly. The class has no fields; the contexts
 * and stores it hands out belong to the caller, who gives each back through the matching free or
 * close method.
 */
#pragma once
// The certificate functions of the system, called as they are.

#include "certificatewindow/mvc/iwincrypt.h"

namespace CertificateWindow {

class WinCryptApi final : public IWinCrypt {
public:
    HRESULT CryptUIDlgViewCertificateW(PCCRYPTUI_VIEWCERTIFICATE_STRUCTW info,
                                       BOOL* propertiesChanged) override;
    PCCERT_CONTEXT CertCreateCertificateContext(DWORD encoding, const BYTE* encoded, DWORD length) override;
    HRESULT CertFreeCertificateContext(PCCERT_CONTEXT context) override;
    HCERTSTORE CertOpenSystemStoreW(HCRYPTPROV_LEGACY provider, LPCWSTR storeName) override;
    HRESULT CertCloseStore(HCERTSTORE store, DWORD flags) override;
    HRESULT CertAddCertificateContextToStore(HCERTSTORE store, PCCERT_CONTEXT context, DWORD disposition,
                                             PCCERT_CONTEXT* stored) override;
    // With null data the size needed is written to `size`, so a caller asks twice: first for the
    // size, then for the bytes.
    HRESULT CertGetCertificateContextProperty(PCCERT_CONTEXT context, DWORD propertyId, void* data,
                                              DWORD* size) override;
    DWORD CertGetNameStringW(PCCERT_CONTEXT context, DWORD type, DWORD flags, void* typeParameter,
                             LPWSTR buffer, DWORD bufferLength) override;
    HRESULT CryptStringToBinaryA(LPCSTR text, DWORD length, DWORD flags, BYTE* bytes, DWORD* size,
                                 DWORD* skip, DWORD* usedFlags) override;
    // The system frees `previous` even when nothing more is found, so a search loop passes on its
    // last result and must not free it too.
    PCCERT_CONTEXT CertFindCertificateInStore(HCERTSTORE store, DWORD encoding, DWORD findFlags,
                                              DWORD findType, const void* findParameter,
                                              PCCERT_CONTEXT previous) override;
    DWORD GetLastError() override;
    std::wstring errorCodeAsString() override;
};

}  // namespace CertificateWindow
