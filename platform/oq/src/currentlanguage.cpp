#include "currentlanguage.h"

#include <atomic>
#include <mutex>
#include <set>

#include "oq/sim.h"

namespace OQ {

namespace {

// The tags interned so far (a handful), and the current language among them.
struct Languages {
    std::mutex lock;  // guards `known`
    std::set<std::string, std::less<>> known;
    std::atomic<const std::string*> current{nullptr};

    const std::string& intern(std::string_view tag) {
        const std::lock_guard guard(lock);
        return *known.emplace(tag).first;
    }
};

// Never destroyed: any thread may read a language until the process ends.
Languages& State() {
    static Languages* const languages = [] {
        auto* created = new Languages();
        created->current = &created->intern(sim::DefaultLanguage);
        return created;
    }();
    return *languages;
}

}  // namespace

const std::string& InternLanguage(std::string_view tag) { return State().intern(tag); }

const std::string& CurrentLanguage() { return *State().current.load(std::memory_order_acquire); }

namespace sim {

void setLanguage(std::string language) {
    State().current.store(&InternLanguage(language), std::memory_order_release);
}

void resetLanguage() { setLanguage(std::string(DefaultLanguage)); }

}  // namespace sim

}  // namespace OQ
