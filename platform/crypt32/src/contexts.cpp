// Text to bytes, contexts, their hash and their names.

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <cstring>
#include <string>

#include "base64text.h"
#include "plekcoreutils/stringutils.h"
#include "state.h"
#include "win32/error.h"
#include "win32/registry.h"

using crypt32::detail::TheState;

namespace {

constexpr DWORD kSha1Bytes = 20;

// Returns FALSE so that a caller can set the code and leave in one statement.
BOOL Fail(DWORD code) {
    SetLastError(code);
    return FALSE;
}

// Hands `bytes` out as the size-query convention of the certificate functions has it.
BOOL CopyOut(const BYTE* bytes, DWORD count, void* data, DWORD* size) {
    if (data == nullptr) {
        *size = count;
        return TRUE;
    }
    if (*size < count) {
        *size = count;
        return Fail(ERROR_MORE_DATA);
    }
    // An empty result may come with a null `bytes` pointer, which memcpy must not be given even
    // for zero bytes.
    if (count > 0) {
        std::memcpy(data, bytes, count);
    }
    *size = count;
    return TRUE;
}

// The text of the name's first entry of that kind, or nothing.
std::wstring EntryText(const X509_NAME* name, int nid) {
    // The -1 starts the search at the name's first entry.
    const int index = X509_NAME_get_index_by_NID(name, nid, -1);
    if (index < 0) {
        return {};
    }
    unsigned char* utf8 = nullptr;
    // Converts the entry's string type to UTF-8 in a buffer that OpenSSL allocates, hence the
    // OPENSSL_free below. A negative length means failure, with nothing to free.
    const int length = ASN1_STRING_to_UTF8(&utf8, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(name, index)));
    if (length < 0) {
        return {};
    }
    std::wstring text = PlekCoreUtils::toWideString(
        std::string_view(reinterpret_cast<const char*>(utf8), static_cast<std::size_t>(length)));
    OPENSSL_free(utf8);
    return text;
}

std::wstring SimpleDisplayName(const X509& certificate, bool issuer) {
    const X509_NAME* name = issuer ? X509_get_issuer_name(&certificate) : X509_get_subject_name(&certificate);
    std::wstring text = EntryText(name, NID_commonName);
    // The organisation is used both when the common name is absent and when it is present but
    // empty or unconvertible.
    return text.empty() ? EntryText(name, NID_organizationName) : text;
}

}  // namespace

