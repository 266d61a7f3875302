/*
 * Reads a relayed command line in two independent ways: one function maps window switches to a
 * state, the other searches for plain substrings to decide whether the window comes back.
 */
#include "hubwindow/commandlinewindowstate.h"

#include <array>

#include "plekcoreutils/stringutils.h"
#include "quelvoutils/commandlinehelper.h"

using pluginutils::IZizurWindowInfo;

namespace {

struct WindowSwitch {
    std::string_view name;
    IZizurWindowInfo::WindowState state;
};

// The order is the precedence: "/min /closed" gives CLOSED, wherever the switches stand in the
// text.
constexpr std::array<WindowSwitch, 3> kWindowSwitches = {{
    {"/closed", IZizurWindowInfo::CLOSED},
    {"/min", IZizurWindowInfo::MINIMIZED},
    {"/restored", IZizurWindowInfo::RESTORED},
}};

constexpr std::array<std::string_view, 3> kPresenceWords = {"Available", "Away", "DoNotDisturb"};

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool NamesPresence(std::string_view commandLine) {
    for (std::string_view word : kPresenceWords) {
        // Only the word is lowered, not the command line, so "--task Away" still requests the
        // window, while "away" inside a longer word counts as a presence.
        if (Contains(commandLine, PlekCoreUtils::toLowercase(word))) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<IZizurWindowInfo::WindowState> CommandLineWindowState(std::string_view commandLine) {
    for (const WindowSwitch& windowSwitch : kWindowSwitches) {
        if (quelvoutils::CommandLineHelper::extractParameter(commandLine, windowSwitch.name) != -1) {
            return windowSwitch.state;
        }
    }
    if (commandLine.empty()) {
        return IZizurWindowInfo::RESTORED;
    }
    return std::nullopt;
}

bool CommandLineRequestsWindow(std::string_view commandLine, bool oneWindowMode) {
    // Tested before the URI switches, so a task that also holds "-uri" is decided by the presence
    // words alone.
    if (Contains(commandLine, "--task")) {
        return !NamesPresence(commandLine);
    }
    if (!oneWindowMode && (Contains(commandLine, "-URI") || Contains(commandLine, "-uri"))) {
        return false;
    }
    return !commandLine.empty();
}
