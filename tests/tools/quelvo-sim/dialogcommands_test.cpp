// The plug-in's dialogs as quelvo-sim drives them: the change-password dialog through the
// framework's policy, verdicts and result, the about box with its theme and Escape, and
// the proxy credentials dialog; no password in any line but the script's own.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "quelvosimtest.h"

namespace {

using namespace quelvosimtest;

// Drives the plug-in's dialogs by running scripts of quelvo-sim commands and checking the exit
// status and the printed text. This common beginning signs a user in, and the tests append their
// own commands to it, which works because it ends with a line break. HasLine checks one whole
// line, Contains a piece that spans lines or has a varying end. The typed passwords share the word
// "Sentinel", so that one search can find a password that was printed.
const std::string kSignedIn = R"(start
command ShowHubWindow
framework signin credentials 1201
type 20092 alice
type 20094 Sentinel-Old-4711
click 20073
framework signin states 3 2
framework signin signedIn
host loggedIn
)";

TEST_F(QuelvoSimTest, ThePasswordChangeRunsThroughTheFrameworksAnswersWithoutShowingAPassword) {
    // The order matters: a verdict is accepted only after the framework has been asked, so each
    // one follows the typing that leads to the question. The first "dialog" prints the fields
    // filled in, the second prints them after the change has succeeded.
    const Result result = runScript(kSignedIn + R"(changePassword
policy minLength=8 numeric=1 mixedCase=yes easyToGuess=yes entries=password,123456
type 20352 Sentinel-Old-4711
type 20353 Sentinel-New-4711
verdict old yes
type 20354 Sentinel-New-4711
verdict new yes
dialog
click 20350
changeResult ok
dialog
framework calls
dump
stop
)");
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    // The typed new password has 17 characters, which is the length shown before saving; after the
    // success the old password's edit is back at length 0. Each line is looked for in the whole
    // output, so this loop does not check their order.
    for (const char* line : {
             "password policy given to 1 callback(s)",
             "old password accepted: told 1 callback(s)",
             "new password accepted: told 1 callback(s)",
             "  20379 static \"At least 8 characters\" enabled visible",
             "  20383 static \"Easy to guess passwords\" enabled visible",
             "  20353 passwordedit length 17 enabled visible",
             "  20350 pushbutton \"Save\" enabled visible",
             "password change succeeded: told 1 callback(s)",
             "  20357 static \"Password change successful.\" enabled visible",
             "  20352 passwordedit length 0 enabled visible",
             "framework call: SystemService.checkOldPassword(a password)",
             "framework call: SystemService.changePassword(a password, a password)",
         }) {
        EXPECT_TRUE(HasLine(result.out, line)) << line << "\nin:\n" << result.out;
    }
    EXPECT_TRUE(Contains(result.out, "IQuelvoShellMenuEvents::onMenuCommand(ChangePasswordCommand, "))
        << result.out;
    std::istringstream lines(result.out + result.err);
    for (std::string line; std::getline(lines, line);) {
        // Lines starting with "> " echo the script's own commands and so hold the passwords it
        // typed. Every other line, from both output streams, must be free of them.
        if (line.rfind("> ", 0) != 0) {
            EXPECT_EQ(line.find("Sentinel"), std::string::npos) << line;
        }
    }
}

TEST_F(QuelvoSimTest, TheAboutBoxShowsTheVersionFollowsTheThemeAndTakesNoHotKey) {
    // The theme changes while the box is open, and the second "about" comes after Escape, so the
    // box has to open again for the run to end with status 0.
    const Result result = runScript(kSignedIn + R"(about
dialog
hotkeys
theme 2
key esc
about
stop
)");
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    for (const char* line : {
             "dialog 20257 \"About Quelvo\":",
             "  20272 edit \"Version 14.3.2.1017 Build 1017 (release)\" enabled visible",
             "no hot keys",
             "theme 2 (Dark)",
         }) {
        EXPECT_TRUE(HasLine(result.out, line)) << line << "\nin:\n" << result.out;
    }
    EXPECT_TRUE(Contains(result.out, "esc: no hot key; key messages to ")) << result.out;
    // The echoed command is directly followed by the menu call, which shows that the box is opened
    // through the plug-in's menu item.
    EXPECT_TRUE(Contains(result.out, "> about\nIQuelvoShellMenuEvents::onMenuCommand(AboutCommand, "))
        << result.out;
}

TEST_F(QuelvoSimTest, TheDialogCommandsRefuseWhatTheyCannotDo) {
    // Each pair is a script and the error it must give. "verdict maybe yes" and "changeResult
    // later" get the usage text although nothing was asked either, so arguments are checked before
    // state. The string built from kSignedIn is a temporary that lives until this call ends, so
    // its pointer must not be kept longer.
    expectErrors({
        {"about\n", "error: there is no plug-in object (load or init first)"},
        {"load\nabout\n",
         "error: the host's menus hold no item of AboutCommand (are the plug-in's menus loaded?)"},
        {"dialog\n", "error: no dialog is shown"},
        {(kSignedIn + "about\nkey esc\ndialog\n").c_str(), "error: no dialog is shown"},
        {"verdict old yes\n",
         "error: the framework was asked to check no old password (or no callback listens)"},
        {"verdict maybe yes\n", "error: usage: verdict old|new yes|no"},
        {"changeResult ok\n",
         "error: the framework was asked for no password change (or no callback listens)"},
        {"changeResult later\n", "error: usage: changeResult ok|fail"},
        {"policy minLength=eight\n",
         "error: usage: policy KEY=VALUE ... (minLength, alpha, numeric, special, previousCount: numbers; "
         "mixedCase, easyToGuess, previous: yes|no; entries: a,b,...)"},
        {"theme 5\n", "error: usage: theme N (0 default, 1 light, 2 dark, 3 distinct, 4 high contrast)"},
    });
}

}  // namespace
