// `snapshot FILE`: the picture of the simulated desktop as a user sees it, read back with
// libxml2.

#include "quelvosimtest.h"
#include "svgreader.h"

namespace quelvosimtest {
namespace {

const std::string kScenarios = SCENARIOS_DIR;

// Whether a window of the desktop (not an element of a tree) is among the items.
bool HasDesktopWindow(const std::vector<DrawnItem>& items) {
    for (const DrawnItem& item : items) {
        if ((item.kind == "window" && !HasClass(item, "element")) || HasDesktopWindow(item.children)) {
            return true;
        }
    }
    return false;
}

std::string Bullets(std::size_t count) {
    std::string bullets;
    for (std::size_t i = 0; i < count; ++i) {
        bullets += "\u25CF";
    }
    return bullets;
}

// The demo leaves the sign-in screen as the user filled it in: the user name, the
// password as bullets only, Sign In enabled, on the desktop with its task bar.
TEST_F(QuelvoSimTest, TheDemoLeavesAPictureOfTheFilledInSignInScreen) {
    const Result result = runSim({"--plugin", kPlugin, "--script", kScenarios + "/password-signin.txt"}, "");
    ASSERT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_TRUE(HasLine(result.out, "wrote demo.svg")) << result.out;
    const std::string svg = ReadAll(m_dir + "/demo.svg");
    EXPECT_FALSE(Contains(svg, "Sentinel"));
    bool wellFormed = false;
    const std::vector<DrawnItem> drawn = ReadPicture(svg, &wellFormed);
    ASSERT_TRUE(wellFormed) << svg;
    EXPECT_EQ(FindDrawn(drawn, "monitor").text, "monitor 1: 1920 x 1080, 96 dpi, primary");
    const DrawnItem window = FindDrawn(drawn, "window");
    ASSERT_FALSE(window.kind.empty());
    EXPECT_EQ(window.title, "Korvath Quelvo");
    EXPECT_EQ((std::vector<std::string>{window.x, window.y, window.width, window.height}),
              (std::vector<std::string>{"770", "202", "380", "635"}));
    ASSERT_TRUE(IsDrawn(window.children, "edit", "20092")) << svg;
    EXPECT_EQ(FindDrawn(window.children, "edit", "20092").text, "alice");
    EXPECT_EQ(FindDrawn(window.children, "passwordedit", "20094").text, Bullets(14));
    const DrawnItem signIn = FindDrawn(window.children, "pushbutton", "20073");
    EXPECT_EQ(signIn.text, "Sign In");
    EXPECT_FALSE(HasClass(signIn, "disabled")) << signIn.classes;
    EXPECT_EQ(FindDrawn(drawn, "taskbarbutton").text, "Korvath Quelvo");
    const DrawnItem icon = FindDrawn(drawn, "notificationicon");
    ASSERT_FALSE(icon.kind.empty());
    EXPECT_EQ(icon.text, "icon MainIcon");
    EXPECT_EQ(FindDrawn(drawn, "tooltip").text, icon.title);
}

// A message box over the hub window with its buttons, the badge on the task-bar button,
// and a Sign In button that cannot be pressed yet.
TEST_F(QuelvoSimTest, TheHostsMessageBoxAndTheBadgeAreDrawnOverTheDesktop) {
    const Result result = runScript(
        "start\ncommand ShowHubWindow\nframework signin credentials 1201\nsnapshot empty.svg\n"
        "framework signin signIn\nclick 21872\nbadge 1 7\nsnapshot box.svg\nstop\n");
    ASSERT_EQ(result.status, 0) << result.out << result.err;
    const std::vector<DrawnItem> empty = ReadPicture(ReadAll(m_dir + "/empty.svg"));
    EXPECT_TRUE(HasClass(FindDrawn(empty, "pushbutton", "20073"), "disabled"));
    EXPECT_EQ(FindDrawn(empty, "edit", "20092").text, "Username");  // the hint of the empty edit
    EXPECT_FALSE(IsDrawn(empty, "messagebox"));

    const std::vector<DrawnItem> drawn = ReadPicture(ReadAll(m_dir + "/box.svg"));
    const DrawnItem box = FindDrawn(drawn, "messagebox");
    ASSERT_FALSE(box.kind.empty());
    EXPECT_EQ(box.text, "Reset Quelvo");
    ASSERT_TRUE(IsDrawn(box.children, "button", "8"));
    EXPECT_EQ(FindDrawn(box.children, "button", "8").text, "Reset");
    EXPECT_EQ(FindDrawn(box.children, "button", "2").text, "Close");
    EXPECT_EQ(FindDrawn(box.children, "static").text, "Are you sure you want to reset Quelvo?");
    const DrawnItem overlay = FindDrawn(drawn, "overlay");
    ASSERT_FALSE(overlay.kind.empty());
    EXPECT_EQ(overlay.text, "7");
}

// Signed in, the demo's second picture is the hub screen of the wide layout: its areas
// named at their places inside the hub window, the start-conversation button and the
// caption buttons of the right panel, none of the narrow layout's.
TEST_F(QuelvoSimTest, TheDemoLeavesAPictureOfTheSignedInHubScreen) {
    const Result result = runSim({"--plugin", kPlugin, "--script", kScenarios + "/password-signin.txt"}, "");
    ASSERT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_TRUE(HasLine(result.out, "wrote hubscreen.svg")) << result.out;
    bool wellFormed = false;
    const std::string svg = ReadAll(m_dir + "/hubscreen.svg");
    const std::vector<DrawnItem> drawn = ReadPicture(svg, &wellFormed);
    ASSERT_TRUE(wellFormed) << svg;
    const DrawnItem window = FindDrawn(drawn, "window");
    ASSERT_FALSE(window.kind.empty()) << svg;
    const struct {
        const char* kind;
        const char* id;
        const char* text;
    } areas[] = {
        {"hubrail", "29001", "tab rail"},    {"hubcaption", "22343", "caption"},
        {"hubcaption", "22347", "caption"},  {"hubpane", "22338", "left pane"},
        {"hubpane", "22346", "right panel"}, {"hubsearchrow", "21911", "search row"},
        {"hubcontent", "20155", "content"},  {"pushbutton", "23001", ""},
        {"pushbutton", "22354", ""},         {"pushbutton", "22358", ""},
    };
    for (const auto& area : areas) {
        SCOPED_TRACE(area.id);
        const DrawnItem item = FindDrawn(window.children, area.kind, area.id);
        ASSERT_FALSE(item.kind.empty()) << svg;
        EXPECT_EQ(item.text, area.text);
        EXPECT_GE(std::stod(item.x), std::stod(window.x));
        EXPECT_LE(std::stod(item.x) + std::stod(item.width), std::stod(window.x) + std::stod(window.width));
    }
    EXPECT_EQ(FindDrawn(window.children, "pushbutton", "23001").title, "Start conversation");
    EXPECT_FALSE(IsDrawn(drawn, "pushbutton", "22365"));  // the narrow layout's caption
    EXPECT_FALSE(IsDrawn(drawn, "hubstatusarea"));        // no pane yet
    EXPECT_FALSE(HasDesktopWindow(window.children));      // the elements' own windows are the elements
}

// The host's panes show in the status areas: the left area's best one, every right one.
TEST_F(QuelvoSimTest, TheHubScreensPictureShowsTheStatusBarPanes) {
    const Result result = runSim({"--plugin", LANTERRA_SCRIPTED_PLUGIN_PATH},
                                 "start\ncommand ShowHubWindow\nlifecycle loginSuccess\nhost loggedIn\n"
                                 "status add 1 left 5\nstatus text 2 1 Connecting spinner\n"
                                 "status add 3 right 0\nsnapshot panes.svg\nstop\n");
    ASSERT_EQ(result.status, 0) << result.out << result.err;
    const std::vector<DrawnItem> drawn = ReadPicture(ReadAll(m_dir + "/panes.svg"));
    const DrawnItem left = FindDrawn(drawn, "hubstatusarea", "20159");
    ASSERT_FALSE(left.kind.empty());
    ASSERT_EQ(left.children.size(), 1u);
    EXPECT_EQ(left.children[0].kind, "hubstatuspane");
    EXPECT_EQ(FindDrawn(left.children, "static", "20827").text, "Connecting");
    const DrawnItem right = FindDrawn(drawn, "hubstatusarea", "22377");
    ASSERT_FALSE(right.kind.empty());
    EXPECT_EQ(right.children.size(), 1u);
}

TEST_F(QuelvoSimTest, ASnapshotWithoutAPlugInShowsTheEmptyDesktopAndBadPathsAreErrors) {
    const Result result = runScript("snapshot bare.svg\n");
    ASSERT_EQ(result.status, 0) << result.out << result.err;
    const std::vector<DrawnItem> drawn = ReadPicture(ReadAll(m_dir + "/bare.svg"));
    EXPECT_TRUE(IsDrawn(drawn, "monitor"));
    EXPECT_TRUE(IsDrawn(drawn, "taskbar"));
    EXPECT_FALSE(IsDrawn(drawn, "window"));
    EXPECT_FALSE(IsDrawn(drawn, "notificationicon"));
    expectErrors({
        {"snapshot\n", "error: usage: snapshot FILE"},
        {"snapshot /nonexistent/folder/x.svg\n", "error: cannot write /nonexistent/folder/x.svg"},
    });
}

}  // namespace
}  // namespace quelvosimtest
