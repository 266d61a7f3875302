/*
 * Keeps what all browsers of the process share. One mutex guards the browser map and the test
 * settings; each accessor holds it briefly and answers with a copy, so callers work on browsers
 * without holding it. The failures are consumed by reading them.
 */
#include "webbrowserstate.h"

#include "simwebbrowser.h"

namespace webbrowser {

WebBrowserState& WebBrowserState::instance() {
    static WebBrowserState state;
    return state;
}

std::uint32_t WebBrowserState::add(std::shared_ptr<SimWebBrowser> browser) {
    std::lock_guard lock(m_mutex);
    // Handles start at 1 and reset() does not rewind them, so an old handle does not come to name
    // a browser made after a reset. The map's order by handle is also the order of creation.
    const std::uint32_t handle = m_nextHandle++;
    m_browsers.emplace(handle, std::move(browser));
    return handle;
}

std::shared_ptr<SimWebBrowser> WebBrowserState::take(std::uint32_t handle) {
    std::lock_guard lock(m_mutex);
    const auto found = m_browsers.find(handle);
    if (found == m_browsers.end()) {
        return nullptr;
    }
    std::shared_ptr<SimWebBrowser> browser = std::move(found->second);
    m_browsers.erase(found);
    return browser;
}

std::vector<std::pair<std::uint32_t, std::shared_ptr<SimWebBrowser>>> WebBrowserState::live() const {
    std::lock_guard lock(m_mutex);
    return {m_browsers.begin(), m_browsers.end()};
}

bool WebBrowserState::takeFailedStart() {
    std::lock_guard lock(m_mutex);
    // After failStarts(2) the next two calls answer true and the third false; zero or a negative
    // count fails none.
    if (m_failedStarts <= 0) {
        return false;
    }
    --m_failedStarts;
    return true;
}

void WebBrowserState::failStarts(int count) {
    std::lock_guard lock(m_mutex);
    m_failedStarts = count;
}

void WebBrowserState::failNextPage(long status) {
    std::lock_guard lock(m_mutex);
    m_pageFailure = status;
}

std::optional<long> WebBrowserState::takePageFailure() {
    std::lock_guard lock(m_mutex);
    // Reading and clearing happen under one lock, so two loads cannot both take the same failure.
    return std::exchange(m_pageFailure, std::nullopt);
}

void WebBrowserState::setContentSize(int width, int height) {
    std::lock_guard lock(m_mutex);
    m_contentSize = {width, height};
}

std::pair<int, int> WebBrowserState::contentSize() const {
    std::lock_guard lock(m_mutex);
    return m_contentSize;
}

void WebBrowserState::setInitialZoom(unsigned int percent) {
    std::lock_guard lock(m_mutex);
    m_initialZoom = percent;
}

unsigned int WebBrowserState::initialZoom() const {
    std::lock_guard lock(m_mutex);
    return m_initialZoom;
}

void WebBrowserState::reset() {
    std::map<std::uint32_t, std::shared_ptr<SimWebBrowser>> browsers;
    {
        std::lock_guard lock(m_mutex);
        // The browsers are moved out under the lock and ended after it is released: ending one
        // destroys its window, and code run by that could call back into this state, whose mutex
        // is not recursive.
        browsers.swap(m_browsers);
        m_failedStarts = 0;
        m_pageFailure.reset();
        m_contentSize = {0, 0};
        m_initialZoom = 100;
    }
    for (const auto& [handle, browser] : browsers) {
        browser->end();
    }
    m_cookies.clear();
    m_records.clear();
}

}  // namespace webbrowser
