#pragma once
// The system's certificate functions: base64 text to bytes, certificate contexts made
// from DER bytes, their SHA-1 hash and names, and the current user's system stores by
// name. Any thread may call; a failing call leaves its code for GetLastError
// (win32/error.h).
//
// A context is a counted, read-only record that owns a copy of its DER bytes; every
// context handed out (made, found, or stored and handed back) is the caller's until
// CertFreeCertificateContext. A store handle is an open snapshot of the store's
// certificates: CertAddCertificateContextToStore writes through to the store and to the
// snapshot; a copy added by another program after the store was opened is seen by the
// next opening.

#include <cstdint>

#include "win32/types.h"

using HCERTSTORE = void*;
using HCRYPTPROV_LEGACY = ULONG_PTR;

// The encodings of a certificate: X.509 in ASN.1 DER, alone or inside PKCS #7.
inline constexpr DWORD X509_ASN_ENCODING = 0x00000001;
inline constexpr DWORD PKCS_7_ASN_ENCODING = 0x00010000;

struct CERT_CONTEXT {
    DWORD dwCertEncodingType = 0;
    BYTE* pbCertEncoded = nullptr;  // the DER bytes, owned by the context
    DWORD cbCertEncoded = 0;
    HCERTSTORE hCertStore = nullptr;  // the store it was found in or added to; null for none
};
using PCCERT_CONTEXT = const CERT_CONTEXT*;

// --- Text to bytes ------------------------------------------------------------------

// The forms CryptStringToBinaryA reads: base64 between a "-----BEGIN ...-----" line and
// an "-----END ...-----" line (text before the header is skipped), and bare base64.
inline constexpr DWORD CRYPT_STRING_BASE64HEADER = 0x00000000;
inline constexpr DWORD CRYPT_STRING_BASE64 = 0x00000001;

extern "C" {

// Decodes `text` (`length` characters; 0: up to its terminating zero) in the form
// `flags` names. With `bytes` null, `*size` becomes the byte count; otherwise the bytes
// are written when `*size` holds them (ERROR_MORE_DATA when it does not) and `*size`
// becomes their count. `skip` (may be null) receives how many characters came before the
// header, `usedFlags` (may be null) the form read. FALSE (ERROR_INVALID_PARAMETER) for
// another form, a missing or unterminated header, a character that is no base64 or a
// bad padding, and for no text or no size.
BOOL CryptStringToBinaryA(LPCSTR text, DWORD length, DWORD flags, BYTE* bytes, DWORD* size, DWORD* skip,
                          DWORD* usedFlags);

// --- Contexts -----------------------------------------------------------------------

// A new context over a copy of the bytes, which must be exactly one X.509 certificate
// in DER; null (CRYPT_E_ASN1_BADTAG) for anything else, also for trailing bytes, and
// (ERROR_INVALID_PARAMETER) for an encoding without X509_ASN_ENCODING.
PCCERT_CONTEXT CertCreateCertificateContext(DWORD encoding, const BYTE* encoded, DWORD length);

// Gives the caller's reference back. TRUE for null; FALSE (ERROR_INVALID_PARAMETER) for
// a pointer that is no live context.
BOOL CertFreeCertificateContext(PCCERT_CONTEXT context);

// Properties of a context.
inline constexpr DWORD CERT_SHA1_HASH_PROP_ID = 3;
// The property's bytes: with `data` null `*size` becomes their count; otherwise they are
// written when `*size` holds them (ERROR_MORE_DATA when it does not). Only the SHA-1 hash
// of the DER bytes (20 bytes) is known; any other property fails with CRYPT_E_NOT_FOUND.
BOOL CertGetCertificateContextProperty(PCCERT_CONTEXT context, DWORD propertyId, void* data, DWORD* size);

// The names of a context.
inline constexpr DWORD CERT_NAME_SIMPLE_DISPLAY_TYPE = 4;
inline constexpr DWORD CERT_NAME_ISSUER_FLAG = 0x1;
// The subject's (with CERT_NAME_ISSUER_FLAG the issuer's) common name, else its
// organisation, else the empty text, for CERT_NAME_SIMPLE_DISPLAY_TYPE; the empty text
// for every other type. Returns the characters with the terminating zero: with `buffer`
// null or `bufferLength` 0 the count needed; otherwise what was written, cut to fit.
DWORD CertGetNameStringW(PCCERT_CONTEXT context, DWORD type, DWORD flags, void* typeParameter, LPWSTR buffer,
                         DWORD bufferLength);

// --- Stores -------------------------------------------------------------------------

// Opens the current user's system store of that name (letters and digits only), made
// empty on first use. Null for another name (ERROR_INVALID_PARAMETER), when no store
// folder is set or it is not the user's own and closed to others (ERROR_ACCESS_DENIED,
// see crypt32/sim.h), or when it cannot be read (ERROR_FILE_NOT_FOUND). `provider` is
// the caller's and changes nothing.
HCERTSTORE CertOpenSystemStoreW(HCRYPTPROV_LEGACY provider, LPCWSTR storeName);

inline constexpr DWORD CERT_CLOSE_STORE_FORCE_FLAG = 0x1;
// Closes the handle; contexts found in it stay valid. FALSE (ERROR_INVALID_HANDLE) for a
// handle that is not open. `flags` change nothing here.
BOOL CertCloseStore(HCERTSTORE store, DWORD flags);

// What CertAddCertificateContextToStore does with a certificate the store holds already
// (one of the same issuer and serial number, as the system matches them).
inline constexpr DWORD CERT_STORE_ADD_NEW = 1;
inline constexpr DWORD CERT_STORE_ADD_USE_EXISTING = 2;
inline constexpr DWORD CERT_STORE_ADD_REPLACE_EXISTING = 3;
inline constexpr DWORD CERT_STORE_ADD_ALWAYS = 4;
// Adds the context's certificate to the store: NEW fails (CRYPT_E_EXISTS) and
// USE_EXISTING keeps the stored one when the store holds a matching one, REPLACE_EXISTING
// removes every matching copy first, ALWAYS adds another copy. `stored` (may be null)
// receives a new context of the stored copy. FALSE (ERROR_INVALID_HANDLE) for a store or
// context that is not open, (ERROR_INVALID_PARAMETER) for another disposition, and
// (ERROR_WRITE_FAULT) when the store cannot be written.
BOOL CertAddCertificateContextToStore(HCERTSTORE store, PCCERT_CONTEXT context, DWORD disposition,
                                      PCCERT_CONTEXT* stored);

// Find types.
inline constexpr DWORD CERT_FIND_ANY = 0;
inline constexpr DWORD CERT_FIND_EXISTING = 0x000D0000;
// The next certificate of the store after `previous` (null: from the first) that the
// find type selects: ANY every one, EXISTING one of the same issuer and serial number as
// the context `findParameter` points to (as the system matches, whatever the rest of the
// certificate holds). Returns a new context, or null (CRYPT_E_NOT_FOUND) when there is
// no further one. `previous` is freed by the call, also when it fails.
PCCERT_CONTEXT CertFindCertificateInStore(HCERTSTORE store, DWORD encoding, DWORD findFlags, DWORD findType,
                                          const void* findParameter, PCCERT_CONTEXT previous);

}  // extern "C"

// Result codes of the certificate functions (GetLastError).
inline constexpr DWORD CRYPT_E_NOT_FOUND = 0x80092004u;
inline constexpr DWORD CRYPT_E_EXISTS = 0x80092005u;
inline constexpr DWORD CRYPT_E_ASN1_BADTAG = 0x8009310Bu;
