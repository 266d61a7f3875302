// The command-line controller over the simulated relay: what a command line or an
// argument file gives, what waits for the sign-in screen and what is ignored.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/sim.h"
#include "lifecycle/commandline/commandlinecontroller.h"
#include "lifecycle/commandline/icommandlinecontrollerobserver.h"
#include "quelvoutils/sim.h"
#include "signin/observableobject.h"
#include "support/simdesktoptest.h"
#include "win32/sim.h"

namespace {

// Copies a secure string into plain text so that a test can compare it. The conversion from c_str
// ends at the first zero byte, so a password that held one would look shorter here than it is.
std::string Clear(const qarn::SecureString& text) {
    qarn::SecureBuffer buffer;
    text.get(buffer);
    return buffer.c_str();
}

// The arguments of one observer call, with the password in plain text.
struct HandOver {
    std::wstring userName;
    std::string password;
    bool autoLogin = false;
};

// Keeps every hand-over in order, so a test can check how often credentials arrived as well as
// what they were.
class RecordingObserver final : public ICommandLineControllerObserver {
public:
    void OnCommandLineCredentials(const std::wstring& userName, const qarn::SecureString& password,
                                  bool autoLogin) override {
        handOvers.push_back({userName, Clear(password), autoLogin});
    }
    std::vector<HandOver> handOvers;
};

// Logged compares whole lines, so this must equal the controller's message to the last full stop.
const std::wstring kInvalidLine = L"Empty or invalid username and password entered from command line.";

// Gives each test a controller with a recording observer, a host whose log can be read and a
// private directory for argument files. The tests send text through the relay or call the
// controller directly, then look at the observer's hand-overs and at the log.
class CommandLineControllerTest : public SimDesktopTest {
protected:
    void SetUp() override {
        // The base class goes first here and last in TearDown, so the controller lives entirely
        // within the simulated desktop.
        SimDesktopTest::SetUp();
        m_host.setMaxLogLevel(6);
        // mkdtemp writes the final name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/lanterra-argfile-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_directory = pattern;
        m_controller = CommandLineController::Create(&m_host);
        AddObserverAs<ICommandLineControllerObserver>(*m_controller, m_observer);
    }
    void TearDown() override {
        // The controller is released while the host and the simulated desktop still exist.
        m_controller.reset();
        std::filesystem::remove_all(m_directory);
        SimDesktopTest::TearDown();
    }

    // Sends a command line through the relay and runs the pending messages, so that the outcome
    // can be checked as soon as this returns.
    void Relay(const std::string& commandLine) {
        quelvoutils::sim::relayCommandLine(commandLine);
        win32::sim::pump();
    }
    std::string WriteFile(const std::string& name, const std::string& content, mode_t mode = 0600) {
        const std::string path = (m_directory / name).string();
        // The string is written by its length, so zero bytes and carriage returns reach the file
        // unchanged. The temporary stream closes at the end of the statement, so the content is on
        // disk before the path is used.
        std::ofstream(path, std::ios::binary) << content;
        // The mode is set explicitly because the one given at creation depends on the process's
        // umask.
        chmod(path.c_str(), mode);
        return path;
    }
    // Looks for a line with exactly this text; a part of a line does not count.
    bool Logged(const std::wstring& text) const {
        for (const auto& line : m_host.logLines()) {
            if (line.text == text) {
                return true;
            }
        }
        return false;
    }
    // For the checks that search within lines, such as a prefix or a value that must not appear.
    std::vector<std::wstring> LogTexts() const {
        std::vector<std::wstring> texts;
        for (const auto& line : m_host.logLines()) {
            texts.push_back(line.text);
        }
        return texts;
    }

