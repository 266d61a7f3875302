#pragma once
// The problem-report listener: an administrator's remote request for a problem report
// reaches it from the telephony service; it takes the request to the UI thread and sends
// the hub window WM_HUB_REPORT_PROBLEM_TELEPHONY there, which creates the report with
// trigger source 4. Its owner registers it (start) and unregisters it (stop) before
// releasing it; a listener released while still registered only logs.

#include <memory>

#include "host/pluginruntime.h"
#include "lifecycle/listeners/iprtlistener.h"
#include "qarn/servicefactory.h"
#include "qarn/telephonyprtobserver.h"
#include "win32/types.h"

class CPrtListener final : public QarnUnified::TelephonyPRTObserver,
                           public IPrtListener,
                           public std::enable_shared_from_this<CPrtListener> {
public:
    CPrtListener(HWND hubWindow, QarnUnified::ServiceFactory* serviceFactory, IPluginRuntime* runtime);
    ~CPrtListener() override;

    // The framework's request, on any thread: posted to the UI thread.
    void onPRTStart() override;
    void start() override;
    void stop() override;

private:
    void SendReportRequest();

    bool m_started = false;
    HWND m_hubWindow;
    QarnUnified::ServiceFactory* m_serviceFactory;
    IPluginRuntime* m_runtime;
};
