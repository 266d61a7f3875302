// The docked window as quelvo-sim shows it and the user's pointer on it: sliding in and
// out, dragging it round the corner, dropping content on it, full-screen broadcasts, the
// monitors and the machine's power events.

#include <gtest/gtest.h>

#include <string>

#include "quelvosimtest.h"

namespace {

using namespace quelvosimtest;

TEST_F(QuelvoSimTest, TheDockSlidesIsDraggedTakesDropsAndHidesForAFullScreenWindow) {
    const Result result =
        runSim({"--plugin", LANTERRA_SCRIPTED_PLUGIN_PATH}, R"(monitors 1920x1080@0,0 1280x1080@1920,0
start
command ShowHubWindow
lifecycle loginSuccess
event showDockedWindowEvent
dock
wait 1200
dock
dock hover
wait 1000
dock
dock drag 3100 30
dock drag 3100 400
broadcast occupyFullScreen,7,true,1920,0,3200,1080
dock
broadcast occupyFullScreen,7,false
dock
broadcast occupyFullScreen,7,false,0,0,0,0
dock
dock drop 2 4
dock drop 3 8 refuse
powerbroadcast 4
powerbroadcast 18
dock
host loggedOut
stop
)");
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    for (const char* line : {
             "monitor 0,0,1920,1080, work area 0,0,1920,1040, primary",
             "monitor 1920,0,3200,1080, work area 1920,0,3200,1040",
             "full-screen mode: off",
             "hold-open states: none",
             "buttons: none",
             "drag enter: 3, drag over: 3, dropped",
             "drag enter: 0, drag over: 0, dropped",
             "WM_POWERBROADCAST 4 reached the top-level windows",
         }) {
        EXPECT_TRUE(HasLine(result.out, line)) << line << "\nin:\n" << result.out;
    }
    // Shown slid out at the default place, slid in away from the pointer, out again
    // under it; dragged along the top edge round the corner and down the right edge.
    for (const char* text : {
             "> dock\ndock 0x",
             ": 926,-10,1326,58, top edge, shown, slid out\n",
             "> wait 1200\nwaited 1200 ms\n> dock\ndock 0x",
             ": 926,-10,994,58, top edge, shown, slid in\n",
             ": 926,-10,1326,58, top edge, shown, slid out\n",
             ": 2810,376,3210,444, right edge, shown, slid out\n",
             ": 2810,376,3210,444, right edge, hidden, slid out\nfull-screen mode: on\n",
         }) {
        EXPECT_TRUE(Contains(result.out, text)) << text << "\nin:\n" << result.out;
    }
    // The 3-field "false" is ignored: the dock comes back only with the full notice.
    const std::size_t ignored = result.out.find("> broadcast occupyFullScreen,7,false\n");
    ASSERT_NE(ignored, std::string::npos) << result.out;
    const std::string after =
        result.out.substr(ignored, result.out.find("> broadcast", ignored + 1) - ignored);
    EXPECT_TRUE(Contains(after, ": 2810,376,3210,444, right edge, hidden, slid out\nfull-screen mode: on\n"))
        << after;
    EXPECT_TRUE(
        Contains(result.out, ": 2810,376,3210,444, right edge, shown, slid out\nfull-screen mode: off\n"))
        << result.out;
}

// The first two tabs with a dock picture get buttons with their badges; a click on one
// activates its tab once and reports one press from the dock.
TEST_F(QuelvoSimTest, TheDockMirrorsTwoTabsAndOneClickActivatesOneTab) {
    const Result result = runSim({"--plugin", LANTERRA_SCRIPTED_PLUGIN_PATH}, R"(start
command ShowHubWindow
lifecycle loginSuccess
event showDockedWindowEvent
tab add 5 Chat 22259
tab add 6 Calls 22259
tab add 7 Meetings 22259
tab badge 6 150
tab badge 5 3
dock
dock click 2
tab remove 5
tab add 8 Voicemail 22259
dock
host loggedOut
stop
)");
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    for (const char* text : {
             "buttons:\n"
             "  \"Chat\" picture 22259 badge \"3\"\n"
             "  \"Calls\" picture 22259 badge \"99+\"\n"
             "> dock click 2\n"
             "host heard: IHubHost.OnTabActivated(6, 1)\n"
             "host heard: IPluginRuntime.SendAnalyticsEvent(\"HUB\", \"TAB_BUTTON_PRESSED\", \"Dock\")\n"
             "dock 0x",
             "buttons:\n  \"Calls\" picture 22259 badge \"99+\"\n  \"Voicemail\" picture 22259 no badge\n",
         }) {
        EXPECT_TRUE(Contains(result.out + result.err, text)) << text << "\nin:\n" << result.out << result.err;
    }
}

TEST_F(QuelvoSimTest, TheDockCommandsSayWhatIsWrong) {
    const Result result = runSim({"--plugin", LANTERRA_SCRIPTED_PLUGIN_PATH}, R"(dock
monitors 1920x1080
monitors 1920x40@0,0
powerbroadcast 5
start
command ShowHubWindow
lifecycle loginSuccess
dock drag 10
dock drop x 4
dock wobble
dock drag 100 100
dock click 1
stop
)");
    for (const char* line : {
             "error: there is no docked window (it comes with the hub screen after sign-in)",
             "error: usage: monitors WxH@X,Y ... (for example 1920x1080@0,0 1920x1080@1920,0)",
             "error: usage: powerbroadcast 4|7|18 (suspend, resume from a suspend, automatic resume)",
             "error: usage: dock | dock hover|leave | dock drag X Y | dock drop EFFECTS KEYS [refuse] | dock "
             "click N",
             "error: the docked window is not shown",
             "error: the docked window has no button 1",
         }) {
        EXPECT_TRUE(HasLine(result.out + result.err, line)) << line << "\nin:\n" << result.out << result.err;
    }
}

}  // namespace
