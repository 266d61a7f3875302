/*
 * Drives one CEF browser for the view and passes its finished loads on to the framework's
 * listener. Navigation, cookie, zoom and focus calls go to the browser made by the latest
 * CreateBrowser and do nothing while there is none. In the other direction this object is the
 * browser's event sink: OnLoadEnd takes the frame's address and NotifyListener adds the main
 * frame's content. The listener is held weakly, so once it is gone a load is only logged.
 */
#include "browser/cefbrowsereventhandler.h"

#include <limits>

#include "browser/browserurls.h"
#include "browser/navigationreport.h"
#include "common/hostlog.h"
#include "plekcoreutils/stringutils.h"

namespace {

constexpr wchar_t kStartPage[] = L"about:blank";

}  // namespace

CefBrowserEventHandler::CefBrowserEventHandler(IPluginRuntime* runtime,
                                               QarnUnified::ServiceFactory* serviceFactory)
    : m_runtime(runtime), m_serviceFactory(serviceFactory) {}

CefBrowserEventHandler::~CefBrowserEventHandler() {
    m_listener.reset();
    // The browser is shared and could outlive this object, so its raw pointer to the handler is
    // cleared first; otherwise a late event would call a destroyed object.
    if (m_browser) {
        m_browser->SetEventSink(nullptr);
    }
    m_browser.reset();
}

// A new browser replaces the one before; the host window is not used by this engine.
HWND CefBrowserEventHandler::CreateBrowser(HWND parentWindow, HVEXAWND /*hostWindow*/) {
    if (m_browser) {
        m_browser->SetEventSink(nullptr);
    }
    m_browser = CefWrapper::Cef::createCefBrowser();
    if (!m_browser) {
        return nullptr;
    }
    // Set before Create so that events raised during creation already reach this handler.
    m_browser->SetEventSink(this);
    m_browser->Create(parentWindow, kStartPage, 0, true, std::uint64_t{}, 0);
    return m_browser->GetWindow();
}

HWND CefBrowserEventHandler::GetBrowserWindow() { return m_browser ? m_browser->GetWindow() : nullptr; }

void CefBrowserEventHandler::DeleteCookies(const std::vector<std::string>& urls) {
    if (m_browser) {
        m_browser->DeleteCookies(urls);
    }
}

void CefBrowserEventHandler::NavigateTo(std::string url) {
    if (!m_browser) {
        return;
    }
    if (const std::shared_ptr<CefWrapper::IFrame> frame = m_browser->GetMainFrame()) {
        frame->LoadURL(PlekCoreUtils::toWideString(url));
    }
}

void CefBrowserEventHandler::RegisterListener(std::shared_ptr<QarnUnified::SSOBrowserListener> listener) {
    m_listener = listener;
}

void CefBrowserEventHandler::UnregisterListener() { m_listener.reset(); }

void CefBrowserEventHandler::GetContentSize(int* width, int* height) { ReportNoContentSize(width, height); }

void CefBrowserEventHandler::GetZoom(unsigned int* percent) {
    // Without a browser the caller's value stays as it was, so the caller must initialise it.
    if (m_browser && percent != nullptr) {
        *percent = ZoomPercentForLevel(m_browser->GetZoomLevel());
    }
}

void CefBrowserEventHandler::SetZoom(const unsigned int& percent) {
    if (m_browser) {
        m_browser->SetZoomLevel(ZoomLevelForPercent(percent));
    }
}

void CefBrowserEventHandler::SetFocus(bool focus) {
    if (m_browser) {
        m_browser->SetFocus(focus);
    }
}

void CefBrowserEventHandler::OnLoadEnd(std::shared_ptr<CefWrapper::IFrame> frame) {
    // The address is that of the frame that finished, which need not be the main frame; without a
    // frame it is empty and the listener is still told.
    const std::wstring url = frame ? frame->GetURL() : std::wstring();
    HostLog({m_runtime, LogLevel::Trace, "CefBrowserEventHandler::OnLoadEnd"}, L"Load end: ", UrlForLog(url));
    NotifyListener(url);
}

void CefBrowserEventHandler::OnLoadError(std::shared_ptr<CefWrapper::IFrame> /*frame*/, int errorCode,
                                         const std::wstring& /*errorText*/,
                                         const std::wstring& /*failedUrl*/) {
    HostLog({m_runtime, LogLevel::Trace, "CefBrowserEventHandler::OnLoadError"}, L"Load error: ", errorCode);
}

// The page is the main frame's, whichever frame finished; none without a main frame.
void CefBrowserEventHandler::NotifyListener(const std::wstring& url) {
    const std::shared_ptr<QarnUnified::SSOBrowserListener> listener = m_listener.lock();
    if (!listener) {
        return;
    }
    const std::shared_ptr<CefWrapper::IFrame> mainFrame = m_browser ? m_browser->GetMainFrame() : nullptr;
    const qarn::SecureString page(mainFrame ? PlekCoreUtils::toString(mainFrame->GetContent())
                                            : std::string());
    TellNavigationResult(*listener, QarnUnified::NavigationResultEnum::SUCCESS,
                         qarn::SecureString(PlekCoreUtils::toString(url)), page);
}

// A level below -1.0 would be a negative percentage, which no unsigned number holds: it
// reads as 0 (which the view takes as out of range).
unsigned int CefBrowserEventHandler::ZoomPercentForLevel(double level) {
    // Level 0.0 gives 100, 0.5 gives 150 and -0.5 gives 50.
    const double percent = (level + 1.0) * 100.0;
    // Written as a negation so that NaN, which fails every comparison, also ends here instead of
    // reaching the cast.
    if (!(percent > 0.0)) {
        return 0;
    }
    // Converting a double beyond the unsigned range is undefined, hence the cap; fractions are cut
    // off.
    return percent < static_cast<double>(std::numeric_limits<unsigned int>::max())
               ? static_cast<unsigned int>(percent)
               : std::numeric_limits<unsigned int>::max();
}

double CefBrowserEventHandler::ZoomLevelForPercent(unsigned int percent) {
    // Widened to a signed type before subtracting, since 50 - 100 would wrap around as unsigned;
    // 50 gives -0.5 and 250 gives 1.5.
    return static_cast<double>(static_cast<long long>(percent) - 100) / 100.0;
}
