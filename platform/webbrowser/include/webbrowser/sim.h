#pragma once
// Simulation controls of the embedded browser library. Used by tests and the simulated
// client, never by the plug-in.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "win32/types.h"

namespace webbrowser::sim {

struct BrowserSnapshot {
    std::uint32_t handle = 0;
    HWND window = nullptr;
    std::string url;  // the page shown now; empty before the first
    int status = 0;   // its HTTP status (0 for "about:blank" and failures)
    std::size_t pageBytes = 0;
    unsigned int zoom = 100;
    bool focused = false;
};
// The live browsers (not destroyed), oldest first.
std::vector<BrowserSnapshot> browsers();

// The addresses the browsers were sent to (navigate) and when (the machine's steady
// clock), in order, also those that could not start.
struct Navigation {
    std::string url;
    std::chrono::steady_clock::time_point when;
};
std::vector<Navigation> navigations();

// Every call of a browser that changes something, as "delete_cookies(URL, NAME)",
// "delete_all_cookies()", "navigate(URL)", "set_zoom(150)", "set_focus(true)",
// "run_script(SCRIPT, LANGUAGE)", "attach()", "destroy()", in order.
std::vector<std::string> calls();
// Forgets the calls and the navigations.
void clearCalls();

// The next `count` navigations cannot start (navigate answers 1).
void failNavigationStarts(int count);
// The next page a browser loads fails with this status (an HTTP status or the engine's
// own), without being fetched: navigate_error reports it.
void failNextPage(long status);
// The size that browsers' pages ask for from now on (0 by 0 at the start).
void setContentSize(int width, int height);
// The zoom of new browsers (100 at the start).
void setInitialZoom(unsigned int percent);

// The process's cookies, and one set as the host of the address would set it.
struct CookieSnapshot {
    std::string name;
    std::string domain;
    bool hostOnly = true;
};
std::vector<CookieSnapshot> cookies();
void setCookie(const std::string& url, const std::string& setCookie);

// The user follows a link or sends a form of the page shown, whose target is `url`: the
// newest live browser whose page offers it loads it. False when none does.
bool follow(const std::string& url);

// Every browser ended (without events), no cookies, calls or navigations, the defaults.
void reset();

}  // namespace webbrowser::sim
