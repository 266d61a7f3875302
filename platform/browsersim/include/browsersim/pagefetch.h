#pragma once
// Loading a page as the browser stand-ins do: a GET through the network utility
// library (so that addresses routed to a loopback server reach it), each redirect taken
// as a request of its own, at most qarn::http::MaxRedirects of them. Blocks the calling
// thread: the stand-ins run it as a task of the core utility library's pool.

#include <string>
#include <utility>
#include <vector>

#include "netutils/httptypes.h"

namespace browsersim {

struct FetchedPage {
    enum class Outcome {
        Loaded,  // a reply came that is no redirect: its status may be any
        Failed,  // no reply, or a redirect that could not be followed
    };
    Outcome outcome = Outcome::Failed;
    // The address that answered last (after the redirects).
    std::string url;
    int status = 0;
    // Why it failed: the network library's result, or TOO_MANY_REDIRECTS.
    qarn::http::HttpClientResult::Result failure = qarn::http::HttpClientResult::SUCCESS;
    std::string body;
    // Each Set-Cookie header of every hop, with the host that sent it.
    std::vector<std::pair<std::string, std::string>> cookies;
};

FetchedPage FetchPage(const std::string& url);

}  // namespace browsersim
