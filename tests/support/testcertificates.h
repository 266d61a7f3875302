#pragma once
// Certificates made by the tests themselves: each call makes a new key and a certificate
// for it, so two calls with the same issuer and serial number give two certificates the
// system takes for the same one, with different keys. And a private folder for the
// current user's certificate stores, gone with the object.

#include <string>
#include <vector>

#include "support/testfolder.h"
#include "win32/types.h"

struct TestCertificate {
    std::vector<BYTE> der;
    std::string pem;  // base64 with its "-----BEGIN CERTIFICATE-----" and END lines
};

TestCertificate MakeTestCertificate(const std::string& commonName, long serial = 1,
                                    const std::string& issuer = "Lanterra Test Authority");

// The base64 between the PEM header lines, without them.
std::string BareBase64(const std::string& pem);

// The text with each line break LF made CRLF.
std::string WithCrLf(const std::string& text);

// A folder only the current user may enter, made for the certificate functions' stores
// (crypt32::sim::useStoreFolder) and removed with everything in it at the end.
class TestStoreFolder {
public:
    TestStoreFolder();
    ~TestStoreFolder();
    TestStoreFolder(const TestStoreFolder&) = delete;
    TestStoreFolder& operator=(const TestStoreFolder&) = delete;

    const std::string& path() const { return m_path; }

private:
    TestFolder m_folder;
    std::string m_path;
};
