#pragma once
// The basic HTTP client. Each execute makes its own connection and blocks the calling
// thread (a pool thread, never the UI thread) until the reply, a failure or a time-out.
//
// Every request keeps these rules: only http and https addresses, for the request and
// for every redirect it follows (at most MaxRedirects); certificates and host names are
// always verified; a connect time-out and a total time-out; a body of at most
// MaxReplyBytes. An object may be used from one thread at a time.

#include "netutils/httptypes.h"
#include "netutils/request.h"
#include "netutils/response.h"

namespace qarn::http {

class HttpClient {
public:
    virtual ~HttpClient() = default;

    virtual void setEdgePolicy(EdgePolicy policy) = 0;
    virtual HttpClientResult::Result execute(const Request& request, Response& response) = 0;
};

}  // namespace qarn::http
