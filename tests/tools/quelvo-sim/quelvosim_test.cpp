// The simulated client as a person runs it: options, a script or piped input in, a
// transcript out; and a session at a pseudo-terminal, as typed at the prompt.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "quelvosimtest.h"

namespace {

using namespace quelvosimtest;

// Runs quelvo-sim as a user does, with options and a script, and compares its exit status,
// standard output and standard error with fixed texts. Most tests go through runScript or runSim
// and then search the transcript; several also parse the JSON that `dump` prints or writes to a
// file under m_dir. The statuses follow one scheme here: 0 for a run without errors, 1 when a
// command or the output failed, 2 when the options or their files were refused. The last two tests
// type at a pseudo-terminal through runAtTerminal instead. The text below is shared by both
// plug-in builds: it ends a session whose plug-in object was released and whose library was
// closed.
const std::string kReleaseLines = "IQuelvoPlugin::Release: 0\nDllCanUnloadNow: S_OK\nunloaded\n";

TEST_F(QuelvoSimTest, ShowsTheComHandshakeAndUnloadsCleanly) {
    const Result result = runScript("load\nunload\n");
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    // Each line is looked for by itself, so the order of the handshake is not checked. The refused
    // interface is part of the expectation: the object must answer E_NOINTERFACE for the message
    // box events. DllCanUnloadNow gives S_FALSE while the object lives; after the last Release it
    // must give S_OK, which kReleaseLines checks.
    for (const char* line : {
             "DllGetClassObject({A73DAFCF-0BB9-4DDB-8791-F43AA7498E40}, IClassFactory): S_OK\n",
             "IClassFactory::CreateInstance(IQuelvoPlugin): S_OK\n",
             "QueryInterface(IQuelvoHub): S_OK\n",
             "QueryInterface(IQuelvoResetEvent): S_OK\n",
             "QueryInterface(IQuelvoMessageBoxEvents): E_NOINTERFACE\n",
             "DllCanUnloadNow: S_FALSE\n",
         }) {
        EXPECT_TRUE(Contains(result.out, line)) << line << "\nin:\n" << result.out;
    }
    EXPECT_TRUE(Contains(result.out, kReleaseLines)) << result.out;
}

TEST_F(QuelvoSimTest, BlankAndCommentLinesAreNeitherEchoedNorRun) {
    // Four lines that are blank or comments come before `load`, and one with leading blanks and a
    // tab stands between the two commands, so both the start and the middle of a script are
    // covered.
    const Result result = runScript("   \n\t\n  # an indented comment\n#\nload\n \t # another\nunload\n");
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    // "> load\n" is seven characters long, so the transcript must begin with the first real
    // command and nothing may be printed for the four lines before it.
    EXPECT_EQ(result.out.substr(0, 7), "> load\n") << result.out;
    EXPECT_FALSE(Contains(result.out, "#")) << result.out;
    EXPECT_TRUE(Contains(result.out, "> unload\n" + kReleaseLines)) << result.out;
}

// Each case: the options, the input, the exit status, and a line that it prints.
TEST_F(QuelvoSimTest, AnswersOptionsAndInputsWithAStatusAndALine) {
    // The stream that must carry the line. Command errors go to standard output as part of the
    // transcript, but to standard error under --quiet, as the two `launch` cases show.
    enum class Stream { Out, Err };
    struct Case {
        std::vector<std::string> arguments;
        std::string input;
        int status;
        Stream stream;
        std::string line;
    };
    // One valid script serves several cases: given twice it shows the repeated option, and given
    // once it fails with status 1 because it unloads a plug-in that was not loaded.
    const std::string script = file("unload.txt", "unload\n");
    // The faulty line is the third. The comment line before it counts, so the message must say
    // ":3:" and not ":2:".
    const std::string badConfig = file("bad.conf", "ThemeSchema=Dark\n# the product\nProductMode phone\n");
    // With 100 characters the name is longer than the message quotes: the first 80 are shown,
    // followed by "...".
    const std::string longName(100, 'x');
    // Status 2 means that the options or the files they name were refused; status 1 means that a
    // command failed. `--config --quiet` shows that an option name is not taken as the value of
    // the option before it. The case with the bad configuration also has `load` as input, and its
    // status is still 2. A directory is tried as a script, as a configuration and as a sign-in
    // script, since opening one can succeed although it cannot be read as a file.
    const Case cases[] = {
        {{"--help"},
         "",
         0,
         Stream::Out,
         "usage: quelvo-sim [--plugin PATH] [--config FILE] [--script FILE] [--interactive] [--quiet]"},
        {{"--frob"}, "", 2, Stream::Err, "quelvo-sim: unknown option '--frob'"},
        {{"--plugin", kPlugin, "extra"}, "", 2, Stream::Err, "quelvo-sim: unexpected argument 'extra'"},
        {{"--plugin", ""}, "", 2, Stream::Err, "quelvo-sim: empty value for --plugin"},
        {{"--script"}, "", 2, Stream::Err, "quelvo-sim: --script needs a value"},
        {{"--config", "--quiet"}, "", 2, Stream::Err, "quelvo-sim: --config needs a value"},
        {{"--quiet", "--quiet"}, "", 2, Stream::Err, "quelvo-sim: --quiet given twice"},
        {{"--script", script, "--script", script}, "", 2, Stream::Err, "quelvo-sim: --script given twice"},
        {{"--script", m_dir}, "", 2, Stream::Err, "quelvo-sim: cannot read " + m_dir + ": it is a directory"},
        {{"--script", m_dir + "/missing.txt"},
         "",
         2,
         Stream::Err,
         "quelvo-sim: cannot read " + m_dir + "/missing.txt"},
        {{"--config", m_dir}, "", 2, Stream::Err, "quelvo-sim: cannot read " + m_dir},
        {{"--config", badConfig},
         "load\n",
         2,
         Stream::Err,
         "quelvo-sim: " + badConfig + ":3: expected KEY=VALUE"},
        {{"--plugin", kPlugin},
         "launch\nquit\n",
         1,
         Stream::Out,
         "error: unknown command 'launch' (type 'help')"},
        {{"--plugin", kPlugin, "--quiet"},
         "launch\n",
         1,
         Stream::Err,
         "error: unknown command 'launch' (type 'help')"},
        {{"--plugin", kPlugin},
         longName + "\n",
         1,
         Stream::Out,
         "error: unknown command '" + longName.substr(0, 80) + "...' (type 'help')"},
        {{"--plugin", kPlugin},
         "dump " + m_dir + "/no/such/folder.json\n",
         1,
         Stream::Out,
         "error: cannot write " + m_dir + "/no/such/folder.json"},
        {{"--plugin", kPlugin, "--script", script}, "", 1, Stream::Out, "error: the plug-in is not loaded"},
        {{"--plugin", kPlugin},
         "start\nframework play " + m_dir + "\n",
         1,
         Stream::Out,
         "error: cannot read the sign-in script " + m_dir + ": it is a directory"},
    };
    for (const Case& c : cases) {
        const Result result = runSim(c.arguments, c.input);
        // Only the named stream is searched, so the right text on the wrong stream fails the case.
        // The failure message prints both.
        const std::string& printed = c.stream == Stream::Out ? result.out : result.err;
        EXPECT_EQ(result.status, c.status) << c.line;
        EXPECT_TRUE(HasLine(printed, c.line)) << c.line << "\nstdout:\n"
                                              << result.out << "stderr:\n"
                                              << result.err;
    }
}

// Output that cannot be written fails a run that had no other error.
TEST_F(QuelvoSimTest, AFailedWriteToStandardOutputFailsTheRun) {
    // On Linux a write to /dev/full fails as on a full disk. The script is one that otherwise ends
    // with status 0, so the 1 expected below comes from the output alone.
    const Result result = runSim({"--plugin", kPlugin}, "load\nunload\n", "/dev/full");
    EXPECT_EQ(result.status, 1) << result.err;
    EXPECT_TRUE(HasLine(result.err, "quelvo-sim: cannot write to standard output")) << result.err;
}

TEST_F(QuelvoSimTest, ErrorsChangeNothingAndFailTheRun) {
    struct Case {
        const char* script;
        const char* error;
    };
    // The last case goes on with an unload after the refused second load, and its status must
    // still be 1: a command that works later does not clear an earlier error.
    const Case cases[] = {
        {"launch\n", "error: unknown command 'launch' (type 'help')"},
        {"config ThemeSchema\n", "error: usage: config KEY VALUE"},
        {"load now\n", "error: usage: load"},
        {"unload\n", "error: the plug-in is not loaded"},
        {"load\nload\nunload\n", "error: the plug-in is already loaded"},
    };
    for (const Case& c : cases) {
        const Result result = runScript(c.script);
        EXPECT_EQ(result.status, 1) << c.script;
        EXPECT_TRUE(HasLine(result.out, c.error)) << c.script << "\n" << result.out;
    }
}

TEST_F(QuelvoSimTest, ListsTheWindowsOfAnEmptyDesktop) {
    const Result result = runScript("windows\nload\nwindows\nunload\n");
    EXPECT_EQ(result.status, 0) << result.out;
    EXPECT_TRUE(Contains(result.out, "> windows\nno windows\n")) << result.out;
    // The first check would be met by the listing made before `load`. This one starts at the last
    // line of the load, so it proves that loading the library and creating the plug-in object
    // opens no window.
    EXPECT_TRUE(Contains(result.out, "DllCanUnloadNow: S_FALSE\n> windows\nno windows\n")) << result.out;
}

// The window's handle is looked at last, so that each of these is refused for what is
// wrong with it even on a desktop without windows.
TEST_F(QuelvoSimTest, RefusesMessagesItCannotSend) {
    struct Case {
        const char* line;
        const char* error;
    };
    // The number 0x214 is WM_SIZING, so it must meet the same argument rule as the name. In that
    // rule "1 0 0 300" is an edge and three sides, one side short. 4294967296 is 2 to the power
    // 32, one more than 32 bits hold. In "send --from 0x10010 WM_CLOSE" the handle is taken as the
    // process, which leaves WM_CLOSE as the window and no message, hence the usage line and not
    // "no window".
    const Case cases[] = {
        {"send 0x10010 WM_CLOSE", "error: no window 0x10010"},
        {"send HubWindowClass WM_CLOSE",
         "error: no window HubWindowClass (give a handle or a top-level window's class)"},
        {"send 0x10010 WM_FROBNICATE", "error: unknown message 'WM_FROBNICATE'"},
        {"send 0x10010 -5", "error: unknown message '-5'"},
        {"send 0x10010 WM_CLOSE ten", "error: bad argument 'ten'"},
        {"send 0x10010 WM_CLOSE 1 2 3", "error: usage: send HWND MESSAGE [WPARAM [LPARAM]]"},
        {"send 0x10010 WM_SIZING 1 0 0 300", "error: usage: send HWND WM_SIZING EDGE LEFT TOP RIGHT BOTTOM"},
        {"send 0x10010 0x214 1 0 0 300", "error: usage: send HWND WM_SIZING EDGE LEFT TOP RIGHT BOTTOM"},
        {"send 0x10010 WM_SIZING 1 0 0 300 4294967296", "error: an argument does not fit in 32 bits"},
        {"send 0x10010 WM_GETMINMAXINFO 1", "error: usage: send HWND WM_GETMINMAXINFO"},
        {"send 0x10010 WM_SETTEXT 0 0x7ffd0000",
         "error: WM_SETTEXT carries a pointer in lParam: only 0 can be sent"},
        {"send 0x10010 WM_CREATE", "error: WM_CREATE is sent only by the desktop, when it creates a window"},
        {"send --from 0 0x10010 WM_CLOSE", "error: bad process '0'"},
        {"send --from 0x10010 WM_CLOSE", "error: usage: send [--from PROCESS] HWND MESSAGE [ARGS]"},
        {"send 0x10010", "error: usage: send [--from PROCESS] HWND MESSAGE [ARGS]"},
    };
    for (const Case& c : cases) {
        // A run for each line keeps the cases apart: an error of one cannot supply the status or
        // the text that another expects.
        const Result result = runScript(std::string(c.line) + "\n");
        EXPECT_EQ(result.status, 1) << c.line;
        EXPECT_TRUE(HasLine(result.out, c.error)) << c.line << "\n" << result.out;
    }
}

TEST_F(QuelvoSimTest, HelpListsTheWindowCommands) {
    const Result result = runScript("help\n");
    EXPECT_TRUE(HasLine(result.out,
                        "  windows             list the simulated desktop's windows, each under its parent"))
        << result.out;
    // The entry is broken over two lines of help, so it is searched as a piece of text; the check
    // also fixes the indentation of the second line.
    EXPECT_TRUE(Contains(result.out,
                         "  send [--from PROCESS] HWND MESSAGE [ARGS]\n                      send a window "
                         "message as the desktop or process PROCESS sends it\n"))
        << result.out;
}

TEST_F(QuelvoSimTest, DumpsTheDesktopAsJson) {
    // The value has a blank in it: `config` must take the rest of the line as the value, not just
    // the next word. The `quit` before `unload` leaves the plug-in loaded when the script ends.
    const Result result =
        runScript("config QuelvoHelpLink https://help.example/a b\nload\ndump\nquit\nunload\n");
    EXPECT_EQ(result.status, 0) << result.out;
    // The dump stands in the middle of the transcript and has to be cut out before it is parsed.
    // Its outer braces are the ones at the start of a line; inner ones are indented and do not
    // match "\n}\n". The length end + 2 - start keeps the closing brace and drops the line end
    // after it: with start 0 and end 5, seven characters are taken, the last of them the brace at
    // 6.
    const std::size_t start = result.out.find("{\n");
    const std::size_t end = result.out.find("\n}\n");
    // These must stop the test: substr throws when its start is past the text, which would hide
    // the transcript that the failure message shows.
    ASSERT_NE(start, std::string::npos) << result.out;
    ASSERT_NE(end, std::string::npos) << result.out;
    const auto desktop = nlohmann::json::parse(result.out.substr(start, end + 2 - start));
    EXPECT_EQ(desktop["configuration"]["QuelvoHelpLink"], "https://help.example/a b");
    EXPECT_EQ(desktop["plugin"]["loaded"], true);
    EXPECT_TRUE(desktop["windows"].is_array());
    EXPECT_TRUE(desktop["messageBoxes"].is_array());
    // quit ends the script before its unload line; leaving still releases the plug-in.
    EXPECT_FALSE(Contains(result.out, "> unload"));
    EXPECT_TRUE(Contains(result.out, kReleaseLines));
}

// Each rectangle is one line, and the dump says how many entries each journal let go to
// keep its last ones.
TEST_F(QuelvoSimTest, TheDumpShowsEachRectangleOnOneLineAndWhatTheJournalsDropped) {
    const Result result =
        runSim({"--quiet", "--plugin", kPlugin}, "start\ncommand ShowHubWindow\ndump\nstop\n");
    EXPECT_EQ(result.status, 0) << result.err;
    // The raw text is searched because parsing loses the layout; the comparison after it checks
    // the same four numbers as values of the hub window.
    EXPECT_TRUE(HasLine(result.out, "    \"rect\": [770, 202, 1150, 837]")) << result.out;
    const auto desktop = nlohmann::json::parse(result.out);
    EXPECT_EQ(desktop["hubWindow"]["rect"], nlohmann::json::parse("[770, 202, 1150, 837]"));
    // The whole object is compared, so a journal that is added, renamed or missing fails the test
    // just as a count other than 0 does. A new journal in the dump therefore needs an entry here.
    // The zeros hold because this short session does not fill a journal.
    EXPECT_EQ(desktop["dropped"], nlohmann::json::parse(R"({"hostEvents": 0, "hostCalls": 0, "log": 0,
        "desktopCalls": 0, "utilityCalls": 0, "subscriptions": 0, "frameworkCalls": 0, "loggerCalls": 0,
        "telephonyCalls": 0, "presenceCalls": 0, "serviceRequests": 0, "direct2dCalls": 0, "frameChanges": 0,
        "taskbarCalls": 0, "popupMenus": 0, "ownerDrawnMenus": 0, "flashes": 0, "shellExecutions": 0,
        "registryOpenings": 0, "commandRuns": 0, "textProcessorCalls": 0, "telemetryEvents": 0, "skinLoads": 0,
        "announcements": 0, "desktopMessageBoxes": 0, "sentInputs": 0, "networkRequests": 0, "networkQueries": 0,
        "poolSleeps": 0})"));
}

TEST_F(QuelvoSimTest, QuietOutputIsOneJsonDocument) {
    // The blanks around the key and the value are there on purpose: " ThemeSchema = Dark " must be
    // read as the key ThemeSchema with the value "Dark". The comment and the empty line must be
    // passed over.
    const std::string config = file("start.conf", "# the theme\n ThemeSchema = Dark \n\nUXModel=Modern\n");
    // `load`, `help` and `unload` print text in an ordinary run. Here they must print nothing,
    // because the parser below throws on any text before or after the one document.
    const Result result =
        runSim({"--quiet", "--plugin", kPlugin, "--config", config}, "load\ndump\nhelp\nunload\n");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const auto desktop = nlohmann::json::parse(result.out);  // the whole of standard output
    EXPECT_EQ(desktop["plugin"]["loaded"], true);
    EXPECT_EQ(desktop["configuration"]["ThemeSchema"], "Dark");
    EXPECT_EQ(desktop["configuration"]["UXModel"], "Modern");
}

TEST_F(QuelvoSimTest, DumpsTheDesktopToAFile) {
    const std::string path = m_dir + "/desktop.json";
    // With a path, `dump` writes the document to the file and leaves one line in the transcript.
    // The search for "windows" in quotes, a key of the document, shows that it was not printed as
    // well.
    const Result result = runScript("load\ndump " + path + "\nunload\n");
    EXPECT_EQ(result.status, 0) << result.out;
    EXPECT_TRUE(HasLine(result.out, "wrote " + path)) << result.out;
    EXPECT_FALSE(Contains(result.out, "\"windows\"")) << result.out;
    // The file is parsed whole, without the cutting that a dump inside a transcript needs, so it
    // may hold nothing but the document.
    const auto desktop = nlohmann::json::parse(ReadAll(path));
    EXPECT_EQ(desktop["plugin"]["loaded"], true);
}

// The build for simulation's scripted life cycle: start, show the hub window, sign in
// through the life cycle, sign out and stop cleanly.
TEST_F(QuelvoSimTest, TheScriptedLifeCycleStartsSignsInAndStopsCleanly) {
    // The scenario needs the scripted build: the `lifecycle` command is refused by the other
    // library, as ThePluginCommandsAnswerWhatTheyCannotDo shows. runSim is used since it takes the
    // library's path.
    const Result result =
        runSim({"--plugin", LANTERRA_SCRIPTED_PLUGIN_PATH, "--script", SCRIPTED_SCENARIO_PATH}, "");
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    // The lines are looked for one by one, so this shows that each step was answered with success,
    // not the order in which the steps came.
    for (const char* line :
         {"IQuelvoPlugin::initPlugin: S_OK", "IQuelvoPlugin::startPlugin: S_OK", "ran ShowHubWindow",
          "life cycle: loginSuccess", "IQuelvoPlugin::loggedIn: S_OK", "IQuelvoPlugin::loggedOut: S_OK",
          "IQuelvoPlugin::unloadPlugin: S_OK, unloaded"}) {
        EXPECT_TRUE(HasLine(result.out, line)) << line << "\nin:\n" << result.out;
    }
    EXPECT_TRUE(Contains(result.out, kReleaseLines)) << result.out;
    const std::size_t start = result.out.find("{\n");
    const std::size_t end = result.out.find("\n}\n");
    ASSERT_NE(start, std::string::npos) << result.out;
    const auto desktop = nlohmann::json::parse(result.out.substr(start, end + 2 - start));
    EXPECT_EQ(desktop["hubWindow"]["visible"], true);
    // Signed in on the wide layout: the browser's cookie command, the hub screen's four
    // commands and the size command.
    EXPECT_EQ(desktop["hostCommands"],
              nlohmann::json::parse(R"(["DeleteBrowserCookie", "DisableCreateVoicemail",
                                        "EnableCreateVoicemail", "HubWindowCreateVoicemail",
                                        "HubWindowShowDialpad", "RequestLogout", "RequestRelaunch",
                                        "ShowHubWindow", "SwitchRoomChatTabCommand", "UpdateSizeCmd"])"));
    // Journal entries are texts that carry the call's arguments. Only the beginning, up to the
    // opening bracket, is compared, so the test does not depend on what was registered.
    bool registered = false;
    for (const auto& call : desktop["hostCalls"]) {
        registered = registered || call.get<std::string>().starts_with("IHubHost.RegisterHub(");
    }
    EXPECT_TRUE(registered) << desktop["hostCalls"];
}

// The plug-in's own calls need a plug-in object; the life cycle's reports need the build
// for simulation.
TEST_F(QuelvoSimTest, ThePluginCommandsAnswerWhatTheyCannotDo) {
    struct Case {
        const char* script;
        const char* error;
    };
    // The cases differ in what they set up first. `startPlugin` and `host` run with nothing
    // loaded; `event` runs after `load`, so its usage error comes from the value "x" and not from
    // a missing object. Port 0 is below the allowed range. The second `release` fails because the
    // first one already gave the object up.
    const Case cases[] = {
        {"startPlugin\n", "error: there is no plug-in object (load or init first)"},
        {"host loggedIn\n", "error: there is no plug-in object (load or init first)"},
        {"init\nlifecycle loginSuccess\n",
         "error: this plug-in library has no scripted life cycle (load liblanterra-scripted.so)"},
        {"init\ninit\n", "error: the plug-in is initialised already"},
        {"automationmode maybe\n", "error: usage: automationmode on|off [PORT] (a port from 1 to 65534)"},
        {"automationmode on 0\n", "error: usage: automationmode on|off [PORT] (a port from 1 to 65534)"},
        {"load\nevent OnLoginAttemptedEvent 1 x\n",
         "error: usage: event NAME [N1 N2] (the values are numbers)"},
        {"command NoSuchCommand\n", "error: no command 'NoSuchCommand' is registered"},
        {"load\nrelease\nrelease\n", "error: there is no plug-in object to release"},
    };
    for (const Case& c : cases) {
        const Result result = runScript(c.script);
        EXPECT_EQ(result.status, 1) << c.script;
        // The case does not say which stream carries the error, so both are searched as one text.
        EXPECT_TRUE(HasLine(result.out + result.err, c.error)) << c.script << "\n"
                                                               << result.out << result.err;
    }
}

// The sign-out's commands: the first-run tour at the switch to the hub view, the user's
// idle time on the script's clock (16 idle minutes past a limit of 15 sign the user out),
// the sign-out with the framework's call, and what each command cannot do.
TEST_F(QuelvoSimTest, TheSignOutCommandsReachThePluginAndTheDumpShowsThem) {
    const std::string path = m_dir + "/desktop.json";
    // The limit is set before `start`, and the idle time is reported after the host has signed the
    // user in. The dump is taken after `signout` but before `host loggedOut`, and goes to a file
    // so that it need not be cut out of the transcript.
    const Result result =
        runSim({"--plugin", LANTERRA_SCRIPTED_PLUGIN_PATH},
               "config ForceLogoutTimerDesktop 15\nstart\ncommand ShowHubWindow\n"
               "lifecycle loginSuccess\nhost loggedIn\nproxyAuth proxy asks\nidle 16\nwait 1000\n"
               "signout\ndump " +
                   path + "\nhost loggedOut\nstop\n");
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    for (const char* line : {"proxy callbacks asked: 1", "idle for 16 minutes", "waited 1000 ms",
                             "signed out from the hub window"}) {
        EXPECT_TRUE(HasLine(result.out, line)) << line << "\nin:\n" << result.out;
    }
    const auto desktop = nlohmann::json::parse(ReadAll(path));
    // Two calls are expected: one from the idle time of 16 minutes against the limit of 15, the
    // other from the `signout` command. A single entry would mean that one of the two ways did not
    // reach the framework.
    EXPECT_EQ(desktop["signOut"],
              nlohmann::json::array({"SystemService.signOut(false)", "SystemService.signOut(false)"}));
    EXPECT_EQ(desktop["firstRunTour"]["tour"].size(), 4u);
    EXPECT_EQ(desktop["firstRunTour"]["shown"][0]["name"], "PresenceArea");
    EXPECT_TRUE(desktop["proxyCredentials"]["OnProxyCredentialUpdated"].is_array());
    EXPECT_EQ(desktop["automationQueue"]["processed"], false);

    struct Case {
        const char* script;
        const char* error;
    };
    // Several cases show that the arguments are judged before the state. `autologout pause` gets
    // the usage line although no plug-in is loaded, while the well-formed `autologout suspend`
    // gets as far as the missing object. Likewise `proxyAnswer ok alice`, which lacks a password,
    // is refused for its form and `proxyAnswer cancel` for the missing dialog. The upper limits of
    // `idle` and `wait` are both one day: 1440 minutes and 86400000 milliseconds.
    const Case cases[] = {
        {"idle soon\n", "error: usage: idle MINUTES (0 to 1440)"},
        {"wait -5\n", "error: usage: wait MS (0 to 86400000)"},
        {"autologout pause call\n", "error: usage: autologout suspend|resume REASON"},
        {"autologout suspend call\n", "error: there is no plug-in object (load or init first)"},
        {"proxyAnswer cancel\n", "error: no proxy credentials dialog is open"},
        {"proxyAnswer ok alice\n", "error: usage: proxyAnswer ok USER PASSWORD | cancel"},
        {"init\nautomation [COMMAND]-[20001:]-[1]-[]\n",
         "error: automation mode is off (automationmode on before init)"},
        {"signout\n", "error: there is no hub window"},
    };
    for (const Case& c : cases) {
        const Result failed = runScript(c.script);
        EXPECT_EQ(failed.status, 1) << c.script;
        EXPECT_TRUE(HasLine(failed.out + failed.err, c.error)) << c.script << "\n"
                                                               << failed.out << failed.err;
    }
}

// Each command says what the plug-in did in answer: a hot key's handler and what it sent,
// an automation command's answer or refusal, an automatic logout.
TEST_F(QuelvoSimTest, EachCommandSaysWhatThePluginDidInAnswer) {
    // The port lies between 20000 and 39999 and follows the process id, so test processes that run
    // at the same time usually get different ones: process 41234 gets 21234.
    const std::string port = std::to_string(20000 + getpid() % 20000);
    // Automation mode has to be switched on before `start`, which initialises the plug-in; after
    // that an automation command would be refused. The two automation commands differ in their
    // number of parts: FOCUS_SEARCHBOX is one part and is ignored, [COMMAND]-[1]-[2] has three and
    // is carried as far as the search for its window.
    const Result result = runSim({"--plugin", LANTERRA_SCRIPTED_PLUGIN_PATH},
                                 "automationmode on " + port +
                                     "\nconfig ForceLogoutTimerDesktop 15\nstart\ncommand ShowHubWindow\n"
                                     "key ctrl+shift+d\nkey ctrl+f\nautomation FOCUS_SEARCHBOX\n"
                                     "automation [COMMAND]-[1]-[2]\nlifecycle loginSuccess\nhost loggedIn\n"
                                     "idle 16\nhost loggedOut\nstop\n");
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    // Most of these texts begin with the echoed command, which ties the answer to it: the same
    // answer printed elsewhere would not match. The first also ends with the next prompt, so
    // nothing else may be printed in between. The last shows that `idle` by itself brings the
    // logout, without a `wait`.
    for (const char* answer : {
             "> command ShowHubWindow\nran ShowHubWindow\n> key",
             "> key ctrl+shift+d\nctrl+shift+d: hot key 45057, WM_HOTKEY to 0x10010\n"
             "host call: IPluginRuntime.SendPayload(null, \"OpenServiceDiscoveryWindow\")\n",
             "> key ctrl+f\nctrl+f: hot key 45059, WM_HOTKEY to 0x10010\n"
             "the plug-in ran SeachHubWindow (no plug-in has registered it)\n",
             "> automation FOCUS_SEARCHBOX\nautomation command sent\nautomation command not processed\n"
             "automation: Ignored an automation command of fewer than three parts.\n",
             "automation command not processed\n"
             "automation report: [WARNING][1:1] top window not found, maybe duplicate\n",
             "> idle 16\nidle for 16 minutes\nsigned out: automatic logout\n",
         }) {
        EXPECT_TRUE(Contains(result.out, answer)) << answer << "\nin:\n" << result.out;
    }
}

// A host that stops the plug-in while the user is signed in, without a logout: the
// library is unloaded and the process ends cleanly, with nothing of the library left
// with the framework to be released at exit.
TEST_F(QuelvoSimTest, StoppingWhileSignedInEndsCleanly) {
    // There is no `host loggedOut` before `stop`, which is the point of the test. A crash after
    // the last printed line would still show, because it changes the exit status.
    const Result result =
        runSim({"--plugin", LANTERRA_SCRIPTED_PLUGIN_PATH, "--script",
                file("signedin.txt", "start\nlifecycle loginSuccess\nhost loggedIn\nstop\n")},
               "");
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_TRUE(Contains(result.out, kReleaseLines)) << result.out;
}

// An unloadPlugin before init undoes nothing of that init: whichever way the session
// ends, the initialised plug-in is asked to unload once more before its library closes.
TEST_F(QuelvoSimTest, EachInitialisedPluginIsUnloadedBeforeItsLibraryCloses) {
    // The four ways to leave: closing the library, giving up only the object, ending the script
    // early, and the full stop. After `release` and `quit` no command closes the library, so
    // leaving the program has to do it.
    for (const char* end : {"unload\n", "release\n", "quit\n", "stop\n"}) {
        const Result result = runScript(std::string("load\nunloadPlugin\ninit\n") + end);
        EXPECT_EQ(result.status, 0) << end << result.out << result.err;
        const std::string unloaded = "IQuelvoPlugin::unloadPlugin: S_OK";
        // The search starts at initPlugin, because the unload made before it prints the same text
        // and must not count. If initPlugin is missing, the inner search gives npos, the outer one
        // then finds nothing, and the test fails as it should.
        const std::size_t second = result.out.find(unloaded, result.out.find("IQuelvoPlugin::initPlugin"));
        EXPECT_NE(second, std::string::npos) << end << result.out;
        // The release lines must come after the second unload. Searching from its position checks
        // the order, not just that both were printed.
        EXPECT_NE(result.out.find(kReleaseLines, second), std::string::npos) << end << result.out;
    }
}

// The host's hold on the automatic logout reaches the watch of the idle time: held, 16
// idle minutes past a limit of 15 sign nobody out; released, the next tick does.
TEST_F(QuelvoSimTest, TheAutomaticLogoutHoldKeepsTheUserSignedInUntilItEnds) {
    const std::string held = m_dir + "/held.json";
    const std::string released = m_dir + "/released.json";
    // The hold must be set before `idle 16`, since without it that command signs the user out at
    // once. The wait of 2000 ms gives the watch time to act while it is held, and the first dump
    // records that it did not. The second dump follows the resume and another 1000 ms.
    const Result result = runSim({"--plugin", LANTERRA_SCRIPTED_PLUGIN_PATH},
                                 "config ForceLogoutTimerDesktop 15\nstart\nlifecycle loginSuccess\n"
                                 "host loggedIn\nautologout suspend call\nidle 16\nwait 2000\ndump " +
                                     held + "\nautologout resume call\nwait 1000\ndump " + released +
                                     "\nhost loggedOut\nstop\n");
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_TRUE(HasLine(result.out, "IQuelvoHub::suspendAutoLogout(call, 1): S_OK")) << result.out;
    EXPECT_EQ(nlohmann::json::parse(ReadAll(held))["signOut"], nlohmann::json::array());
    // Exactly one call is expected: the time that passed during the hold must not lead to further
    // sign-outs once it ends.
    EXPECT_EQ(nlohmann::json::parse(ReadAll(released))["signOut"],
              nlohmann::json::array({"SystemService.signOut(false)"}));
}

// The framework's state reaches the shown screen, which `screen` prints; the power-down
// event reaches the host from the UI queue and the client ends the session; the
// production library's own screens are listed by their controls (the progress screen at
// the start).
TEST_F(QuelvoSimTest, TheFrameworksStateShowsOnTheScreenAndPowerDownExits) {
    // A state can be given by name or by number: SIGNINGIN is reported as 3, and 6 is taken as it
    // is. The nonsense state fails without ending the session. Event 1 lets the script go on to
    // event 3, after which the session ends, so neither `dump` nor `stop` is reached.
    const Result result = runSim({"--plugin", LANTERRA_SCRIPTED_PLUGIN_PATH, "--script",
                                  file("script.txt",
                                       "start\nscreen\nframework state SIGNINGIN\nscreen\nframework state 6\n"
                                       "framework state nonsense\npower 1\npower 3\ndump\nstop\n")},
                                 "");
    EXPECT_EQ(result.status, 1) << result.out << result.err;  // the nonsense state
    for (const char* line : {"screen: spinner, ready, enabled, progress 0", "framework state: 3",
                             "screen: spinner, busy, enabled, progress 3", "framework state: 6",
                             "power event: 1", "power event: 3"}) {
        EXPECT_TRUE(HasLine(result.out, line)) << line << "\nin:\n" << result.out;
    }
    EXPECT_TRUE(
        HasLine(result.out + result.err, "error: usage: framework state STATE (a state's name or a number)"))
        << result.err;
    EXPECT_TRUE(Contains(result.out,
                         "the plug-in asked the client to shut down: the session ends\n"
                         "IQuelvoPlugin::unloadPlugin: S_OK, unloaded\n" +
                             kReleaseLines))
        << result.out;
    // An echoed `dump` would mean that commands still ran after the client had been asked to shut
    // down.
    EXPECT_FALSE(Contains(result.out, "> dump")) << result.out;

    // The same commands on the production library print another kind of answer: its screen is
    // named by its number and kind, where the scripted build prints the state in words.
    const Result library = runScript("start\nscreen\nstop\n");
    EXPECT_EQ(library.status, 0) << library.out << library.err;
    EXPECT_TRUE(HasLine(library.out, "screen controls 22180 (progress):")) << library.out;
}

// The production library with its own life-cycle controller: it follows the framework's state, the hub window
// is there and the plug-in stops cleanly.
TEST_F(QuelvoSimTest, TheLibraryStartsAndStopsWithItsLifeCycle) {
    const Result result = runScript("start\nevent SetHubVisibilityStateEvent 0 1\ndump\nstop\n");
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    // A failed set-up of the life cycle might still leave a run that starts and stops, so its log
    // line is ruled out by name, and the next two checks demand what a working one shows: the
    // signed-out state and the sign-in view.
    EXPECT_FALSE(Contains(result.out, "Failed to initialize lifecycle components.")) << result.out;
    EXPECT_TRUE(Contains(result.out, "LifeCycleState changed: SIGNEDOUT(0), IsInHubView: 0")) << result.out;
    EXPECT_TRUE(Contains(result.out, "\"view\": \"sign-in\"")) << result.out;
    EXPECT_TRUE(Contains(result.out, kReleaseLines)) << result.out;
}

// The commands around the sign-in screens, as far as they can run without a screen that
// shows a box: the network's state, an address served from the loopback server, and
// what each refuses.
TEST_F(QuelvoSimTest, TheSignInSupportCommandsAnswerAndRefuseWhatTheyCannotDo) {
    // The content is 15 bytes long, the size that the `serve` line must report below.
    const std::string body = file("discovery.xml", "<federatedSSO/>");
    // No plug-in is loaded in this script, so these commands must work without one. Each refusal
    // has one cause: no box is open for 8, "x" is no number, "sideways" is no network state, file:
    // is no web address, 99 is just below the lowest status, and the last file does not exist.
    const Result result =
        runScript("network down\nnetwork up\nboxes\nserve https://cas.example.invalid/d 200 " + body +
                  "\nanswer 8\nanswer x\nnetwork sideways\nserve file:///etc/passwd 200 " + body +
                  "\nserve https://a.invalid/ 99 " + body + "\nserve https://a.invalid/ 200 " + m_dir +
                  "/missing.xml\n");
    EXPECT_EQ(result.status, 1) << result.out << result.err;
    for (const char* line : {"network down", "network up", "no open message boxes"}) {
        EXPECT_TRUE(HasLine(result.out, line)) << line << "\nin:\n" << result.out;
    }
    // The text stops at the colon because the port of the loopback server is not fixed.
    EXPECT_TRUE(
        Contains(result.out, "serving https://cas.example.invalid/d: 200, 15 bytes, from http://127.0.0.1:"))
        << result.out;
    for (const std::string line : {
             "error: there is no open message box",
             "error: usage: answer CODE (a number)",
             "error: usage: network up|down",
             "error: serve: the address must begin with http:// or https://",
             "error: serve: the status must be a number from 100 to 599",
         }) {
        EXPECT_TRUE(HasLine(result.out, line)) << line << "\nin:\n" << result.out;
    }
    EXPECT_TRUE(Contains(result.out, "error: serve: cannot read " + m_dir + "/missing.xml")) << result.out;
}

// The notification icon and its presence menu, the task-bar button and the user's
// presence, as the simulated user sees and drives them.
TEST_F(QuelvoSimTest, TheTrayMenuTheTaskBarAndThePresence) {
    // `tray choose` only sets the choice; the next `tray right` opens the menu and makes it. A
    // `tray right` without a choice before it is dismissed. The task bar is printed twice, once
    // signed in and once after the logout, to show both jump lists. `tray middle` and the removal
    // of an unknown status are the two deliberate errors behind the expected status 1.
    const Result result =
        runSim({"--plugin", LANTERRA_SCRIPTED_PLUGIN_PATH, "--script", file("tray.txt", R"(start
command ShowHubWindow
tray
tray right
lifecycle loginSuccess
host loggedIn
presence custom add away Lunch break
presence custom add dnd Focus
tray choose Away
tray right
tray choose delete 11025
tray right
presence 3
tray right
presence available
taskbar
send 0x10010 WM_COMMAND 22328
tray double
dump
tray middle
presence custom remove nothing
host loggedOut
taskbar
stop
)")},
               "");
    EXPECT_EQ(result.status, 1) << result.out << result.err;
    // 40535 is the choice of Away. 11025 is the custom status "Lunch break", listed under that
    // number first and then chosen on its delete image, which removes it instead of selecting it.
    for (const char* line :
         {"icon: MainIcon", "tip: \"Korvath Quelvo\\nSigned out\"",
          "custom statuses: away \"Lunch break\" dnd \"Focus\"",
          "  11025 Lunch break (picture 21998 Presence_SVG_Icon_Away.svg) custom",
          "  40536 Do Not Disturb (picture 22000 Presence_SVG_Icon_Busy.svg)", "chosen: 40535",
          "chosen: 11025 on its delete image", "own presence: 3 \"\"", "chosen: dismissed",
          "jump list: sigout exit separator", "jump list: exit separator", "hub window: visible"}) {
        EXPECT_TRUE(HasLine(result.out, line)) << line << "\nin:\n" << result.out;
    }
    // Blocked (3): only the exit.
    EXPECT_TRUE(
        Contains(result.out,
                 "> presence 3\nown presence: 3 \"\"\n> tray right\npresence menu:\n  ---\n"
                 "  40523 Exit Korvath Quelvo (picture 22009 Tray_Icon_Exit.svg)\nchosen: dismissed\n"))
        << result.out;
    EXPECT_TRUE(Contains(result.out, "error: usage: tray [left|double|right|choose ITEM|choose delete ID]"));
    EXPECT_TRUE(Contains(result.out, "error: no custom status available \"nothing\""));
    // The dump is taken after the status was deleted and the presence set to available, but before
    // the logout, so the jump list still begins with the signed-in entry.
    const std::size_t start = result.out.find("{\n");
    const std::size_t end = result.out.find("\n}\n");
    ASSERT_NE(start, std::string::npos) << result.out;
    const auto desktop = nlohmann::json::parse(result.out.substr(start, end + 2 - start));
    EXPECT_EQ(desktop["notificationIcon"]["icon"], "MainIcon");
    EXPECT_EQ(desktop["taskbarButton"]["jumpList"][0]["argument"], "sigout");
    EXPECT_EQ(desktop["presence"]["own"]["state"], "available");
    EXPECT_EQ(desktop["presence"]["options"].size(), 4u);  // the deleted custom status is gone
}

// A session at a pseudo-terminal: each step waits until the output shows a text, then
// does what else it does and types its keys. The terminal turns each line end quelvo-sim
// prints into "\r\n".
class QuelvoSimTerminalTest : public QuelvoSimTest {
protected:
    // The wait looks only at output that follows the text found by the step before. A step should
    // therefore wait for the prompt as well as the answer when its keys are meant for the prompt.
    struct Step {
        std::string waitFor;
        std::string keys;
        // Runs once the text has shown and before the keys are typed, for work outside the
        // terminal such as opening a connection. Left empty, it is skipped.
        std::function<void()> then = {};
    };
    // The status stays -1 when no child could be started. The output holds all that the terminal
    // showed, the echo of the typed keys included.
    struct Session {
        int status = -1;
        std::string output;
    };

    // The limit for a whole session, not for one step: runAtTerminal turns it into a single point
    // in time that its waits share.
    static constexpr std::chrono::seconds kDeadline{60};

    // The user's runtime folder is the test's own: the automation listener writes its token
    // file there.
    Session runAtTerminal(std::vector<std::string> arguments, const std::vector<Step>& steps) const {
        // By convention the first argument is the program itself; the caller passes just the
        // options.
        arguments.insert(arguments.begin(), QUELVO_SIM_PATH);
        std::vector<char*> argv = ArgumentVector(arguments);
        // The two variables are set first and left out of the copy below, so the child does not
        // see a second value from the test's own environment. A dumb terminal has no cursor
        // movement or colours, which keeps the output easy to search.
        std::vector<std::string> variables = {"TERM=dumb", "XDG_RUNTIME_DIR=" + m_dir};
        for (char** variable = environ; *variable != nullptr; ++variable) {
            const std::string_view text(*variable);
            // The equals sign belongs to the comparison: a variable whose name merely begins with
            // TERM, such as TERMINFO, is still passed on.
            if (!text.starts_with("TERM=") && !text.starts_with("XDG_RUNTIME_DIR=")) {
                variables.emplace_back(*variable);
            }
        }
        std::vector<char*> envp = ArgumentVector(variables);
        // 24 rows and 100 columns, fixed so that the wrapping of long input does not depend on
        // where the tests are run.
        winsize size{24, 100, 0, 0};
        int master = -1;
        // The child gets the new terminal as its standard input, output and error; the parent
        // holds the other end in `master`. The argument and environment arrays are built before
        // the fork, so the child has nothing left to do but replace itself.
        const pid_t child = forkpty(&master, nullptr, nullptr, &size);
        if (child == 0) {
            execve(QUELVO_SIM_PATH, argv.data(), envp.data());
            // Reached only when execve fails. _exit skips the exit handlers and buffered output
            // that the child inherited from the test process, and 127 is the shell's usual status
            // for a command that could not be run.
            _exit(127);
        }
        Session session;
        if (child < 0) {
            return session;
        }
        const auto deadline = std::chrono::steady_clock::now() + kDeadline;
        std::size_t from = 0;
        for (const Step& step : steps) {
            const std::size_t found = readUntil(master, step.waitFor, from, deadline, session.output);
            if (found == std::string::npos) {
                ADD_FAILURE() << "no '" << step.waitFor << "' in:\n" << session.output;
                // The later steps are given up, but not the child: the code after the loop still
                // reads what is left and collects its status.
                kill(child, SIGKILL);
                break;
            }
            // Moves past the text just found, so one prompt cannot serve two steps. When two steps
            // wait for the same text, the second needs a new occurrence.
            from = found + step.waitFor.size();
            if (step.then) {
                step.then();
            }
            EXPECT_EQ(write(master, step.keys.data(), step.keys.size()),
                      static_cast<ssize_t>(step.keys.size()));
        }
        // Reads on until the child closes the terminal. Waiting for its exit without reading could
        // hang, because a child that has filled the terminal's buffer blocks in its own write.
        while (readSome(master, deadline, session.output)) {
        }
        // readSome returns false both at the end of the output and at the deadline; the clock
        // tells them apart. A child still running must be killed here, or waitpid would wait for
        // it without limit. The process id is still the child's, as it has not been collected yet.
        if (std::chrono::steady_clock::now() >= deadline) {
            ADD_FAILURE() << "quelvo-sim did not end:\n" << session.output;
            kill(child, SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        close(master);
        session.status = ExitStatus(status);
        return session;
    }

    // Reads the terminal until `text` shows at or after `from`. Returns where it is, or npos
    // when the terminal closed or the deadline passed first.
    static std::size_t readUntil(int master, const std::string& text, std::size_t from,
                                 std::chrono::steady_clock::time_point deadline, std::string& output) {
        // Looks at the output already held before reading more: one read can bring the texts of
        // several steps, and waiting for new output then could last until the deadline.
        std::size_t found = output.find(text, from);
        while (found == std::string::npos && readSome(master, deadline, output)) {
            // The search starts again at `from`, not at the newly read part, so a text split
            // between two reads is found.
            found = output.find(text, from);
        }
        return found;
    }

    // Appends what the terminal shows next. False once quelvo-sim has closed the terminal,
    // or when the deadline passes first.
    static bool readSome(int master, std::chrono::steady_clock::time_point deadline, std::string& output) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd terminal{master, POLLIN, 0};
        // The remaining time is tested first because poll takes a negative timeout as no limit at
        // all.
        if (left.count() <= 0 || poll(&terminal, 1, static_cast<int>(left.count())) <= 0) {
            return false;
        }
        char buffer[4096];
        const ssize_t count = read(master, buffer, sizeof buffer);
        // On Linux a read from this end fails with an error, not with a count of 0, once the other
        // end is closed, so both count as the end of the session.
        if (count <= 0) {
            return false;
        }
        output.append(buffer, static_cast<std::size_t>(count));
        return true;
    }
};

TEST_F(QuelvoSimTerminalTest, AnswersWhatIsTypedAtThePrompt) {
    const std::string prompt = "quelvo> ";
    const std::string launchError = "error: unknown command 'launch' (type 'help')\r\n";
    const std::string afterLoad = "DllCanUnloadNow: S_FALSE\r\n" + prompt;
    // Begins with a line end: the release lines must start on a line of their own even when the
    // session is ended in the middle of the prompt's line.
    const std::string released = "\r\nIQuelvoPlugin::Release: 0\r\nDllCanUnloadNow: S_OK\r\nunloaded\r\n";
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::vector<Step> steps;
        int status;
        std::vector<std::string> shown;  // in this order
    };
    // The argument --userpass=alice:s3cret has 23 characters. The answer gives the length and not
    // the text.
    const std::string relayed = "command line relayed (23 characters)\r\n";
    const std::string badScript = file("bad.txt", "launch\n");
    // In the keys, \r is Enter, \x1b[A the up arrow, \x03 Ctrl-C and \x04 Ctrl-D. An unknown
    // command typed at the prompt leaves the status at 0, while the same command in a script
    // before the prompt makes it 1. In the password case the up arrow must bring back `launch`,
    // which the second launch error proves. One Ctrl-D is typed as soon as "loaded " shows, before
    // the load has ended, and the rest of the load must still be printed.
    const Case cases[] = {
        {"an unknown command is answered and the session goes on",
         {},
         {{prompt, "launch\r"}, {launchError + prompt, "quit\r"}},
         0,
         {launchError}},
        {"the up arrow recalls the last line",
         {},
         {{prompt, "launch\r"}, {launchError + prompt, "\x1b[A\r"}, {launchError + prompt, "quit\r"}},
         0,
         {launchError, launchError}},
        {"the up arrow passes over a line that carried a password",
         {},
         {{prompt, "launch\r"},
          {launchError + prompt, "cmdline --userpass=alice:s3cret\r"},
          {relayed + prompt, "\x1b[A\r"},
          {launchError + prompt, "quit\r"}},
         0,
         {launchError, relayed, launchError}},
        {"Ctrl-C releases the plug-in and ends the session",
         {},
         {{prompt, "load\r"}, {afterLoad, "lo\x03"}},
         0,
         {afterLoad, released}},
        {"Ctrl-D ends the prompt's line before the release lines",
         {},
         {{prompt, "load\r"}, {afterLoad, "\x04"}},
         0,
         {afterLoad, released}},
        {"Ctrl-D typed while a command runs waits for the prompt and ends the session",
         {},
         {{prompt, "load\r"}, {"loaded ", "\x04"}},
         0,
         {afterLoad, released}},
        {"errors of the script before the prompt still fail the run",
         {"--script", badScript, "--interactive"},
         {{prompt, "quit\r"}},
         1,
         {launchError}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {"--plugin", kPlugin};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const Session session = runAtTerminal(arguments, c.steps);
        EXPECT_EQ(session.status, c.status) << c.name << "\n" << session.output;
        // The search moves on after each text, which checks the order and makes a repeated text
        // count twice: the two launch errors of the up-arrow case must be two separate answers.
        std::size_t from = 0;
        for (const std::string& text : c.shown) {
            from = session.output.find(text, from);
            if (from == std::string::npos) {
                ADD_FAILURE() << c.name << ": no '" << text << "' in:\n" << session.output;
                // Stops here because adding a length to npos would wrap round to a small position
                // and let the search start near the beginning again.
                break;
            }
            from += text.size();
        }
    }
}

// A driver of the automation listener connects while the prompt waits: its command runs
// at once and its answer shows above the prompt, with the line being typed kept.
TEST_F(QuelvoSimTerminalTest, AnAutomationCommandRunsWhileThePromptWaits) {
    const int port = 20000 + getpid() % 20000;
    const std::string prompt = "quelvo> ";
    // Stays -1 when the session fails before the step that connects, so that the close at the end
    // is skipped.
    int driver = -1;
    // Has to run after automation mode is on, when the listener and its token file exist. The
    // file's content is sent directly in front of the command. The lambda returns nothing because
    // the ASSERT macros need that, and a failed one leaves just the lambda: the session goes on
    // and then fails for want of the answer.
    const auto connectDriver = [&] {
        // The listener's token file is in the user's runtime folder.
        const std::string token = ReadAll(m_dir + "/quelvo-automation-" + std::to_string(port) + ".token");
        driver = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(connect(driver, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << token;
        const std::string lines = token + "[COMMAND]-[1]-[2]\n";
        ASSERT_EQ(send(driver, lines.data(), lines.size(), 0), static_cast<ssize_t>(lines.size()));
    };
    const std::string answer =
        "automation command not processed\r\nautomation report: [WARNING][1:1] top window not found, maybe "
        "duplicate\r\n";
    // The first step types three commands at once and the second waits until the last of them has
    // been answered. It then connects and types "quit" without Enter. The third waits for the
    // answer, a new prompt and "quit" behind it, which shows that the unfinished line survived,
    // and only then presses Enter. The wait holds whether the answer comes before or after the
    // typing.
    const Session session = runAtTerminal(
        {"--plugin", kPlugin},
        {{prompt, "automationmode on " + std::to_string(port) + "\rstart\rcommand ShowHubWindow\r"},
         {"ran ShowHubWindow\r\n" + prompt, "quit", connectDriver},
         {answer + prompt + "quit", "\r"}});
    // The connection is held open until the session has ended, so the command is answered while
    // its driver is still connected.
    if (driver >= 0) {
        close(driver);
    }
    EXPECT_EQ(session.status, 0) << session.output;
    EXPECT_TRUE(Contains(session.output, answer)) << session.output;
}

}  // namespace
