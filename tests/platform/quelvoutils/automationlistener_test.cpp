/*
 * Drives an automation listener over real loopback sockets and checks what it hands to a window,
 * what its state reports and what it leaves on disk. A driver connects, sends the token line read
 * from the listener's token file and then sends command lines, which reach the target window as
 * posted WM_COMMAND messages carrying a number. Most tests therefore wait until enough sessions
 * have ended, pump the simulated message queue so that the window's callback stores the messages,
 * and trade the stored numbers for texts through TakeCommand. The fixture holds the token folder,
 * the window, the stored messages and one listener, which these steps share.
 */
#include "quelvoutils/automationlistener.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "automationdriver.h"
#include "host/sim.h"
#include "quelvoutils/automationutils.h"
#include "quelvoutils/sim.h"
#include "support/recordingwindowclass.h"
#include "support/simdesktoptest.h"
#include "support/testfolder.h"
#include "win32/messages.h"
#include "win32/sim.h"

namespace {

using automationtest::Driver;
using quelvoutils::AutomationListener;
namespace sim = quelvoutils::sim;

// The driver's limit as a duration, so that waiting for sessions on the listener's side uses the
// same bound as the driver header names.
constexpr std::chrono::milliseconds kDeadline{automationtest::kDeadlineMs};

// A WM_COMMAND as the window's callback saw it. The text is not fetched at that moment, so a test
// can first inspect the number in lParam and then choose when, or whether, to trade it in.
struct Command {
    HWND window = nullptr;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

// Members are destroyed in reverse order of declaration: the listener goes first, while the window
// class, the list its callback writes to and the token folder still exist. Keep this order when
// adding a field, because the callback reaches m_commands through the captured this pointer.
class AutomationListenerTest : public SimDesktopTest {
protected:
    // The token directory has to be set before a test starts a listener, because tests expect the
    // token file in this folder under a name built from the port.
    void SetUp() override {
        SimDesktopTest::SetUp();
        sim::setAutomationTokenDirectory(m_tokens.path().string());
        m_window = m_class.Create(0, 0, 300, 200);
    }

    // Starts the listener on a free port and gives the port.
    std::uint32_t Start(AutomationListener& listener) {
        const std::uint32_t port = automationtest::FreePort();
        // A fatal gtest assertion cannot be used in a function that returns a value, so a failed
        // start is recorded here and the caller still gets the port.
        EXPECT_TRUE(listener.StartAutomationListener(port));
        return port;
    }
    std::uint32_t Start() { return Start(m_listener); }

    // Reads the file afresh and cuts it at the first newline, so callers add the line end
    // themselves. Without a newline, find gives npos and the whole text comes back.
    std::string Token(const AutomationListener& listener) const {
        std::string text = automationtest::ReadFile(sim::automationListener(listener).tokenFile);
        return text.substr(0, text.find('\n'));
    }

    // Connects and sends the token line.
    void Admit(Driver& driver, std::uint32_t port, const AutomationListener& listener) {
        // A failed assertion leaves this helper but not the test that called it. The listener's
        // verdict on the token is not checked here; it shows in what happens to the lines sent
        // afterwards.
        ASSERT_TRUE(driver.Connect(port)) << driver.error;
        driver.Send(Token(listener) + "\n");
    }
    void Admit(Driver& driver, std::uint32_t port) { Admit(driver, port, m_listener); }

    // Waits until the listener has ended `sessions` connections, then runs the UI queue.
    void Settle(std::size_t sessions) {
        // The count is a running total, not the number since the last call: a test with two
        // drivers in turn waits for 1 and then for 2. Waiting must come before pumping, since a
        // pump that runs while the connection is still being read could find the queue empty.
        ASSERT_TRUE(sim::waitForAutomationSessions(m_listener, sessions, kDeadline));
        win32::sim::pump();
    }

    // The texts of the commands the window received, taken as the window takes them.
    std::vector<std::string> TakeAll() {
        std::vector<std::string> texts;
        for (const Command& command : m_commands) {
            EXPECT_EQ(LOWORD(command.wParam), AutomationListener::CommandId);
            // In a WM_COMMAND the high word is 0 for a menu choice and 1 for an accelerator, so
            // the message looks like a plain menu command.
            EXPECT_EQ(HIWORD(command.wParam), 0);
            const std::optional<std::string> text = m_listener.TakeCommand(command.lParam);
            texts.push_back(text.value_or("<none>"));
        }
        return texts;
    }

