/*
 * Holds the availability switch, proxy, timeouts and URL routes for the whole process, reached
 * through instance(). Settings and records are handed out as copies, so a caller keeps a snapshot
 * that later changes don't touch. Executed requests go in through record() and come back out
 * through records().
 */
#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "netutils/sim.h"
#include "simjournal/boundedjournal.h"

namespace qarn::netutils {

// The library's process-wide settings and its record of requests; any thread may call.
class NetState {
public:
    struct Settings {
        std::string systemProxy;
        std::chrono::milliseconds connectTimeout{10000};
        std::chrono::milliseconds totalTimeout{30000};
    };

    static NetState& instance();

    bool clientAvailable() const;
    void setClientAvailable(bool available);
    Settings settings() const;
    void setSystemProxy(std::string proxyUrl);
    void setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total);
    void route(const std::string& url, const std::string& target);
    // An empty optional means no route, which is distinct from a route whose target is an empty
    // string.
    std::optional<std::string> routeFor(const std::string& url) const;
    void record(sim::ExecutedRequest request);
    std::vector<sim::ExecutedRequest> records() const;
    std::size_t droppedRecords() const;
    void reset();

private:
    NetState() = default;

    // Mutable so that const readers such as settings() can lock it.
    mutable std::mutex m_mutex;
    bool m_clientAvailable = true;
    Settings m_settings;
    std::map<std::string, std::string> m_routes;
    simjournal::BoundedJournal<sim::ExecutedRequest> m_records;
};

}  // namespace qarn::netutils
