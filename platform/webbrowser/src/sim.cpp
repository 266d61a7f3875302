/*
 * Gives tests and the simulated client their hold on the simulated browsers. Settings go into the
 * same WebBrowserState that the browsers consult, and take effect when a browser next reads them;
 * what is read back is a snapshot that later activity does not alter. Following a link is the one
 * control that makes a browser load a page.
 */
#include "webbrowser/sim.h"

#include "browsersim/pagelinks.h"
#include "browsersim/siteaddress.h"
#include "simwebbrowser.h"
#include "webbrowserstate.h"

namespace webbrowser::sim {

std::vector<BrowserSnapshot> browsers() {
    std::vector<BrowserSnapshot> snapshots;
    for (const auto& [handle, browser] : WebBrowserState::instance().live()) {
        snapshots.push_back(browser->snapshot(handle));
    }
    return snapshots;
}

std::vector<Navigation> navigations() {
    return WebBrowserState::instance().records().navigations<Navigation>();
}

std::vector<std::string> calls() { return WebBrowserState::instance().records().calls(); }

void clearCalls() { WebBrowserState::instance().records().clear(); }

void failNavigationStarts(int count) { WebBrowserState::instance().failStarts(count); }

void failNextPage(long status) { WebBrowserState::instance().failNextPage(status); }

void setContentSize(int width, int height) { WebBrowserState::instance().setContentSize(width, height); }

void setInitialZoom(unsigned int percent) { WebBrowserState::instance().setInitialZoom(percent); }

std::vector<CookieSnapshot> cookies() {
    return WebBrowserState::instance().cookies().snapshots<CookieSnapshot>();
}

void setCookie(const std::string& url, const std::string& setCookie) {
    WebBrowserState::instance().cookies().store(browsersim::HostOf(url), setCookie);
}

bool follow(const std::string& url) {
    const auto live = WebBrowserState::instance().live();
    // Handles rise with creation, so the walk from the end asks the newest browser first: of 1, 2
    // and 3, browser 3.
    for (auto entry = live.rbegin(); entry != live.rend(); ++entry) {
        if (browsersim::PageLinksTo(entry->second->page_content(), url)) {
            // load() bypasses navigate(), so no navigation is recorded and no pending start
            // failure is used up; a pending page failure still applies.
            entry->second->load(url);
            return true;
        }
    }
    return false;
}

void reset() { WebBrowserState::instance().reset(); }

}  // namespace webbrowser::sim