extern "C" {

BOOL CryptStringToBinaryA(LPCSTR text, DWORD length, DWORD flags, BYTE* bytes, DWORD* size, DWORD* skip,
                          DWORD* usedFlags) {
    if (text == nullptr || size == nullptr) {
        return Fail(ERROR_INVALID_PARAMETER);
    }
    const std::string_view input(text, length == 0 ? std::strlen(text) : length);
    crypt32::detail::DecodedText decoded;
    // `flags` is compared as a whole value, not as bits, so a form combined with any other flag is
    // refused.
    if (flags == CRYPT_STRING_BASE64HEADER) {
        auto withHeader = crypt32::detail::DecodeBase64WithHeader(input);
        if (!withHeader) {
            return Fail(ERROR_INVALID_PARAMETER);
        }
        decoded = std::move(*withHeader);
    } else if (flags == CRYPT_STRING_BASE64) {
        auto bare = crypt32::detail::DecodeBase64(input);
        if (!bare) {
            return Fail(ERROR_INVALID_PARAMETER);
        }
        decoded.bytes = std::move(*bare);
    } else {
        return Fail(ERROR_INVALID_PARAMETER);
    }
    // Both outputs are written before the size is checked, so they are set on a size query and on
    // ERROR_MORE_DATA too. Bare base64 reports 0 skipped characters.
    if (skip != nullptr) {
        *skip = static_cast<DWORD>(decoded.skipped);
    }
    if (usedFlags != nullptr) {
        *usedFlags = flags;
    }
    // The text was fully decoded above even when only the size is asked for, so bad base64 already
    // fails on the query.
    return CopyOut(decoded.bytes.data(), static_cast<DWORD>(decoded.bytes.size()), bytes, size);
}

PCCERT_CONTEXT CertCreateCertificateContext(DWORD encoding, const BYTE* encoded, DWORD length) {
    // Tested as a bit: 0x00010001, both encodings together, passes, while 0x00010000 alone does
    // not.
    if ((encoding & X509_ASN_ENCODING) == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // Refused before the vector below is built from the pointer range, with the same code as bytes
    // that are no certificate.
    if (encoded == nullptr || length == 0) {
        SetLastError(CRYPT_E_ASN1_BADTAG);
        return nullptr;
    }
    auto& state = TheState();
    const std::lock_guard guard(state.lock);
    const crypt32::detail::ContextRecord* record =
        MakeContext(state, std::vector<BYTE>(encoded, encoded + length), nullptr, 0);
    if (record == nullptr) {
        SetLastError(CRYPT_E_ASN1_BADTAG);
        return nullptr;
    }
    // The caller gets the address of a member inside the state's record, so it must go back
    // through CertFreeCertificateContext and never be deleted directly.
    return &record->context;
}

BOOL CertFreeCertificateContext(PCCERT_CONTEXT context) {
    if (context == nullptr) {
        return TRUE;
    }
    auto& state = TheState();
    const std::lock_guard guard(state.lock);
    return ReleaseContext(state, context) ? TRUE : Fail(ERROR_INVALID_PARAMETER);
}

BOOL CertGetCertificateContextProperty(PCCERT_CONTEXT context, DWORD propertyId, void* data, DWORD* size) {
    if (size == nullptr) {
        return Fail(ERROR_INVALID_PARAMETER);
    }
    auto& state = TheState();
    const std::lock_guard guard(state.lock);
    // The pointer is looked up among the state's records before it is used. This comes before the
    // property check, so an unknown context gives ERROR_INVALID_PARAMETER for any property.
    const crypt32::detail::ContextRecord* record = FindContext(state, context);
    if (record == nullptr) {
        return Fail(ERROR_INVALID_PARAMETER);
    }
    if (propertyId != CERT_SHA1_HASH_PROP_ID) {
        return Fail(CRYPT_E_NOT_FOUND);
    }
    // Sized for the largest digest OpenSSL can write; the length is then checked to be 20. The
    // lock stays held because the DER bytes belong to the record.
    BYTE hash[EVP_MAX_MD_SIZE];
    unsigned int hashLength = 0;
    if (EVP_Digest(record->der.data(), record->der.size(), hash, &hashLength, EVP_sha1(), nullptr) != 1 ||
        hashLength != kSha1Bytes) {
        return Fail(CRYPT_E_NOT_FOUND);
    }
    return CopyOut(hash, hashLength, data, size);
}

DWORD CertGetNameStringW(PCCERT_CONTEXT context, DWORD type, DWORD flags, void* /*typeParameter*/,
                         LPWSTR buffer, DWORD bufferLength) {
    std::wstring name;
    {
        auto& state = TheState();
        const std::lock_guard guard(state.lock);
        const crypt32::detail::ContextRecord* record = FindContext(state, context);
        // An unknown context or another type leaves the name empty, so the call then returns 1 for
        // the terminating zero alone.
        if (record != nullptr && type == CERT_NAME_SIMPLE_DISPLAY_TYPE) {
            name = SimpleDisplayName(*record->certificate, (flags & CERT_NAME_ISSUER_FLAG) != 0);
        }
    }
    const auto needed = static_cast<DWORD>(name.size() + 1);
    if (buffer == nullptr || bufferLength == 0) {
        return needed;
    }
    // Both counts include the terminating zero. "Root CA" needs 8; with a buffer of 5 the result
    // is "Root" plus the zero, and 5 is returned. bufferLength is at least 1 here, so written - 1
    // cannot wrap.
    const DWORD written = needed < bufferLength ? needed : bufferLength;
    std::wmemcpy(buffer, name.c_str(), written - 1);
    buffer[written - 1] = L'\0';
    return written;
}

}  // extern "C"
