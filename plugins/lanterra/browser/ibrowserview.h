#pragma once
// The screen of the single-sign-on browser: a screen of the sign-in frame (IView) that
// owns one handler of each browser engine and routes the controller's requests to the
// current one. It shows the browser inside the hub window, or popped out into a window
// of its own (the display mode).

#include <memory>
#include <string>
#include <vector>

#include "qarn/ssobrowserlistener.h"
#include "signin/iview.h"

class IBrowserView : public IView {
public:
    // The cookies of the addresses in that engine's browser only (1 CEF, 2 the
    // Internet-Explorer-based engine, 3 the web view); nothing for any other engine.
    virtual void DeleteCookiesForEngine(int engine, const std::vector<std::string>& urls) = 0;  // 9
    // The cookies of the addresses in every engine (every cookie for an empty list).
    virtual void DeleteCookies(const std::vector<std::string>& urls) = 0;  // 10
    // Loads the address in the current engine.
    virtual void NavigateTo(std::string url) = 0;  // 11
    // Every engine reports its pages to the listener (held weakly), or to none.
    virtual void RegisterListener(std::shared_ptr<QarnUnified::SSOBrowserListener> listener) = 0;  // 12
    virtual void UnregisterListener() = 0;                                                         // 13
    // Popped out (true) or inside the hub window.
    virtual void SetDisplayMode(bool isExternal) = 0;  // 14
    // Makes the engine current (1, 2, 3); any other value changes nothing.
    virtual void SetBrowserEngine(int engine) = 0;  // 15
    // Drops the web view's page state, whichever engine is current.
    virtual void ResetView() = 0;  // 16
};
