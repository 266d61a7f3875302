#pragma once
// What an HTTP exchange of the network utility library is made of: the result codes of
// the client, the browser-engine policy and the limits every request keeps.

#include <cstddef>

namespace qarn::http {

// Which browser engine the client may use for requests that need one (sign-in pages).
// This client never uses one; the policy is kept and recorded.
enum class EdgePolicy { DEFAULT_EDGE_POLICY, NEVER_USE_EDGE_POLICY };

struct HttpClientResult {
    enum Result : int {
        SUCCESS = 0,             // a reply came; its status code may be any
        INVALID_URL = 1,         // not an http or https address, or a redirect to one that is not
        TIMEOUT = 2,             // the connect or the total time-out passed
        NETWORK_ERROR = 3,       // no connection, or it was refused, reset or dropped: worth a retry
        TLS_FAILURE = 4,         // the TLS handshake failed or the certificate was not trusted
        TOO_MANY_REDIRECTS = 5,  // more than MaxRedirects
        REPLY_TOO_LARGE = 6,     // the body would be larger than MaxReplyBytes
        FAILED = 7,              // anything else
        CANCELLED = 8,           // the caller cancelled the request (Request::cancelWhen)
    };
};

// A reply body is never kept beyond this size: the transfer ends and the body is empty.
inline constexpr std::size_t MaxReplyBytes = 1024 * 1024;
inline constexpr long MaxRedirects = 5;

}  // namespace qarn::http
