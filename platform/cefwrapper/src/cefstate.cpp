/*
 * Holds what all browsers of the process share, behind one mutex, except that the cookies and the
 * records are handed out by reference and lock themselves. Browsers are held weakly, so being
 * listed here does not keep one alive.
 */
#include "cefstate.h"

#include "simcefbrowser.h"

namespace CefWrapper {

CefState& CefState::instance() {
    static CefState state;
    return state;
}

void CefState::add(const std::shared_ptr<SimCefBrowser>& browser) {
    std::lock_guard lock(m_mutex);
    // Drops the entries of browsers that are gone, so the list does not grow with each one made.
    std::erase_if(m_browsers, [](const auto& entry) { return entry.expired(); });
    m_browsers.push_back(browser);
}

std::vector<std::shared_ptr<SimCefBrowser>> CefState::live() const {
    std::lock_guard lock(m_mutex);
    std::vector<std::shared_ptr<SimCefBrowser>> browsers;
    for (const auto& entry : m_browsers) {
        // The strong pointers keep the browsers alive for as long as the caller holds the list.
        if (auto browser = entry.lock()) {
            browsers.push_back(std::move(browser));
        }
    }
    return browsers;
}

void CefState::markCacheReset() {
    std::lock_guard lock(m_mutex);
    ++m_cacheResetMarks;
}

int CefState::cacheResetMarks() const {
    std::lock_guard lock(m_mutex);
    return m_cacheResetMarks;
}

void CefState::failNextLoad(int errorCode) {
    std::lock_guard lock(m_mutex);
    m_loadFailure = errorCode;
}

std::optional<int> CefState::takeLoadFailure() {
    std::lock_guard lock(m_mutex);
    // Taking the failure clears it, so it hits one load only.
    return std::exchange(m_loadFailure, std::nullopt);
}

void CefState::setInitialZoomLevel(double level) {
    std::lock_guard lock(m_mutex);
    m_initialZoomLevel = level;
}

double CefState::initialZoomLevel() const {
    std::lock_guard lock(m_mutex);
    return m_initialZoomLevel;
}

void CefState::reset() {
    // The lock waits until after this loop, because live() takes the same non-recursive mutex.
    // Ending the browsers first silences those that still have holders.
    for (const auto& browser : live()) {
        browser->end();
    }
    std::lock_guard lock(m_mutex);
    m_browsers.clear();
    m_records.clear();
    m_cacheResetMarks = 0;
    m_loadFailure.reset();
    m_initialZoomLevel = 0.0;
    m_cookies.clear();
}

}  // namespace CefWrapper
