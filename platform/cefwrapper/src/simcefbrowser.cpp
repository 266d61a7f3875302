#include "simcefbrowser.h"

#include <optional>
#include <sstream>

#include "browsersim/siteaddress.h"
#include "cefstate.h"
#include "plekcoreutils/stringutils.h"
#include "plekcoreutils/threadutils.h"
#include "win32/activation.h"
#include "win32/uiqueue.h"
#include "win32/window.h"

namespace CefWrapper {

namespace {

using qarn::http::HttpClientResult;

constexpr wchar_t kWindowClass[] = L"CefBrowserWindow";
constexpr int kCertificateAuthorityInvalid = -202;
constexpr int kTooManyRedirects = -310;
constexpr int kNameNotResolved = -105;

void RegisterWindowClass() {
    WNDCLASSEXW windowClass;
    windowClass.lpfnWndProc = &DefWindowProcW;
    windowClass.lpszClassName = kWindowClass;
    RegisterClassExW(&windowClass);  // once: a second registration changes nothing
}

int ErrorCode(HttpClientResult::Result failure) {
    switch (failure) {
        case HttpClientResult::TLS_FAILURE:
            return kCertificateAuthorityInvalid;
        case HttpClientResult::TOO_MANY_REDIRECTS:
            return kTooManyRedirects;
        default:
            return kNameNotResolved;
    }
}

void Record(std::string call) { CefState::instance().record(std::move(call)); }

}  // namespace

void SimFrame::LoadURL(const std::wstring& url) {
    if (const auto browser = m_browser.lock()) {
        const std::string narrow = PlekCoreUtils::toString(url);
        Record("LoadURL(" + narrow + ")");
        CefState::instance().recordNavigation(narrow);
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
    if (m_window != nullptr || m_ended || IsWindow(parent) == FALSE) {
        return;
    }
    RegisterWindowClass();
    m_window = CreateWindowExW(0, kWindowClass, L"", WS_CHILD | WS_CLIPCHILDREN, 0, 0, 0, 0, parent, nullptr,
                               nullptr, nullptr);
    m_frame = std::make_shared<SimFrame>(weak_from_this());
    m_startUrl = PlekCoreUtils::toString(startUrl);
    Record("Create(" + m_startUrl + ")");
    load(m_startUrl);
}

void SimCefBrowser::DeleteCookies(const std::vector<std::string>& urls) {
    std::string listed;
    for (const std::string& url : urls) {
        listed += (listed.empty() ? "" : ", ") + url;
        CefState::instance().cookies().erase(url, "");
    }
    if (urls.empty()) {
        CefState::instance().cookies().clear();
    }
    Record("DeleteCookies(" + listed + ")");
}

void SimCefBrowser::SetZoomLevel(const double& level) {
    std::ostringstream text;
    text << "SetZoomLevel(" << level << ")";
    Record(text.str());
    m_zoomLevel = level;
}

void SimCefBrowser::SetFocus(bool focus) {
    Record(std::string("SetFocus(") + (focus ? "true" : "false") + ")");
    if (focus && m_window != nullptr) {
        ::SetFocus(m_window);
    }
}

// Every outcome comes back through the UI queue.
void SimCefBrowser::load(const std::string& url) {
    if (m_ended) {
        return;
    }
    const std::uint64_t load = ++m_load;
    const std::weak_ptr<SimCefBrowser> self = weak_from_this();
    const std::optional<int> failure = CefState::instance().takeLoadFailure();
    if (failure || url == "about:blank" || !browsersim::IsWebAddress(url)) {
        const bool blank = !failure && url == "about:blank";
        const int errorCode = failure.value_or(kNameNotResolved);
        win32::uiqueue::post([self, load, url, blank, errorCode] {
            if (const auto browser = self.lock()) {
                blank ? browser->show(load, url, 0, {}) : browser->fail(load, url, errorCode);
            }
        });
        return;
    }
    PlekCoreUtils::ThreadUtils::runInThreadPool(
        [self, load, url] {
            browsersim::FetchedPage page = browsersim::FetchPage(url);
            win32::uiqueue::post([self, load, page = std::move(page)] {
                if (const auto browser = self.lock()) {
                    browser->finish(load, page);
                }
            });
        },
        "cef browser page");
}

void SimCefBrowser::finish(std::uint64_t load, const browsersim::FetchedPage& page) {
    if (m_ended || load != m_load) {
        return;
    }
    for (const auto& [host, setCookie] : page.cookies) {
        CefState::instance().cookies().store(host, setCookie);
    }
    if (page.outcome == browsersim::FetchedPage::Outcome::Failed) {
        fail(load, page.url, ErrorCode(page.failure));
        return;
    }
    show(load, page.url, page.status, page.body);
}

void SimCefBrowser::show(std::uint64_t load, const std::string& url, int status, std::string page) {
    if (m_ended || load != m_load) {
        return;
    }
    m_url = url;
    m_status = status;
    m_page = std::move(page);
    if (m_sink != nullptr) {
        m_sink->OnLoadEnd(m_frame);
    }
}

void SimCefBrowser::fail(std::uint64_t load, const std::string& url, int errorCode) {
    if (m_ended || load != m_load || m_sink == nullptr) {
        return;
    }
    m_sink->OnLoadError(m_frame, errorCode, L"net error", PlekCoreUtils::toWideString(url));
}

void SimCefBrowser::end() {
    if (m_ended) {
        return;
    }
    m_ended = true;
    m_sink = nullptr;
    if (m_window != nullptr && IsWindow(m_window) != FALSE) {
        DestroyWindow(m_window);
    }
    m_window = nullptr;
}

sim::BrowserSnapshot SimCefBrowser::snapshot() const {
    return {m_window,
            m_startUrl,
            m_url,
            m_status,
            m_page.size(),
            m_zoomLevel,
            m_window != nullptr && GetFocus() == m_window};
}

}  // namespace CefWrapper
