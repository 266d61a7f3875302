#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "browsersim/cookiejar.h"
#include "browsersim/records.h"
#include "webbrowser/sim.h"

namespace webbrowser {

class SimWebBrowser;

// The library's process-wide state: the live browsers by handle, the cookies, the record
// of calls and navigations and the simulation's settings. Any thread may call.
class WebBrowserState {
public:
    static WebBrowserState& instance();

    std::uint32_t add(std::shared_ptr<SimWebBrowser> browser);
    std::shared_ptr<SimWebBrowser> take(std::uint32_t handle);
    // Oldest first, with their handles.
    std::vector<std::pair<std::uint32_t, std::shared_ptr<SimWebBrowser>>> live() const;

    browsersim::CookieJar& cookies() { return m_cookies; }
    browsersim::Records& records() { return m_records; }

    // True, and one fewer to come, while navigations are to fail to start.
    bool takeFailedStart();
    void failStarts(int count);
    void failNextPage(long status);
    // The status the next page fails with, once; nothing when it is to load.
    std::optional<long> takePageFailure();
    void setContentSize(int width, int height);
    std::pair<int, int> contentSize() const;
    void setInitialZoom(unsigned int percent);
    unsigned int initialZoom() const;

    void reset();

private:
    WebBrowserState() = default;

    mutable std::mutex m_mutex;
    std::map<std::uint32_t, std::shared_ptr<SimWebBrowser>> m_browsers;
    std::uint32_t m_nextHandle = 1;
    browsersim::CookieJar m_cookies;
    browsersim::Records m_records;
    int m_failedStarts = 0;
    std::optional<long> m_pageFailure;
    std::pair<int, int> m_contentSize{0, 0};
    unsigned int m_initialZoom = 100;
};

}  // namespace webbrowser
