/*
 * Gives the process's memory figure: the fixed one if set, otherwise a fresh reading of the status
 * file on each call.
 */
#include "workingset.h"

#include <fstream>
#include <mutex>
#include <sstream>
#include <string>

namespace pluginutils {
namespace {

std::mutex g_mutex;
std::optional<std::uint64_t> g_fixed;

// The "VmRSS:  1234 kB" line of the process's status file.
std::optional<std::uint64_t> MeasuredKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) != 0) {
            continue;
        }
        // Skips the six characters of the label; the extraction passes over blanks and stops
        // before the unit, giving 1234 for the sample line.
        std::istringstream fields(line.substr(6));
        std::uint64_t kilobytes = 0;
        if (fields >> kilobytes) {
            return kilobytes;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::uint64_t> WorkingSetKilobytes() {
    {
        // Held only for the fixed figure, so the file is read without the lock.
        std::lock_guard lock(g_mutex);
        if (g_fixed) {
            return g_fixed;
        }
    }
    return MeasuredKilobytes();
}

void FixWorkingSetKilobytes(std::optional<std::uint64_t> kilobytes) {
    std::lock_guard lock(g_mutex);
    // An empty value goes back to measuring.
    g_fixed = kilobytes;
}

}  // namespace pluginutils
