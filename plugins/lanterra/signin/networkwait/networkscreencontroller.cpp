/*
 * Decides whether sign-in may go on, by a cycle of probes, timers and downloads. CheckNetwork
 * starts Probe, which reports success, schedules another probe by timer, or queues a download
 * whose result comes back to OnCasDownloaded and leads to success or a new timer. Each timer and
 * download carries the value m_generation had when it was started, and a mismatch stops it. The
 * task gate brackets the pool work, so that the destructor can cut it short.
 */
#include "signin/networkwait/networkscreencontroller.h"

#include <chrono>
#include <optional>
#include <utility>

#include "common/pluginmodule.h"
#include "common/safexml.h"
#include "common/taskgate.h"
#include "common/uithreaddispatch.h"
#include "netutils/netutilsfactory.h"
#include "oq/vexalocalizationhelper.h"
#include "plekcoreutils/stringutils.h"
#include "plekcoreutils/threadutils.h"
#include "pluginutils/timerutils.h"
#include "quelvoutils/fileutils.h"
#include "quelvoutils/systemutils.h"
#include "signin/networkwait/inetworkscreencontrolleroberver.h"
#include "signin/screencontrollerfactory.h"

namespace {

constexpr unsigned kNoNetworkRetryMs = 5000;
constexpr unsigned kFailedDownloadRetryMs = 60000;
constexpr auto kNetworkErrorPause = std::chrono::milliseconds(1000);
constexpr int kProxyAuthenticationRequired = 407;
constexpr UINT kWelcomeStringId = 232;

using DiscoveryReply = NetworkScreenController::DiscoveryReply;

// On a pool thread: fetches the discovery address once, and once more after a pause
// when the connection failed. Nothing when the library gives no client. The request ends
// as soon as the gate closes; the retry after a close ends before anything is sent.
std::optional<DiscoveryReply> Download(const std::string& address, const TaskGate& gate) {
    const std::shared_ptr<qarn::http::HttpClient> client =
        qarn::netutils::NetUtilsFactory::createBasicHttpClient();
    if (!client) {
        return std::nullopt;
    }
    DiscoveryReply reply;
    client->setEdgePolicy(qarn::http::EdgePolicy::NEVER_USE_EDGE_POLICY);
    qarn::http::Request request(address);
    // The lambda holds the gate by reference; this works because the pool task that calls Download
    // owns a shared pointer to the gate until the call has returned.
    request.useSystemProxy(true).cancelWhen([&gate] { return gate.IsClosed(); });
    qarn::http::Response response;
    reply.result = client->execute(request, response);
    // Only a failed connection is tried again here; any other unusable result goes back to the
    // controller and waits for its retry timer.
    if (reply.result == qarn::http::HttpClientResult::NETWORK_ERROR && !gate.IsClosed()) {
        PlekCoreUtils::ThreadUtils::sleepFor(kNetworkErrorPause);
        reply.result = client->execute(request, response);
    }
    reply.status = response.getStatusCode();
    reply.body = response.getBody();
    return reply;
}

std::wstring IpMode(const std::shared_ptr<QarnUnified::ConfigService>& config) {
    // Without the setting, the connectivity test gets an empty IP mode.
    const std::shared_ptr<QarnUnified::ConfigValue> value = config->getConfigValue(L"IP_Mode");
    return value ? value->getValue() : std::wstring();
}

}  // namespace

std::shared_ptr<NetworkScreenController> NetworkScreenController::Create(
    const std::shared_ptr<INetworkScreenView>& view, std::shared_ptr<QarnUnified::SystemService> system,
    std::shared_ptr<QarnUnified::ContactService> contact, std::shared_ptr<QarnUnified::ConfigService> config,
    IPluginRuntime* runtime) {
    // The services must be checked before construction, because the constructor already calls the
    // system service.
    if (!view || !system || !contact || !config || runtime == nullptr) {
        return nullptr;
    }
    return MakeScreenController<NetworkScreenController, INetworkScreenViewOberver>(
        view, std::move(system), std::move(contact), std::move(config), runtime);
}

NetworkScreenController::NetworkScreenController(std::shared_ptr<INetworkScreenView> view,
                                                 std::shared_ptr<QarnUnified::SystemService> system,
                                                 std::shared_ptr<QarnUnified::ContactService> contact,
                                                 std::shared_ptr<QarnUnified::ConfigService> config,
                                                 IPluginRuntime* runtime)
    : m_system(std::move(system)),
      m_contact(std::move(contact)),
      m_config(std::move(config)),
      m_view(std::move(view)),
      m_runtime(runtime),
      m_skip(m_system->isNetworkCheckSkipped()),
      m_downloads(std::make_shared<TaskGate>()) {
    // The skip answer and the local configuration are read once, so a later change to either takes
    // effect only in a new controller. With the check switched off, the file is not read at all.
    if (!m_skip) {
        m_localConfig = ReadLocalConfig(LocalConfigPath());
    }
}

NetworkScreenController::~NetworkScreenController() {
    EndRetryTimer();
    // The queued task has its own reference to the gate, so the gate outlives this object; a task
    // that starts after the close is refused at Enter.
    m_downloads->Close();
}

