// Certificates from the framework's text, and the user's "Trust" store.

#include "certificatewindow/mvc/certificate.h"

#include <gtest/gtest.h>
#include <openssl/sha.h>

#include "certificatewindow/mvc/certificatestore.h"
#include "certificatewindow/mvc/wincryptapi.h"
#include "plekcoreutils/stringutils.h"
#include "plugins/lanterra/certificatewindow/certificatetest.h"
#include "quelvoutils/stringutils.h"

namespace {

using CertificateWindow::Certificate;
using CertificateWindow::CertificateStore;
using CertificateWindow::ICertificate;
using CertificateWindow::ICertificateStore;

// Checks how certificates are built from text or encoded bytes, and how the "Trust" store adds and
// finds copies of them, against a simulated crypt32. The tests turn the PEM text of a made
// certificate into a Certificate, hand it to the store, and compare the outcome with the DER bytes
// the test already holds. The two helpers read those values without the class's own methods for
// them: the digest comes from OpenSSL, the bytes straight from the context. The simulation's
// folder, contexts and open stores are shared state, so the base fixture must choose a folder
// before anything is added.
std::vector<unsigned char> Sha1(const std::vector<BYTE>& der) {
    std::vector<unsigned char> hash(SHA_DIGEST_LENGTH);
    SHA1(der.data(), der.size(), hash.data());
    return hash;
}

// Copies the bytes out, so the result outlives the certificate. The context is dereferenced
// unchecked and must not be null.
std::vector<BYTE> Encoding(const std::shared_ptr<ICertificate>& certificate) {
    PCCERT_CONTEXT context = certificate->getContext();
    return {context->pbCertEncoded, context->pbCertEncoded + context->cbCertEncoded};
}

class CertificateStoreTest : public certificatetest::CertificateTest {
protected:
    std::shared_ptr<Certificate> FromText(const std::string& text) const {
        return Certificate::createFromText(text, m_winCrypt);
    }

