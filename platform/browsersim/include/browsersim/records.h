#pragma once
// What a browser stand-in records for its simulation controls: its calls as readable
// lines and the addresses it was sent to, with when. Any thread may call.

#include <chrono>
#include <mutex>
#include <string>
#include <vector>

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
    std::vector<std::string> m_calls;
    std::vector<Visit> m_visits;
};

}  // namespace browsersim
