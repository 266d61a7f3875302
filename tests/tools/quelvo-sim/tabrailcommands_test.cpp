// The tab rail as quelvo-sim drives it after sign-in: the host's decorating calls reach
// the plug-in, the rail shows "More" hidden while it holds no tab, and the user cannot
// press a hidden "More".

#include <gtest/gtest.h>

#include <string>

#include "quelvosimtest.h"

namespace {

using namespace quelvosimtest;

TEST_F(QuelvoSimTest, TheRailCommandsReachThePluginAndShowTheRail) {
    const Result result = runSim({"--plugin", LANTERRA_SCRIPTED_PLUGIN_PATH}, R"(start
command ShowHubWindow
lifecycle loginSuccess
host loggedIn
rail
tab badge 5 -3
tab text 5 Team chat
tab icon 5 https://icons.example.com/chat.png
more
host loggedOut
stop
)");
    EXPECT_EQ(result.status, 1) << result.out << result.err;
    for (const char* line : {
             "rail: 0 of 0 tabs shown",
             "  More hidden",
             "IQuelvoHub::setHubTabBadge(5, -3): S_OK",
             "IQuelvoHub::setHubTabText(5, Team chat): S_OK",
             "IQuelvoHub::setHubTabIcon(5, https://icons.example.com/chat.png): S_OK",
             "error: the user cannot press More (it is hidden)",
         }) {
        EXPECT_TRUE(HasLine(result.out + result.err, line)) << line << "\nin:\n" << result.out << result.err;
    }
}

TEST_F(QuelvoSimTest, TheRailCommandsRefuseWhatTheyCannotDo) {
    expectErrors({
        {"rail\n", "error: there is no tab rail (sign in first)"},
        {"more\n", "error: there is no tab rail (sign in first)"},
        {"more choose 0\n", "error: usage: more [choose N] (N counted from 1)"},
        {"more pick 1\n", "error: usage: more [choose N] (N counted from 1)"},
        {"tab badge 5 many\n", "error: usage: tab badge ID N | tab text ID TEXT | tab icon ID ADDRESS"},
        {"tab icon 5\n", "error: usage: tab badge ID N | tab text ID TEXT | tab icon ID ADDRESS"},
        {"tab text 5 Chat\n", "error: the plug-in serves no IQuelvoHub (load or init first)"},
    });
}

}  // namespace
