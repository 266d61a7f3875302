/*
 * Forwards to the Windows certificate functions and keeps no state. Functions that return a BOOL
 * pass through FromBool and come out as S_OK or E_FAIL; those that return a handle, a context or a
 * length give it back as it is. The reason for a failure stays in the thread's last-error value,
 * so it has to be read on the same thread before another system call replaces it.
 */
#include "certificatewindow/mvc/wincryptapi.h"

#include "quelvoutils/errorutils.h"
#include "win32/error.h"

namespace CertificateWindow {

namespace {

HRESULT FromBool(BOOL result) { return result == TRUE ? S_OK : E_FAIL; }

}  // namespace

HRESULT WinCryptApi::CryptUIDlgViewCertificateW(PCCRYPTUI_VIEWCERTIFICATE_STRUCTW info,
                                                BOOL* propertiesChanged) {
    // The leading :: is needed here and in the methods below: without it the name would find the
    // member itself, which would then call itself.
    return FromBool(::CryptUIDlgViewCertificateW(info, propertiesChanged));
}

PCCERT_CONTEXT WinCryptApi::CertCreateCertificateContext(DWORD encoding, const BYTE* encoded, DWORD length) {
    return ::CertCreateCertificateContext(encoding, encoded, length);
}

HRESULT WinCryptApi::CertFreeCertificateContext(PCCERT_CONTEXT context) {
    return FromBool(::CertFreeCertificateContext(context));
}

HCERTSTORE WinCryptApi::CertOpenSystemStoreW(HCRYPTPROV_LEGACY provider, LPCWSTR storeName) {
    return ::CertOpenSystemStoreW(provider, storeName);
}

HRESULT WinCryptApi::CertCloseStore(HCERTSTORE store, DWORD flags) {
    return FromBool(::CertCloseStore(store, flags));
}

HRESULT WinCryptApi::CertAddCertificateContextToStore(HCERTSTORE store, PCCERT_CONTEXT context,
                                                      DWORD disposition, PCCERT_CONTEXT* stored) {
    return FromBool(::CertAddCertificateContextToStore(store, context, disposition, stored));
}

HRESULT WinCryptApi::CertGetCertificateContextProperty(PCCERT_CONTEXT context, DWORD propertyId, void* data,
                                                       DWORD* size) {
    return FromBool(::CertGetCertificateContextProperty(context, propertyId, data, size));
}

DWORD WinCryptApi::CertGetNameStringW(PCCERT_CONTEXT context, DWORD type, DWORD flags, void* typeParameter,
                                      LPWSTR buffer, DWORD bufferLength) {
    // The length returned counts the closing null, so "abc" gives 4 and a name that was not found
    // gives 1, not 0.
    return ::CertGetNameStringW(context, type, flags, typeParameter, buffer, bufferLength);
}

HRESULT WinCryptApi::CryptStringToBinaryA(LPCSTR text, DWORD length, DWORD flags, BYTE* bytes, DWORD* size,
                                          DWORD* skip, DWORD* usedFlags) {
    return FromBool(::CryptStringToBinaryA(text, length, flags, bytes, size, skip, usedFlags));
}

PCCERT_CONTEXT WinCryptApi::CertFindCertificateInStore(HCERTSTORE store, DWORD encoding, DWORD findFlags,
                                                       DWORD findType, const void* findParameter,
                                                       PCCERT_CONTEXT previous) {
    return ::CertFindCertificateInStore(store, encoding, findFlags, findType, findParameter, previous);
}

DWORD WinCryptApi::GetLastError() { return ::GetLastError(); }

// Takes no error code but reads the current last error, so it must come straight after the call
// that failed.
std::wstring WinCryptApi::errorCodeAsString() { return quelvoutils::errorCodeAsString(::GetLastError()); }

}  // namespace CertificateWindow
