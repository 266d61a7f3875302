// The hub screen after sign-in, as quelvo-sim drives and dumps it: the host's status-bar
// calls, the start-conversation button and the commands that other plug-ins run.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "quelvosimtest.h"

namespace {

using namespace quelvosimtest;

// The first element of the dump's hub screen with that number (the panes share theirs:
// the first made).
nlohmann::json Element(const nlohmann::json& hubScreen, int number, int skip = 0) {
    for (const auto& element : hubScreen["elements"]) {
        // The count goes down only on a match, because the right side is not evaluated for other
        // numbers. With skip 2 the first two matches lower it to 0 and the third is returned.
        if (element["number"] == number && skip-- == 0) {
            return element;
        }
    }
    // Becomes a JSON null, so a value looked up in it is null too and an expectation such as
    // visible being true fails instead of throwing.
    return nullptr;
}

TEST_F(QuelvoSimTest, TheHubScreenTakesTheHostsPanesAndTheOtherPluginsCommands) {
    const std::string path = m_dir + "/desktop.json";
    // The same button is clicked before and after HubWindowShowDialpad, to show that the command
    // changes what a click runs. The dump is written before the host signs out, while the hub
    // screen is still in use.
    const Result result = runSim({"--plugin", LANTERRA_SCRIPTED_PLUGIN_PATH}, R"(start
command ShowHubWindow
lifecycle loginSuccess
host loggedIn
status add 1 left 5
status add 2 left -2
status add 3 right 0
status text 4 9 Connecting to the phone spinner
element click 23001
command HubWindowShowDialpad
element click 23001
command UpdateSizeCmd area_type=1 logical_width=300
command SwitchRoomChatTabCommand RoomChatTabShow=1
dump )" + path + R"(
host loggedOut
stop
)");
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    for (const char* line : {
             "IQuelvoStatusbar::addStatusBarItem(2, left, -2): S_OK",
             "IQuelvoStatusbar::addStatusBarStatusItem(4, 9, \"Connecting to the phone\", spinner): S_OK",
             "clicked 23001",
             "ran HubWindowShowDialpad",
             "ran UpdateSizeCmd",
         }) {
        EXPECT_TRUE(HasLine(result.out, line)) << line << "\nin:\n" << result.out;
    }
    const auto desktop = nlohmann::json::parse(ReadAll(path));
    EXPECT_EQ(desktop["hubWindow"]["view"], "hub");
    const auto& hubScreen = desktop["hubScreen"];
    // Without a hub screen this value is null and the lookups below would throw, so the test stops
    // here and prints the dump.
    ASSERT_TRUE(hubScreen.is_object()) << desktop.dump(2);
    EXPECT_EQ(Element(hubScreen, 20115)["visible"], true);
    // The negative priority wins the left area; the right pane shows beside it.
    EXPECT_EQ(Element(hubScreen, 20252, 0)["visible"], false);
    // The panes are counted in the order they were added: 0 is the left one with priority 5, 1 the
    // left one with -2, and 2 the right one.
    EXPECT_EQ(Element(hubScreen, 20252, 1)["visible"], true);
    EXPECT_EQ(Element(hubScreen, 20252, 2)["visible"], true);
    // The closing word "spinner" of the script line is taken as a flag and is not part of the
    // text.
    EXPECT_EQ(Element(hubScreen, 20826)["text"], "Connecting to the phone");
    // The room-chat tab took the button's place.
    EXPECT_EQ(Element(hubScreen, 23000)["visible"], false);
    // Comparing the two rectangles with each other, not with a fixed number, keeps the check
    // independent of the window's size.
    EXPECT_EQ(Element(hubScreen, 20143)["rect"][2], Element(hubScreen, 23000)["rect"][2]);
    std::vector<std::string> runs;
    for (const auto& run : hubScreen["commandRuns"]) {
        runs.push_back(run["name"].get<std::string>() + (run["flag"].get<bool>() ? "(true)" : "(false)"));
    }
    // The whole list is compared, so a missing, extra or reordered run fails. The two clicks
    // appear as CreateSpace, before the dialpad command, and as CallHistoryDialpadCommand, after
    // it.
    EXPECT_EQ(runs,
              (std::vector<std::string>{"ShowHubWindow(false)", "CreateSpace(false)",
                                        "HubWindowShowDialpad(false)", "CallHistoryDialpadCommand(false)",
                                        "UpdateSizeCmd(false)", "SwitchRoomChatTabCommand(false)"}));
    // Run 1 is CreateSpace, from the first click; it must carry the parent window's handle among
    // its numbers.
    EXPECT_TRUE(hubScreen["commandRuns"][1]["numbers"].contains("ParentWindowHandle"));
}

// Signed out, the hub screen is hidden and keeps its commands; the next sign-in makes a
// new one, whose commands are the only ones that run.
TEST_F(QuelvoSimTest, AfterTheNextSignInTheCommandsReachTheNewHubScreen) {
    // The button's hint tells which state a hub screen is in. The command is run once while signed
    // out, so that the next sign-in can show whether it has affected the new screen.
    const Result result = runSim({"--plugin", LANTERRA_SCRIPTED_PLUGIN_PATH}, R"(start
command ShowHubWindow
lifecycle loginSuccess
host loggedIn
command HubWindowShowDialpad
element show 23001
host loggedOut
command HubWindowShowDialpad
lifecycle loginSuccess
host loggedIn
element show 23001
command HubWindowShowDialpad
element show 23001
stop
)");
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    // The pieces are matched as one text, so nothing may be printed between them. Signed out, the
    // command still reports that it ran.
    EXPECT_TRUE(Contains(result.out,
                         "> element show 23001\n23000 pushbutton \"\" hint \"Dialpad\" shown enabled\n"
                         "> host loggedOut\nIQuelvoPlugin::loggedOut: S_OK\n> command HubWindowShowDialpad\n"
                         "ran HubWindowShowDialpad\n"))
        << result.out;
    // The new screen starts with "Start conversation", untouched by the earlier runs, and turns to
    // "Dialpad" only after its own command.
    EXPECT_TRUE(
        Contains(result.out,
                 "> element show 23001\n23000 pushbutton \"\" hint \"Start conversation\" shown enabled\n"
                 "> command HubWindowShowDialpad\nran HubWindowShowDialpad\n> element show 23001\n"
                 "23000 pushbutton \"\" hint \"Dialpad\" shown enabled\n"))
        << result.out;
}

TEST_F(QuelvoSimTest, TheStatusCommandsRefuseWhatTheyCannotDo) {
    const char* usage =
        "error: usage: status add ID left|right PRIORITY | status text ID PRIORITY [TEXT] [spinner] | status "
        "remove ID";
    // Only the first script leaves out "load", to reach the error about the missing interface; the
    // others load the plug-in so that their arguments are what fails. 99999999999 is beyond 32
    // bits and must be refused, not cut down, and the surplus argument of "status remove 1 2" is
    // refused as well.
    expectErrors({
        {"status add 1 left 2\n", "error: the plug-in serves no IQuelvoStatusbar (load or init first)"},
        {"load\nstatus add x left 2\n", usage},
        {"load\nstatus add 1 middle 2\n", usage},
        {"load\nstatus add 1 left 99999999999\n", usage},
        {"load\nstatus add 1 left\n", usage},
        {"load\nstatus text 1 high Busy\n", usage},
        {"load\nstatus remove 1 2\n", usage},
        {"load\nstatus clear 1\n", usage},
    });
}

// Before sign-in there is no hub screen to dump.
TEST_F(QuelvoSimTest, WithoutAHubScreenTheDumpShowsNone) {
    const Result result = runScript("load\ndump\nunload\n");
    // The dump is printed among other lines, so its JSON is cut out: from the first opening brace
    // to the first closing brace that stands alone at the start of a line. Adding 2 takes in the
    // line break and that brace.
    const std::size_t start = result.out.find("{\n");
    ASSERT_NE(start, std::string::npos) << result.out;
    const auto desktop =
        nlohmann::json::parse(result.out.substr(start, result.out.find("\n}\n") + 2 - start));
    EXPECT_TRUE(desktop["hubScreen"].is_null());
}

}  // namespace