    // Declared before m_store because members are initialised in this order and m_store's
    // initialiser uses it.
    const std::shared_ptr<CertificateWindow::IWinCrypt> m_winCrypt =
        std::make_shared<CertificateWindow::WinCryptApi>();
    const TestCertificate m_server = MakeTestCertificate("server.example.com", 7);
    const std::shared_ptr<CertificateStore> m_store = CertificateStore::create(m_winCrypt);
};

TEST_F(CertificateStoreTest, TheFrameworksTextNeedsItsHeaderLines) {
    const auto certificate = FromText(m_server.pem);
    ASSERT_TRUE(certificate);
    EXPECT_EQ(certificate->getThumbprint(), Sha1(m_server.der));
    EXPECT_EQ(Encoding(certificate), m_server.der);
    EXPECT_FALSE(FromText(BareBase64(m_server.pem)));
    EXPECT_FALSE(FromText(""));
    // The header lines are there, but AAAA decodes to three zero bytes, so this one fails on its
    // content.
    EXPECT_FALSE(FromText("-----BEGIN CERTIFICATE-----\nAAAA\n-----END CERTIFICATE-----\n"));
    EXPECT_FALSE(Certificate::createFromEncoded({}, m_winCrypt));
}

TEST_F(CertificateStoreTest, TheDescriptionGivesTheThumbprintInHexadecimalAndTheName) {
    const auto certificate = FromText(m_server.pem);
    certificate->setName(L"ann");
    EXPECT_EQ(certificate->getDescription(),
              L"Thumbnail: " + PlekCoreUtils::toWideString(quelvoutils::hexToString(Sha1(m_server.der))) +
                  L" Name: ann");
    // The constructor takes a null context where the factories above return null. The empty
    // thumbprint leaves two spaces in a row in the description.
    const auto withoutContext = std::make_shared<Certificate>(nullptr, m_winCrypt);
    EXPECT_EQ(withoutContext->getDescription(), L"Thumbnail:  Name: ");
    EXPECT_EQ(withoutContext->getName(), L"");
    EXPECT_TRUE(withoutContext->canAccept());
    EXPECT_TRUE(withoutContext->storeOnAccept());
    EXPECT_FALSE(withoutContext->isRevoked());
}

TEST_F(CertificateStoreTest, AddingReplacesTheStoredCopy) {
    // Preset so that a successful add can be seen to leave the text alone.
    std::wstring error = L"untouched";
    EXPECT_EQ(m_store->add(FromText(m_server.pem), error), S_OK);
    EXPECT_EQ(m_store->add(FromText(m_server.pem), error), S_OK);
    EXPECT_EQ(error, L"untouched");
    // The whole list is compared: had the second add appended its copy, there would be two
    // entries.
    EXPECT_EQ(crypt32::sim::storedCopies(L"Trust"), (std::vector<std::vector<BYTE>>{m_server.der}));
    EXPECT_EQ(m_store->getName(), L"Trust");
}

TEST_F(CertificateStoreTest, AddingFailsWithoutAContextOrAStore) {
    std::wstring error;
    EXPECT_EQ(m_store->add(std::make_shared<Certificate>(nullptr, m_winCrypt), error), E_FAIL);
    EXPECT_EQ(error, L"Invalid certificate context: context = NULL");
    // Cleared so that the text checked next must come from the call with a null certificate.
    error.clear();
    EXPECT_EQ(m_store->add(nullptr, error), E_FAIL);
    EXPECT_EQ(error, L"Invalid certificate context: context = NULL");
    // After the reset the store cannot be opened. Then add reports the system's error, while find
    // has no way to report one and gives an empty list, as it does when nothing matches.
    crypt32::sim::reset();
    EXPECT_EQ(m_store->add(FromText(m_server.pem), error), E_FAIL);
    EXPECT_EQ(error, L"0x00000005 (Access is denied.)");
    EXPECT_TRUE(m_store->find(FromText(m_server.pem), ICertificateStore::FindExisting).empty());
    EXPECT_EQ(crypt32::sim::openStores(), 0u);
}

struct FindCase {
    const char* name;
    int copies;
    std::int32_t mode;
    std::size_t found;
};

TEST_F(CertificateStoreTest, FindGivesEachStoredCopyWithAContextOfItsOwn) {
    const FindCase cases[] = {
        {"none", 0, ICertificateStore::FindExisting, 0},
        {"once", 1, ICertificateStore::FindExisting, 1},
        {"twice", 2, ICertificateStore::FindExisting, 2},
        {"another mode", 1, 1, 0},
    };
    const auto certificate = FromText(m_server.pem);
    for (const FindCase& findCase : cases) {
        SCOPED_TRACE(findCase.name);
        // A new folder for each case: otherwise the copy left by "once" would make "twice" find
        // three.
        TestStoreFolder stores;
        ASSERT_TRUE(crypt32::sim::useStoreFolder(stores.path()));
        for (int copy = 0; copy < findCase.copies; ++copy) {
            // Goes round the store's own add, which replaces an equal copy and so could not set up
            // "twice".
            ASSERT_TRUE(crypt32::sim::addCopy(L"Trust", m_server.der));
        }
        const auto found = m_store->find(certificate, findCase.mode);
        ASSERT_EQ(found.size(), findCase.found);
        for (const auto& copy : found) {
            // A context of its own means that freeing a found copy leaves the searched
            // certificate's context alone.
            EXPECT_NE(copy->getContext(), certificate->getContext());
            EXPECT_EQ(Encoding(copy), m_server.der);
            EXPECT_EQ(copy->getName(), L"");
        }
    }
}

// The system also finds a certificate of the same issuer and serial number with
// another key; the store counts only the very certificate.
TEST_F(CertificateStoreTest, FindCountsOnlyACopyOfTheSameEncoding) {
    const TestCertificate impostor = MakeTestCertificate("server.example.com", 7);
    ASSERT_TRUE(crypt32::sim::addCopy(L"Trust", impostor.der));
    EXPECT_TRUE(m_store->find(FromText(m_server.pem), ICertificateStore::FindExisting).empty());
    // Now both are in the store, and the search must pass over the impostor and still return the
    // true copy.
    ASSERT_TRUE(crypt32::sim::addCopy(L"Trust", m_server.der));
    const auto found = m_store->find(FromText(m_server.pem), ICertificateStore::FindExisting);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(Encoding(found[0]), m_server.der);
}

TEST_F(CertificateStoreTest, EveryContextIsFreedWithItsCertificate) {
    {
        const auto certificate = FromText(m_server.pem);
        std::wstring error;
        m_store->add(certificate, error);
        const auto found = m_store->find(certificate, ICertificateStore::FindExisting);
        // One context belongs to the certificate and one to the found copy; add and find keep no
        // further one alive.
        EXPECT_EQ(crypt32::sim::liveContexts(), 2u);
    }
    EXPECT_EQ(crypt32::sim::liveContexts(), 0u);
    EXPECT_EQ(crypt32::sim::openStores(), 0u);
}

}  // namespace
