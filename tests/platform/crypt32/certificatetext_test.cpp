// Base64 text to bytes, certificate contexts, their hash and their names.

#include <gtest/gtest.h>
#include <openssl/sha.h>

#include <string>
#include <vector>

#include "crypt32/certificates.h"
#include "crypt32/sim.h"
#include "support/testcertificates.h"
#include "win32/error.h"

namespace {

constexpr DWORD kEncoding = X509_ASN_ENCODING | PKCS_7_ASN_ENCODING;
constexpr DWORD kMoreData = 234;
constexpr DWORD kInvalidParameter = 87;

// One certificate serves the whole suite, since the tests only read it and work on copies when
// they need altered bytes.
class CertificateTextTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_certificate = MakeTestCertificate("server.example.com"); }

    // The bytes of the text, or nothing when it does not decode; `skip` gets what came
    // before the header.
    static std::optional<std::vector<BYTE>> Decode(const std::string& text, DWORD flags,
                                                   DWORD* skip = nullptr) {
        // Decodes in two calls: the first has no buffer and learns the size, the second fills a
        // buffer of that size. A text that does not decode ends at the first call, with the last
        // error still there for the caller to read.
        DWORD size = 0;
        if (!CryptStringToBinaryA(text.c_str(), static_cast<DWORD>(text.size()), flags, nullptr, &size, skip,
                                  nullptr)) {
            return std::nullopt;
        }
        std::vector<BYTE> bytes(size);
        EXPECT_TRUE(CryptStringToBinaryA(text.c_str(), static_cast<DWORD>(text.size()), flags, bytes.data(),
                                         &size, nullptr, nullptr));
        // The second call stores the number of bytes it wrote in size, and the vector is cut to
        // that.
        bytes.resize(size);
        return bytes;
    }

    static TestCertificate s_certificate;
};

TestCertificate CertificateTextTest::s_certificate;

// One row of the decoding table. The skipped count is compared only when the text is expected to
// decode.
struct TextCase {
    const char* name;
    std::string text;
    DWORD flags;
    bool decodes;
    DWORD skipped;
};

TEST_F(CertificateTextTest, ReadsBase64WithItsHeaderLinesOrBareAsAsked) {
    const std::string& pem = s_certificate.pem;
    const std::string bare = BareBase64(pem);
    const std::string noEnd = pem.substr(0, pem.find("-----END"));
    std::string badCharacter = pem;
    // The newline ends the header line, so five places further is the fifth character of the first
    // base64 line.
    badCharacter[pem.find('\n') + 5] = '*';
    // The text before the header is 19 characters and a newline, hence 20 skipped. In "QQ=Q" a
    // letter follows the padding, and "QUJDQQ" is one full group of four and then only two
    // characters, so both are refused.
    const TextCase cases[] = {
        {"pem", pem, CRYPT_STRING_BASE64HEADER, true, 0},
        {"text before the header", "issued for the test\n" + pem, CRYPT_STRING_BASE64HEADER, true, 20},
        {"crlf lines", WithCrLf(pem), CRYPT_STRING_BASE64HEADER, true, 0},
        {"bare base64 asked with header", bare, CRYPT_STRING_BASE64HEADER, false, 0},
        {"bare base64", bare, CRYPT_STRING_BASE64, true, 0},
        {"no end line", noEnd, CRYPT_STRING_BASE64HEADER, false, 0},
        {"a character that is no base64", badCharacter, CRYPT_STRING_BASE64HEADER, false, 0},
        {"padding inside", "QQ=Q", CRYPT_STRING_BASE64, false, 0},
        {"a group cut short",
         "QUJD"
         "QQ",
         CRYPT_STRING_BASE64, false, 0},
        {"another form", pem, 7, false, 0},
    };
    for (const TextCase& textCase : cases) {
        SCOPED_TRACE(textCase.name);
        // No row expects 99, so a skip count that was never written would show up.
        DWORD skip = 99;
        const std::optional<std::vector<BYTE>> bytes = Decode(textCase.text, textCase.flags, &skip);
        ASSERT_EQ(bytes.has_value(), textCase.decodes);
        if (textCase.decodes) {
            EXPECT_EQ(*bytes, s_certificate.der);
            EXPECT_EQ(skip, textCase.skipped);
        } else {
            // Read straight after the failed decode, before another call can replace the error.
            EXPECT_EQ(GetLastError(), kInvalidParameter);
        }
    }
}

TEST_F(CertificateTextTest, PaddingGivesTheLastOneOrTwoBytes) {
    // Each character carries six bits: Q is 16, so "QQ" gives 010000 010000, whose first eight
    // bits are 01000001, or 'A'. The four bits left over are dropped.
    EXPECT_EQ(Decode("QQ==", CRYPT_STRING_BASE64), (std::vector<BYTE>{'A'}));
    EXPECT_EQ(Decode("QUI=", CRYPT_STRING_BASE64), (std::vector<BYTE>{'A', 'B'}));
    // A line break and a space inside a group of four are passed over, so this reads as "QUJD".
    EXPECT_EQ(Decode("QU\n JD", CRYPT_STRING_BASE64), (std::vector<BYTE>{'A', 'B', 'C'}));
}

