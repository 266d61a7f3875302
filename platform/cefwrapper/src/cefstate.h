#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "browsersim/cookiejar.h"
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
    void record(std::string call);
    std::vector<std::string> calls() const;
    void clearCalls();
    void recordNavigation(const std::string& url);
    std::vector<sim::Navigation> navigations() const;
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
    std::vector<std::string> m_calls;
    std::vector<sim::Navigation> m_navigations;
    int m_cacheResetMarks = 0;
    std::optional<int> m_loadFailure;
    double m_initialZoomLevel = 0.0;
};

}  // namespace CefWrapper
