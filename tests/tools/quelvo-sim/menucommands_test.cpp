// The settings menu, another plug-in's menu item and the keyboard, as the simulated user
// and host drive them through quelvo-sim.

#include <gtest/gtest.h>

#include <string>

#include "quelvosimtest.h"

namespace {

using namespace quelvosimtest;

// An item another plug-in adds to the hub menu goes through the host's shell-menu service
// into the plug-in's menu model; the user chooses it and the choice goes back to the host.
// Which menu opens follows the framework's account state.
TEST_F(QuelvoSimTest, AHostItemReachesTheHubMenuAndItsChoiceGoesBack) {
    const Result result = runSim({"--plugin", LANTERRA_SCRIPTED_PLUGIN_PATH}, R"(start
command ShowHubWindow
menu
lifecycle loginSuccess
host loggedIn
menu
framework state SIGNEDIN
menu add hub 77 HubViewHelpMenu &Other thing
menu choose other THING
dump
host loggedOut
stop
)");
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_TRUE(Contains(result.out, "> menu\nsign-in menu:\n  File:\n")) << result.out;
    // Still signed out for the framework: the sign-in menu, also after the life cycle's report.
    EXPECT_TRUE(
        Contains(result.out, "> host loggedIn\nIQuelvoPlugin::loggedIn: S_OK\n> menu\nsign-in menu:\n"))
        << result.out;
    EXPECT_TRUE(Contains(result.out, "    40409 Korvath Quelvo help\n    40410 Other thing\n")) << result.out;
    EXPECT_TRUE(HasLine(result.out, "chosen: 40410")) << result.out;
    EXPECT_TRUE(
        Contains(result.out, "\"IQuelvoShellMenuEvents.onMenuCommand(77, 0, payload, \\\"HubWindow\\\")\""))
        << result.out;
}

// The hub window's hot keys are registered while it is active: the desktop delivers them
// then, and with another window in front, or minimised, the same keys fall through.
// Restored, the window is active again and has them back.
TEST_F(QuelvoSimTest, HotKeysReachTheHubWindowOnlyWhileItIsActive) {
    const Result result = runSim({"--plugin", LANTERRA_SCRIPTED_PLUGIN_PATH}, R"(start
command ShowHubWindow
hotkeys
key Ctrl+Shift+E
foreground none
hotkeys
key ctrl+shift+e
foreground 0x10010
key ctrl+shift+e
key ctrl+q
showHub 0
key ctrl+shift+e
showHub 1
key ctrl+shift+e
host loggedOut
stop
)");
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_TRUE(HasLine(result.out, "0x10010 45060 ctrl+shift+e norepeat")) << result.out;
    EXPECT_TRUE(
        Contains(result.out, "> key Ctrl+Shift+E\nctrl+shift+e: hot key 45060, WM_HOTKEY to 0x10010\n"))
        << result.out;
    EXPECT_TRUE(
        Contains(result.out,
                 "> hotkeys\nno hot keys\n> key ctrl+shift+e\nctrl+shift+e: no hot key and no window of "
                 "the client has the keyboard\n"))
        << result.out;
    EXPECT_TRUE(Contains(result.out,
                         "> key ctrl+shift+e\nctrl+shift+e: hot key 45060, WM_HOTKEY to 0x10010\n> "
                         "key ctrl+q\nctrl+q: no hot key; key messages to 0x"))
        << result.out;
    EXPECT_TRUE(Contains(result.out,
                         "> key ctrl+shift+e\nctrl+shift+e: no hot key and no window of the client has the "
                         "keyboard\n> showHub 1\nIQuelvoHub::showHubWindow(1): S_OK\n> key ctrl+shift+e\n"
                         "ctrl+shift+e: hot key 45060, WM_HOTKEY to 0x10010\n"))
        << result.out;
}

// The client's shell-menu service files the hub window's own items into the sub-menus:
// the sign-in menu and the signed-in hub menu show them, and a choice reaches the item's
// handler (the help link opens, the configuration refresh is confirmed in a box). A
// sub-menu whose command ids are all given out takes no more items, and says so.
TEST_F(QuelvoSimTest, TheHubWindowsOwnItemsAreFiledAndReachTheirHandlers) {
    std::string script =
        "config EnablePRT TRUE\nstart\ncommand ShowHubWindow\nmenu\nframework state SIGNEDIN\n"
        "lifecycle loginSuccess\nhost loggedIn\nmenu choose korvath QUELVO help\nmenu choose Refresh "
        "configuration\nboxes\n";
    for (int item = 1; item <= 16; ++item) {
        script += "menu add hub " + std::to_string(100 + item) + " HubViewHelpMenu Item\n";
    }
    const Result result =
        runSim({"--plugin", LANTERRA_SCRIPTED_PLUGIN_PATH}, script + "host loggedOut\nstop\n");
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    for (const char* part : {
             "sign-in menu:\n  File:\n    40300 Change password...\n  Help:\n    40320 Report a problem...\n"
             "    40321 Help topics  F1\n    40322 About Korvath Quelvo\n    40323 Send usage data to "
             "Korvath "
             "[checked]\n    40324 Korvath Quelvo help\n  ---\n  40522 Exit\n",
             "hub menu:\n  File:\n    40340 Change password...\n    40341 Enable detailed logging\n"
             "    40342 Refresh configuration\n  View:\n    40386 Show label\n    40387 Show docked window\n"
             "    Position docked window:\n      40388 Top Left [disabled]\n",
             "  Help:\n    40406 Report a problem...\n    40407 Help topics  F1\n    40408 About Korvath "
             "Quelvo\n    40409 Send usage data to Korvath [checked]\n    40410 Korvath Quelvo help\n"
             "  40007 Sign out\n",
             "chosen: 40410\nopened https://help.korvath.com/ld-n1uv5wq-KorvathQuelvo/Quelvo\n",
             "\"Configuration change request sent.\" [2] Close\n",
             "> menu add hub 115 HubViewHelpMenu Item\nIQuelvoShellMenu::addMenu(27, 115, HubViewHelpMenu, "
             "Item): "
             "S_OK\n> menu add hub 116",
             "IQuelvoShellMenu::addMenu(27, 116, HubViewHelpMenu, Item): S_OK\nthe sub-menu HubViewHelpMenu "
             "is "
             "full (no free command id left): the item is not in it\n",
         }) {
        EXPECT_TRUE(Contains(result.out, part)) << part << "\nin:\n" << result.out;
    }
}

// A choice is made only in the menu it was scripted for: a menu that cannot open keeps
// none for the next one, and an item that the menu does not hold is an error.
TEST_F(QuelvoSimTest, AMenuChoiceIsMadeOnlyInTheMenuItNames) {
    const Result result = runScript(R"(start
menu choose Exit
command ShowHubWindow
menu
menu choose Nothing
tray choose Nothing
tray right
stop
)");
    EXPECT_EQ(result.status, 1) << result.out << result.err;
    EXPECT_TRUE(Contains(result.out, "  40522 Exit\nchosen: dismissed\n> menu choose Nothing\n"))
        << result.out;
    for (const char* line :
         {"error: the settings button cannot be clicked (is the hub window shown?)",
          "error: the menu holds no item 'Nothing'", "error: the presence menu holds no item 'Nothing'"}) {
        EXPECT_TRUE(HasLine(result.out, line)) << line << "\nin:\n" << result.out;
    }
    EXPECT_FALSE(Contains(result.out, "IPluginRuntime.ShutdownClient")) << result.out;
}

// Exit from the settings menu or from the notification icon's menu ends the session as
// the client does: the plug-in is unloaded and released, the library closed, and the
// commands after it do not run.
TEST_F(QuelvoSimTest, ExitEndsTheSession) {
    for (const char* exit : {"menu choose exit\n", "tray choose exit korvath quelvo\ntray right\n"}) {
        const Result result = runScript(std::string("start\ncommand ShowHubWindow\n") + exit + "windows\n");
        EXPECT_EQ(result.status, 0) << exit << result.out << result.err;
        EXPECT_TRUE(Contains(result.out,
                             "the plug-in asked the client to shut down: the session ends\n"
                             "IQuelvoPlugin::unloadPlugin: S_OK, unloaded\nIQuelvoPlugin::Release: 0\n"
                             "DllCanUnloadNow: S_OK\nunloaded\n"))
            << exit << result.out;
        EXPECT_FALSE(Contains(result.out, "> windows")) << exit << result.out;
    }
}

TEST_F(QuelvoSimTest, TheMenuAndKeyCommandsRefuseWhatTheyCannotDo) {
    expectErrors({
        {"menu\n", "error: there is no hub window"},
        {"menu choose Exit\n", "error: there is no hub window"},
        {"menu open\n", "error: usage: menu | menu choose NAME|ID | menu add MENU ITEM SUBMENU LABEL"},
        {"menu add hub 5 HubViewHelpMenu\n",
         "error: usage: menu | menu choose NAME|ID | menu add MENU ITEM SUBMENU LABEL"},
        {"menu add signin 5 LoginViewHelpMenu Item\n", "error: no menu 'signin' (signin, hub or a menu id)"},
        {"key ctrl+banana\n",
         "error: not a key combination: 'ctrl+banana' (modifiers ctrl, shift, alt, win and one key, joined "
         "by +)"},
        {"key hyper+e\n",
         "error: not a key combination: 'hyper+e' (modifiers ctrl, shift, alt, win and one key, joined by "
         "+)"},
    });
}

}  // namespace
