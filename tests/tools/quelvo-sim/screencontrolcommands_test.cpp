// The commands on the shown sign-in screen's controls and the relayed command line, as
// far as they run before the sign-in flow shows the user-name-and-password screen: what
// each refuses, and a relayed password that the transcript never repeats.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "quelvosimtest.h"

namespace {

using namespace quelvosimtest;

TEST_F(QuelvoSimTest, TheScreenControlCommandsRefuseWithoutAShownScreen) {
    expectErrors({
        {"start\ntype 20092 alice\n", "error: no sign-in screen is shown"},
        {"start\nclick 20073\n", "error: no sign-in screen is shown"},
        {"start\nclick sign-in\n", "error: a control is named by its id, a whole number above 0"},
        {"start\ntype 0 text\n", "error: a control is named by its id, a whole number above 0"},
        {"start\ntype 20092\n", "error: usage: type ID TEXT"},
        {"start\ncmdline\n", "error: usage: cmdline LINE"},
    });
}

// Only the echo of the script's own line holds what the script wrote.
TEST_F(QuelvoSimTest, ARelayedCommandLineIsPrintedByItsLengthOnly) {
    const std::string secret = "S3ntinel-Pw-0912";
    const Result result = runScript("start\ncmdline --userpass=bob:" + secret + " --autologin=TRUE\nstop\n");
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_TRUE(HasLine(result.out, "command line relayed (48 characters)")) << result.out;
    std::istringstream lines(result.out + result.err);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_TRUE(line.find(secret) == std::string::npos || line.starts_with("> cmdline ")) << line;
    }
}

}  // namespace
