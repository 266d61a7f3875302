// The shipped scenarios, each run on the library through the simulated client: it ends
// cleanly, what the user and the framework saw is in its transcript, the passwords
// typed ("Sentinel") are in no line the client wrote, the echo of the commands included,
// and what an address carries after its host ("Unshown") is in no answer of the client.

#include <filesystem>
#include <fstream>
#include <sstream>

#include "quelvosimtest.h"

namespace quelvosimtest {
namespace {

const std::string kScenarios = SCENARIOS_DIR;

// The transcript without the echoed command lines ("> serve ..."), which give the
// addresses as the script wrote them.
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
         {"> type 20094 \u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022",
          "  20094 passwordedit length 14 hint \"Password\" enabled visible",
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
        {"signin-again.txt",
         {"  20094 passwordedit length 0 hint \"Password\" enabled visible",
          "framework call: LifeCycle.stop()", "IQuelvoPlugin::unloadPlugin: S_OK, unloaded"}},
        {"session-expiring.txt",
         {"framework sessionExpiring 300: 1 prompt callbacks", "answered box 34 with 12 (Refresh)",
          "no open message boxes", "framework call: LifeCycle.refreshOAuthSession()"}},
        {"sso-discovery.txt",
         {"framework call: SystemService.clearCredentialsAndSetEmailAddress(\"alice@example.com\")",
          "browser placement: inside the hub window",
          "framework sso result 0 https://idp.example.com/saml/login (327 bytes)",
          "framework sso result 0 https://app.example.com/sso/done (62 bytes)",
          "    \"[4] CLanterra::OnLoginSuccess: Login Success\",",
          "browser placement: popped out (BrowserWndClass), visible",
          "browser placement: popped out (BrowserWndClass), hidden",
          "framework call: LifeCycle.cancelSingleSignOn()", "IQuelvoPlugin::unloadPlugin: S_OK, unloaded"}},
    };
    for (const ScenarioCase& c : cases) {
        SCOPED_TRACE(c.file);
        const Result result = runSim({"--plugin", kPlugin, "--script", kScenarios + "/" + c.file}, "");
        EXPECT_EQ(result.status, 0) << result.out << result.err;
        for (const std::string& line : c.lines) {
            EXPECT_TRUE(HasLine(result.out, line)) << line << "\nin:\n" << result.out;
        }
        EXPECT_FALSE(Contains(result.out + result.err, "Sentinel")) << result.out << result.err;
        EXPECT_FALSE(Contains(WithoutEcho(result.out) + result.err, "Unshown")) << result.out << result.err;
    }
}

// The same single sign-on on the web view's engine, chosen by the configuration: its
// back end beside the library loads the pages, and the sign-in ends as on the default
// engine.
TEST_F(QuelvoSimTest, TheSingleSignOnScenarioPlaysOnTheWebViewEngineToo) {
    const std::filesystem::path config = std::filesystem::path(testing::TempDir()) / "edge-engine.properties";
    std::ofstream(config) << "BrowserEngineForLogin=EDGE\n";
    const Result result = runSim(
        {"--plugin", kPlugin, "--config", config.string(), "--script", kScenarios + "/sso-discovery.txt"},
        "");
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    for (const std::string line :
         {"browser engine: wv2", "framework sso result 0 https://idp.example.com/saml/login (327 bytes)",
          "framework sso result 0 https://app.example.com/sso/done (62 bytes)",
          "    \"[4] CLanterra::OnLoginSuccess: Login Success\",",
          "browser placement: popped out (BrowserWndClass), visible",
          "framework call: LifeCycle.cancelSingleSignOn()", "IQuelvoPlugin::unloadPlugin: S_OK, unloaded"}) {
        EXPECT_TRUE(HasLine(result.out, line)) << line << "\nin:\n" << result.out;
    }
    EXPECT_FALSE(Contains(WithoutEcho(result.out) + result.err, "Unshown")) << result.out << result.err;
    std::filesystem::remove(config);
}

// The second sign-in, after a wrong password or after a sign-out, goes to the framework
// with the password typed again: the framework still holds the plug-in's callback.
TEST_F(QuelvoSimTest, TheSecondSignInHandsTheFrameworkASecondPasswordSignIn) {
    for (const char* scenario : {"wrong-password-retry.txt", "signin-again.txt"}) {
        SCOPED_TRACE(scenario);
        const Result result = runSim({"--plugin", kPlugin, "--script", kScenarios + "/" + scenario}, "");
        const std::string call =
            "framework call: SystemService.signInWithPassword(\"alice\", a password, 1201, false)\n";
        const std::size_t first = result.out.find(call);
        ASSERT_NE(first, std::string::npos) << result.out;
        EXPECT_NE(result.out.find(call, first + call.size()), std::string::npos) << result.out;
        EXPECT_FALSE(Contains(result.out, "no callback heard it")) << result.out;
    }
}

// The framework asks for the e-mail address; the screen's link opens the advanced
// settings dialog over the account types that the framework offers. While it is open the
// user's clicks, typing and keys reach its controls, named as `settings` lists them;
// Save writes the choice into the framework.
TEST_F(QuelvoSimTest, TheAdvancedSettingsDialogOpensFromTheEmailScreenAndCanBeUsed) {
    const Result result = runScript(R"(connection account 1 Cloud default Server=cloud.example.com
connection account 2 Premises Primary*= Backup=
start
command ShowHubWindow
framework signin email
screen
click 21877
settings
click 20569.2
type 20568.1 cucm.example.com
key tab
settings
click 20308
settings
connection
stop
)");
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    for (const char* line : {
             "  21877 pushbutton \"Advanced settings\" enabled visible",
             "account 20569.2 ( ) Premises",
             "row 20568 \"Server\" \"cloud.example.com\" disabled",
             "typed 16 characters into 20568.1",
             "focus: 20569.2 radiobutton \"Premises\"",
             "account 20569.2 (x) Premises",
             "row 20568.1 \"Primary\" \"cucm.example.com\"",
             "row 20568.2 \"Backup\" \"\"",
             "save 20308 enabled",
             "the advanced settings dialog is not open",
             "connection: account 2 Premises",
             "written: ManualServer.SetAddress(\"Primary\", \"cucm.example.com\")",
         }) {
        EXPECT_TRUE(HasLine(result.out, line)) << line << "\nin:\n" << result.out;
    }
    expectErrors({
        {"connection account x Cloud\n",
         "error: usage: connection | connection account TYPE NAME [default] [current] [LABEL=ADDRESS | "
         "LABEL*=ADDRESS ...]"},
        {"connection account 1 Cloud =nothing\n",
         "error: usage: connection | connection account TYPE NAME [default] [current] [LABEL=ADDRESS | "
         "LABEL*=ADDRESS ...]"},
        {"connection account 1 Cloud current\nstart\nframework signin email\nclick 21877\nclick 20568.3\n",
         "error: the advanced settings dialog has no control 20568.3"},
    });
}

// A scripted sign-in from a file is played in order; a bad line names itself before
// anything is played.
TEST_F(QuelvoSimTest, AFileOfSignInStepsIsPlayedInOrder) {
    const std::string steps =
        file("signin.txt",
             "credentials 1201\nwait\nstates 3 2\nwait 500\nstates SIGNINGOUT signedOut\nsignedIn\n");
    const Result result = runScript("start\nframework play " + steps + "\nframework calls\nstop\n");
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    for (const char* line : {"framework credentials 1201", "framework wait", "framework states 3 2",
                             "framework wait 500", "framework states 1 0", "framework signedIn"}) {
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
         "SECONDS | sso ..."},
    });
}

}  // namespace
}  // namespace quelvosimtest
