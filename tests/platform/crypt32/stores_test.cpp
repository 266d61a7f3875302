// The current user's system stores in their private folder, and the viewer.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "crypt32/certificates.h"
#include "crypt32/certificateviewer.h"
#include "crypt32/sim.h"
#include "support/testcertificates.h"
#include "win32/error.h"

namespace {

constexpr DWORD kEncoding = X509_ASN_ENCODING | PKCS_7_ASN_ENCODING;
constexpr DWORD kAccessDenied = 5;
constexpr DWORD kInvalidParameter = 87;

// Copies the bytes out, so the result stays valid after the context is freed.
std::vector<BYTE> Bytes(PCCERT_CONTEXT context) {
    return {context->pbCertEncoded, context->pbCertEncoded + context->cbCertEncoded};
}

// Uses lstat so that a link is judged itself and not its target. The mask drops the file type: a
// plain file with mode 0100600 gives 0600.
unsigned int Mode(const std::string& path) {
    struct stat status {};
    lstat(path.c_str(), &status);
    return status.st_mode & 0777;
}

// Each test works in a store folder of its own. Two of the certificates carry the serial number 1
// under different names, so the tests can tell identity by issuer and serial from identity by
// bytes.
class StoresTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The chosen folder and the counters are shared by the whole process, so they are reset
        // before and after each test.
        crypt32::sim::reset();
        ASSERT_TRUE(crypt32::sim::useStoreFolder(m_folder.path()));
    }
    void TearDown() override { crypt32::sim::reset(); }

    // The caller owns the returned context and has to free it, or the live context count checked
    // in a later test would not be 0.
    static PCCERT_CONTEXT Context(const TestCertificate& certificate) {
        return CertCreateCertificateContext(kEncoding, certificate.der.data(),
                                            static_cast<DWORD>(certificate.der.size()));
    }

    // Adds the certificate through a store handle of its own.
    static BOOL Add(const TestCertificate& certificate, DWORD disposition) {
        HCERTSTORE store = CertOpenSystemStoreW(0, L"Trust");
        PCCERT_CONTEXT context = Context(certificate);
        // The result is kept while the context and the store are released. Callers read
        // GetLastError after this returns, so the two release calls must leave the error of a
        // failed add in place.
        const BOOL added = CertAddCertificateContextToStore(store, context, disposition, nullptr);
        CertFreeCertificateContext(context);
        CertCloseStore(store, CERT_CLOSE_STORE_FORCE_FLAG);
        return added;
    }

    // The bytes of every certificate that a search for the existing one finds.
    static std::vector<std::vector<BYTE>> FindExisting(const TestCertificate& certificate) {
        HCERTSTORE store = CertOpenSystemStoreW(0, L"Trust");
        PCCERT_CONTEXT wanted = Context(certificate);
        std::vector<std::vector<BYTE>> found;
        PCCERT_CONTEXT previous = nullptr;
        // Each search call frees the context passed as previous and returns the next match, so the
        // loop must copy the bytes before it goes on and must not free anything itself. The end of
        // the matches is a null with CRYPT_E_NOT_FOUND, which tells it from a real failure.
        while ((previous =
                    CertFindCertificateInStore(store, kEncoding, 0, CERT_FIND_EXISTING, wanted, previous))) {
            found.push_back(Bytes(previous));
        }
        EXPECT_EQ(GetLastError(), CRYPT_E_NOT_FOUND);
        CertFreeCertificateContext(wanted);
        CertCloseStore(store, 0);
        return found;
    }

    TestStoreFolder m_folder;
    const TestCertificate m_first = MakeTestCertificate("first.example.com", 1);
    const TestCertificate m_sameIssuerAndSerial = MakeTestCertificate("impostor.example.com", 1);
    const TestCertificate m_other = MakeTestCertificate("other.example.com", 2);
};

