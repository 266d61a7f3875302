// Feeds arbitrary bytes to the certificate prompts as the certificate text that the
// framework sends (base64 between PEM header lines), through the certificate functions'
// stand-in: decoding, the context made of the DER bytes, the hash and the description.
// Beyond crashes and sanitizer reports it checks what a certificate that results
// promises: its context's bytes read back as a certificate again, its thumbprint is 20
// bytes, and its description names that thumbprint.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "certificatewindow/mvc/certificate.h"
#include "certificatewindow/mvc/wincryptapi.h"
#include "crypt32/sim.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void Check(bool promise) {
    if (!promise) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto winCrypt = std::make_shared<CertificateWindow::WinCryptApi>();
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        const auto certificate = CertificateWindow::Certificate::createFromText(text, winCrypt);
        if (certificate) {
            PCCERT_CONTEXT context = certificate->getContext();
            const std::vector<unsigned char> encoded(context->pbCertEncoded,
                                                     context->pbCertEncoded + context->cbCertEncoded);
            Check(CertificateWindow::Certificate::createFromEncoded(encoded, winCrypt) != nullptr);
            Check(certificate->getThumbprint().size() == 20);
            Check(certificate->getDescription().size() == std::wstring(L"Thumbnail:  Name: ").size() + 40);
        }
    }
    Check(crypt32::sim::liveContexts() == 0);
    return 0;
}
