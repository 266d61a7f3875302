#pragma once
// How the back end loads an address: through the network utility library (so that an
// address routed to a loopback server reaches it), each redirect a request of its own;
// the status the last reply gave, or
// for no reply a web-error status of the back end's own; "about:blank" at once and empty.

#include <string>

namespace webviewbackend {

struct LoadedPage {
    long status = 0;
    std::string html;
    // The address that answered last, after the redirects.
    std::wstring url;
};

// Blocks the calling thread while the page loads.
LoadedPage LoadPage(const std::wstring& url);

// The back end's web-error statuses of a load that got no reply.
inline constexpr long kCertificateRefused = 5;
inline constexpr long kTimedOut = 7;
inline constexpr long kCannotConnect = 12;
inline constexpr long kCancelled = 14;
inline constexpr long kRedirectFailed = 15;
inline constexpr long kUnexpected = 16;

}  // namespace webviewbackend
