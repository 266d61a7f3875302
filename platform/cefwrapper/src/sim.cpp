/*
 * Passes the simulation controls on to the process-wide state and to the live browsers. Lists come
 * back as copies, so a test can inspect them while the browsers carry on.
 */
#include "cefwrapper/sim.h"

#include "browsersim/pagelinks.h"
#include "browsersim/siteaddress.h"
#include "cefstate.h"
#include "simcefbrowser.h"

namespace CefWrapper::sim {

std::vector<BrowserSnapshot> browsers() {
    std::vector<BrowserSnapshot> snapshots;
    for (const auto& browser : CefState::instance().live()) {
        snapshots.push_back(browser->snapshot());
    }
    return snapshots;
}

std::vector<Navigation> navigations() { return CefState::instance().records().navigations<Navigation>(); }

std::vector<std::string> calls() { return CefState::instance().records().calls(); }

void clearCalls() { CefState::instance().records().clear(); }

int cacheResetMarks() { return CefState::instance().cacheResetMarks(); }

std::vector<CookieSnapshot> cookies() { return CefState::instance().cookies().snapshots<CookieSnapshot>(); }

void setCookie(const std::string& url, const std::string& setCookie) {
    // For an address that is not http or https the host is empty, and store() then keeps nothing.
    CefState::instance().cookies().store(browsersim::HostOf(url), setCookie);
}

void failNextLoad(int errorCode) { CefState::instance().failNextLoad(errorCode); }

void setInitialZoomLevel(double level) { CefState::instance().setInitialZoomLevel(level); }

bool follow(const std::string& url) {
    const auto live = CefState::instance().live();
    // The list runs oldest first, so walking it backwards finds the newest match. The browser's
    // load() is called directly, so a followed link adds no "LoadURL" call or navigation to the
    // records, though a scripted failure still applies to it. True means that the load was
    // started, not that it succeeded.
    for (auto browser = live.rbegin(); browser != live.rend(); ++browser) {
        if (browsersim::PageLinksTo((*browser)->page(), url)) {
            (*browser)->load(url);
            return true;
        }
    }
    return false;
}

void reset() { CefState::instance().reset(); }

}  // namespace CefWrapper::sim
