/*
 * Registers an observer with the telephony service, takes its callback to the UI thread and turns
 * it there into a message to the hub window. start and stop each look the service up anew and hand
 * it a shared reference to this object, so the listener must already be owned by a shared_ptr when
 * they are called. m_started records whether a registration is still open, and the destructor
 * checks it.
 */
#include "lifecycle/listeners/prtlistener.h"

#include "common/hostlog.h"
#include "common/servicelookup.h"
#include "common/uithreaddispatch.h"
#include "lifecycle/listeners/prtmessage.h"
#include "win32/window.h"

CPrtListener::CPrtListener(HWND hubWindow, QarnUnified::ServiceFactory* serviceFactory,
                           IPluginRuntime* runtime)
    : m_hubWindow(hubWindow), m_serviceFactory(serviceFactory), m_runtime(runtime) {}

// A shared reference to this listener no longer exists here, so it cannot be taken off
// the telephony service; the owner stops it first.
CPrtListener::~CPrtListener() {
    if (m_started) {
        HostLog({m_runtime, LogLevel::Error, "CPrtListener::~CPrtListener"},
                L"PrtListener is released while it is still registered with the telephony service.");
    }
}

void CPrtListener::start() {
    const std::shared_ptr<QarnUnified::TelephonyService> telephony = GetTelephonyService(m_serviceFactory);
    if (!telephony) {
        HostLog({m_runtime, LogLevel::Error, "CPrtListener::start"},
                L"No telephony service; PrtListener is not registered.");
        // m_started stays false here, so a later release logs no error.
        return;
    }
    telephony->RegisterTelephonyPRTObserver(shared_from_this());
    HostLog({m_runtime, LogLevel::Trace, "CPrtListener::start"},
            L"PrtListener is created and RegisterTelephonyPRTObserver is called.");
    m_started = true;
}

void CPrtListener::stop() {
    const std::shared_ptr<QarnUnified::TelephonyService> telephony = GetTelephonyService(m_serviceFactory);
    if (!telephony) {
        HostLog({m_runtime, LogLevel::Error, "CPrtListener::stop"},
                L"No telephony service; PrtListener cannot be unregistered.");
        // m_started keeps its value here: after a successful start, the destructor will still
        // report the listener as registered.
        return;
    }
    telephony->UnregisterTelephonyPRTObserver(shared_from_this());
    HostLog({m_runtime, LogLevel::Trace, "CPrtListener::stop"},
            L"PrtListener is destroied and UnregisterTelephonyPRTObserver is called.");
    m_started = false;
}

void CPrtListener::onPRTStart() {
    // The listener is held weakly, so a request still queued when the owner releases it does
    // nothing.
    DispatchToUiThread(weak_from_this(), [](CPrtListener& listener) { listener.SendReportRequest(); });
}

// On the UI thread, the hub window's own: the message is handled before SendMessageW returns.
void CPrtListener::SendReportRequest() {
    SendMessageW(m_hubWindow, WM_HUB_REPORT_PROBLEM_TELEPHONY, 0, 0);
    HostLog({m_runtime, LogLevel::Trace, "CPrtListener::onPRTStart"},
            L"received remote amdin upload prt request.");
}
