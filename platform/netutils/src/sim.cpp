/*
 * Forwards each call to the single NetState instance and keeps nothing itself, so a setting made
 * here applies to the whole process, not to one client.
 */
#include "netutils/sim.h"

#include <utility>

#include "netstate.h"

namespace qarn::netutils::sim {

void setClientAvailable(bool available) { NetState::instance().setClientAvailable(available); }

// Taken by value and moved on, so a temporary passed in is not copied here.
void setSystemProxy(std::string proxyUrl) { NetState::instance().setSystemProxy(std::move(proxyUrl)); }

void setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total) {
    NetState::instance().setTimeouts(connect, total);
}

void routeUrl(const std::string& url, const std::string& target) { NetState::instance().route(url, target); }

std::vector<ExecutedRequest> executedRequests() { return NetState::instance().records(); }

std::size_t droppedExecutedRequests() { return NetState::instance().droppedRecords(); }

void reset() { NetState::instance().reset(); }

}  // namespace qarn::netutils::sim
