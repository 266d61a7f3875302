/*
 * Sorts one driver line into two paths. A line that starts with the menu prefix only stores a menu
 * id in the ListenerState, and a malformed id leaves the stored one alone. Any other non-empty
 * line goes to handOver, whose result decides between a detail entry and a warning in the log.
 */
#include "automationcommandline.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "automationlog.h"
#include "listenerstate.h"
#include "quelvoutils/secureerasestring.h"

namespace quelvoutils {
namespace {

constexpr const char* kMethod = "quelvoutils::AutomationListener";
constexpr std::string_view kMenuPrefix = "[MENU]-[";
constexpr std::string_view kSignInMark = "[SIGNIN]";

// The id of "[MENU]-[id]...", or nothing when the id is no decimal number of 32 bits.
std::optional<UINT> MenuId(std::string_view command) {
    const std::string_view rest = command.substr(kMenuPrefix.size());
    const std::size_t end = rest.find(']');
    // Ten digits are enough for 4294967295, and the limit keeps the 64-bit sum below from
    // overflowing. "[MENU]-[35768]" leaves "35768]", so end is 5; "[MENU]-[]" gives end 0 and no
    // id.
    if (end == 0 || end == std::string_view::npos || end > 10) {
        return std::nullopt;
    }
    std::uint64_t id = 0;
    for (const char c : rest.substr(0, end)) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        id = id * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return id <= 0xFFFFFFFFu ? std::optional<UINT>(static_cast<UINT>(id)) : std::nullopt;
}

}  // namespace

void HandleCommandLine(ListenerState& state, std::string& line) {
    if (line.empty()) {
        return;
    }
    if (line.starts_with(kMenuPrefix)) {
        const std::optional<UINT> id = MenuId(line);
        if (id) {
            state.setMenuId(*id);
        }
        AutomationLog::instance().post(id ? AutomationLog::Detail : AutomationLog::Warning, kMethod,
                                       id ? "Automation menu id: " + std::to_string(*id)
                                          : "Automation menu command without a menu id: " + line);
        return;
    }
    // The mark counts anywhere in the line, and the log then gets a fixed phrase instead of the
    // text.
    const bool signIn = line.find(kSignInMark) != std::string::npos;
    std::string echo = signIn ? "a command with sign-in data (not shown)" : line;
    if (state.handOver(line)) {
        AutomationLog::instance().post(AutomationLog::Detail, kMethod,
                                       "Automation command handed over: " + echo);
    } else {
        AutomationLog::instance().post(AutomationLog::Warning, kMethod,
                                       "Automation command dropped, no target window: " + echo);
    }
    secureEraseString(line);
}

}  // namespace quelvoutils
