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

}  // namespace
