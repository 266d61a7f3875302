#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "browsersim/cookiejar.h"
#include "browsersim/records.h"
#include "cefwrapper/sim.h"

namespace CefWrapper {

class SimCefBrowser;

// The library's process-wide state: the browsers made (held weakly), the cookies, the
// record of calls, navigations and cache marks, and the settings. Any thread may call.
class CefState {
public:
    static CefState& instance();

    void add(const std::shared_ptr<SimCefBrowser>& browser);
    // The browsers still held, oldest first.
    std::vector<std::shared_ptr<SimCefBrowser>> live() const;

    browsersim::CookieJar& cookies() { return m_cookies; }
    browsersim::Records& records() { return m_records; }
    void markCacheReset();
    int cacheResetMarks() const;
    void failNextLoad(int errorCode);
    std::optional<int> takeLoadFailure();
    void setInitialZoomLevel(double level);
    double initialZoomLevel() const;

    void reset();

private:
    CefState() = default;

    mutable std::mutex m_mutex;
    std::vector<std::weak_ptr<SimCefBrowser>> m_browsers;
    browsersim::CookieJar m_cookies;
    browsersim::Records m_records;
    int m_cacheResetMarks = 0;
    std::optional<int> m_loadFailure;
    double m_initialZoomLevel = 0.0;
};

}  // namespace CefWrapper
