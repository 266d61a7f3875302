#pragma once
// A certificate over the system's context of its DER bytes. The context is made once and
// freed with the object; the flags and the name are set by whoever made it, right after
// making it.

#include <memory>
#include <string>
#include <vector>

#include "certificatewindow/mvc/icertificate.h"
#include "certificatewindow/mvc/iwincrypt.h"

namespace CertificateWindow {

class Certificate final : public ICertificate, public std::enable_shared_from_this<Certificate> {
public:
    // The certificate in `text`, base64 with its PEM header lines; empty when the text is
    // no such certificate. Without `winCrypt` the system's functions are used.
    static std::shared_ptr<Certificate> createFromText(const std::string& text,
                                                       std::shared_ptr<IWinCrypt> winCrypt);
    // The certificate of the DER bytes; empty when they are none.
    static std::shared_ptr<Certificate> createFromEncoded(const std::vector<unsigned char>& encoded,
                                                          std::shared_ptr<IWinCrypt> winCrypt);

    Certificate(PCCERT_CONTEXT context, std::shared_ptr<IWinCrypt> winCrypt);
    ~Certificate() override;
    Certificate(const Certificate&) = delete;
    Certificate& operator=(const Certificate&) = delete;

    std::vector<unsigned char> getThumbprint() override;
    std::wstring getName() override { return m_name; }
    std::wstring getDescription() override;
    PCCERT_CONTEXT getContext() override { return m_context; }
    bool isRevoked() override { return m_revoked; }
    bool canAccept() override { return m_canAccept; }
    bool storeOnAccept() override { return m_storeOnAccept; }

    void setRevoked(bool revoked) { m_revoked = revoked; }
    void setCanAccept(bool canAccept) { m_canAccept = canAccept; }
    void setStoreOnAccept(bool storeOnAccept) { m_storeOnAccept = storeOnAccept; }
    void setName(std::wstring name) { m_name = std::move(name); }

private:
    PCCERT_CONTEXT m_context;
    std::shared_ptr<IWinCrypt> m_winCrypt;
    bool m_revoked = false;
    bool m_canAccept = true;
    bool m_storeOnAccept = true;
    std::wstring m_name;
};

}  // namespace CertificateWindow