TEST_F(StoresTest, OnlyAPrivateFolderOfTheUsersOwnHoldsStores) {
    // Undoes the folder chosen in SetUp, to show that without one no store opens.
    crypt32::sim::reset();
    EXPECT_EQ(CertOpenSystemStoreW(0, L"Trust"), nullptr);
    EXPECT_EQ(GetLastError(), kAccessDenied);

    const std::string open = m_folder.path() + "/open";
    std::filesystem::create_directory(open);
    // Set explicitly because the mode of a new directory depends on the process's umask. Others
    // may read and enter a 0755 folder, so it is refused.
    chmod(open.c_str(), 0755);
    EXPECT_FALSE(crypt32::sim::useStoreFolder(open));
    const std::string link = m_folder.path() + "/link";
    const std::string made = m_folder.path() + "/made";
    // A folder that does not exist yet is created, with access for the user alone.
    ASSERT_TRUE(crypt32::sim::useStoreFolder(made));
    EXPECT_EQ(Mode(made), 0700u);
    // The target is the private folder just accepted, so the refusal below is about the link
    // itself.
    std::filesystem::create_directory_symlink(made, link);
    EXPECT_FALSE(crypt32::sim::useStoreFolder(link));
    EXPECT_FALSE(crypt32::sim::useStoreFolder(""));
    // Refused attempts leave the last accepted folder in use.
    EXPECT_EQ(crypt32::sim::storeFolder(), made);

    // A store name becomes a folder name below the store folder, so one that would lead out of it
    // is refused, and so is an empty one.
    EXPECT_EQ(CertOpenSystemStoreW(0, L"../Trust"), nullptr);
    EXPECT_EQ(CertOpenSystemStoreW(0, L""), nullptr);
    EXPECT_EQ(GetLastError(), kInvalidParameter);
    // A store folder that others may enter is refused, so nobody else can add to it.
    std::filesystem::create_directory(made + "/Trust");
    chmod((made + "/Trust").c_str(), 0770);
    EXPECT_EQ(CertOpenSystemStoreW(0, L"Trust"), nullptr);
    EXPECT_EQ(GetLastError(), kAccessDenied);
    // An open that fails must not count as an open store.
    EXPECT_EQ(crypt32::sim::openStores(), 0u);
}

TEST_F(StoresTest, EachStoredCopyIsAFileOnlyTheUserMayRead) {
    ASSERT_TRUE(Add(m_first, CERT_STORE_ADD_REPLACE_EXISTING));
    // The store's folder appears with the first add, and the first copy is named 1.cer. The folder
    // needs the execute bit to be entered; the file has only read and write.
    EXPECT_EQ(Mode(m_folder.path() + "/Trust"), 0700u);
    EXPECT_EQ(Mode(m_folder.path() + "/Trust/1.cer"), 0600u);
    EXPECT_EQ(crypt32::sim::storedCopies(L"Trust"), (std::vector<std::vector<BYTE>>{m_first.der}));
}

// One row of the table. The error is compared only when the add is expected to fail, and copies is
// the number stored after the second add.
struct DispositionCase {
    const char* name;
    DWORD disposition;
    BOOL added;
    DWORD error;
    int copies;  // of the second certificate added over the first
};

TEST_F(StoresTest, ADispositionSaysWhatBecomesOfTheStoredCopy) {
    // "always" keeps a duplicate and ends with 2 copies. "new" and "use existing" both end with 1,
    // but the former reports CRYPT_E_EXISTS and the latter success.
    const DispositionCase cases[] = {
        {"replace", CERT_STORE_ADD_REPLACE_EXISTING, TRUE, 0, 1},
        {"always", CERT_STORE_ADD_ALWAYS, TRUE, 0, 2},
        {"new", CERT_STORE_ADD_NEW, FALSE, CRYPT_E_EXISTS, 1},
        {"use existing", CERT_STORE_ADD_USE_EXISTING, TRUE, 0, 1},
        {"unknown", 9, FALSE, kInvalidParameter, 1},
    };
    for (const DispositionCase& dispositionCase : cases) {
        SCOPED_TRACE(dispositionCase.name);
        // Starts each row with no stored copies; otherwise the CERT_STORE_ADD_NEW below would fail
        // from the second row on.
        std::filesystem::remove_all(m_folder.path() + "/Trust");
        ASSERT_TRUE(Add(m_first, CERT_STORE_ADD_NEW));
        EXPECT_EQ(Add(m_first, dispositionCase.disposition), dispositionCase.added);
        if (!dispositionCase.added) {
            EXPECT_EQ(GetLastError(), dispositionCase.error);
        }
        EXPECT_EQ(static_cast<int>(crypt32::sim::storedCopies(L"Trust").size()), dispositionCase.copies);
    }
}

