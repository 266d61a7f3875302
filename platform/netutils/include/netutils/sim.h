#pragma once
// Simulation controls of the network utility library: whether it makes clients, the
// system's proxy, the time-outs, addresses routed to a loopback server, and a record of
// every request executed. Used by tests and the simulated client, never by the plug-in.

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "netutils/httptypes.h"

namespace qarn::netutils::sim {

// Whether createBasicHttpClient makes a client (at the start: yes).
void setClientAvailable(bool available);

// The system's proxy ("http://host:port"), used by requests that ask for the system
// proxy; empty (the start): the system has none. The process environment's proxy
// variables are never used, so that a run does not depend on the machine.
void setSystemProxy(std::string proxyUrl);

// The connect and total time-outs of requests made from now on (at the start 10 s and
// 30 s).
void setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total);

// A request for exactly `url` goes to `target` instead (a loopback server's address), as
// if the name had resolved there; the record keeps both. A request for `url` with a
// query or fragment goes there too (without them) unless that address has a route of
// its own. An empty target removes the route.
void routeUrl(const std::string& url, const std::string& target);

struct ExecutedRequest {
    std::string url;
    std::string routedTo;  // empty when not routed
    bool systemProxy = false;
    http::EdgePolicy edgePolicy = http::EdgePolicy::DEFAULT_EDGE_POLICY;
    http::HttpClientResult::Result result = http::HttpClientResult::SUCCESS;
    int statusCode = 0;
    std::size_t bodyBytes = 0;
};
// Every request executed since the last reset, in the order they ended.
std::vector<ExecutedRequest> executedRequests();
// How many went to keep the last 10,000, since the last reset.
std::size_t droppedExecutedRequests();

// Clients available, no proxy, the default time-outs, no routes, no records.
void reset();

}  // namespace qarn::netutils::sim
