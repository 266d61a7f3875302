/*
 * Builds a certificate object from base64 text or encoded bytes and reads its thumbprint and
 * description from the underlying context. Text is decoded first and then takes the same path as
 * encoded bytes, where empty input or a refused context gives null. Calls to the certificate
 * functions go through the IWinCrypt object, which the certificate keeps because it needs it again
 * to free the context.
 */
#include "certificatewindow/mvc/certificate.h"

#include <limits>

#include "certificatewindow/mvc/wincryptapi.h"
#include "plekcoreutils/stringutils.h"
#include "quelvoutils/stringutils.h"

namespace CertificateWindow {

namespace {

constexpr DWORD kEncoding = X509_ASN_ENCODING | PKCS_7_ASN_ENCODING;

std::shared_ptr<IWinCrypt> OrSystem(std::shared_ptr<IWinCrypt> winCrypt) {
    return winCrypt ? std::move(winCrypt) : std::make_shared<WinCryptApi>();
}

// The bytes of the base64 text between its PEM header lines; empty when it has none.
std::vector<unsigned char> DecodeText(const std::string& text, IWinCrypt& winCrypt) {
    // The API takes a DWORD length, so longer text is refused rather than cut off by the cast
    // below.
    if (text.empty() || text.size() > std::numeric_limits<DWORD>::max()) {
        return {};
    }
    const auto length = static_cast<DWORD>(text.size());
    DWORD size = 0;
    // The first call has no buffer and only asks for the size; the second one fills the buffer.
    if (FAILED(winCrypt.CryptStringToBinaryA(text.c_str(), length, CRYPT_STRING_BASE64HEADER, nullptr, &size,
                                             nullptr, nullptr)) ||
        size == 0) {
        return {};
    }
    std::vector<unsigned char> bytes(size);
    if (FAILED(winCrypt.CryptStringToBinaryA(text.c_str(), length, CRYPT_STRING_BASE64HEADER, bytes.data(),
                                             &size, nullptr, nullptr))) {
        return {};
    }
    // The second call may report fewer bytes than the first asked for, so the surplus is trimmed.
    bytes.resize(size);
    return bytes;
}

}  // namespace

std::shared_ptr<Certificate> Certificate::createFromText(const std::string& text,
                                                         std::shared_ptr<IWinCrypt> winCrypt) {
    winCrypt = OrSystem(std::move(winCrypt));
    return createFromEncoded(DecodeText(text, *winCrypt), winCrypt);
}

std::shared_ptr<Certificate> Certificate::createFromEncoded(const std::vector<unsigned char>& encoded,
                                                            std::shared_ptr<IWinCrypt> winCrypt) {
    // Failed decoding arrives here as an empty vector, so createFromText needs no check of its
    // own.
    if (encoded.empty() || encoded.size() > std::numeric_limits<DWORD>::max()) {
        return nullptr;
    }
    winCrypt = OrSystem(std::move(winCrypt));
    PCCERT_CONTEXT context =
        winCrypt->CertCreateCertificateContext(kEncoding, encoded.data(), static_cast<DWORD>(encoded.size()));
    if (context == nullptr) {
        return nullptr;
    }
    return std::make_shared<Certificate>(context, std::move(winCrypt));
}

// Takes ownership of the context: the destructor frees it, so the caller must not. A null context
// is tolerated and gives an empty thumbprint.
Certificate::Certificate(PCCERT_CONTEXT context, std::shared_ptr<IWinCrypt> winCrypt)
    : m_context(context), m_winCrypt(std::move(winCrypt)) {}

Certificate::~Certificate() {
    if (m_context != nullptr) {
        m_winCrypt->CertFreeCertificateContext(m_context);
    }
}

std::vector<unsigned char> Certificate::getThumbprint() {
    if (m_context == nullptr) {
        return {};
    }
    DWORD size = 0;
    // Size first, then content: a SHA-1 hash reports 20, and the second call fills those 20 bytes.
    // Failure of either call gives an empty vector.
    if (FAILED(m_winCrypt->CertGetCertificateContextProperty(m_context, CERT_SHA1_HASH_PROP_ID, nullptr,
                                                             &size))) {
        return {};
    }
    std::vector<unsigned char> thumbprint(size);
    if (FAILED(m_winCrypt->CertGetCertificateContextProperty(m_context, CERT_SHA1_HASH_PROP_ID,
                                                             thumbprint.data(), &size))) {
        return {};
    }
    thumbprint.resize(size);
    return thumbprint;
}

// Meant for log lines; a thumbprint that cannot be read does not stop the name from being given.
std::wstring Certificate::getDescription() {
    return L"Thumbnail: " + PlekCoreUtils::toWideString(quelvoutils::hexToString(getThumbprint())) +
           L" Name: " + m_name;
}

}  // namespace CertificateWindow