void NetworkScreenController::CheckNetwork() {
    EndRetryTimer();
    // Ending the timer does not stop a download of an earlier check; the new generation makes its
    // result count for nothing.
    ++m_generation;
    if (m_skip) {
        ReportAvailable();
        return;
    }
    Probe(m_generation);
}

void NetworkScreenController::OnCancelPressed() {
    EndRetryTimer();
    // For example, a download queued under generation 4 finds 5 here after Cancel, and its result
    // is dropped.
    ++m_generation;
    Notify(&INetworkScreenControllerOberver::OnCancelConnect);
}

void NetworkScreenController::OnViewReady() {
    std::string name = m_contact->getDisplayName();
    if (name.empty()) {
        name = VEXALocalizationHelper::GetLocalizedString(PluginModule::Instance(), kWelcomeStringId);
    }
    m_view->SetDisplayName(PlekCoreUtils::toWideString(name));
    if (std::shared_ptr<QarnUnified::Photo> photo =
            m_contact->getPhoto(quelvoutils::FileUtils::getLargeAvatar128Identifier())) {
        m_view->SetImage(std::move(photo));
    }
}

bool NetworkScreenController::IsNetworkUsable(const DiscoveryReply& reply) {
    // The body is parsed only after a successful request. A page with another root, such as
    // "html", is not enough, while status 407 passes even when the client reports a failure.
    if (reply.result == qarn::http::HttpClientResult::SUCCESS &&
        SafeXml::RootName(SafeXml::ParseMemory(reply.body)) == "federatedSSO") {
        return true;
    }
    return reply.status == kProxyAuthenticationRequired;
}

void NetworkScreenController::Probe(unsigned generation) {
    if (!IsCurrent(generation)) {
        return;
    }
    // The connectivity test runs again on each probe with a freshly read IP mode, so a changed
    // setting counts from the next retry.
    if (!quelvoutils::SystemUtils::isNetworkConnectionAvailable(IpMode(m_config))) {
        ScheduleRetry(kNoNetworkRetryMs);
        return;
    }
    if (!m_localConfig.lastSignInWasSondrel) {
        ReportAvailable();
        return;
    }
    // The connection is up but the discovery address has not answered yet, so the observers are
    // told to wait while it is fetched.
    Notify(&INetworkScreenControllerOberver::OnNoNetworkAvailable);
    QueueDownload();
}

void NetworkScreenController::ScheduleRetry(unsigned interval) {
    Notify(&INetworkScreenControllerOberver::OnNoNetworkAvailable);
    // A timer still on record must be ended before its id is overwritten, since afterwards nothing
    // could end it.
    EndRetryTimer();
    m_retryTimerId = pluginutils::TimerUtils::SetTimer(
        [weakSelf = weak_from_this(), generation = m_generation] {
            if (const auto self = weakSelf.lock()) {
                self->Probe(generation);
            }
        },
        interval, 1, false);
}

void NetworkScreenController::QueueDownload() {
    if (m_localConfig.discoveryAddress.empty()) {
        // With no address there is nothing to verify and the network counts as usable. The
        // generation is tested when the dispatched call runs, because a Cancel may have come
        // first.
        DispatchToUiThread(weak_from_this(), [generation = m_generation](NetworkScreenController& self) {
            if (self.IsCurrent(generation)) {
                self.ReportAvailable();
            }
        });
        return;
    }
    // The address and generation are copied into the task, so the pool thread reads no member of
    // the controller.
    PlekCoreUtils::ThreadUtils::runInThreadPool(
        [weakSelf = weak_from_this(), gate = m_downloads, address = m_localConfig.discoveryAddress,
         generation = m_generation] {
            // A successful Enter must be matched by the Leave at the end; a refused one returns
            // without it.
            if (!gate->Enter()) {
                return;
            }
            std::optional<DiscoveryReply> reply = Download(address, *gate);
            if (!gate->IsClosed()) {
                DispatchToUiThread(weakSelf,
                                   [generation, reply = std::move(reply)](NetworkScreenController& self) {
                                       self.OnCasDownloaded(generation, reply);
                                   });
            }
            gate->Leave();
        },
        "NetworkScreenController::_downloadCasToString");
}

void NetworkScreenController::OnCasDownloaded(unsigned generation,
                                              const std::optional<DiscoveryReply>& reply) {
    if (!IsCurrent(generation)) {
        return;
    }
    // No client counts as a usable network, as an empty address does.
    if (!reply || IsNetworkUsable(*reply)) {
        ReportAvailable();
        return;
    }
    // The next attempt begins again with the connectivity test, after 60000 ms instead of the 5000
    // ms used when there is no connection.
    ScheduleRetry(kFailedDownloadRetryMs);
}

void NetworkScreenController::ReportAvailable() {
    // The generation moves on before the notice. In the reverse order, the increment would
    // invalidate a new check that an observer starts while it is being notified.
    ++m_generation;
    Notify(&INetworkScreenControllerOberver::OnNetworkAvailable);
}

void NetworkScreenController::EndRetryTimer() {
    if (m_retryTimerId != 0) {
        // The id is cleared as it is handed over, so a second call finds 0, which stands for no
        // timer, and does nothing.
        pluginutils::TimerUtils::EndTimer(std::exchange(m_retryTimerId, 0));
    }
}
