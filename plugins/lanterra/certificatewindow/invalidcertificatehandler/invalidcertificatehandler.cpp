/*
 * Carries each invalid-certificate callback to the UI thread and there answers it at once or turns
 * it into a queued prompt. OnInvalidCert packs the arguments into a request, and handleRequest
 * rejects it, accepts it or queues a window controller for it. showNextWindow moves the oldest
 * controller into CurrentWindow; the user's decision returns through the certificate events, which
 * start the timer that calls showNextWindow again. The queue, the timer id and CurrentWindow have
 * no lock, so they may be touched on the UI thread only.
 */
#include "certificatewindow/invalidcertificatehandler/invalidcertificatehandler.h"

#include <algorithm>

#include "certificatewindow/mvc/certificateinfoviewfactory.h"
#include "certificatewindow/mvc/certificatestore.h"
#include "certificatewindow/mvc/viewfactory.h"
#include "certificatewindow/mvc/wincryptapi.h"
#include "certificatewindow/mvc/windowcontroler.h"
#include "common/globalconstants.h"
#include "common/uithreaddispatch.h"
#include "plekcoreutils/stringutils.h"
#include "pluginutils/timerutils.h"

namespace CertificateWindow {

namespace {

constexpr UINT kGapMs = 700;
constexpr UINT kGapToleranceMs = 1;
constexpr std::int32_t kRevokedStatus = 0;
constexpr int kFailureLevel = 0;
constexpr int kInformationLevel = 4;
constexpr const char* kMethod = "CertificateWindow::InvalidCertificateHandler::OnInvalidCert";

// The prompt on screen, and after its answer until the next prompt is taken from the
// queue; one for the process.
std::shared_ptr<IWindowControler>& CurrentWindow() {
    // Static storage outlives every handler, so a prompt left here is not released with the
    // handler's members; the destructor has to clear it.
    static std::shared_ptr<IWindowControler> current;
    return current;
}

std::shared_ptr<IViewFactory> LibraryViewFactory(IPluginRuntime* runtime, HWND parentWindow,
                                                 HINSTANCE resourceModule,
                                                 const std::shared_ptr<IWinCrypt>& winCrypt) {
    return ViewFactory::create(runtime, parentWindow, resourceModule,
                               CertificateInfoViewFactory::create(resourceModule, winCrypt));
}

}  // namespace

// Statuses {0, 5} give a revoked certificate, {5} or an empty set one that is not revoked.
std::shared_ptr<Certificate> makeCertificate(const std::set<std::int32_t>& statuses,
                                             const std::string& certificateData, bool allowAccept,
                                             bool storeOnAccept, const std::string& displayName,
                                             std::shared_ptr<IWinCrypt> winCrypt) {
    std::shared_ptr<Certificate> certificate =
        Certificate::createFromText(certificateData, std::move(winCrypt));
    if (!certificate) {
        return nullptr;
    }
    certificate->setRevoked(statuses.contains(kRevokedStatus));
    certificate->setCanAccept(allowAccept);
    certificate->setStoreOnAccept(storeOnAccept);
    certificate->setName(PlekCoreUtils::toWideString(displayName));
    return certificate;
}

std::shared_ptr<InvalidCertificateHandler> InvalidCertificateHandler::create(
    IPluginRuntime* runtime, HWND parentWindow, HINSTANCE resourceModule, std::shared_ptr<IWinCrypt> winCrypt,
    std::shared_ptr<IViewFactory> viewFactory) {
    // Settled before the view factory, which is built with the same object, so a substituted
    // implementation serves parsing, store lookups and the default views alike.
    if (!winCrypt) {
        winCrypt = std::make_shared<WinCryptApi>();
    }
    if (!viewFactory) {
        viewFactory = LibraryViewFactory(runtime, parentWindow, resourceModule, winCrypt);
    }
    if (runtime == nullptr || !viewFactory) {
        return nullptr;
    }
    // The handler must be owned by a shared_ptr: weak_from_this() would otherwise be empty, and
    // shared_from_this() would throw when a prompt is queued.
    return std::make_shared<InvalidCertificateHandler>(std::move(winCrypt), std::move(viewFactory));
}

InvalidCertificateHandler::InvalidCertificateHandler(std::shared_ptr<IWinCrypt> winCrypt,
                                                     std::shared_ptr<IViewFactory> viewFactory)
    : m_queue(std::make_shared<Queue>()),
      m_winCrypt(std::move(winCrypt)),
      m_viewFactory(std::move(viewFactory)) {}

InvalidCertificateHandler::~InvalidCertificateHandler() {
    stop();
    CurrentWindow().reset();
}

// Ending the gap's timer also ends the gap: the answered prompt is let go, so that the
// next request opens the oldest waiting prompt at once instead of waiting behind it for
// ever.
void InvalidCertificateHandler::stop() {
    // A running timer means that the prompt in CurrentWindow is already answered. Without one, the
    // prompt may still wait for the user and is left on screen; the queue is kept either way.
    if (m_timerId != 0) {
        pluginutils::TimerUtils::EndTimer(m_timerId);
        CurrentWindow().reset();
    }
    m_timerId = 0;
    m_logger.reset();
    m_configService.reset();
}

void InvalidCertificateHandler::OnInvalidCert(
    std::string /*requestId*/, std::string displayName, std::string /*hostName*/, std::string /*reasonText*/,
    std::shared_ptr<std::vector<std::int32_t>> statuses, std::string certificateData,
    std::shared_ptr<QarnUnified::InvalidCertificateConnection> /*connection*/, bool allowAccept,
    bool storeOnAccept, std::shared_ptr<QarnUnified::InvalidCertificateResponse> response) {
    // Shared because the dispatched function holds it and a request cannot be copied. If that
    // function is dropped without running, the last reference goes and the request's destructor
    // rejects.
    const auto request = std::make_shared<PendingCertificateRequest>(
        std::move(displayName), std::move(statuses), std::move(certificateData), allowAccept, storeOnAccept,
        std::move(response));
    DispatchToUiThread(weak_from_this(),
                       [request](InvalidCertificateHandler& handler) { handler.handleRequest(*request); });
}

// The caller passes its own line, since __LINE__ in here would name this function. The parts are
// evaluated even when there is no logger.
template <class... Parts>
void InvalidCertificateHandler::log(int level, int line, const Parts&... parts) const {
    if (!m_logger) {
        return;
    }
    std::wstring text;
    (text.append(parts), ...);
    m_logger->log(level, __FILE__, line, kMethod, text);
}

void InvalidCertificateHandler::handleRequest(PendingCertificateRequest& request) {
    log(kInformationLevel, __LINE__, L"OnInvalidCert() - Enter");
    std::set<std::int32_t> statuses;
    if (request.statuses()) {
        statuses.insert(request.statuses()->begin(), request.statuses()->end());
    }
    const std::shared_ptr<Certificate> certificate =
        makeCertificate(statuses, request.certificateData(), request.allowAccept(), request.storeOnAccept(),
                        request.displayName(), m_winCrypt);
    if (!certificate) {
        log(kFailureLevel, __LINE__, L"onInvalidCert() - CertData is not a certificate");
        // Taking the response empties the request, so its destructor does not reject a second
        // time.
        if (const auto response = request.takeResponse()) {
            response->reject();
        }
        return;
    }
    const std::shared_ptr<QarnUnified::InvalidCertificateResponse> response = request.takeResponse();
    const std::shared_ptr<CertificateStore> store = CertificateStore::create(m_winCrypt);
    // A missing status list leaves the set empty, which reads as "not revoked". Requiring the list
    // here sends such a request to the prompt instead of accepting it unseen.
    const bool complete = request.statuses() && response;
    // The flags are tested first, so the store is searched only for a certificate that may be
    // accepted. No match or two matches lead to the prompt.
    if (complete && certificate->canAccept() && !certificate->isRevoked() &&
        store->find(certificate, ICertificateStore::FindExisting).size() == 1) {
        log(kInformationLevel, __LINE__,
            L"onInvalidCert() - Certificate already in store. AutoAccept. Certificate: ",
            certificate->getDescription());
        sendAcceptAnswer(response);
        return;
    }
    m_queue->push_back(
        makeWindowControler(m_viewFactory, shared_from_this(), certificate, store, response, m_logger));
    // CurrentWindow is also occupied during the gap after an answer. With A on screen, B and C
    // only join the queue; 700 ms after A's answer B is shown and C remains.
    if (!CurrentWindow()) {
        showNextWindow(m_queue);
    }
    log(kInformationLevel, __LINE__, L"onInvalidCert() - Exit");
}

void InvalidCertificateHandler::onCertificateAccepted(std::shared_ptr<ICertificate>) {
    onCertificateDecided();
}

void InvalidCertificateHandler::onCertificateRejected(std::shared_ptr<ICertificate>) {
    onCertificateDecided();
}

// Both decisions only start the gap. The answered prompt stays in CurrentWindow until the timer
// fires, so it is not released from within this call.
void InvalidCertificateHandler::onCertificateDecided() { scheduleNextWindow(); }

void InvalidCertificateHandler::showNextWindow(const std::weak_ptr<Queue>& queue) {
    // When the timer has called, its id is spent; clearing it keeps stop() from taking the gap as
    // still running.
    m_timerId = 0;
    const std::shared_ptr<Queue> waiting = queue.lock();
    CurrentWindow().reset();
    const bool shown = waiting && !waiting->empty();
    if (shown) {
        // The slot is filled before show(), so a request handled while show() runs finds it taken
        // and only queues.
        CurrentWindow() = waiting->front();
        waiting->erase(waiting->begin());
        CurrentWindow()->show();
    }
    if (m_configService) {
        m_configService->setConfigValue(ConfigKeys::PromptInvalidCertificate,
                                        shown ? SettingValues::True : SettingValues::False);
    }
}

void InvalidCertificateHandler::scheduleNextWindow() {
    // A further decision during the gap restarts it, so at most one timer is pending.
    if (m_timerId != 0) {
        pluginutils::TimerUtils::EndTimer(m_timerId);
        m_timerId = 0;
    }
    // The timer holds weak references only: it does not keep the handler alive, and does nothing
    // once the handler is gone.
    m_timerId = pluginutils::TimerUtils::SetTimer(
        [handler = weak_from_this(), queue = std::weak_ptr<Queue>(m_queue)] {
            if (const std::shared_ptr<InvalidCertificateHandler> alive = handler.lock()) {
                alive->showNextWindow(queue);
            }
        },
        kGapMs, kGapToleranceMs, false);
}

}  // namespace CertificateWindow