TEST_F(StoresTest, TheSystemTakesACertificateOfTheSameIssuerAndSerialForTheStoredOne) {
    ASSERT_TRUE(Add(m_first, CERT_STORE_ADD_REPLACE_EXISTING));
    ASSERT_TRUE(Add(m_other, CERT_STORE_ADD_REPLACE_EXISTING));
    EXPECT_EQ(FindExisting(m_first), (std::vector<std::vector<BYTE>>{m_first.der}));
    // The search is given one certificate and returns the bytes of another, because issuer and
    // serial decide the match. A caller that needs exactly this certificate has to compare the
    // bytes as well.
    EXPECT_EQ(FindExisting(m_sameIssuerAndSerial), (std::vector<std::vector<BYTE>>{m_first.der}));
    ASSERT_TRUE(Add(m_sameIssuerAndSerial, CERT_STORE_ADD_REPLACE_EXISTING));
    // Replacing removed the first certificate, although its bytes differ, and stored the new one
    // behind the other: the order is now other, then the replacement.
    EXPECT_EQ(crypt32::sim::storedCopies(L"Trust"),
              (std::vector<std::vector<BYTE>>{m_other.der, m_sameIssuerAndSerial.der}));
    EXPECT_EQ(crypt32::sim::liveContexts(), 0u);
    EXPECT_EQ(crypt32::sim::openStores(), 0u);
}

TEST_F(StoresTest, ACopyAddedByAnotherProgramIsSeenWhenTheStoreIsOpenedNext) {
    ASSERT_TRUE(Add(m_first, CERT_STORE_ADD_REPLACE_EXISTING));
    // This handle is opened between the two adds. It keeps what it read at opening, so it shows
    // one copy although the folder holds two by the time it is searched.
    HCERTSTORE before = CertOpenSystemStoreW(0, L"Trust");
    ASSERT_TRUE(crypt32::sim::addCopy(L"Trust", m_first.der));
    // Bytes that are no certificate are not stored.
    EXPECT_FALSE(crypt32::sim::addCopy(L"Trust", {1, 2, 3}));
    PCCERT_CONTEXT found = CertFindCertificateInStore(before, kEncoding, 0, CERT_FIND_ANY, nullptr, nullptr);
    ASSERT_NE(found, nullptr);
    // Passing the found context hands it back to be freed, so it needs no free call of its own.
    EXPECT_EQ(CertFindCertificateInStore(before, kEncoding, 0, CERT_FIND_ANY, nullptr, found), nullptr);
    CertCloseStore(before, 0);
    // A new handle reads the folder again and finds both copies, identical as they are.
    EXPECT_EQ(FindExisting(m_first).size(), 2u);
    // Files that hold no certificate are passed over.
    std::filesystem::create_directory(m_folder.path() + "/Trust/7.cer");
    // The directory carries a certificate file's name but cannot be read as one; the count stays
    // at 2 and the search does not fail.
    EXPECT_EQ(FindExisting(m_first).size(), 2u);
}

TEST_F(StoresTest, TheViewerRecordsWhatItShowsAndChecksTheRecordsSize) {
    PCCERT_CONTEXT context = Context(m_first);
    CRYPTUI_VIEWCERTIFICATE_STRUCTW info;
    info.hwndParent = reinterpret_cast<HWND>(0x10010);
    info.dwFlags = CRYPTUI_DISABLE_ADDTOSTORE;
    info.szTitle = L"Verify Certificate";
    info.pCertContext = context;
    // Starts as TRUE so that the check proves the viewer writes its answer.
    BOOL changed = TRUE;
    EXPECT_TRUE(CryptUIDlgViewCertificateW(&info, &changed));
    EXPECT_FALSE(changed);
    // The first call went through with the size the record started with, recorded as 72 below. Any
    // change of that size must be noticed, since it tells which layout the caller uses.
    info.dwSize = 112;
    EXPECT_FALSE(CryptUIDlgViewCertificateW(&info, nullptr));
    CertFreeCertificateContext(context);
    // The size is right again, but the context has been freed, so this call is refused for that
    // reason alone.
    info.dwSize = 72;
    EXPECT_FALSE(CryptUIDlgViewCertificateW(&info, nullptr));
    const std::vector<crypt32::sim::ViewerRequest> requests = crypt32::sim::viewerRequests();
    // Only the first call counts: a refused one leaves no record.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].size, 72u);
    EXPECT_EQ(requests[0].parent, info.hwndParent);
    EXPECT_EQ(requests[0].flags, CRYPTUI_DISABLE_ADDTOSTORE);
    EXPECT_EQ(requests[0].title, L"Verify Certificate");
    // The request keeps the certificate's bytes, which is why they can be compared after the
    // context is gone.
    EXPECT_EQ(requests[0].certificate, m_first.der);
}

}  // namespace
