// Writes the seed corpus of the certificate text fuzz target (fuzz/corpus/certificate/)
// from certificates made here: the framework's certificate text as it comes, with text
// before it and with CRLF lines, two certificates, and the ways it can be broken.
//   make_certificate_seeds <folder>

#include <fstream>
#include <iostream>
#include <string>

#include "support/testcertificates.h"

namespace {

void Write(const std::string& folder, const std::string& name, const std::string& text) {
    std::ofstream(folder + "/" + name, std::ios::binary) << text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_certificate_seeds FOLDER\n";
        return 2;
    }
    const std::string folder = argv[1];
    const std::string pem = MakeTestCertificate("server.example.com", 4097).pem;
    const std::string other = MakeTestCertificate("Ünïcode Server", 2, "Lanterra Test Authority").pem;
    const std::string body = BareBase64(pem);
    Write(folder, "server.pem", pem);
    Write(folder, "preamble.pem", "subject=CN = server.example.com\n" + pem);
    Write(folder, "crlf.pem", WithCrLf(pem));
    Write(folder, "two.pem", pem + other);
    Write(folder, "bare.b64", body);
    Write(folder, "truncated.pem", pem.substr(0, pem.size() / 2) + "\n-----END CERTIFICATE-----\n");
    Write(folder, "nobase64.pem", "-----BEGIN CERTIFICATE-----\n****\n-----END CERTIFICATE-----\n");
    Write(folder, "noend.pem", pem.substr(0, pem.find("-----END")));
    return 0;
}