    TestFolder m_tokens{"automation"};
    std::vector<Command> m_commands;
    RecordingWindowClass m_class{[this](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_COMMAND) {
            m_commands.push_back(Command{window, wParam, lParam});
        }
    }};
    // Created for the tests but not made the listener's target in SetUp, so a test can also check
    // what happens while there is no target.
    HWND m_window = nullptr;
    AutomationListener m_listener;
};

// Port 65535 is valid in itself but refused, as its next port would be 65536 and no longer fit in
// 16 bits. The value 4294967295 catches a check written as port + 1 <= 65535: in 32 bits the sum
// wraps to 0 and would pass.
TEST_F(AutomationListenerTest, TakesOnlyAPortWhoseNextPortIsAPortToo) {
    const struct {
        std::uint32_t port;
        bool started;
    } cases[] = {
        {0, false}, {65535, false}, {65536, false}, {4294967295u, false}, {automationtest::FreePort(), true}};
    for (const auto& c : cases) {
        EXPECT_EQ(m_listener.StartAutomationListener(c.port), c.started) << c.port;
        EXPECT_EQ(sim::automationListener(m_listener).running, c.started) << c.port;
        // Runs after the refused starts too, so stopping a listener that is not running is covered
        // as well.
        m_listener.StopAutomationListener();
    }
}

TEST_F(AutomationListenerTest, ListensOnTheLoopbackAddressOnly) {
    const std::uint32_t port = Start();
    EXPECT_EQ(sim::automationListener(m_listener).address, "127.0.0.1");
    EXPECT_EQ(sim::automationListener(m_listener).port, port);
    // The kernel prints the IPv4 address as one 32-bit number in the machine's byte order. On a
    // little-endian machine the bytes 7F 00 00 01 therefore read 0100007F.
    EXPECT_EQ(automationtest::ListeningAddresses("/proc/net/tcp", port),
              (std::vector<std::string>{"0100007F"}));
    // An IPv6 socket that also accepts IPv4 connections would be listed here and not in the IPv4
    // table.
    EXPECT_TRUE(automationtest::ListeningAddresses("/proc/net/tcp6", port).empty());
    Driver elsewhere;
    // On Linux the whole 127 block is loopback, so this attempt does reach the machine, and its
    // failure comes from the address the listener is bound to.
    EXPECT_FALSE(elsewhere.Connect(port, "127.0.0.2"));  // a socket on any address would take it
    Driver local;
    EXPECT_TRUE(local.Connect(port)) << local.error;
}

TEST_F(AutomationListenerTest, WritesANewTokenForTheCurrentUserOnlyAndRemovesItAtStop) {
    const std::uint32_t port = Start();
    const std::string path = sim::automationListener(m_listener).tokenFile;
    EXPECT_EQ(path, m_tokens.path().string() + "/quelvo-automation-" + std::to_string(port) + ".token");
    struct stat status {};
    // Unlike stat, lstat does not follow a symbolic link, so a link at this path would fail the
    // regular-file check below.
    ASSERT_EQ(lstat(path.c_str(), &status), 0);
    EXPECT_TRUE(S_ISREG(status.st_mode));
    // The mask keeps the set-user-id, set-group-id and sticky bits along with the nine permission
    // bits, so the mode must be exactly 0600.
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    EXPECT_EQ(status.st_uid, geteuid());
    const std::string first = automationtest::ReadFile(path);
    // Sixty-four lower-case hex digits stand for 32 bytes. regex_match must cover the whole text,
    // so content after the newline would fail too.
    EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{64}\n"))) << first;

    m_listener.StopAutomationListener();
    EXPECT_FALSE(std::filesystem::exists(path));
    // The same port gives the same path, so the different content shows that a start makes a new
    // token instead of reusing the last one.
    ASSERT_TRUE(m_listener.StartAutomationListener(port));
    EXPECT_NE(automationtest::ReadFile(path), first);
}

TEST_F(AutomationListenerTest, ReplacesAStaleTokenFileButNeverWritesThroughALink) {
    const std::uint32_t port = automationtest::FreePort();
    const std::string path = m_tokens.path().string() + "/quelvo-automation-" + std::to_string(port) + ".token";
    {
        // The inner block ends the stream's life, so the old text is on disk before the listener
        // starts.
        std::ofstream stale(path);
        stale << "old token\n";
    }
    // Loosens the mode on purpose. Opening an existing file with a creation mode does not change
    // its permissions, so merely overwriting the old file would leave 0644 and fail the check
    // below.
    chmod(path.c_str(), 0644);
    ASSERT_TRUE(m_listener.StartAutomationListener(port));
    EXPECT_NE(automationtest::ReadFile(path), "old token\n");
    struct stat status {};
    stat(path.c_str(), &status);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    m_listener.StopAutomationListener();

    const std::string target = m_tokens.path().string() + "/elsewhere";
    {
        std::ofstream other(target);
        other << "untouched";
    }
    // The link takes the path that the stop has just freed; create_symlink throws if something is
    // still there.
    std::filesystem::create_symlink(target, path);
    // A start refused over the link must leave no trace: the state says not running, the link and
    // its target are unchanged, and the port no longer accepts a connection.
    EXPECT_FALSE(m_listener.StartAutomationListener(port));
    EXPECT_FALSE(sim::automationListener(m_listener).running);
    EXPECT_EQ(automationtest::ReadFile(target), "untouched");
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    Driver driver;
    EXPECT_FALSE(driver.Connect(port));  // the port was given back
}

TEST_F(AutomationListenerTest, APeerWithoutTheTokenGetsNothingDone) {
    m_listener.SetTargetWindow(m_window);
    const std::uint32_t port = Start();
    const std::string token = Token(m_listener);
    // The token is lower-case hex, so this copy differs from it in letter case alone and shows
    // that the comparison is exact. It would equal the token only if none of the 64 digits were a
    // letter, a chance of (10/16)^64 or about 1 in 10^13.
    std::string upper = token;
    for (char& c : upper) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    const std::string command = "[COMMAND]-[22331:;20001:Hub]-[22331]\n";
    // Apart from the empty entry, each text carries a well-formed command after its wrong start. A
    // listener that merely skipped bad lines, or accepted the token on a later line, would hand
    // that command over.
    const std::string firstLines[] = {
        "wrong\n" + command,
        token + "x\n" + command,
        token.substr(1) + "\n" + command,
        upper + "\n" + command,
        "\n" + token + "\n" + command,  // the token must be the very first line
        command + token + "\n" + command,
        "",  // closes at once
    };
    for (const std::string& sent : firstLines) {
        Driver driver;
        ASSERT_TRUE(driver.Connect(port)) << driver.error;
        if (!sent.empty()) {
            driver.Send(sent);
        }
        // The empty case needs this: having sent nothing, it would otherwise stay open until the
        // token deadline.
        driver.CloseSending();
        EXPECT_TRUE(driver.ClosedByListener()) << sent;
    }
    Settle(std::size(firstLines));
    EXPECT_TRUE(m_commands.empty());
    const sim::AutomationListenerState state = sim::automationListener(m_listener);
    // The seven peers count as ended sessions and as refused ones. Checking pendingCommands as
    // well rules out a text that was stored without its message being posted.
    EXPECT_EQ(state.peersRefused, std::size(firstLines));
    EXPECT_EQ(state.commandsHandedOver, 0u);
    EXPECT_EQ(state.pendingCommands, 0u);
}

TEST_F(AutomationListenerTest, APeerThatSendsNoTokenInTimeIsClosedAndTheNextIsServed) {
    // Shortens the wait for the token to 50 ms, so that the test does not sit through the usual
    // limit.
    sim::setAutomationTokenTimeout(std::chrono::milliseconds(50));
    m_listener.SetTargetWindow(m_window);
    const std::uint32_t port = Start();
    Driver silent;
    ASSERT_TRUE(silent.Connect(port)) << silent.error;
    // The silent driver has neither sent anything nor ended its input, so the close it sees here
    // comes from the deadline.
    EXPECT_TRUE(silent.ClosedByListener());

    Driver driver;
    Admit(driver, port);
    driver.Send("[COMMAND]-[1]-[1]\n");
    driver.CloseSending();
    // Two sessions: the silent peer's and the admitted driver's. The refusal count below stays at
    // 1.
    Settle(2);
    EXPECT_EQ(TakeAll(), (std::vector<std::string>{"[COMMAND]-[1]-[1]"}));
    EXPECT_EQ(sim::automationListener(m_listener).peersRefused, 1u);
}

// Peers are served side by side: silent ones, however many, never keep an admitted driver
// waiting for their deadlines. Beyond the connections served at once, the oldest one
// still owing the token makes room.
TEST_F(AutomationListenerTest, SilentPeersHoldNobodyUp) {
    // Repeats the listener's own limit as a plain number, so the two must be changed together.
    constexpr std::size_t kServedAtOnce = 64;
    m_listener.SetTargetWindow(m_window);
    const std::uint32_t port = Start();
    for (const std::size_t silentCount : {std::size_t{1}, std::size_t{200}}) {
        SCOPED_TRACE(silentCount);
        // The counters run on from the first round to the second, so the expectations of a round
        // are measured from this snapshot.
        const sim::AutomationListenerState before = sim::automationListener(m_listener);
        std::vector<std::unique_ptr<Driver>> silent;
        for (std::size_t i = 0; i < silentCount; ++i) {
            silent.push_back(std::make_unique<Driver>());
            ASSERT_TRUE(silent.back()->Connect(port)) << silent.back()->error;
        }
        Driver driver;
        Admit(driver, port);
        driver.Send("[COMMAND]-[1]-[" + std::to_string(silentCount) + "]\n");
        driver.CloseSending();
        // The driver takes a place as well. With 200 silent peers there are 201 connections for 64
        // places, so 137 are dropped; with one silent peer there are 2 and none is dropped.
        const std::size_t dropped = silentCount + 1 > kServedAtOnce ? silentCount + 1 - kServedAtOnce : 0;
        // Waits for the dropped peers and for the driver's own session, which ends because its
        // input has ended. In the round with 200 peers that is 138 more sessions than in the
        // snapshot.
        ASSERT_TRUE(
            sim::waitForAutomationSessions(m_listener, before.sessionsEnded + dropped + 1, kDeadline));
        win32::sim::pump();
        EXPECT_EQ(TakeAll(),
                  (std::vector<std::string>{"[COMMAND]-[1]-[" + std::to_string(silentCount) + "]"}));
        m_commands.clear();
        EXPECT_EQ(sim::automationListener(m_listener).peersRefused, before.peersRefused + dropped);
        if (dropped > 0) {
            EXPECT_TRUE(silent.front()->ClosedByListener()) << "the oldest made room";
        }
        // Destroying the drivers closes the silent connections that are left. The wait for
        // silentCount + 1 sessions keeps a late ending from falling into the next round, where it
        // would upset the counts.
        silent.clear();
        ASSERT_TRUE(
            sim::waitForAutomationSessions(m_listener, before.sessionsEnded + silentCount + 1, kDeadline));
    }
}

// A peer's deadline runs from its own connection, whatever another peer is doing.
TEST_F(AutomationListenerTest, APeerIsDroppedAtItsOwnDeadlineWhileAnotherIsServed) {
    sim::setAutomationTokenTimeout(std::chrono::milliseconds(200));
    m_listener.SetTargetWindow(m_window);
    const std::uint32_t port = Start();
    Driver driver;
    // This driver is admitted before the silent one connects and then sends nothing until that one
    // has been dropped. Its command still arrives, so the 200 ms limit covers the token and not
    // the pauses after it.
    Admit(driver, port);
    Driver silent;
    ASSERT_TRUE(silent.Connect(port)) << silent.error;
    EXPECT_TRUE(silent.ClosedByListener());
    ASSERT_TRUE(sim::waitForAutomationSessions(m_listener, 1, kDeadline));
    EXPECT_EQ(sim::automationListener(m_listener).peersRefused, 1u);

    driver.Send("[COMMAND]-[1]-[1]\n");
    driver.CloseSending();
    Settle(2);
    EXPECT_EQ(TakeAll(), (std::vector<std::string>{"[COMMAND]-[1]-[1]"}));
}

// Without a runtime directory the token file goes into a directory made for it, which only
// the current user can enter: a file or link that another user put at a fixed name in
// /tmp does not matter.
TEST_F(AutomationListenerTest, WithoutARuntimeDirectoryTheTokenGoesIntoAPrivateDirectory) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // Copies the value, since the pointer from getenv may no longer be valid once the environment
    // has been changed.
    const std::optional<std::string> savedRuntime =
        runtime ? std::optional<std::string>(runtime) : std::nullopt;
    unsetenv("XDG_RUNTIME_DIR");
    // Takes back the folder chosen in SetUp, so the listener has to find a directory for itself.
    sim::setAutomationTokenDirectory("");
    const std::uint32_t port = automationtest::FreePort();
    const std::string squatted = "/tmp/quelvo-automation-" + std::to_string(port) + ".token";
    const std::string target = m_tokens.path().string() + "/elsewhere";
    std::ofstream(target) << "untouched";
    // Puts a link at the name the token file would have directly in /tmp. A listener writing there
    // would either be refused or overwrite the target, and both would be noticed below.
    std::filesystem::create_symlink(target, squatted);

