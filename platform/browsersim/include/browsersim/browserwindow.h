#pragma once
// The native window of a browser stand-in's browser, and the code a failed fetch gives.

#include "netutils/httptypes.h"
#include "win32/types.h"

namespace browsersim {

// A hidden child window of `parent` of the class (registered with the default procedure
// on first use); null when the parent is no window.
HWND CreateBrowserWindow(const wchar_t* className, HWND parent);

// Destroys the window when it still exists and forgets it.
void DestroyBrowserWindow(HWND& window);

// The engine's code of a failed fetch: `certificate` when the server's certificate was
// not accepted, `redirects` for too many redirects, `other` for anything else.
template <class Code>
Code FailureCode(qarn::http::HttpClientResult::Result failure, Code certificate, Code redirects, Code other) {
    switch (failure) {
        case qarn::http::HttpClientResult::TLS_FAILURE:
            return certificate;
        case qarn::http::HttpClientResult::TOO_MANY_REDIRECTS:
            return redirects;
        default:
            return other;
    }
}

}  // namespace browsersim