TEST_F(CertificateTextTest, ABufferTooSmallIsRefusedWithTheSizeNeeded) {
    std::vector<BYTE> bytes(10);
    DWORD size = static_cast<DWORD>(bytes.size());
    // A length of 0 means that the text runs up to its terminator. The ten bytes offered cannot
    // hold the certificate, so the call fails and replaces the 10 in size with the number needed.
    EXPECT_FALSE(CryptStringToBinaryA(s_certificate.pem.c_str(), 0, CRYPT_STRING_BASE64HEADER, bytes.data(),
                                      &size, nullptr, nullptr));
    EXPECT_EQ(GetLastError(), kMoreData);
    EXPECT_EQ(size, s_certificate.der.size());
}

TEST_F(CertificateTextTest, AContextOwnsACopyOfExactlyOneCertificate) {
    std::vector<BYTE> der = s_certificate.der;
    PCCERT_CONTEXT context =
        CertCreateCertificateContext(kEncoding, der.data(), static_cast<DWORD>(der.size()));
    ASSERT_NE(context, nullptr);
    // Overwrites the source with zeros; the context must still show the original bytes, which
    // proves that it holds its own copy.
    der.assign(der.size(), 0);
    EXPECT_EQ(std::vector<BYTE>(context->pbCertEncoded, context->pbCertEncoded + context->cbCertEncoded),
              s_certificate.der);
    EXPECT_TRUE(CertFreeCertificateContext(context));
    EXPECT_EQ(crypt32::sim::liveContexts(), 0u);

    std::vector<BYTE> trailing = s_certificate.der;
    // A single byte after the certificate is refused, and so is one byte missing at the end: the
    // length written in the encoding has to match the length passed in.
    trailing.push_back(0);
    EXPECT_EQ(CertCreateCertificateContext(kEncoding, trailing.data(), static_cast<DWORD>(trailing.size())),
              nullptr);
    EXPECT_EQ(GetLastError(), CRYPT_E_ASN1_BADTAG);
    const std::vector<BYTE> cut(s_certificate.der.begin(), s_certificate.der.end() - 1);
    EXPECT_EQ(CertCreateCertificateContext(kEncoding, cut.data(), static_cast<DWORD>(cut.size())), nullptr);
    // Complete bytes are refused as well when no encoding type is named.
    EXPECT_EQ(CertCreateCertificateContext(0, s_certificate.der.data(),
                                           static_cast<DWORD>(s_certificate.der.size())),
              nullptr);
    // Freeing null succeeds and does nothing. A pointer that never came from a create call is
    // reported as a failure, here the address of a local vector.
    EXPECT_TRUE(CertFreeCertificateContext(nullptr));
    EXPECT_FALSE(CertFreeCertificateContext(reinterpret_cast<PCCERT_CONTEXT>(&der)));
}

TEST_F(CertificateTextTest, TheHashPropertyIsTheSha1OfTheBytes) {
    PCCERT_CONTEXT context = CertCreateCertificateContext(kEncoding, s_certificate.der.data(),
                                                          static_cast<DWORD>(s_certificate.der.size()));
    DWORD size = 0;
    // The first call asks only for the size, which is 20 because SHA-1 gives 160 bits. The second
    // fills the buffer, and the expected value comes from OpenSSL over the same bytes.
    ASSERT_TRUE(CertGetCertificateContextProperty(context, CERT_SHA1_HASH_PROP_ID, nullptr, &size));
    ASSERT_EQ(size, 20u);
    std::vector<BYTE> hash(size);
    ASSERT_TRUE(CertGetCertificateContextProperty(context, CERT_SHA1_HASH_PROP_ID, hash.data(), &size));
    std::vector<BYTE> expected(SHA_DIGEST_LENGTH);
    SHA1(s_certificate.der.data(), s_certificate.der.size(), expected.data());
    EXPECT_EQ(hash, expected);
    EXPECT_FALSE(CertGetCertificateContextProperty(context, 2, nullptr, &size));
    EXPECT_EQ(GetLastError(), CRYPT_E_NOT_FOUND);

    wchar_t name[64];
    // Without a buffer the call returns the room needed: 18 characters and the terminator.
    EXPECT_EQ(CertGetNameStringW(context, CERT_NAME_SIMPLE_DISPLAY_TYPE, 0, nullptr, nullptr, 0), 19u);
    EXPECT_EQ(CertGetNameStringW(context, CERT_NAME_SIMPLE_DISPLAY_TYPE, 0, nullptr, name, 64), 19u);
    EXPECT_STREQ(name, L"server.example.com");
    // The issuer flag asks for the signer's name instead of the subject's. Room for 8 holds seven
    // characters and the terminator, so the name is cut and still ends properly.
    CertGetNameStringW(context, CERT_NAME_SIMPLE_DISPLAY_TYPE, CERT_NAME_ISSUER_FLAG, nullptr, name, 8);
    EXPECT_STREQ(name, L"Lanterr");
    CertFreeCertificateContext(context);
}

}  // namespace
