#pragma once
// What a browser stand-in records for its simulation controls: its calls as readable
// lines and the addresses it was sent to, with when. Like every journal of the
// simulation each keeps its last entries only, so that a long session holds as much as a
// short one. Any thread may call.

#include <chrono>
#include <mutex>
#include <string>
#include <vector>

#include "simjournal/boundedjournal.h"

namespace browsersim {

class Records {
public:
    void call(std::string text);
    std::vector<std::string> calls() const;
    void navigation(std::string url);
    // The navigations in the stand-in's own record type (a url and a `when`).
    template <class Navigation>
    std::vector<Navigation> navigations() const {
        std::lock_guard lock(m_mutex);
        std::vector<Navigation> copies;
        for (const Visit& visit : m_visits) {
            copies.push_back({visit.url, visit.when});
        }
        return copies;
    }
    // Forgets the calls and the navigations.
    void clear();

private:
    struct Visit {
        std::string url;
        std::chrono::steady_clock::time_point when;
    };

    mutable std::mutex m_mutex;
    simjournal::BoundedJournal<std::string> m_calls;
    simjournal::BoundedJournal<Visit> m_visits;
};

}  // namespace browsersim
