#pragma once
// The model of one certificate prompt: the certificate, the user's "Trust" store and the
// framework's answer object. It answers the request once, whatever the user does after
// (a double click, a click and a close), and then tells its listeners, also when it had
// no certificate or answer object to answer with, so that the next prompt can follow.

#include <memory>
#include <set>

#include "certificatewindow/mvc/icertificateevents.h"
#include "certificatewindow/mvc/icertificatestore.h"
#include "certificatewindow/mvc/icertificatewindowmodel.h"
#include "pluginutils/quelvologger.h"
#include "qarn/invalidcertificatecallback.h"

namespace CertificateWindow {

class CertificateWindowModel final : public ICertificateWindowModel {
public:
    static std::shared_ptr<CertificateWindowModel> create(
        std::shared_ptr<ICertificate> certificate, std::shared_ptr<ICertificateStore> store,
        std::shared_ptr<QarnUnified::InvalidCertificateResponse> response);
    CertificateWindowModel(std::shared_ptr<ICertificate> certificate,
                           std::shared_ptr<ICertificateStore> store,
                           std::shared_ptr<QarnUnified::InvalidCertificateResponse> response);

    void attach(std::weak_ptr<IWindowView> view) override;
    // Adds the certificate to the store when the request asks for it; a failure is
    // logged and changes nothing else. Nothing once the request is answered.
    void storeCertificate() override;
    void rejectCertificate() override;
    void acceptCertificate() override;

    // Held weakly, each once.
    void addListener(const std::shared_ptr<ICertificateEvents>& listener);
    // May be empty: nothing is logged then.
    void setLogger(std::shared_ptr<pluginutils::QuelvoLogger> logger) { m_logger = std::move(logger); }

private:
    template <class... Parts>
    void log(int line, const char* method, const Parts&... parts) const;
    // Marks the request answered; false when it was already.
    bool markAnswered();
    void tellListeners(void (ICertificateEvents::*notification)(std::shared_ptr<ICertificate>)) const;
    std::wstring description() const;

    std::shared_ptr<ICertificate> m_certificate;
    std::shared_ptr<ICertificateStore> m_store;
    std::weak_ptr<IWindowView> m_view;
    std::shared_ptr<pluginutils::QuelvoLogger> m_logger;
    std::shared_ptr<QarnUnified::InvalidCertificateResponse> m_response;
    std::set<std::weak_ptr<ICertificateEvents>, std::owner_less<std::weak_ptr<ICertificateEvents>>>
        m_listeners;
    bool m_answered = false;
};

// Accepts the request with the one option 0, the only accept answer the prompts send.
void sendAcceptAnswer(const std::shared_ptr<QarnUnified::InvalidCertificateResponse>& response);

}  // namespace CertificateWindow