    ASSERT_TRUE(m_listener.StartAutomationListener(port));
    const std::filesystem::path tokenFile = sim::automationListener(m_listener).tokenFile;
    const std::filesystem::path directory = tokenFile.parent_path();
    EXPECT_EQ(tokenFile.filename(), "quelvo-automation-" + std::to_string(port) + ".token");
    // Six such characters are what mkdtemp puts in place of a trailing XXXXXX, so the directory's
    // name cannot be foretold from the port.
    EXPECT_TRUE(std::regex_match(directory.string(), std::regex("/tmp/quelvo-automation-[A-Za-z0-9]{6}")))
        << directory;
    struct stat status {};
    ASSERT_EQ(lstat(directory.c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    EXPECT_EQ(status.st_mode & 07777, 0700u);
    EXPECT_EQ(status.st_uid, geteuid());
    EXPECT_TRUE(std::regex_match(automationtest::ReadFile(tokenFile), std::regex("[0-9a-f]{64}\n")));
    EXPECT_EQ(automationtest::ReadFile(target), "untouched");

    m_listener.StopAutomationListener();
    // The directory itself has to go, not just the token file in it, or every start would leave
    // one behind.
    EXPECT_FALSE(std::filesystem::exists(directory));
    // The link lies outside the test folder, so it is removed by hand.
    std::filesystem::remove(squatted);
    if (savedRuntime) {
        setenv("XDG_RUNTIME_DIR", savedRuntime->c_str(), 1);
    }
}

TEST_F(AutomationListenerTest, EachLineReachesTheTargetAsACommandMessageWithANumberNotAnAddress) {
    m_listener.SetTargetWindow(m_window);
    const std::uint32_t port = Start();
    Driver driver;
    Admit(driver, port);
    // Four lines give three commands: the carriage return is cut from the first, the empty line is
    // skipped, and the last has no newline and is completed by the end of the input.
    driver.Send(
        "[COMMAND]-[22331:;20001:Hub]-[22331]\r\n\n[KEYBOARD]-[1]-[13]\n[LEFTCLICK]-[20001:Hub]-[100:200]");
    driver.CloseSending();
    ASSERT_TRUE(sim::waitForAutomationSessions(m_listener, 1, kDeadline));
    EXPECT_TRUE(m_commands.empty());  // posted: nothing runs before the UI queue does

    win32::sim::pump();
    ASSERT_EQ(m_commands.size(), 3u);
    for (const Command& command : m_commands) {
        EXPECT_EQ(command.window, m_window);
        // A number from 1 to 65535 fits in 16 bits and leaves 0 free, for which TakeCommand gives
        // nothing further down.
        EXPECT_GT(command.lParam, 0);
        EXPECT_LT(command.lParam, 0x10000);
    }
    // Delivery by the pump does not set this flag; it changes when SetMsgProcessed is called at
    // the end of the test.
    EXPECT_FALSE(sim::automationListener(m_listener).msgProcessed);
    EXPECT_EQ(TakeAll(),
              (std::vector<std::string>{"[COMMAND]-[22331:;20001:Hub]-[22331]", "[KEYBOARD]-[1]-[13]",
                                        "[LEFTCLICK]-[20001:Hub]-[100:200]"}));
    EXPECT_EQ(m_listener.TakeCommand(m_commands[0].lParam), std::nullopt);  // once only
    EXPECT_EQ(m_listener.TakeCommand(0), std::nullopt);
    EXPECT_EQ(sim::automationListener(m_listener).pendingCommands, 0u);

    m_listener.SetMsgProcessed(true);
    EXPECT_TRUE(sim::automationListener(m_listener).msgProcessed);
}

TEST_F(AutomationListenerTest, AMenuCommandNamesTheNextMenuChoiceInsteadOfReachingTheWindow) {
    m_listener.SetTargetWindow(m_window);
    const std::uint32_t port = Start();
    Driver driver;
    Admit(driver, port);
    // The id comes from the first pair of brackets, although the text after it holds brackets too.
    // The next two lines have no valid number there and must leave 40611 in place instead of
    // resetting it.
    driver.Send("[MENU]-[40611]-[Setting menuID: [40611]]\n[MENU]-[4x]-[bad]\n[MENU]-[]-[empty]\n");
    driver.CloseSending();
    Settle(1);
    EXPECT_TRUE(m_commands.empty());
    EXPECT_EQ(m_listener.GetGlobalMenuId(), 40611u);
    // Reading the id clears it, so one menu command answers one menu and a later read gives 0.
    EXPECT_EQ(m_listener.GetGlobalMenuId(), 0u);
}

TEST_F(AutomationListenerTest, NeverLogsSignInDataOrTheToken) {
    host::sim::SimHost host;
    // Keeps lines up to level 6, so that a secret in a detailed message would be caught as well.
    host.setMaxLogLevel(6);
    quelvoutils::AutomationUtils::InitInstances(&host);
    m_listener.SetTargetWindow(m_window);
    const std::uint32_t port = Start();
    const std::string token = Token(m_listener);
    Driver driver;
    Admit(driver, port);
    driver.Send(
        "[SIGNIN]=[20134:;20001:Hub]=[20134]=[jo-doe:s3cret-pa55]\n[COMMAND]-[22331:;20001:Hub]-[22331]\n");
    driver.CloseSending();
    Settle(1);
    // The window still gets the sign-in text in full; it is just the log that leaves it out.
    EXPECT_EQ(TakeAll(), (std::vector<std::string>{"[SIGNIN]=[20134:;20001:Hub]=[20134]=[jo-doe:s3cret-pa55]",
                                                   "[COMMAND]-[22331:;20001:Hub]-[22331]"}));

    std::vector<std::string> lines;
    for (const host::sim::LogLine& line : host.logLines()) {
        lines.push_back(line.readable());
        EXPECT_TRUE(line.automation);
    }
    // Gives the number of lines holding the text, not a yes or no, so a check can ask for exactly
    // one line or for none.
    const auto contains = [&](const std::string& part) {
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    EXPECT_EQ(contains("127.0.0.1:" + std::to_string(port)), 1);
    EXPECT_EQ(contains("Automation command handed over: [COMMAND]-[22331:;20001:Hub]-[22331]"), 1);
    EXPECT_EQ(contains("Automation command handed over: a command with sign-in data (not shown)"), 1);
    EXPECT_EQ(contains("s3cret"), 0);
    EXPECT_EQ(contains("jo-doe"), 0);
    EXPECT_EQ(contains(token), 0);
}

TEST_F(AutomationListenerTest, ACommandWithoutALiveTargetIsDroppedNotKept) {
    const std::uint32_t port = Start();
    Driver first;
    Admit(first, port);
    first.Send("[COMMAND]-[1]-[1]\n");
    first.CloseSending();
    Settle(1);
    // The target is set after the session has ended. A command kept back for a later target would
    // arrive with this pump.
    m_listener.SetTargetWindow(m_window);
    win32::sim::pump();
    EXPECT_TRUE(m_commands.empty());

    // From here on the target is still set but its window is gone. The command must not be counted
    // as handed over, and its text must not stay pending for a message that nobody will receive.
    DestroyWindow(m_window);
    Driver second;
    Admit(second, port);
    second.Send("[COMMAND]-[1]-[2]\n");
    second.CloseSending();
    Settle(2);
    const sim::AutomationListenerState state = sim::automationListener(m_listener);
    EXPECT_EQ(state.commandsHandedOver, 0u);
    EXPECT_EQ(state.pendingCommands, 0u);
}

TEST_F(AutomationListenerTest, AnotherTargetForgetsTheCommandsNotTaken) {
    m_listener.SetTargetWindow(m_window);
    const std::uint32_t port = Start();
    Driver driver;
    Admit(driver, port);
    driver.Send("[COMMAND]-[1]-[1]\n");
    driver.CloseSending();
    Settle(1);
    ASSERT_EQ(m_commands.size(), 1u);
    // The first window has already received the message and its number is still in m_commands, yet
    // the change of target discards the text. What was meant for one window cannot be fetched
    // after another has taken over.
    m_listener.SetTargetWindow(m_class.Create(0, 0, 10, 10));
    EXPECT_EQ(m_listener.TakeCommand(m_commands[0].lParam), std::nullopt);
}

TEST_F(AutomationListenerTest, AnOverlongLineEndsTheConnection) {
    m_listener.SetTargetWindow(m_window);
    const std::uint32_t port = Start();
    Driver driver;
    Admit(driver, port);
    // The 65536 digits and the 16 characters around them make a line of 65552. The short valid
    // line behind it shows that the listener gives up the connection and does not carry on at the
    // next newline.
    driver.Send("[COMMAND]-[1]-[" + std::string(65536, '1') + "]\n[COMMAND]-[1]-[2]\n");
    driver.CloseSending();
    EXPECT_TRUE(driver.ClosedByListener());
    Settle(1);
    EXPECT_TRUE(m_commands.empty());
}

TEST_F(AutomationListenerTest, StopJoinsTheThreadAndClosesTheConnectionsThePortAndTheTokenFile) {
    const std::uint32_t port = Start();
    const std::string tokenFile = sim::automationListener(m_listener).tokenFile;
    Driver admitted;
    Admit(admitted, port);
    // Connected without a token, so the stop has to close a peer still awaiting admission as well
    // as an admitted one.
    Driver waiting;
    ASSERT_TRUE(waiting.Connect(port)) << waiting.error;

    // The checks that follow do not wait for the listener, so the stop must have finished its work
    // when it returns.
    m_listener.StopAutomationListener();
    EXPECT_FALSE(sim::automationListener(m_listener).running);
    EXPECT_FALSE(std::filesystem::exists(tokenFile));
    EXPECT_TRUE(admitted.ClosedByListener());
    EXPECT_TRUE(waiting.ClosedByListener());
    EXPECT_TRUE(automationtest::ListeningAddresses("/proc/net/tcp", port).empty());
    Driver late;
    EXPECT_FALSE(late.Connect(port));
    m_listener.StopAutomationListener();  // stopping again does nothing

    // Connections the listener itself closed can linger in TIME_WAIT, which on Linux blocks a new
    // bind to the port unless the socket allows address reuse.
    EXPECT_TRUE(m_listener.StartAutomationListener(port));  // the port is free again at once
}

TEST_F(AutomationListenerTest, ALiveListenerIsStoppedAndJoinedWhenItGoes) {
    std::string tokenFile;
    std::uint32_t port = 0;
    // Declared outside the block so that it outlives the listener. No stop is called, so the close
    // it sees later is the work of the destructor.
    Driver driver;
    {
        AutomationListener listener;
        port = Start(listener);
        tokenFile = sim::automationListener(listener).tokenFile;
        Admit(driver, port, listener);
        EXPECT_FALSE(listener.StartAutomationListener(port));  // it runs already
    }
    EXPECT_FALSE(std::filesystem::exists(tokenFile));
    EXPECT_TRUE(driver.ClosedByListener());
    Driver late;
    EXPECT_FALSE(late.Connect(port));
}

TEST_F(AutomationListenerTest, KeepsTheLastThousandReports) {
    // Puts in 1001 reports, numbered 0 to 1000, which is one too many: number 0 falls out, and the
    // rest stay in order with the oldest first. The listener was not started, so reports are kept
    // without it running.
    for (int i = 0; i <= 1000; ++i) {
        m_listener.Enqueue("[WARNING][" + std::to_string(i) + "] is not visible");
    }
    const std::vector<std::string> reports = sim::automationListener(m_listener).reports;
    ASSERT_EQ(reports.size(), 1000u);
    EXPECT_EQ(reports.front(), "[WARNING][1] is not visible");
    EXPECT_EQ(reports.back(), "[WARNING][1000] is not visible");
}

// The simulation's line is handled as a driver's line is, without a connection.
TEST_F(AutomationListenerTest, ALineSentWithoutAConnectionReachesTheTargetAsADriversLineWould) {
    host::sim::SimHost host;
    host.setMaxLogLevel(5);
    quelvoutils::AutomationUtils::InitInstances(&host);
    sim::sendAutomationLine(m_listener, "[COMMAND]-[22331:;20001:Quelvo;]-[22331]");  // no target yet
    m_listener.SetTargetWindow(m_window);
    sim::sendAutomationLine(m_listener, "[COMMAND]-[22331:;20001:Quelvo;]-[22331]");
    sim::sendAutomationLine(m_listener, "[SIGNIN]=[21001:;]=[0]=[user-name=alice]");
    sim::sendAutomationLine(m_listener, "[MENU]-[40007]-[0]");
    // The menu id is there before the pump, because a menu line is stored directly and does not go
    // through the window's queue.
    EXPECT_EQ(m_listener.GetGlobalMenuId(), 40007u);
    EXPECT_TRUE(m_commands.empty());  // posted, not sent
    win32::sim::pump();
    EXPECT_EQ(TakeAll(), (std::vector<std::string>{"[COMMAND]-[22331:;20001:Quelvo;]-[22331]",
                                                   "[SIGNIN]=[21001:;]=[0]=[user-name=alice]"}));
    std::vector<std::string> lines;
    for (const auto& line : host.logLines()) {
        lines.push_back(line.readable());
    }
    // Comparing the whole list fixes the order and also rules out further lines up to level 5. The
    // four lines sent give one entry each, the first at level 3 because it was dropped.
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "[3] quelvoutils::AutomationListener: Automation command dropped, no target window: "
                  "[COMMAND]-[22331:;20001:Quelvo;]-[22331]",
                  "[5] quelvoutils::AutomationListener: Automation command handed over: "
                  "[COMMAND]-[22331:;20001:Quelvo;]-[22331]",
                  "[5] quelvoutils::AutomationListener: Automation command handed over: a command with "
                  "sign-in data (not shown)",
                  "[5] quelvoutils::AutomationListener: Automation menu id: 40007",
              }));
    // The host is a local of this test, so the shared instances have to forget it before it is
    // destroyed.
    quelvoutils::AutomationUtils::ReleaseInstances();
}

TEST_F(AutomationListenerTest, KeepsAWideReportAsUtf8) {
    m_listener.Enqueue(std::wstring(L"[Quelvo]-[UI_DISPLAY]-[WINDOW_SHOW]-[22342]-[Gr\u00FC\u00DFe]"));
    // The two letters U+00FC and U+00DF become the byte pairs C3 BC and C3 9F. The literal is
    // split before the final "e]" because a hex escape takes in every hex digit that follows, so
    // the e would become part of \x9F.
    EXPECT_EQ(sim::automationListener(m_listener).reports,
              (std::vector<std::string>{"[Quelvo]-[UI_DISPLAY]-[WINDOW_SHOW]-[22342]-[Gr\xC3\xBC\xC3\x9F"
                                        "e]"}));
}

}  // namespace
