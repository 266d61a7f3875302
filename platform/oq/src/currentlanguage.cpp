#include "currentlanguage.h"

#include <mutex>

#include "oq/sim.h"

namespace OQ {

namespace {

std::mutex g_lock;
std::string g_language(sim::DefaultLanguage);

}  // namespace

std::string CurrentLanguage() {
    const std::lock_guard guard(g_lock);
    return g_language;
}

namespace sim {

void setLanguage(std::string language) {
    const std::lock_guard guard(g_lock);
    g_language = std::move(language);
}

void resetLanguage() { setLanguage(std::string(DefaultLanguage)); }

}  // namespace sim

}  // namespace OQ
