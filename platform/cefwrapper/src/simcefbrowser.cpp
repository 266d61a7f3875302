/*
 * Simulates one browser: Create makes the window and the frame, then loads the start address. A
 * load is numbered, then either fetched on a pool thread or answered without a fetch, and its
 * outcome returns through the UI queue to finish(), show() or fail(), which call the sink.
 * Outcomes with an outdated number are dropped, as are those of an ended browser. Pending loads
 * and the frame refer to the browser weakly, so neither keeps it alive once its last holder lets
 * go.
 */
#include "simcefbrowser.h"

#include <optional>
#include <sstream>

#include "browsersim/browserwindow.h"
#include "browsersim/pageload.h"
#include "cefstate.h"
#include "plekcoreutils/stringutils.h"
#include "win32/activation.h"
#include "win32/uiqueue.h"
#include "win32/window.h"

namespace CefWrapper {

namespace {

constexpr wchar_t kWindowClass[] = L"CefBrowserWindow";
constexpr int kCertificateAuthorityInvalid = -202;
constexpr int kTooManyRedirects = -310;
// Also the code for an address that is no web address.
constexpr int kNameNotResolved = -105;

void Record(std::string call) { CefState::instance().records().call(std::move(call)); }

}  // namespace

void SimFrame::LoadURL(const std::wstring& url) {
    // A frame can outlive its browser; loading then does nothing, and its address and content read
    // as empty.
    if (const auto browser = m_browser.lock()) {
        const std::string narrow = PlekCoreUtils::toString(url);
        Record("LoadURL(" + narrow + ")");
        CefState::instance().records().navigation(narrow);
        browser->load(narrow);
    }
}

std::wstring SimFrame::GetURL() const {
    const auto browser = m_browser.lock();
    return browser ? PlekCoreUtils::toWideString(browser->url()) : std::wstring();
}

std::wstring SimFrame::GetContent() const {
    const auto browser = m_browser.lock();
    return browser ? PlekCoreUtils::toWideString(browser->page()) : std::wstring();
}

SimCefBrowser::SimCefBrowser() : m_zoomLevel(CefState::instance().initialZoomLevel()) {}

SimCefBrowser::~SimCefBrowser() { end(); }

void SimCefBrowser::Create(HWND parent, const std::wstring& startUrl, int /*settings*/, bool /*offscreen*/,
                           std::uint64_t /*context*/, int /*flags*/) {
    // An ended browser has no window any more, so m_ended is what keeps it from being created
    // again.
    if (m_window != nullptr || m_ended || IsWindow(parent) == FALSE) {
        return;
    }
    m_window = browsersim::CreateBrowserWindow(kWindowClass, parent);
    // The browser owns the frame and the frame points back weakly, which avoids a cycle. The frame
    // must exist before the load, whose events pass it to the sink.
    m_frame = std::make_shared<SimFrame>(weak_from_this());
    m_startUrl = PlekCoreUtils::toString(startUrl);
    Record("Create(" + m_startUrl + ")");
    // The start address goes straight to load(), so it is recorded under Create and not as a
    // navigation.
    load(m_startUrl);
}

void SimCefBrowser::DeleteCookies(const std::vector<std::string>& urls) {
    std::string listed;
    for (const std::string& url : urls) {
        listed += (listed.empty() ? "" : ", ") + url;
        // The empty name erases the cookies of every name. An address without a host erases
        // nothing but is still listed in the record.
        CefState::instance().cookies().erase(url, "");
    }
    if (urls.empty()) {
        CefState::instance().cookies().clear();
    }
    Record("DeleteCookies(" + listed + ")");
}

void SimCefBrowser::SetZoomLevel(const double& level) {
    std::ostringstream text;
    // Default stream formatting applies: -0.5 is written as "-0.5" and 0.0 as "0".
    text << "SetZoomLevel(" << level << ")";
    Record(text.str());
    m_zoomLevel = level;
}

void SimCefBrowser::SetFocus(bool focus) {
    Record(std::string("SetFocus(") + (focus ? "true" : "false") + ")");
    // Only true moves the focus; false is recorded and leaves the focus where it is.
    if (focus && m_window != nullptr) {
        ::SetFocus(m_window);
    }
}

// Every outcome comes back through the UI queue.
void SimCefBrowser::load(const std::string& url) {
    if (m_ended) {
        return;
    }
    // The newest number wins: if load 2 starts while load 1 is still being fetched, the page of
    // load 1 arrives with 1 != 2 and is ignored.
    const std::uint64_t load = ++m_load;
    const std::weak_ptr<SimCefBrowser> self = weak_from_this();
    // Taken after the check for an ended browser, so that such a browser does not use up the
    // scripted failure.
    const std::optional<int> failure = CefState::instance().takeLoadFailure();
    const browsersim::LoadKind kind = browsersim::KindOfLoad(url, failure.has_value());
    if (kind == browsersim::LoadKind::Fetch) {
        browsersim::FetchOnPool(url, "cef browser page", [self, load](const browsersim::FetchedPage& page) {
            // The locked pointer keeps the browser alive during the call, even if the sink lets go
            // of its last holder.
            if (const auto browser = self.lock()) {
                browser->finish(load, page);
            }
        });
        return;
    }
    const int errorCode = failure.value_or(kNameNotResolved);
    // Posted even though the outcome is already known, so that the sink hears of it the same way
    // as of a fetched page.
    win32::uiqueue::post([self, load, url, kind, errorCode] {
        if (const auto browser = self.lock()) {
            kind == browsersim::LoadKind::Blank ? browser->show(load, url, 0, {})
                                                : browser->fail(load, url, errorCode);
        }
    });
}

void SimCefBrowser::finish(std::uint64_t load, const browsersim::FetchedPage& page) {
    if (m_ended || load != m_load) {
        return;
    }
    // Cookies are stored before the sink is told, so a handler already finds them, and they are
    // kept even when a later hop failed. Those of an outdated load were dropped by the check
    // above.
    for (const auto& [host, setCookie] : page.cookies) {
        CefState::instance().cookies().store(host, setCookie);
    }
    if (page.outcome == browsersim::FetchedPage::Outcome::Failed) {
        fail(load, page.url,
             browsersim::FailureCode(page.failure, kCertificateAuthorityInvalid, kTooManyRedirects,
                                     kNameNotResolved));
        return;
    }
    show(load, page.url, page.status, page.body);
}

void SimCefBrowser::show(std::uint64_t load, const std::string& url, int status, std::string page) {
    if (m_ended || load != m_load) {
        return;
    }
    // The new page is in place before the event, so a sink that asks the frame for its address or
    // content gets this page.
    m_url = url;
    m_status = status;
    m_page = std::move(page);
    if (m_sink != nullptr) {
        m_sink->OnLoadEnd(m_frame);
    }
}

void SimCefBrowser::fail(std::uint64_t load, const std::string& url, int errorCode) {
    // A failed load leaves the address and content of the page shown before untouched.
    if (m_ended || load != m_load || m_sink == nullptr) {
        return;
    }
    m_sink->OnLoadError(m_frame, errorCode, L"net error", PlekCoreUtils::toWideString(url));
}

void SimCefBrowser::end() {
    // Both the destructor and CefState::reset() come here, so a second call must do nothing.
    if (m_ended) {
        return;
    }
    m_ended = true;
    // The sink is a plain pointer that the browser does not own, so it is dropped here and not
    // used after the end.
    m_sink = nullptr;
    browsersim::DestroyBrowserWindow(m_window);
}

sim::BrowserSnapshot SimCefBrowser::snapshot() const {
    // The values follow the field order of BrowserSnapshot. The null check in the last one matters
    // because GetFocus() returns null when nothing has the focus, which would equal a missing
    // window.
    return {m_window,
            m_startUrl,
            m_url,
            m_status,
            m_page.size(),
            m_zoomLevel,
            m_window != nullptr && GetFocus() == m_window};
}

}  // namespace CefWrapper
