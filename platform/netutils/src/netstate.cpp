/*
 * Keeps the simulation's switches, settings, routes and request record for the whole process.
 * Callers change them while requests running on other threads read them, so each access to the
 * members takes m_mutex and results are handed out as copies.
 */
#include "netstate.h"

#include <utility>

namespace qarn::netutils {

// Made on first use; the language makes this happen once even when threads race.
NetState& NetState::instance() {
    static NetState state;
    return state;
}

bool NetState::clientAvailable() const {
    std::lock_guard lock(m_mutex);
    return m_clientAvailable;
}

void NetState::setClientAvailable(bool available) {
    std::lock_guard lock(m_mutex);
    m_clientAvailable = available;
}

// A request works from this copy, so a change made while it runs counts only for later ones.
NetState::Settings NetState::settings() const {
    std::lock_guard lock(m_mutex);
    return m_settings;
}

void NetState::setSystemProxy(std::string proxyUrl) {
    std::lock_guard lock(m_mutex);
    m_settings.systemProxy = std::move(proxyUrl);
}

void NetState::setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total) {
    std::lock_guard lock(m_mutex);
    m_settings.connectTimeout = connect;
    m_settings.totalTimeout = total;
}

void NetState::route(const std::string& url, const std::string& target) {
    std::lock_guard lock(m_mutex);
    if (target.empty()) {
        m_routes.erase(url);
        return;
    }
    m_routes[url] = target;
}

// An address with a query goes where the address without it is routed, unless it is
// routed itself.
std::optional<std::string> NetState::routeFor(const std::string& url) const {
    std::lock_guard lock(m_mutex);
    auto found = m_routes.find(url);
    if (found == m_routes.end()) {
        found = m_routes.find(url.substr(0, url.find_first_of("?#")));
    }
    if (found == m_routes.end()) {
        return std::nullopt;
    }
    return found->second;
}

void NetState::record(sim::ExecutedRequest request) {
    std::lock_guard lock(m_mutex);
    m_records.push_back(std::move(request));
}

std::vector<sim::ExecutedRequest> NetState::records() const {
    std::lock_guard lock(m_mutex);
    return m_records.toVector();
}

std::size_t NetState::droppedRecords() const {
    std::lock_guard lock(m_mutex);
    return m_records.dropped();
}

// One lock covers all the steps, so no thread sees a half-reset state.
void NetState::reset() {
    std::lock_guard lock(m_mutex);
    m_clientAvailable = true;
    m_settings = Settings{};
    m_routes.clear();
    m_records.clear();
}

}  // namespace qarn::netutils
