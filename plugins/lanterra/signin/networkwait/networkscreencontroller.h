#pragma once
// Checks that the network is usable before the life cycle signs in, and answers its
// observers (INetworkScreenControllerOberver: the life-cycle controller) on the UI
// thread: OnNetworkAvailable, OnNoNetworkAvailable while it waits and retries by itself,
// OnCancelConnect when the user gives up.
//
// The network is usable when the connectivity test passes for the configured IP mode
// and, when the user's last primary sign-in went to the Sondrel cloud service (the local
// configuration file says so), the service-discovery address answers with a document
// whose root is "federatedSSO" or with status 407 (a proxy asking for credentials). The
// system service's skip query switches the check off.
//
// Every check has a generation: Cancel, a finished check and a new check move it on,
// and a retry timer or a download result of an older generation does nothing. Only one
// retry timer runs at a time. The download runs on the pool; it holds the controller
// weakly and its result reaches the controller through the dispatch helper. The
// destructor ends the timer, keeps a queued download from starting and aborts one that
// runs (the closed gate is the request's cancel flag), waiting only for the abort, never
// for the server, so that the plug-in unloads at once and nothing of this screen runs
// afterwards; an aborted download posts nothing.

#include <memory>
#include <optional>
#include <string>

#include "host/pluginruntime.h"
#include "qarn/configservice.h"
#include "qarn/contactservice.h"
#include "qarn/systemservice.h"
#include "signin/networkwait/inetworkscreencontroller.h"
#include "signin/networkwait/inetworkscreenview.h"
#include "signin/networkwait/inetworkscreenviewoberver.h"
#include "signin/networkwait/localconfig.h"
#include "signin/observableobject.h"

class TaskGate;

class NetworkScreenController final : public INetworkScreenController,
                                      public INetworkScreenViewOberver,
                                      public ObservableObject,
                                      public std::enable_shared_from_this<NetworkScreenController> {
public:
    // What a discovery download gave: the client's result code (0 success), the HTTP
    // status and the body.
    struct DiscoveryReply {
        int result = 0;
        int status = 0;
        std::string body;
    };

    // Empty when any input is missing; otherwise registered with the view.
    static std::shared_ptr<NetworkScreenController> Create(
        const std::shared_ptr<INetworkScreenView>& view, std::shared_ptr<QarnUnified::SystemService> system,
        std::shared_ptr<QarnUnified::ContactService> contact,
        std::shared_ptr<QarnUnified::ConfigService> config, IPluginRuntime* runtime);

    NetworkScreenController(std::shared_ptr<INetworkScreenView> view,
                            std::shared_ptr<QarnUnified::SystemService> system,
                            std::shared_ptr<QarnUnified::ContactService> contact,
                            std::shared_ptr<QarnUnified::ConfigService> config, IPluginRuntime* runtime);
    ~NetworkScreenController() override;
    NetworkScreenController(const NetworkScreenController&) = delete;
    NetworkScreenController& operator=(const NetworkScreenController&) = delete;

    // INetworkScreenController
    std::shared_ptr<IView> GetView() override { return m_view; }
    void CheckNetwork() override;

    // INetworkScreenViewOberver
    // The view shows neither the life-cycle state nor the host's logo: nothing to do.
    void OnViewCreated() override {}
    void OnCancelPressed() override;
    // Shows the user's name ("Welcome!" without one) and the user's photo when there is
    // one.
    void OnViewReady() override;

    // Whether a reply shows a usable network: success with a "federatedSSO" document, or
    // status 407 whatever the body.
    static bool IsNetworkUsable(const DiscoveryReply& reply);

private:
    void Probe(unsigned generation);
    void ScheduleRetry(unsigned interval);
    void QueueDownload();
    void OnCasDownloaded(unsigned generation, const std::optional<DiscoveryReply>& reply);
    void ReportAvailable();
    void EndRetryTimer();
    bool IsCurrent(unsigned generation) const { return generation == m_generation; }

    std::shared_ptr<QarnUnified::SystemService> m_system;
    std::shared_ptr<QarnUnified::ContactService> m_contact;
    std::shared_ptr<QarnUnified::ConfigService> m_config;
    int m_retryTimerId = 0;
    std::shared_ptr<INetworkScreenView> m_view;
    IPluginRuntime* m_runtime;
    LocalConfig m_localConfig;
    bool m_skip;
    unsigned m_generation = 0;
    std::shared_ptr<TaskGate> m_downloads;
};
