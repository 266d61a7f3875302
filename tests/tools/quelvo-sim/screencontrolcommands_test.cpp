// The commands on the shown sign-in screen's controls and the relayed command line, as
// far as they run before the sign-in flow shows the user-name-and-password screen: what
// each refuses, and a relayed password that the transcript never repeats.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "quelvosimtest.h"
#include "screencontrolcommands.h"

namespace {

using namespace quelvosimtest;

OQ::sim::ElementSnapshot Control(UINT number, UINT id, const wchar_t* className, const wchar_t* text,
                                 bool enabled = true, bool visible = true) {
    OQ::sim::ElementSnapshot element;
    element.number = number;
    element.id = id;
    element.className = className;
    element.text = text;
    element.enabled = enabled;
    element.visible = visible;
    return element;
}

// The screen's own window and holders of controls are passed over; a password edit
// shows its length only, whatever text the library gives for it.
TEST(ScreenControlLines, EachControlWithItsIdKindTextAndStateThePasswordByItsLength) {
    const std::vector<OQ::sim::ElementSnapshot> elements = {
        Control(20016, 0, L"window", L""),
        Control(20130, 0, L"static", L""),
        Control(20092, 0, L"edit", L"alice"),
        Control(20094, 0, L"passwordedit", L"secret"),
        Control(20533, 0, L"window", L""),
        Control(20535, 0, L"pushbutton", L"Forgot password?", true, false),
        Control(20073, 0, L"pushbutton", L"Sign In", false),
        Control(2001601, 20729, L"static", L"in a frame"),
    };
    EXPECT_EQ(ScreenControlLines(elements), (std::vector<std::string>{
                                                "  20130 static \"\" enabled visible",
                                                "  20092 edit \"alice\" enabled visible",
                                                "  20094 passwordedit length 6 enabled visible",
                                                "  20535 pushbutton \"Forgot password?\" enabled hidden",
                                                "  20073 pushbutton \"Sign In\" disabled visible",
                                                "  20729 static \"in a frame\" enabled visible",
                                            }));
}

TEST_F(QuelvoSimTest, TheScreenControlCommandsRefuseWithoutAShownScreen) {
    expectErrors({
        {"type 20092 alice\n", "error: no dialog or sign-in screen is shown"},
        {"click 20073\n", "error: no dialog or sign-in screen is shown"},
        {"start\nclick 20073\n", "error: the shown screen has no control 20073"},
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
