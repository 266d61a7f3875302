#pragma once
// The handler of the framework's invalid-certificate callbacks. A certificate that is
// not revoked, that the framework lets the user accept and that the user's "Trust"
// store holds exactly once is accepted at once; every other one is prompted. Prompts
// are shown one at a time: the first at once, each further one 700 ms after the one
// before was answered. Each time it takes a prompt from the queue it writes
// "PromptInvalidCertificate" "TRUE", and "FALSE" when it finds the queue empty. Text
// that is no certificate is rejected at once.
//
// The framework calls on a thread of its own; each request is handed to the UI thread,
// where the queue, the prompt on screen and the timer live. A request that reaches the
// UI thread after the handler has gone is rejected.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "certificatewindow/invalidcertificatehandler/iinvalidcertificatehandler.h"
#include "certificatewindow/invalidcertificatehandler/pendingcertificaterequest.h"
#include "certificatewindow/mvc/certificate.h"
#include "certificatewindow/mvc/icertificateevents.h"
#include "certificatewindow/mvc/iviewfactory.h"
#include "certificatewindow/mvc/iwincrypt.h"
#include "certificatewindow/mvc/iwindowcontroler.h"
#include "host/pluginruntime.h"

namespace CertificateWindow {

class InvalidCertificateHandler final : public ICertificateEvents,
                                        public IInvalidCertificateHandler,
                                        public std::enable_shared_from_this<InvalidCertificateHandler> {
public:
    // The prompts are made over `parentWindow` from the layout and strings of
    // `resourceModule`. Without `winCrypt` the system's certificate functions are used,
    // without `viewFactory` the prompt views of the library. Empty without a runtime.
    static std::shared_ptr<InvalidCertificateHandler> create(IPluginRuntime* runtime, HWND parentWindow,
                                                             HINSTANCE resourceModule,
                                                             std::shared_ptr<IWinCrypt> winCrypt,
                                                             std::shared_ptr<IViewFactory> viewFactory);
    InvalidCertificateHandler(std::shared_ptr<IWinCrypt> winCrypt, std::shared_ptr<IViewFactory> viewFactory);
    // Stops; the prompt on screen, when it is still unanswered, and every waiting one
    // reject their requests.
    ~InvalidCertificateHandler() override;

    void setLogger(std::shared_ptr<pluginutils::QuelvoLogger> logger) override {
        m_logger = std::move(logger);
    }
    void setConfigService(std::shared_ptr<QarnUnified::ConfigService> configService) override {
        m_configService = std::move(configService);
    }
    // Ends the pending timer. Later requests and answers are still handled, without log
    // lines and without configuration writes.
    void stop() override;

    // Any thread.
    void OnInvalidCert(std::string requestId, std::string displayName, std::string hostName,
                       std::string reasonText, std::shared_ptr<std::vector<std::int32_t>> statuses,
                       std::string certificateData,
                       std::shared_ptr<QarnUnified::InvalidCertificateConnection> connection,
                       bool allowAccept, bool storeOnAccept,
                       std::shared_ptr<QarnUnified::InvalidCertificateResponse> response) override;

    void onCertificateAccepted(std::shared_ptr<ICertificate> certificate) override;
    void onCertificateRejected(std::shared_ptr<ICertificate> certificate) override;

private:
    using Queue = std::vector<std::shared_ptr<IWindowControler>>;

    void handleRequest(PendingCertificateRequest& request);
    void onCertificateDecided();
    void showNextWindow(const std::weak_ptr<Queue>& queue);
    void scheduleNextWindow();
    template <class... Parts>
    void log(int level, int line, const Parts&... parts) const;

    std::shared_ptr<Queue> m_queue;
    std::shared_ptr<IWinCrypt> m_winCrypt;
    std::shared_ptr<IViewFactory> m_viewFactory;
    std::shared_ptr<pluginutils::QuelvoLogger> m_logger;
    std::shared_ptr<QarnUnified::ConfigService> m_configService;
    int m_timerId = 0;
};

// The certificate of the request's text with its decisions: revoked when the codes hold
// 0; empty when the text is no certificate.
std::shared_ptr<Certificate> makeCertificate(const std::set<std::int32_t>& statuses,
                                             const std::string& certificateData, bool allowAccept,
                                             bool storeOnAccept, const std::string& displayName,
                                             std::shared_ptr<IWinCrypt> winCrypt);

}  // namespace CertificateWindow
