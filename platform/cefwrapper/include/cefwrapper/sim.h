#pragma once
// Simulation controls of the CEF wrapper library. Used by tests and the simulated
// client, never by the plug-in.

#include <chrono>
#include <string>
#include <vector>

#include "win32/types.h"

namespace CefWrapper::sim {

struct BrowserSnapshot {
    HWND window = nullptr;
    std::string startUrl;  // as Create was given it
    std::string url;       // the page shown now; empty before the first
    int status = 0;        // its HTTP status (0 for "about:blank" and failures)
    std::size_t pageBytes = 0;
    double zoomLevel = 0.0;
    bool focused = false;
};
// The live browsers (created and still held), oldest first.
std::vector<BrowserSnapshot> browsers();

// The addresses loaded in the browsers' frames (LoadURL, not the start addresses) and
// when (the machine's steady clock), in order.
struct Navigation {
    std::string url;
    std::chrono::steady_clock::time_point when;
};
std::vector<Navigation> navigations();

// Every call that changes something, as "Create(about:blank)", "LoadURL(URL)",
// "DeleteCookies(URL, URL)" ("DeleteCookies()" for all), "SetZoomLevel(-0.5)",
// "SetFocus(true)", in order.
std::vector<std::string> calls();
// Forgets the calls and the navigations.
void clearCalls();

// How many times the cache was marked for reset.
int cacheResetMarks();

struct CookieSnapshot {
    std::string name;
    std::string domain;
    bool hostOnly = true;
};
std::vector<CookieSnapshot> cookies();
void setCookie(const std::string& url, const std::string& setCookie);

// The next address a frame loads fails with this network error, without being fetched.
void failNextLoad(int errorCode);

// The zoom level of new browsers (0.0 at the start).
void setInitialZoomLevel(double level);

// The user follows a link or sends a form of the page shown, whose target is `url`: the
// newest live browser whose page offers it loads it. False when none does.
bool follow(const std::string& url);

// Every browser forgotten (no event of them comes), no cookies, calls, navigations or
// marks, the defaults.
void reset();

}  // namespace CefWrapper::sim
