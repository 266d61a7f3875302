#include "browser/wv2browsereventhandler.h"

#include "browser/browserurls.h"
#include "common/hostlog.h"

Wv2BrowserEventHandler::Wv2BrowserEventHandler(IPluginRuntime* runtime,
                                               QarnUnified::ServiceFactory* serviceFactory)
    : m_runtime(runtime), m_serviceFactory(serviceFactory) {}

HWND Wv2BrowserEventHandler::CreateBrowser(HWND parentWindow, HVEXAWND hostWindow) {
    m_parentWindow = parentWindow;
    m_hostWindow = hostWindow;
    return nullptr;
}

void Wv2BrowserEventHandler::NavigateTo(std::string url) {
    HostLog({m_runtime, LogLevel::Trace, "Wv2BrowserEventHandler::NavigateTo"}, L"navigate to[",
            UrlForLog(url).c_str(), L"]");
}

void Wv2BrowserEventHandler::RegisterListener(std::shared_ptr<QarnUnified::SSOBrowserListener> listener) {
    HostLog({m_runtime, LogLevel::Detail, "Wv2BrowserEventHandler::RegisterListener"},
            L"registering listener");
    m_listener = listener;
}

void Wv2BrowserEventHandler::UnregisterListener() {
    HostLog({m_runtime, LogLevel::Detail, "Wv2BrowserEventHandler::UnregisterListener"},
            L"unregistering listener");
    m_listener.reset();
}

void Wv2BrowserEventHandler::GetContentSize(int* width, int* height) { ReportNoContentSize(width, height); }

void Wv2BrowserEventHandler::GetZoom(unsigned int* percent) {
    if (percent != nullptr) {
        *percent = kZoomWithoutWebView;
    }
}
