// The host's calls of the plug-in's hub interface, the window in front and the window
// mode, as quelvo-sim drives them.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "quelvosimtest.h"

namespace {

using namespace quelvosimtest;

// The panels' counts summed and capped on the task bar, the notification-area status for
// the plug-in's hub only, the tabs answered as the plug-in answers them without a hub
// screen, and the hub window minimised through the hub interface.
TEST_F(QuelvoSimTest, TheHubInterfaceAnswersTheHostsCalls) {
    const std::string path = m_dir + "/desktop.json";
    const Result result = runSim({"--plugin", LANTERRA_SCRIPTED_PLUGIN_PATH}, R"(start
command ShowHubWindow
lifecycle loginSuccess
badge 1 60
badge 2 50
taskbar
badge 1 -5
badge 2 0
taskbar
trayStatus 99 0
trayStatus 1 0 Away now
tray
tab add 5 Chat 22259
tab select 5
tab remove 5
mode classic
showHub 0
dump )" + path + R"(
host loggedOut
stop
)");
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    for (const char* line : {
             "IQuelvoHub::addBadgeToTaskbarIcon(60, 1): S_OK",
             "IQuelvoHub::setTrayStatus(99, 0): E_FAIL",
             "IQuelvoHub::setTrayStatus(1, 0): S_OK",
             "tip: \"Korvath Quelvo\\nAway now\"",
             "IQuelvoHub::addHubTab(5, Chat, 22259): S_OK",
             "IQuelvoHub::selectHubTab(5): S_OK",
             "IQuelvoHub::removeHubTab(5): S_OK",
             "UXModelUserSet = Classic (applies at the next sign-in)",
             "IQuelvoHub::showHubWindow(0): S_OK",
         }) {
        EXPECT_TRUE(HasLine(result.out, line)) << line << "\nin:\n" << result.out;
    }
    EXPECT_TRUE(Contains(result.out, "> taskbar\noverlay: 0x")) << result.out;
    EXPECT_TRUE(Contains(result.out, " text \"99\" description \"Missed notifications\"\n")) << result.out;
    // A negative count counts as none: all zero takes the overlay away.
    EXPECT_TRUE(Contains(result.out,
                         "> badge 2 0\nIQuelvoHub::addBadgeToTaskbarIcon(0, 2): S_OK\n> taskbar\n"
                         "overlay: none\n"))
        << result.out;
    const auto desktop = nlohmann::json::parse(ReadAll(path));
    EXPECT_EQ(desktop["hubWindow"]["minimised"], true);
    EXPECT_EQ(desktop["configuration"]["UXModelUserSet"], "Classic");
}

// A badge set before the hub window first shows is on the task-bar button as soon as the
// shell has made it, before any further update.
TEST_F(QuelvoSimTest, ABadgeSetBeforeTheTaskbarButtonExistsShowsOnceItIsMade) {
    const Result result = runSim({"--plugin", LANTERRA_PLUGIN_PATH}, R"(start
badge 1 5
taskbar
command ShowHubWindow
taskbar
stop
)");
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_TRUE(Contains(result.out,
                         "> badge 1 5\nIQuelvoHub::addBadgeToTaskbarIcon(5, 1): S_OK\n> taskbar\n"
                         "overlay: none\n"))
        << result.out;
    EXPECT_TRUE(Contains(result.out, "> command ShowHubWindow\nran ShowHubWindow\n> taskbar\noverlay: 0x"))
        << result.out;
    EXPECT_TRUE(Contains(result.out, " text \"5\" description \"Missed notifications\"\n")) << result.out;
}

TEST_F(QuelvoSimTest, TheHubCommandsRefuseWhatTheyCannotDo) {
    const char* const kTabUsage =
        "error: usage: tab add ID TITLE [DOCKPICTURE] | tab remove ID | tab select ID | tab badge ID N | "
        "tab text ID TEXT | tab icon ID ADDRESS";
    expectErrors({
        {"badge 1 2\n", "error: the plug-in serves no IQuelvoHub (load or init first)"},
        {"flash\n", "error: the plug-in serves no IQuelvoHub (load or init first)"},
        {"badge one 2\n", "error: usage: badge PANEL N (numbers)"},
        {"badge 1 99999999999\n", "error: usage: badge PANEL N (numbers)"},
        {"showHub up\n", "error: usage: showHub MODE (a number: 0 minimise, 1 restore, 2 close)"},
        {"trayStatus hub 0\n", "error: usage: trayStatus HUBID ICON [TIP] (HUBID and ICON numbers)"},
        {"mode modern\n", "error: usage: mode one|classic"},
        {"tab add 5\n", kTabUsage},
        {"tab rename 5\n", kTabUsage},
        {"tab add 5 Chat picture\n", kTabUsage},
        {"foreground 0x999\n", "error: no window 0x999"},
    });
}

}  // namespace
