// The hub window's elements as the simulated user sees and uses them through quelvo-sim.

#include <gtest/gtest.h>

#include <string>

#include "quelvosimtest.h"

namespace {

using namespace quelvosimtest;

// An element is shown with its state; what is no edit takes no typing and an element that
// is not there is named as missing, each failing the run.
TEST_F(QuelvoSimTest, TheHubWindowsElementsAreShownAndRefuseWhatTheyCannotTake) {
    const Result result = runSim({"--plugin", LANTERRA_SCRIPTED_PLUGIN_PATH}, R"(start
command ShowHubWindow
element show 22328
element type 22327 hello
element show 99999
element click
host loggedOut
stop
)");
    EXPECT_EQ(result.status, 1) << result.out << result.err;
    EXPECT_TRUE(HasLine(result.out, "22325 pushbutton \"\" shown enabled")) << result.out;
    EXPECT_TRUE(
        Contains(result.out + result.err, "element 22327 takes no typing (no edit, hidden or disabled)"))
        << result.out << result.err;
    EXPECT_TRUE(Contains(result.out + result.err, "the hub window has no element 99999"))
        << result.out << result.err;
    EXPECT_TRUE(Contains(result.out + result.err, "usage: element show|click ID | element type ID TEXT"))
        << result.out << result.err;
}

// Typed into the sign-in screen's password edit as an element of the hub window, the
// password is echoed as one bullet a character; the user name in the clear.
TEST_F(QuelvoSimTest, AnElementsPasswordIsEchoedAsBullets) {
    const Result result = runScript(
        "start\ncommand ShowHubWindow\nframework signin credentials 1201\nelement type 20092 alice\n"
        "element type 20094 S3ntinel\nelement show 20094\nstop\n");
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_TRUE(HasLine(result.out, "> element type 20092 alice")) << result.out;
    EXPECT_TRUE(HasLine(result.out, "> element type 20094 \u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022"))
        << result.out;
    EXPECT_FALSE(Contains(result.out + result.err, "S3")) << result.out << result.err;
}

}  // namespace
