/*
 * Simulates one browser control whose page loads run asynchronously. navigate() records the
 * request and hands it to load(), which gives it a number, posts the before-navigate event and
 * then either fetches the page on the pool or posts a ready outcome. The outcome arrives in
 * finish(), show() or fail(), which drop it when the browser has ended or its number is no longer
 * m_navigation. Otherwise they update the address, status and page first and then tell the sink.
 * Cookies, records and test settings are shared by the browsers through WebBrowserState.
 */
#include "simwebbrowser.h"

#include "browsersim/browserwindow.h"
#include "browsersim/pageload.h"
#include "plekcoreutils/stringutils.h"
#include "webbrowserstate.h"
#include "win32/activation.h"
#include "win32/uiqueue.h"
#include "win32/window.h"

namespace webbrowser {

namespace {

constexpr wchar_t kWindowClass[] = L"WebBrowserControl";
constexpr long kInvalidCertificate = static_cast<long>(0x800C0019);
constexpr long kResourceNotFound = static_cast<long>(0x800C0005);
constexpr long kRedirectFailed = static_cast<long>(0x800C0014);
constexpr int kFirstErrorStatus = 400;

void Record(std::string call) { WebBrowserState::instance().records().call(std::move(call)); }

}  // namespace

// The zoom default is read once, here; changing it later leaves existing browsers as they are.
SimWebBrowser::SimWebBrowser() : m_zoom(WebBrowserState::instance().initialZoom()) {}

SimWebBrowser::~SimWebBrowser() { end(); }

bool SimWebBrowser::attach(HWND parent, int /*reserved1*/, int /*reserved2*/) {
    // A browser gets at most one window and none after its end; a refused attempt is not recorded.
    if (m_window != nullptr || m_ended) {
        return false;
    }
    m_window = browsersim::CreateBrowserWindow(kWindowClass, parent);
    Record("attach()");
    return m_window != nullptr;
}

void SimWebBrowser::prepare(int /*reserved*/) { Record("prepare()"); }

void SimWebBrowser::complete_setup(int /*reserved*/) { Record("complete_setup()"); }

void SimWebBrowser::set_event_sink(IWebBrowserEvent* sink) { m_sink = sink; }

void SimWebBrowser::set_focus(bool focus) {
    Record(std::string("set_focus(") + (focus ? "true" : "false") + ")");
    if (focus && m_window != nullptr) {
        SetFocus(m_window);
    }
}

void SimWebBrowser::delete_all_cookies() {
    Record("delete_all_cookies()");
    WebBrowserState::instance().cookies().clear();
}

int SimWebBrowser::navigate(const std::string& url, const std::string& /*headers*/, int /*flags*/) {
    // Recorded ahead of the start check, so that addresses that could not start are listed too.
    WebBrowserState::instance().records().navigation(url);
    // The order matters: an ended browser answers 1 without using up one of the start failures
    // meant for live browsers.
    if (m_ended || WebBrowserState::instance().takeFailedStart()) {
        Record("navigate(" + url + ") = 1");
        return 1;
    }
    Record("navigate(" + url + ")");
    load(url);
    return 0;
}

// Every outcome comes back through the UI queue, after the before-navigate event.
void SimWebBrowser::load(const std::string& url) {
    // Taking a new number makes every earlier load stale. If load 4 is still being fetched when
    // load 5 starts, finish(4) finds m_navigation at 5 and returns without touching the page.
    const std::uint64_t navigation = ++m_navigation;
    // The queued tasks hold the browser weakly, so a pending load does not prolong its life. This
    // needs the object to be owned by a shared_ptr, as create_web_browser makes it.
    const std::weak_ptr<SimWebBrowser> self = weak_from_this();
    win32::uiqueue::post([self, navigation, url] {
        // The locked pointer keeps the object alive until the handler returns, even if the sink
        // destroys the browser during the event.
        if (const auto browser = self.lock()) {
            browser->beforeNavigate(navigation, url);
        }
    });
    // Taken when the load starts, not when it ends: the failure belongs to this load even if the
    // sink cancels it or a newer one replaces it.
    const std::optional<long> failure = WebBrowserState::instance().takePageFailure();
    const browsersim::LoadKind kind = browsersim::KindOfLoad(url, failure.has_value());
    if (kind == browsersim::LoadKind::Fetch) {
        browsersim::FetchOnPool(url, "web browser page",
                                [self, navigation](const browsersim::FetchedPage& page) {
                                    if (const auto browser = self.lock()) {
                                        browser->finish(navigation, page);
                                    }
                                });
        return;
    }
    // Without a failure set by a test, an address that is neither fetched nor blank reports
    // resource not found.
    const long status = failure.value_or(kResourceNotFound);
    win32::uiqueue::post([self, navigation, url, kind, status] {
        if (const auto browser = self.lock()) {
            kind == browsersim::LoadKind::Blank ? browser->show(navigation, url, 0, {})
                                                : browser->fail(navigation, url, status);
        }
    });
}

void SimWebBrowser::beforeNavigate(std::uint64_t navigation, const std::string& url) {
    if (m_ended || navigation != m_navigation || m_sink == nullptr) {
        return;
    }
    if (m_sink->before_navigate(this, url)) {
        ++m_navigation;  // cancelled: what the navigation brings counts no more
    }
}

void SimWebBrowser::finish(std::uint64_t navigation, const browsersim::FetchedPage& page) {
    if (m_ended || navigation != m_navigation) {
        return;
    }
    // Stored before the outcome is examined, so cookies that come with an error status or a failed
    // fetch are kept too, each under the host it came with. A stale or cancelled load has returned
    // above and stores none.
    for (const auto& [host, setCookie] : page.cookies) {
        WebBrowserState::instance().cookies().store(host, setCookie);
    }
    if (page.outcome == browsersim::FetchedPage::Outcome::Failed) {
        fail(navigation, page.url,
             browsersim::FailureCode(page.failure, kInvalidCertificate, kRedirectFailed, kResourceNotFound));
        return;
    }
    // An HTTP error still has a page: a 404 keeps its body and status for page_content() and
    // snapshot(), but is reported through navigate_error. A 399 would go on to show().
    if (page.status >= kFirstErrorStatus) {
        m_url = page.url;
        m_status = page.status;
        m_page = page.body;
        if (m_sink != nullptr) {
            m_sink->navigate_error(this, page.url, page.status);
        }
        return;
    }
    show(navigation, page.url, page.status, page.body);
}

void SimWebBrowser::show(std::uint64_t navigation, const std::string& url, int status, std::string page) {
    if (m_ended || navigation != m_navigation) {
        return;
    }
    // The members change before the event, so a sink that calls page_content() in its handler sees
    // the new page. Views of the previous page are no longer valid from here on.
    m_url = url;
    m_status = status;
    m_page = std::move(page);
    if (m_sink != nullptr) {
        m_sink->document_complete(this, url);
    }
}

void SimWebBrowser::fail(std::uint64_t navigation, const std::string& url, long status) {
    if (m_ended || navigation != m_navigation) {
        return;
    }
    m_url = url;
    // The failure code goes to the sink alone; the snapshot then has the address, status 0 and an
    // empty page.
    m_status = 0;
    m_page.clear();
    if (m_sink != nullptr) {
        m_sink->navigate_error(this, url, status);
    }
}

std::wstring SimWebBrowser::cookie_text(const std::wstring& url) {
    return PlekCoreUtils::toWideString(
        WebBrowserState::instance().cookies().text(PlekCoreUtils::toString(url)));
}

bool SimWebBrowser::has_cookie(const std::wstring& url, const std::wstring& name) {
    return WebBrowserState::instance().cookies().has(PlekCoreUtils::toString(url),
                                                     PlekCoreUtils::toString(name));
}

void SimWebBrowser::delete_cookies(const std::wstring& url, const std::wstring& name) {
    const std::string narrowUrl = PlekCoreUtils::toString(url);
    const std::string narrowName = PlekCoreUtils::toString(name);
    // The name is quoted so that an empty one, which deletes all of the host's own cookies, stays
    // visible in the record.
    Record("delete_cookies(" + narrowUrl + ", \"" + narrowName + "\")");
    WebBrowserState::instance().cookies().erase(narrowUrl, narrowName);
}

void SimWebBrowser::content_size(int* width, int* height) {
    const auto [w, h] = WebBrowserState::instance().contentSize();
    if (width != nullptr) {
        *width = w;
    }
    if (height != nullptr) {
        *height = h;
    }
}

void SimWebBrowser::get_zoom(unsigned int* percent) {
    if (percent != nullptr) {
        *percent = m_zoom;
    }
}

void SimWebBrowser::set_zoom(const unsigned int& percent) {
    Record("set_zoom(" + std::to_string(percent) + ")");
    m_zoom = percent;
}

void SimWebBrowser::run_script(const std::string& script, const std::string& language) {
    Record("run_script(" + script + ", " + language + ")");
}

void SimWebBrowser::end() {
    // Reached from destroy_web_browser, from reset() and again from the destructor; the flag makes
    // the later calls do nothing.
    if (m_ended) {
        return;
    }
    m_ended = true;
    // The sink is not owned and may be gone after this, so no pointer to it is kept.
    m_sink = nullptr;
    browsersim::DestroyBrowserWindow(m_window);
}

sim::BrowserSnapshot SimWebBrowser::snapshot(std::uint32_t handle) const {
    return {handle,
            m_window,
            m_url,
            m_status,
            m_page.size(),
            m_zoom,
            m_window != nullptr && GetFocus() == m_window};
}

}  // namespace webbrowser
