/*
 * Drives one embedded browser and passes the outcome of its navigations to the framework's
 * listener. CreateBrowser attaches the library's browser and makes this object its event sink, so
 * it has to come first: requests that need the browser do nothing while there is none. NavigateTo
 * starts a page; document_complete or navigate_error later report it through NotifyListener,
 * together with the page's content. A completed page also starts the timer that ends in the focus
 * script.
 */
#include "browser/browsereventhandler.h"

#include "browser/browserurls.h"
#include "browser/navigationreport.h"
#include "browser/navigationresult.h"
#include "common/hostlog.h"
#include "pluginutils/timerutils.h"
#include "quelvoutils/stringutils.h"
#include "win32/activation.h"
#include "win32/window.h"

namespace {

constexpr long kBadRequest = 400;
constexpr int kNavigationNotStarted = 1;
constexpr wchar_t kSessionCookie[] = L"SamlSession";
constexpr char kFocusScript[] = "let el = document.getElementById('username'); if (el) el.focus()";

}  // namespace

BrowserEventHandler::BrowserEventHandler(IPluginRuntime* runtime, QarnUnified::ServiceFactory* serviceFactory)
    : m_runtime(runtime), m_serviceFactory(serviceFactory) {}

BrowserEventHandler::~BrowserEventHandler() {
    // The timer's callback captures a bare this, so the timer has to end before the object goes.
    EndFocusTimer();
    DestroyBrowser();
    m_listener.reset();
}

HWND BrowserEventHandler::CreateBrowser(HWND parentWindow, HVEXAWND hostWindow) {
    // Stored even when a browser exists already, so that a later re-creation in NavigateTo uses
    // the newest host window.
    m_hostWindow = hostWindow;
    if (m_browser) {
        return nullptr;
    }
    m_browserHandle = create_web_browser(&m_browser, 0);
    if (!m_browser) {
        return nullptr;
    }
    m_parentWindow = parentWindow;
    if (!m_browser->attach(parentWindow, 0, 0)) {
        return nullptr;
    }
    m_browser->prepare(0);
    // The library gets a bare pointer to this object; the destructor therefore destroys the
    // browser.
    m_browser->set_event_sink(this);
    m_browser->complete_setup(0);
    return m_browser->window();
}

HWND BrowserEventHandler::GetBrowserWindow() { return m_browser ? m_browser->window() : nullptr; }

void BrowserEventHandler::DeleteCookies(const std::vector<std::string>& urls) {
    if (!m_browser) {
        return;
    }
    // An empty list means every cookie, not none, so a caller with nothing to delete must not call
    // at all.
    if (urls.empty()) {
        m_browser->delete_all_cookies();
        return;
    }
    for (const std::string& url : urls) {
        m_browser->delete_cookies(quelvoutils::toWideString(url), L"");
    }
}

// A browser that cannot start the navigation is replaced once, attached to the same
// parent, and the navigation tried again; its outcome comes through the events. When
// the second try cannot start either, no event will come: the listener hears of the
// failure at once, so that the framework does not wait for a page.
void BrowserEventHandler::NavigateTo(std::string url) {
    HostLog({m_runtime, LogLevel::Trace, "BrowserEventHandler::NavigateTo"}, L"navigate to[",
            UrlForLog(url).c_str(), L"]");
    if (!m_browser) {
        return;
    }
    const int started = m_browser->navigate(url, std::string(), 0);
    HostLog({m_runtime, LogLevel::Trace, "BrowserEventHandler::NavigateTo"}, L"navigate result: ", started);
    if (started != kNavigationNotStarted) {
        return;
    }
    HostLog({m_runtime, LogLevel::Trace, "BrowserEventHandler::NavigateTo"},
            L"recreate web browser and retry.");
    // The old browser has to go first, because CreateBrowser returns at once while m_browser is
    // set.
    DestroyBrowser();
    CreateBrowser(m_parentWindow, m_hostWindow);
    // The re-creation may have left no browser, so the pointer is tested again before the second
    // try.
    if (!m_browser || m_browser->navigate(url, std::string(), 0) == kNavigationNotStarted) {
        NotifyListener(QarnUnified::NavigationResultEnum::OTHER_ERROR, url);
    }
}

void BrowserEventHandler::RegisterListener(std::shared_ptr<QarnUnified::SSOBrowserListener> listener) {
    HostLog({m_runtime, LogLevel::Detail, "BrowserEventHandler::RegisterListener"}, L"registering listener");
    // Held weakly: registering does not keep the listener alive, and once its owner lets go
    // NotifyListener stays silent.
    m_listener = listener;
}

void BrowserEventHandler::UnregisterListener() {
    HostLog({m_runtime, LogLevel::Detail, "BrowserEventHandler::UnregisterListener"},
            L"unregistering listener");
    m_listener.reset();
}

void BrowserEventHandler::GetContentSize(int* width, int* height) {
    // Without a browser the caller's numbers stay as they were, so they must be initialised; the
    // view passes 0 and 0, which its sizing turns into 400 by 600.
    if (m_browser) {
        m_browser->content_size(width, height);
    }
}

