#pragma once
// The current user's system store "Trust", which holds the server certificates the user
// accepted. Each operation opens the store and closes it again before it returns.

#include <functional>
#include <memory>

#include "certificatewindow/mvc/icertificatestore.h"
#include "certificatewindow/mvc/iwincrypt.h"

namespace CertificateWindow {

class CertificateStore final : public ICertificateStore {
public:
    // Without `winCrypt` the system's functions are used.
    static std::shared_ptr<CertificateStore> create(std::shared_ptr<IWinCrypt> winCrypt);
    explicit CertificateStore(std::shared_ptr<IWinCrypt> winCrypt);

    // "Invalid certificate context: context = NULL" without a certificate or context; the
    // system's error text when the store cannot be opened or written.
    HRESULT add(std::shared_ptr<ICertificate> certificate, std::wstring& error) override;
    // Only copies whose whole DER encoding is the certificate's count: the system's
    // search for an existing certificate also finds another certificate of the same
    // issuer and serial number, which may carry another key.
    std::vector<std::shared_ptr<ICertificate>> find(std::shared_ptr<ICertificate> certificate,
                                                    std::int32_t mode) override;
    std::wstring getName() override { return m_name; }

private:
    using OpenedStore = std::unique_ptr<void, std::function<void(HCERTSTORE)>>;
    OpenedStore open() const;

    const std::wstring m_name;
    std::shared_ptr<IWinCrypt> m_winCrypt;
};

}  // namespace CertificateWindow
