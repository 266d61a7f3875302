#pragma once
// The system's certificate functions as the certificate prompts call them, so that each
// can be replaced. The operations keep the functions' names and arguments; a BOOL
// result becomes S_OK when it is exactly 1 and E_FAIL otherwise, handles and counts are
// passed through.

#include <string>

#include "com/hresult.h"
#include "crypt32/certificates.h"
#include "crypt32/certificateviewer.h"

namespace CertificateWindow {

class IWinCrypt {
public:
    virtual HRESULT CryptUIDlgViewCertificateW(PCCRYPTUI_VIEWCERTIFICATE_STRUCTW info,
                                               BOOL* propertiesChanged) = 0;
    virtual PCCERT_CONTEXT CertCreateCertificateContext(DWORD encoding, const BYTE* encoded,
                                                        DWORD length) = 0;
    virtual HRESULT CertFreeCertificateContext(PCCERT_CONTEXT context) = 0;
    virtual HCERTSTORE CertOpenSystemStoreW(HCRYPTPROV_LEGACY provider, LPCWSTR storeName) = 0;
    virtual HRESULT CertCloseStore(HCERTSTORE store, DWORD flags) = 0;
    virtual HRESULT CertAddCertificateContextToStore(HCERTSTORE store, PCCERT_CONTEXT context,
                                                     DWORD disposition, PCCERT_CONTEXT* stored) = 0;
    virtual HRESULT CertGetCertificateContextProperty(PCCERT_CONTEXT context, DWORD propertyId, void* data,
                                                      DWORD* size) = 0;
    virtual DWORD CertGetNameStringW(PCCERT_CONTEXT context, DWORD type, DWORD flags, void* typeParameter,
                                     LPWSTR buffer, DWORD bufferLength) = 0;
    virtual HRESULT CryptStringToBinaryA(LPCSTR text, DWORD length, DWORD flags, BYTE* bytes, DWORD* size,
                                         DWORD* skip, DWORD* usedFlags) = 0;
    virtual PCCERT_CONTEXT CertFindCertificateInStore(HCERTSTORE store, DWORD encoding, DWORD findFlags,
                                                      DWORD findType, const void* findParameter,
                                                      PCCERT_CONTEXT previous) = 0;
    virtual DWORD GetLastError() = 0;
    // The text of the last error, for log lines.
    virtual std::wstring errorCodeAsString() = 0;
    virtual ~IWinCrypt() = default;
};

}  // namespace CertificateWindow
