#pragma once
// The system's certificate viewer: a modal window over a parent that shows one
// certificate with its details and its chain. Nothing is shown on the simulated desktop:
// each request is recorded (crypt32/sim.h) and the user closes the viewer at once.

#include "crypt32/certificates.h"

// The viewer does not offer to add the certificate to a store.
inline constexpr DWORD CRYPTUI_DISABLE_ADDTOSTORE = 0x00000010;

// What the viewer shows. dwSize is the record's size on the original platform (72), which
// the viewer checks; the other members are those the caller may leave 0.
struct CRYPTUI_VIEWCERTIFICATE_STRUCTW {
    DWORD dwSize = 72;
    HWND hwndParent = nullptr;
    DWORD dwFlags = 0;
    LPCWSTR szTitle = nullptr;
    PCCERT_CONTEXT pCertContext = nullptr;
    LPCWSTR* rgszPurposes = nullptr;
    DWORD cPurposes = 0;
    const void* pCryptProviderData = nullptr;
    BOOL fpCryptProviderDataTrustedUsage = FALSE;
    DWORD idxSigner = 0;
    DWORD idxCert = 0;
    BOOL fCounterSigner = FALSE;
    DWORD idxCounterSigner = 0;
    DWORD cStores = 0;
    HCERTSTORE* rghStores = nullptr;
    DWORD cPropSheetPages = 0;
    const void* rgPropSheetPages = nullptr;
    DWORD nStartPage = 0;
};
using PCCRYPTUI_VIEWCERTIFICATE_STRUCTW = const CRYPTUI_VIEWCERTIFICATE_STRUCTW*;

extern "C" {

// Shows the viewer and returns when the user has closed it: TRUE, with
// `*propertiesChanged` (may be null) FALSE. FALSE (ERROR_INVALID_PARAMETER) for no
// record, a record whose dwSize is not 72, or no live context in it.
BOOL CryptUIDlgViewCertificateW(PCCRYPTUI_VIEWCERTIFICATE_STRUCTW info, BOOL* propertiesChanged);

}  // extern "C"