    // Declared before the controller, which is given its address, so that it is destroyed after
    // it.
    host::sim::SimHost m_host;
    std::filesystem::path m_directory;
    std::shared_ptr<CommandLineController> m_controller;
    // Observers are registered through weak pointers, so the fixture has to own this one for
    // reports to arrive.
    std::shared_ptr<RecordingObserver> m_observer = std::make_shared<RecordingObserver>();
};

// The relay outlives the library: a controller that goes leaves no entry in it.
TEST_F(CommandLineControllerTest, CreateNeedsARuntimeAndListensUntilTheControllerGoes) {
    // SetUp has already made one controller. The refused Create must not add a second listener,
    // hence the count of one on the next line.
    EXPECT_EQ(CommandLineController::Create(nullptr), nullptr);
    EXPECT_EQ(quelvoutils::sim::commandLineListenerCount(), 1u);
    m_controller.reset();
    EXPECT_EQ(quelvoutils::sim::commandLineEntryCount(), 0u);
}

// The log expectation is separate from the credentials, since a line can give none without being
// reported as invalid.
struct ParseCase {
    const char* name;
    std::string commandLine;
    std::optional<HandOver> expected;  // nothing: no credentials
    bool invalidLogged;
};

TEST_F(CommandLineControllerTest, CommandLinesGiveCredentialsOnlyWhenWellFormed) {
    // The user name ends at the first colon, so "alice:pa:ss:word" gives alice and "pa:ss:word".
    // Autologin needs the value true in upper or lower case; a bare switch or "yes" leaves it off
    // without spoiling the credentials. A bare --userpass is passed over silently, while a value
    // with an empty half or no colon is logged as invalid.
    const std::vector<ParseCase> cases = {
        {"colon in the password", "quelvo.exe --userpass=alice:pa:ss:word --autologin=TRUE",
         HandOver{L"alice", "pa:ss:word", true}, false},
        {"no colon", "quelvo.exe --userpass=alice", std::nullopt, true},
        {"empty user", "quelvo.exe --userpass=:secret", std::nullopt, true},
        {"empty password", "quelvo.exe --userpass=alice:", std::nullopt, true},
        {"autologin without a value", "--userpass=alice:pw --autologin", HandOver{L"alice", "pw", false},
         false},
        {"autologin other than true", "--userpass=alice:pw --autologin=yes", HandOver{L"alice", "pw", false},
         false},
        {"autologin in small letters", "--userpass=alice:pw --autologin=true", HandOver{L"alice", "pw", true},
         false},
        {"a missing value", "quelvo.exe --userpass", std::nullopt, false},
        {"no argument at all", "quelvo.exe /min", std::nullopt, false},
        {"non-ASCII user name", "--userpass=\"J\xC3\xBCrgen \xC3\x85s:pw\"",
         HandOver{L"J\u00FCrgen \u00C5s", "pw", false}, false},
    };
    // With the screen already there, good credentials are handed over at once; without this call
    // they would wait and every case would look empty.
    m_controller->OnScreenCreated();
    for (const ParseCase& test : cases) {
        SCOPED_TRACE(test.name);
        // One controller serves all the cases, so the hand-overs and the log of the case before
        // must go first.
        m_observer->handOvers.clear();
        m_host.clearJournal();
        Relay(test.commandLine);
        if (!test.expected) {
            EXPECT_TRUE(m_observer->handOvers.empty());
        } else {
            // The fatal form stops the test before the first element of an empty vector is read.
            ASSERT_EQ(m_observer->handOvers.size(), 1u);
            EXPECT_EQ(m_observer->handOvers[0].userName, test.expected->userName);
            EXPECT_EQ(m_observer->handOvers[0].password, test.expected->password);
            EXPECT_EQ(m_observer->handOvers[0].autoLogin, test.expected->autoLogin);
        }
        EXPECT_EQ(Logged(kInvalidLine), test.invalidLogged);
    }
}

TEST_F(CommandLineControllerTest, ArgumentFilesAreReadOnlyWhenSmallRegularFiles) {
    // The empty second line and the unknown switches must not stop the reading before the fifth
    // line. That line ends in a carriage return and a line feed, and the password has to come out
    // as "second" without the carriage return.
    const std::string fifthWins = WriteFile(
        "args.txt", "--profile=x\n\n--userpass=carol:first\n--other\n--userpass=dave:second\r\n--tail\n");
    const std::string groupReadable = WriteFile("group.txt", "--userpass=erin:pw\n", 0640);
    const std::string noUserPass = WriteFile("none.txt", "--profile=x\n--autologin=true\n");
    // The 20 bytes of the first line and 65536 more make 65556, just over the limit. The good
    // credentials stand at the very start, so a reader that merely stopped at the limit would
    // wrongly accept them.
    const std::string huge = WriteFile("huge.txt", "--userpass=frank:pw\n" + std::string(64 * 1024, 'x'));
    // Nothing ever writes to this pipe, so a plain blocking open or read would hang the test in
    // place of failing it.
    const std::string fifo = (m_directory / "pipe").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct FileCase {
        const char* name;
        std::string commandLine;
        std::optional<std::wstring> user;
        std::string password;
        bool refusalLogged;
    };
    // Refusal is about the file and not its content: a readable file without --userpass gives no
    // credentials but no refusal either, and a switch with no value has no file to refuse. The
    // device case matters because /dev/zero has no end to read to.
    const std::vector<FileCase> cases = {
        {"the fifth line wins over the third", "--argFile=" + fifthWins, L"dave", "second", false},
        {"--userpass wins: the file is not read", "--argFile=" + fifthWins + " --userpass=bob:pw", L"bob",
         "pw", false},
        {"a group-readable file is read", "--argFile=" + groupReadable, L"erin", "pw", false},
        {"a file without --userpass", "--argFile=" + noUserPass, std::nullopt, "", false},
        {"a missing file", "--argFile=" + (m_directory / "missing.txt").string(), std::nullopt, "", true},
        {"a file over 64 KiB", "--argFile=" + huge, std::nullopt, "", true},
        {"a pipe", "--argFile=" + fifo, std::nullopt, "", true},
        {"a device", "--argFile=/dev/zero", std::nullopt, "", true},
        {"a directory", "--argFile=" + m_directory.string(), std::nullopt, "", true},
        {"an empty value", "--argFile", std::nullopt, "", false},
    };
    m_controller->OnScreenCreated();
    for (const FileCase& test : cases) {
        SCOPED_TRACE(test.name);
        m_observer->handOvers.clear();
        m_host.clearJournal();
        Relay(test.commandLine);
        if (!test.user) {
            EXPECT_TRUE(m_observer->handOvers.empty());
            // Every argument-file case without a user logs the invalid line, the one with an empty
            // value included.
            EXPECT_TRUE(Logged(kInvalidLine));
        } else {
            ASSERT_EQ(m_observer->handOvers.size(), 1u);
            EXPECT_EQ(m_observer->handOvers[0].userName, *test.user);
            EXPECT_EQ(m_observer->handOvers[0].password, test.password);
        }
        bool refused = false;
        for (const std::wstring& text : LogTexts()) {
            // Only the beginning is compared, because the reason that follows differs from case to
            // case.
            refused = refused || text.starts_with(L"The argument file is not read: ");
            EXPECT_EQ(text.find(L"frank"), std::wstring::npos) << "the file's content is never logged";
        }
        EXPECT_EQ(refused, test.refusalLogged);
    }
}

// A user name that would change on its way to wide text, or a part that a zero byte would
// cut short, is refused with the reason, never with the value.
TEST_F(CommandLineControllerTest, CredentialsThatAreNotValidUtf8OrHoldAZeroByteAreRefused) {
    using namespace std::string_literals;
    // The value starts with the equals sign, in the form in which OnCommandLineReceived takes it.
    struct RefusalCase {
        const char* name;
        std::string value;
        std::wstring reason;  // empty: accepted
    };
    // The s suffix keeps the bytes after a zero, which a plain literal would lose on its way into
    // a string. The stray byte stands in a literal of its own because a hex escape runs on through
    // hex digits and would swallow the a of alice. Among the bad sequences, ED A0 80 would decode
    // to U+D800 and F4 90 80 80 to U+110000, while E2 82 lacks its third byte.
    const std::vector<RefusalCase> cases = {
        {"zero byte in the password", "=alice:s3cr3t\0tail"s, L"the password holds a zero byte"},
        {"zero byte in the user name", "=al\0ice:s3cr3t"s, L"the user name holds a zero byte"},
        {"Latin-1 user name", "=J\xFCrgen:s3cr3t", L"the user name is not valid UTF-8"},
        {"stray continuation byte",
         "=\x80"
         "alice:s3cr3t",
         L"the user name is not valid UTF-8"},
        {"overlong slash", "=alice:s3cr3t\xC0\xAF", L"the password is not valid UTF-8"},
        {"encoded surrogate", "=alice:s3cr3t\xED\xA0\x80", L"the password is not valid UTF-8"},
        {"above U+10FFFF", "=alice:s3cr3t\xF4\x90\x80\x80", L"the password is not valid UTF-8"},
        {"truncated sequence", "=alice:s3cr3t\xE2\x82", L"the password is not valid UTF-8"},
        {"four-byte letters", "=\xF0\x9F\x98\x80:s3cr3t\xC3\xA4", L""},
    };
    m_controller->OnScreenCreated();
    for (const RefusalCase& test : cases) {
        SCOPED_TRACE(test.name);
        m_observer->handOvers.clear();
        m_host.clearJournal();
        // The controller is called directly, so the bytes under test arrive exactly as written,
        // with no command-line parsing before it.
        m_controller->OnCommandLineReceived("--userpass", qarn::SecureString(test.value));
        // Just one case is accepted, so its expected name and password are written out here. The
        // name is a single character outside the basic plane, which shows that four-byte sequences
        // survive the conversion.
        if (test.reason.empty()) {
            ASSERT_EQ(m_observer->handOvers.size(), 1u);
            EXPECT_EQ(m_observer->handOvers[0].userName, L"\U0001F600");
            EXPECT_EQ(m_observer->handOvers[0].password, "s3cr3t\xC3\xA4");
            continue;
        }
        EXPECT_TRUE(m_observer->handOvers.empty());
        EXPECT_TRUE(Logged(L"The command-line credentials are refused: " + test.reason + L"."));
        // The general message comes in addition to the reason, so both lines are expected.
        EXPECT_TRUE(Logged(kInvalidLine));
        for (const std::wstring& text : LogTexts()) {
            EXPECT_EQ(text.find(L"s3cr3t"), std::wstring::npos) << "the value is never logged";
        }
    }
}

TEST_F(CommandLineControllerTest, AnArgumentFileLineWithAZeroByteInThePasswordIsRefused) {
    using namespace std::string_literals;
    // The zero byte sits inside the password; cutting there would have handed over "pa" as if it
    // were complete.
    const std::string file = WriteFile("zero.txt", "--userpass=alice:pa\0ss\n"s);
    m_controller->OnScreenCreated();
    Relay("--argFile=" + file);
    EXPECT_TRUE(m_observer->handOvers.empty());
    EXPECT_TRUE(Logged(L"The command-line credentials are refused: the password holds a zero byte."));
}

// Stage before the command line: what reaches the screen at once, later, or never.
TEST_F(CommandLineControllerTest, TheStageDecidesWhenCredentialsAreHandedOver) {
    struct StageCase {
        int stage;
        std::size_t atOnce;
        std::size_t afterFilled;
    };
    // The stage is an index into the steps below, with 0 for no call at all. At stages 1 and 4 the
    // credentials go out at once. At 0 and 2 they wait for OnCredentialsFilled: stage 2 gives 0
    // and then 1. At stage 3, once credentials have been accepted, they are dropped and later
    // calls bring nothing.
    const std::vector<StageCase> cases = {{0, 0, 1}, {1, 1, 0}, {2, 0, 1}, {3, 0, 0}, {4, 1, 0}};
    for (const StageCase& test : cases) {
        SCOPED_TRACE(test.stage);
        // The stage stays with a controller, so each case starts with a new one and its own
        // observer.
        auto controller = std::make_shared<CommandLineController>(&m_host);
        auto observer = std::make_shared<RecordingObserver>();
        AddObserverAs<ICommandLineControllerObserver>(*controller, observer);
        const std::vector<void (CommandLineController::*)()> steps = {
            nullptr, &CommandLineController::OnScreenCreated, &CommandLineController::OnCredentialsEntered,
            &CommandLineController::OnCredentialsAccepted, &CommandLineController::OnCredentialsFilled};
        if (steps[test.stage] != nullptr) {
            ((*controller).*steps[test.stage])();
        }
        controller->OnCommandLineReceived("--userpass=alice:pw", qarn::SecureString("=alice:pw"));
        EXPECT_EQ(observer->handOvers.size(), test.atOnce);
        controller->OnCredentialsFilled();
        EXPECT_EQ(observer->handOvers.size(), test.atOnce + test.afterFilled);
        // The second call must find nothing left to hand over, so the total stays where the first
        // one put it.
        controller->OnCredentialsFilled();
        EXPECT_EQ(observer->handOvers.size(), test.atOnce + test.afterFilled) << "handed over once";
    }
}

TEST_F(CommandLineControllerTest, AFailedParseKeepsTheEarlierCredentialsWaiting) {
    Relay("--userpass=alice:first --autologin=true");
    // This value has no colon, so it is rejected as a whole: it replaces neither alice's
    // credentials nor the autologin flag that came with them.
    Relay("--userpass=broken --autologin=false");
    // No screen has been created yet, so even the good first line has to wait.
    EXPECT_TRUE(m_observer->handOvers.empty());
    m_controller->OnScreenCreated();
    ASSERT_EQ(m_observer->handOvers.size(), 1u);
    EXPECT_EQ(m_observer->handOvers[0].userName, L"alice");
    EXPECT_EQ(m_observer->handOvers[0].password, "first");
    EXPECT_TRUE(m_observer->handOvers[0].autoLogin);
}

TEST_F(CommandLineControllerTest, LoginWithoutCredentialsHandsNothingOver) {
    // Nothing has arrived at this point, so the call must have no effect on what follows.
    m_controller->LoginFromCommandLine();
    Relay("--userpass=alice:pw");
    m_controller->OnScreenCreated();
    // OnScreenCreated has already handed the credentials over, so this call finds none and the
    // count stays at one.
    m_controller->LoginFromCommandLine();
    EXPECT_EQ(m_observer->handOvers.size(), 1u);
}

TEST_F(CommandLineControllerTest, ALineFromAnotherUserIsRefusedByTheRelay) {
    // The screen is ready, so an accepted line would show up at once and an empty list means that
    // it was refused.
    m_controller->OnScreenCreated();
    // One more than the client's own user id is sure to be a different user.
    quelvoutils::sim::relayCommandLine("--userpass=mallory:pw", quelvoutils::sim::clientUserId() + 1);
    win32::sim::pump();
    EXPECT_TRUE(m_observer->handOvers.empty());
}

}  // namespace
