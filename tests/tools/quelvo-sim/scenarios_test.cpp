// The shipped scenarios, each run on the library through the simulated client: it ends
// cleanly, what the user and the framework saw is in its transcript, and the passwords
// typed are in no line the client wrote but the echo of the user's own commands.

#include <sstream>

#include "quelvosimtest.h"

namespace quelvosimtest {
namespace {

const std::string kScenarios = SCENARIOS_DIR;

// The transcript without the echoed command lines ("> type 20094 ...").
std::string WithoutEcho(const std::string& out) {
    std::istringstream lines(out);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("> ")) {
            kept += line + "\n";
        }
    }
    return kept;
}

struct ScenarioCase {
    const char* file;
    std::vector<std::string> lines;  // whole lines of the transcript or the dump
};

TEST_F(QuelvoSimTest, EachScenarioPlaysToItsOutcomeAndShowsNoPassword) {
    const ScenarioCase cases[] = {
        {"password-signin.txt",
         {"  20094 passwordedit length 14 enabled visible",
          "framework call: SystemService.signInWithPassword(\"alice\", a password, 1201, false)",
          "    \"[4] CLanterra::OnLoginSuccess: Login Success\",",
          "    \"[5] CHubWindow::SwitchToHubView: Switching to hub view.\",",
          "IQuelvoPlugin::loggedOut: S_OK", "IQuelvoPlugin::unloadPlugin: S_OK, unloaded"}},
        {"wrong-password-retry.txt",
         {"  27066 static \"The user name or password is not correct.\" enabled visible",
          "  20073 pushbutton \"Sign In\" disabled visible",
          "    \"[4] CLanterra::OnLoginSuccess: Login Success\","}},
        {"reset-from-signin.txt",
         {"  21872 pushbutton \"Reset Quelvo\" enabled visible", "answered box 29 with 8 (Reset)",
          "framework call: LifeCycle.resetData(LifeCycleCallback, false)"}},
        {"session-expiring.txt",
         {"framework sessionExpiring 300: 1 prompt callbacks", "answered box 34 with 12 (Refresh)",
          "no open message boxes", "framework call: LifeCycle.refreshOAuthSession()"}},
    };
    for (const ScenarioCase& c : cases) {
        SCOPED_TRACE(c.file);
        const Result result = runSim({"--plugin", kPlugin, "--script", kScenarios + "/" + c.file}, "");
        EXPECT_EQ(result.status, 0) << result.out << result.err;
        for (const std::string& line : c.lines) {
            EXPECT_TRUE(HasLine(result.out, line)) << line << "\nin:\n" << result.out;
        }
        EXPECT_FALSE(Contains(WithoutEcho(result.out) + result.err, "Sentinel")) << result.out << result.err;
    }
}

// The second sign-in of the retry goes to the framework with the password typed again.
TEST_F(QuelvoSimTest, TheRetryHandsTheFrameworkASecondPasswordSignIn) {
    const Result result =
        runSim({"--plugin", kPlugin, "--script", kScenarios + "/wrong-password-retry.txt"}, "");
    const std::string call =
        "framework call: SystemService.signInWithPassword(\"alice\", a password, 1201, false)\n";
    const std::size_t first = result.out.find(call);
    ASSERT_NE(first, std::string::npos) << result.out;
    EXPECT_NE(result.out.find(call, first + call.size()), std::string::npos) << result.out;
}

// The framework asks for the e-mail address; the screen's link opens the advanced
// settings dialog.
TEST_F(QuelvoSimTest, TheEmailScreensLinkOpensTheAdvancedSettings) {
    const Result result = runScript("start\nframework signin email\nscreen\nclick 21877\nsettings\nstop\n");
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    for (const char* line : {"  21877 pushbutton \"Advanced settings\" enabled visible", "clicked 21877",
                             "dialog \"Advanced settings\""}) {
        EXPECT_TRUE(HasLine(result.out, line)) << line << "\nin:\n" << result.out;
    }
}

// A scripted sign-in from a file is played in order; a bad line names itself before
// anything is played.
TEST_F(QuelvoSimTest, AFileOfSignInStepsIsPlayedInOrder) {
    const std::string steps = file("signin.txt", "credentials 1201\nwait\nstates 3 2\nsignedIn\n");
    const Result result = runScript("start\nframework play " + steps + "\nframework calls\nstop\n");
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    for (const char* line :
         {"framework credentials 1201", "framework wait", "framework states 3 2", "framework signedIn"}) {
        EXPECT_TRUE(HasLine(result.out, line)) << line << "\nin:\n" << result.out;
    }
    const std::string bad = file("bad.txt", "states 3\nsignedOut\n");
    expectErrors({
        {("start\nframework play " + bad + "\n").c_str(),
         ("error: line 2 of " + bad + " is not a sign-in step").c_str()},
    });
}

TEST_F(QuelvoSimTest, FrameworkCommandsRefuseWhatTheyCannotPlay) {
    expectErrors({
        {"start\nframework signin states x\n",
         "error: usage: framework signin STEP (states N..., credentials ID, signIn, forcedSignOut, email, "
         "browser "
         "or signedIn, each with its errors after '|')"},
        {"start\nframework sessionExpiring soon\n",
         "error: usage: framework sessionExpiring SECONDS (a whole number)"},
        {"start\nframework sessionExpiring -5\n",
         "error: usage: framework sessionExpiring SECONDS (a whole number)"},
        {"start\nframework renew\n",
         "error: usage: framework state STATE | signin STEP | play FILE | calls | sessionExpired | "
         "sessionExpiring "
         "SECONDS"},
    });
}

}  // namespace
}  // namespace quelvosimtest