void BrowserEventHandler::GetZoom(unsigned int* percent) {
    if (m_browser) {
        m_browser->get_zoom(percent);
    }
}

void BrowserEventHandler::SetZoom(const unsigned int& percent) {
    if (m_browser) {
        m_browser->set_zoom(percent);
    }
}

void BrowserEventHandler::SetFocus(bool focus) {
    if (m_browser) {
        m_browser->set_focus(focus);
    }
}

bool BrowserEventHandler::before_navigate(IWebBrowser* /*browser*/, std::string_view url) {
    HostLog({m_runtime, LogLevel::Trace, "BrowserEventHandler::before_navigate"}, L"on before_navigate,url=",
            UrlForLog(url).c_str());
    // The answer is the same for every address; the event only serves the log.
    return false;
}

void BrowserEventHandler::document_complete(IWebBrowser* /*browser*/, std::string_view url) {
    HostLog({m_runtime, LogLevel::Trace, "BrowserEventHandler::document_complete"}, L"on document_complete");
    NotifyListener(QarnUnified::NavigationResultEnum::SUCCESS, url);
    RestartFocusTimer();
}

void BrowserEventHandler::navigate_error(IWebBrowser* /*browser*/, std::string_view url, long status) {
    HostLog({m_runtime, LogLevel::Trace, "BrowserEventHandler::navigate_error"},
            L"on navigate_error, with error code[", status, L"]");
    // Comes before the report, so that the deletion is already requested if the listener answers
    // with a new navigation.
    if (status == kBadRequest) {
        EndSessionCookiesIfRejected(url);
    }
    NotifyListener(NavigationResultForStatus(status), url);
}

// A session the server rejects loses the page's cookies; when the page's cookie text
// is still too long then, every cookie goes.
void BrowserEventHandler::EndSessionCookiesIfRejected(std::string_view url) {
    if (!m_browser) {
        return;
    }
    const std::wstring wideUrl = quelvoutils::toWideString(url);
    // A 400 without this cookie is not taken for a rejected session and leaves the cookies alone.
    if (!m_browser->has_cookie(wideUrl, kSessionCookie)) {
        return;
    }
    m_browser->delete_cookies(wideUrl, L"");
    // Measured after the page's cookies were deleted: a remaining text of 4096 characters is kept,
    // one of 4097 clears everything.
    if (m_browser->cookie_text(wideUrl).size() > kMaxSessionCookieText) {
        HostLog({m_runtime, LogLevel::Trace, "BrowserEventHandler::navigate_error"},
                L"on navigate_error, session cookies are too long, end session");
        m_browser->delete_all_cookies();
    }
}

void BrowserEventHandler::NotifyListener(QarnUnified::NavigationResultEnum::NavigationResult result,
                                         std::string_view url) {
    // The locked pointer is held to the end of the call, so the listener cannot be destroyed while
    // it is being told.
    const std::shared_ptr<QarnUnified::SSOBrowserListener> listener = m_listener.lock();
    if (!listener) {
        return;
    }
    // Without a browser the page is reported as empty, as happens when the retry in NavigateTo
    // could not create one.
    const qarn::SecureString page(m_browser ? m_browser->page_content() : std::string_view());
    TellNavigationResult(*listener, result, qarn::SecureString(url), page);
}

// A second completed page within the delay starts the delay again.
void BrowserEventHandler::RestartFocusTimer() {
    EndFocusTimer();
    m_focusTimer = pluginutils::TimerUtils::SetTimer([this] { OnSetUsernameFocusDelayTimer(); },
                                                     kUsernameFocusDelayMs, 1, true);
}

void BrowserEventHandler::OnSetUsernameFocusDelayTimer() {
    // Ended before the browser is tested, so that m_focusTimer is 0 again on either way out.
    EndFocusTimer();
    if (!m_browser) {
        HostLog({m_runtime, LogLevel::Trace, "BrowserEventHandler::OnSetUsernameFocusDelayTimer"},
                L"no browser.");
        return;
    }
    // The window focus is moved first, to the child at the top of the parent's Z order unless it
    // has it already; the script then sets the focus inside the page and does nothing on a page
    // without the element.
    const HWND child = GetWindow(m_parentWindow, GW_CHILD);
    if (child != nullptr && GetFocus() != child) {
        ::SetFocus(child);
    }
    m_browser->run_script(kFocusScript, "javascript");
}

void BrowserEventHandler::EndFocusTimer() {
    // Zero means that no timer runs, so the destructor, the restart and the callback can call this
    // without asking first.
    if (m_focusTimer != 0) {
        pluginutils::TimerUtils::EndTimer(m_focusTimer);
        m_focusTimer = 0;
    }
}

void BrowserEventHandler::DestroyBrowser() {
    // The library destroys by handle, while m_browser is only the interface to it. Both are
    // cleared together, which lets CreateBrowser make a new browser.
    if (m_browserHandle != 0) {
        destroy_web_browser(m_browserHandle);
    }
    m_browserHandle = 0;
    m_browser.reset();
}
