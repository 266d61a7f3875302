/*
 * Makes throwaway certificates with OpenSSL, gives them out as DER and PEM, and reshapes PEM text
 * for tests. OpenSSL objects sit in smart pointers with matching free functions, and the results
 * are copied into plain containers before those objects go.
 */
#include "support/testcertificates.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <memory>

#include "crypt32/sim.h"

namespace {

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateFree {
    void operator()(X509* certificate) const { X509_free(certificate); }
};
struct BioFree {
    void operator()(BIO* bio) const { BIO_free(bio); }
};

void AddName(X509_NAME* name, const std::string& commonName) {
    // The first -1 lets OpenSSL measure the text up to its terminating zero, the second appends
    // the entry at the end of the name.
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
}

}  // namespace

TestCertificate MakeTestCertificate(const std::string& commonName, long serial, const std::string& issuer) {
    const std::unique_ptr<EVP_PKEY, KeyFree> key(EVP_EC_gen("P-256"));
    const std::unique_ptr<X509, CertificateFree> certificate(X509_new());
    // The field counts from zero, so 2 means X.509 version 3.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), serial);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    // Valid from now for 30 days, that is 2,592,000 seconds.
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 60L * 60 * 24 * 30);
    AddName(X509_get_subject_name(certificate.get()), commonName);
    X509_NAME* issuerName = X509_NAME_new();
    AddName(issuerName, issuer);
    X509_set_issuer_name(certificate.get(), issuerName);
    // The certificate took a copy of the name, so this one is still ours to free.
    X509_NAME_free(issuerName);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last because the signature covers the fields set above. The certificate's own
    // key signs it, whatever issuer name it carries.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    TestCertificate made;
    // A null pointer makes i2d_X509 allocate the buffer, which OPENSSL_free must then release.
    unsigned char* der = nullptr;
    const int length = i2d_X509(certificate.get(), &der);
    made.der.assign(der, der + length);
    OPENSSL_free(der);
    const std::unique_ptr<BIO, BioFree> pem(BIO_new(BIO_s_mem()));
    PEM_write_bio_X509(pem.get(), certificate.get());
    char* text = nullptr;
    // The pointer leads into the BIO's own memory, so the text is copied while the BIO lives.
    const long size = BIO_get_mem_data(pem.get(), &text);
    made.pem.assign(text, static_cast<std::size_t>(size));
    return made;
}

// Keeps the line breaks inside the base64, including the one just before the END line.
std::string BareBase64(const std::string& pem) {
    const std::size_t start = pem.find('\n') + 1;
    const std::size_t end = pem.find("-----END");
    return pem.substr(start, end - start);
}

std::string WithCrLf(const std::string& text) {
    std::string converted;
    for (const char character : text) {
        converted += character == '\n' ? std::string("\r\n") : std::string(1, character);
    }
    return converted;
}

TestStoreFolder::TestStoreFolder() : m_folder("lanterra-stores"), m_path(m_folder.path().string()) {}

// The folder itself goes after this, with the member that made it.
TestStoreFolder::~TestStoreFolder() { crypt32::sim::reset(); }
