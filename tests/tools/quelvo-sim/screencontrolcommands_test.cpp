// The commands on the shown sign-in screen's controls and the relayed command line, as
// far as they run before the sign-in flow shows the user-name-and-password screen: what
// each refuses, and a relayed password that the transcript never repeats.

#include <gtest/gtest.h>

#include <cstdint>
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

// A control is visible only when it and the windows around it are: a shown control in a
// hidden holder is hidden, and so is every control of a screen whose hub window is
// hidden. An edit shows its hint.
TEST(ScreenControlLines, AControlIsVisibleOnlyWithTheWindowsAroundIt) {
    std::vector<OQ::sim::ElementSnapshot> elements = {
        Control(20538, 0, L"window", L""),
        Control(20533, 0, L"window", L"", true, false),
        Control(20544, 0, L"edit", L""),
        Control(20543, 0, L"pushbutton", L"Continue"),
    };
    const auto handle = [](std::uintptr_t value) {
        return reinterpret_cast<HVEXAWND>(value);
    };
    for (std::uintptr_t index = 0; index < elements.size(); ++index) {
        elements[index].handle = handle(0x100 + index);
        elements[index].parent = handle(index == 2 ? 0x101 : index == 0 ? 0x50 : 0x100);
    }
    elements[2].hint = L"name@example.com";
    EXPECT_EQ(ScreenControlLines(elements, true),
              (std::vector<std::string>{"  20544 edit \"\" hint \"name@example.com\" enabled hidden",
                                        "  20543 pushbutton \"Continue\" enabled visible"}));
    EXPECT_EQ(ScreenControlLines(elements, false).back(), "  20543 pushbutton \"Continue\" enabled hidden");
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
    EXPECT_EQ(ScreenControlLines(elements, true),
              (std::vector<std::string>{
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
        {"start\nclick sign-in\n",
         "error: a control is named by its id (a whole number above 0), or ID.N for the Nth of several "
         "visible ones"},
        {"start\ntype 0 text\n",
         "error: a control is named by its id (a whole number above 0), or ID.N for the Nth of several "
         "visible ones"},
        {"start\ntype 20092\n", "error: usage: type ID TEXT"},
        {"start\ncmdline\n", "error: usage: cmdline LINE"},
    });
}

// A relayed command line is printed by its length, and its echo shows the password of
// "--userpass=" as one bullet a character (also when the argument is quoted), as the
// echo of a proxy dialog's answer shows its password: no line holds a password.
TEST_F(QuelvoSimTest, ARelayedCommandLineIsPrintedByItsLengthOnly) {
    const Result result = runScript(
        "start\ncmdline --userpass=bob:S3ntinel --autologin=TRUE\ncmdline /min --USERPASS=\"a b:S3 nt\"\n"
        "proxyAnswer ok bob S3ntinel\nstop\n");
    EXPECT_EQ(result.status, 1) << result.out << result.err;  // no proxy dialog is open
    for (const char* line : {"> cmdline --userpass=bob:\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022 "
                             "--autologin=TRUE",
                             "command line relayed (40 characters)",
                             "> cmdline /min --USERPASS=\"a b:\u2022\u2022\u2022\u2022\u2022\"",
                             "> proxyAnswer ok bob \u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022"}) {
        EXPECT_TRUE(HasLine(result.out, line)) << line << "\nin:\n" << result.out;
    }
    EXPECT_FALSE(Contains(result.out + result.err, "S3")) << result.out << result.err;
}

}  // namespace
