#pragma once
// The framework's listener of its single-sign-on browser: the browser reports every
// finished page to it, with the page's result, address and HTML. Each text crosses as a
// view of the caller's clear buffer (the caller's secure text type is its own, which the
// framework does not name); the framework copies what it keeps before the call returns.

#include <string_view>

namespace QarnUnified {

namespace NavigationResultEnum {
enum NavigationResult : int {
    SUCCESS = 0,            // status 0 or 200
    CLIENT_ERROR = 1,       // HTTP status 400 to 499
    SERVER_ERROR = 2,       // HTTP status 500 to 599
    OTHER_ERROR = 3,        // anything else
    CERTIFICATE_ERROR = 4,  // the server's certificate was not accepted
    ENGINE_ERROR = 5,       // the browser engine's own error
};
}  // namespace NavigationResultEnum

class SSOBrowserListener {
public:
    virtual ~SSOBrowserListener();
    // Not called by the plug-in: a page began to load, and the user left it.
    virtual void OnNavigationStarted(std::string_view url);
    virtual void OnNavigationAbandoned(std::string_view url);
    virtual void OnNavigationResult(NavigationResultEnum::NavigationResult result, std::string_view url,
                                    std::string_view pageHtml) = 0;
};

}  // namespace QarnUnified
