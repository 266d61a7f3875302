// The user-name-and-password controller over a view without a window, the simulated
// framework and the command-line controller on the simulated relay: filling the screen,
// what reaches the framework's sign-in, the refused account switch, the forgot-password
// address and the credentials of a command line.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "fakenormalauthenticationscreenview.h"
#include "host/sim.h"
#include "lifecycle/commandline/commandlinecontroller.h"
#include "numberedtexts.h"
#include "plekcoreutils/stringutils.h"
#include "qarn/sim.h"
#include "quelvoutils/sim.h"
#include "signin/iauthenticationscreencontrollerobserver.h"
#include "signin/password/forgotpasswordurl.h"
#include "signin/password/normalauthenticationscreencontroller.h"
#include "support/simdesktoptest.h"
#include "text/resourceobject.h"
#include "win32/shellsim.h"
#include "win32/sim.h"

namespace {

using QarnUnified::StoredCredentials;

class RecordingObserver final : public IAuthenticationScreenControllerObserver {
public:
    void OnAuthenticationCredentialsProcessed(std::uint32_t id) override { processed.push_back(id); }
    void OnVerifiedUsernameChanged(const std::wstring& name) override { changedTo.push_back(name); }
    std::vector<std::uint32_t> processed;
    std::vector<std::wstring> changedTo;
};

// The verified flag decides whether filling the screen turns the dummy mode on; lockable matters
// only together with the MakeUsernameReadOnly setting and a stored name that isn't empty.
std::shared_ptr<StoredCredentials> Stored(std::string user, bool verified, bool lockable = false) {
    auto stored = std::make_shared<StoredCredentials>();
    stored->userName = std::move(user);
    stored->verified = verified;
    stored->userNameLockable = lockable;
    return stored;
}

class NormalAuthenticationScreenControllerTest : public SimDesktopTest {
protected:
    // The command-line controller is built first because the screen controller takes it as an
    // input. The observer joins before a test fills the screen, so no notification of a test is
    // missed.
    void SetUp() override {
        SimDesktopTest::SetUp();
        m_host.setMaxLogLevel(6);
        m_commandLine = CommandLineController::Create(&m_host);
        m_controller = NormalAuthenticationScreenController::Create(m_view, m_commandLine, m_loader, m_system,
                                                                    m_config, &m_host);
        ASSERT_NE(m_controller, nullptr);
        AddObserverAs<IAuthenticationScreenControllerObserver>(*m_controller, m_observer);
    }
    // Both controllers are released while the simulated desktop still exists, the screen
    // controller before the command-line controller it was given.
    void TearDown() override {
        m_controller.reset();
        m_commandLine.reset();
        SimDesktopTest::TearDown();
    }
    // Keeps the calls that begin with SystemService.signIn, which covers signInWithPassword and
    // signInWithStoredPassword. Other calls on the service are left out, so a test can compare the
    // complete list of sign-ins.
    std::vector<std::string> SignIns() const {
        std::vector<std::string> calls;
        for (const std::string& call : m_system->calls()) {
            if (call.starts_with("SystemService.signIn")) {
                calls.push_back(call);
            }
        }
        return calls;
    }
    // Pumping right after the relay lets work that waits in the message queue run before the test
    // looks at the result.
    void Relay(const std::string& line) {
        quelvoutils::sim::relayCommandLine(line);
        win32::sim::pump();
    }

    // Declared first and so destroyed last among these members, because both controllers were
    // created with its address.
    host::sim::SimHost m_host;
    std::shared_ptr<QarnUnified::sim::SimSystemService> m_system =
        std::make_shared<QarnUnified::sim::SimSystemService>();
    std::shared_ptr<QarnUnified::sim::SimConfigService> m_config =
        std::make_shared<QarnUnified::sim::SimConfigService>();
    std::shared_ptr<NumberedTexts> m_loader = std::make_shared<NumberedTexts>();
    std::shared_ptr<FakeNormalAuthenticationScreenView> m_view =
        std::make_shared<FakeNormalAuthenticationScreenView>();
    std::shared_ptr<CommandLineController> m_commandLine;
    std::shared_ptr<NormalAuthenticationScreenController> m_controller;
    std::shared_ptr<RecordingObserver> m_observer = std::make_shared<RecordingObserver>();
};

TEST_F(NormalAuthenticationScreenControllerTest, CreateNeedsEveryInput) {
    // Each round leaves out one of the six inputs and passes the other five, so a single missing
    // one must be enough for Create to return null. Round 3, for example, gives no system service.
    for (int missing = 0; missing < 6; ++missing) {
        SCOPED_TRACE(missing);
        auto view = std::make_shared<FakeNormalAuthenticationScreenView>();
        auto controller = NormalAuthenticationScreenController::Create(
            missing == 0 ? nullptr : view, missing == 1 ? nullptr : m_commandLine,
            missing == 2 ? nullptr : m_loader, missing == 3 ? nullptr : m_system,
            missing == 4 ? nullptr : m_config, missing == 5 ? nullptr : &m_host);
        EXPECT_EQ(controller, nullptr);
    }
}

TEST_F(NormalAuthenticationScreenControllerTest, ThePromptFollowsTheAuthenticator) {
    // The ids 1201 and 1200 have prompts of their own; 7 and 0 stand for ids without one and share
    // the text 190. The number in the expected string tells which text was loaded.
    const std::vector<std::pair<std::uint32_t, std::wstring>> cases = {
        {1201, L"text 202"}, {1200, L"text 214"}, {7, L"text 190"}, {0, L"text 190"}};
    for (const auto& [id, prompt] : cases) {
        SCOPED_TRACE(id);
        m_controller->FillAuthenticationCredentials(id, true, true);
        EXPECT_EQ(m_view->prompt, prompt);
    }
}

TEST_F(NormalAuthenticationScreenControllerTest, AStoredVerifiedPasswordIsRememberedAndUsed) {
    // Stored credentials must be in the service before the filling, which reads them. Verified
    // ones turn on the dummy mode, so Submit reports an empty password and the controller answers
    // with signInWithStoredPassword instead of signInWithPassword.
    m_system->setStoredCredentials(1200, Stored("alice", true));
    m_controller->FillAuthenticationCredentials(1200, true, true);
    EXPECT_EQ(m_view->userName, L"alice");
    EXPECT_TRUE(m_view->dummy);
    m_view->Submit();
    EXPECT_EQ(SignIns(),
              std::vector<std::string>{"SystemService.signInWithStoredPassword(\"alice\", 1200, true)"});
    EXPECT_EQ(m_observer->processed, std::vector<std::uint32_t>{1200});
    EXPECT_FALSE(m_controller->IsWaiting());
}

TEST_F(NormalAuthenticationScreenControllerTest, ATypedPasswordGoesToTheTypedSignIn) {
    m_system->setStoredCredentials(1200, Stored("alice", false));
    m_controller->FillAuthenticationCredentials(1200, true, true);
    EXPECT_FALSE(m_view->dummy);
    m_view->TypePassword("typed-pw");
    m_view->Submit();
    EXPECT_EQ(SignIns(), std::vector<std::string>{
                             "SystemService.signInWithPassword(\"alice\", a password, 1200, false)"});
    EXPECT_TRUE(m_system->signInPasswordEquals("typed-pw"));
}

TEST_F(NormalAuthenticationScreenControllerTest, NothingIsHandedOverWithoutAnAuthenticatorOrSubmitMark) {
    m_view->userName = L"alice";
    m_view->TypePassword("pw");
    m_controller->ProcessCurrentAuthenticationCredentials();  // never filled: only logs
    EXPECT_TRUE(m_observer->processed.empty());
    m_view->Submit();  // authenticator 0
    m_controller->FillAuthenticationCredentials(1200, true, false);
    // Filling writes the view's name again, so both edits are set once more. With an empty one
    // Submit would return before it notified the controller, and the submit mark would not be
    // tested.
    m_view->userName = L"alice";
    m_view->TypePassword("pw");
    m_view->Submit();  // submit mark false
    EXPECT_TRUE(SignIns().empty());
    // The observer hears of both submissions although no sign-in was made: first id 0, as nothing
    // had been filled, then 1200.
    EXPECT_EQ(m_observer->processed, (std::vector<std::uint32_t>{0, 1200}));
}

TEST_F(NormalAuthenticationScreenControllerTest, AChangedUserNameRestoresTheStoredOne) {
    struct Case {
        const char* typed;
        bool changed;
    };
    // The comparison with the stored "alice" is case-sensitive, so "Alice" counts as another user
    // just as "bob" does.
    for (const Case& test : {Case{"Alice", true}, Case{"bob", true}, Case{"alice", false}}) {
        SCOPED_TRACE(test.typed);
        m_system->clearCalls();
        m_observer->changedTo.clear();
        m_system->setStoredCredentials(1200, Stored("alice", false));
        m_controller->FillAuthenticationCredentials(1200, true, true);
        m_view->userName = PlekCoreUtils::toWideString(test.typed);
        m_view->TypePassword("pw");
        m_view->Submit();
        // For "bob" the view goes back to "alice", the observer receives "bob" and no sign-in is
        // made. For "alice" the name stays, the observer hears nothing and one sign-in follows.
        EXPECT_EQ(m_view->userName, test.changed ? L"alice" : PlekCoreUtils::toWideString(test.typed));
        EXPECT_EQ(m_observer->changedTo.size(), test.changed ? 1u : 0u);
        if (test.changed) {
            EXPECT_EQ(m_observer->changedTo[0], PlekCoreUtils::toWideString(test.typed));
        }
        EXPECT_EQ(SignIns().size(), test.changed ? 0u : 1u);
    }
}

TEST_F(NormalAuthenticationScreenControllerTest, WithoutAStoredNameAnyNameIsAccepted) {
    m_controller->FillAuthenticationCredentials(1200, true, true);
    m_view->userName = L"anyone";
    m_view->TypePassword("pw");
    m_view->Submit();
    EXPECT_TRUE(m_observer->changedTo.empty());
    EXPECT_EQ(SignIns(), std::vector<std::string>{
                             "SystemService.signInWithPassword(\"anyone\", a password, 1200, false)"});
}

TEST_F(NormalAuthenticationScreenControllerTest, TheUserNameIsReadOnlyOnlyWhenAllowedAndLockable) {
    struct Case {
        const wchar_t* setting;
        const char* user;
        bool lockable;
        bool readOnly;
    };
    // Three conditions must hold together: the setting is true in either spelling, the stored name
    // isn't empty, and the credentials are lockable. The last four rows break one condition each.
    const std::vector<Case> cases = {{L"TRUE", "alice", true, true},   {L"true", "alice", true, true},
                                     {L"TRUE", "alice", false, false}, {L"TRUE", "", true, false},
                                     {L"FALSE", "alice", true, false}, {L"", "alice", true, false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.user) + (test.lockable ? " lockable" : ""));
        m_config->set(L"MakeUsernameReadOnly", test.setting);
        m_system->setStoredCredentials(1200, Stored(test.user, false, test.lockable));
        m_controller->FillAuthenticationCredentials(1200, true, true);
        // The view is shared by the rounds, so the third row also proves that a name made
        // read-only by the second becomes editable again.
        EXPECT_EQ(m_view->userNameReadOnly, test.readOnly);
    }
}

TEST_F(NormalAuthenticationScreenControllerTest, TheEmailUserIdFillsAnEmptyStoredName) {
    struct Case {
        std::uint32_t id;
        const wchar_t* presence;
        bool copied;
    };
    m_system->setEmailUserId("mail.user");
    // The copy is withheld just for 1201 combined with the presence type of the first two rows,
    // compared without regard to case. Changing either the type or the id lets the e-mail user id
    // into the view.
    for (const Case& test : {Case{1201, L"Sondrel", false}, Case{1201, L"SONDREL", false},
                             Case{1201, L"other", true}, Case{1200, L"Sondrel", true}}) {
        SCOPED_TRACE(test.id);
        m_config->set(L"drusk90_DiscoveredPresenceServerType", test.presence);
        m_controller->FillAuthenticationCredentials(test.id, true, true);
        EXPECT_EQ(m_view->userName, test.copied ? L"mail.user" : L"");
        // The copied name is no stored name: another name is accepted.
        m_view->userName = L"someone";
        m_view->TypePassword("pw");
        m_view->Submit();
        EXPECT_TRUE(m_observer->changedTo.empty());
    }
}

TEST_F(NormalAuthenticationScreenControllerTest, TheForgotPasswordAddressIsBuiltAndOnlyHttpsOpens) {
    const std::wstring kDefault = DefaultForgotPasswordUrl;
    struct Case {
        const char* name;
        std::uint32_t id;
        const wchar_t* configured;  // null: not set
        WORD language;
        const wchar_t* user;
        std::wstring expected;  // empty: the link is hidden and nothing opens
    };
    // An unset or empty setting gives the default address for 1201, while an empty one gives none
    // for 1200. A setting that differs from the default just in spelling, here capitals and outer
    // blanks, counts as the default and gets the parameters too; a custom address is used
    // unchanged. Without a locale, as for 0x0001, both parameters are left out. A user name is
    // percent-encoded: "a&b c@d" becomes a%26b%20c%40d, so its ampersand can't start a new
    // parameter.
    const std::vector<Case> cases = {
        {"1201 unset", 1201, nullptr, 0x0409, L"", kDefault + L"?LangID=en-US"},
        {"1201 empty with a user", 1201, L"", 0x0407, L"bob", kDefault + L"?LangID=de-DE&username=bob"},
        {"1201 default spelled otherwise", 1201, L" HTTPS://Accounts.Sondrel.example/forgot-password/ ",
         0x0409, L"bob", kDefault + L"?LangID=en-US&username=bob"},
        {"1201 no locale", 1201, L"", 0x0001, L"bob", kDefault},
        {"1201 custom", 1201, L"https://help.example.org/reset", 0x0409, L"bob",
         L"https://help.example.org/reset"},
        {"1201 user encoded", 1201, L"", 0x0409, L"a&b c@d",
         kDefault + L"?LangID=en-US&username=a%26b%20c%40d"},
        {"other id custom", 1200, L"https://help.example.org/reset", 0x0409, L"bob",
         L"https://help.example.org/reset"},
        {"other id empty", 1200, L"", 0x0409, L"bob", L""},
        {"a file address", 1200, L"file:///etc/passwd", 0x0409, L"", L""},
        {"a script", 1201, L"javascript:alert(1)", 0x0409, L"", L""},
        {"a bare path", 1200, L"/usr/bin/xterm", 0x0409, L"", L""},
        {"plain http", 1200, L"http://help.example.org/", 0x0409, L"", L""},
        {"no host", 1200, L"https:///reset", 0x0409, L"", L""},
        {"only a port", 1200, L"https://:443/reset", 0x0409, L"", L""},
        {"a port out of range", 1200, L"https://help.example.org:99999999/", 0x0409, L"", L""},
        {"a right-to-left override", 1201, L"https://help.example.org/\u202Egpj.exe", 0x0409, L"", L""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        if (test.configured == nullptr) {
            m_config->unset(L"Forgot_Password_URL");
        } else {
            m_config->set(L"Forgot_Password_URL", test.configured);
        }
        m_host.setUILanguage(test.language);
        m_controller->FillAuthenticationCredentials(test.id, true, true);
        // Assigning the field notifies nobody, so the test calls OnUsernameChanged itself; this
        // makes the controller build the address again with the new name.
        m_view->userName = test.user;
        m_controller->OnUsernameChanged();
        EXPECT_EQ(m_view->forgotPasswordUrl, test.expected);
        // The simulated shell keeps the executions of earlier rows, so the count is taken relative
        // to this one.
        const std::size_t before = win32::sim::shellExecutions().size();
        // The click is made even where the address is empty and the link hidden, so the controller
        // itself must decline to open anything.
        m_view->ForgotPasswordClicked();
        const auto executions = win32::sim::shellExecutions();
        ASSERT_EQ(executions.size(), before + (test.expected.empty() ? 0 : 1));
        if (!test.expected.empty()) {
            EXPECT_EQ(executions.back().operation, L"open");
            EXPECT_EQ(executions.back().file, test.expected);
            EXPECT_EQ(executions.back().showCommand, 1);
        }
    }
}

TEST_F(NormalAuthenticationScreenControllerTest, AnErrorUsesUpTheRetryBudget) {
    for (const char* line : {"--userpass=alice:pw --autologin=true", "--userpass=alice:pw"}) {
        SCOPED_TRACE(line);
        m_view->Created();
        Relay(line);
        ASSERT_NE(m_controller->commandLineCredentials(), nullptr);
        m_controller->ShowMessage(IMessageDisplay::Error, L"failed");
        // The first error brings the budget to 0 and the second leaves it there instead of going
        // negative. The credentials stay in place, and the message is still shown.
        EXPECT_EQ(m_controller->commandLineCredentials()->retryBudget, 0);
        m_controller->ShowMessage(IMessageDisplay::Error, L"failed again");
        EXPECT_EQ(m_controller->commandLineCredentials()->retryBudget, 0);
        EXPECT_EQ(m_view->messages.back().text, L"failed again");
        // Success discards the command-line credentials, so the next round starts with those of
        // its own line.
        m_controller->DisplayAuthenticationCredentialsSuccessful();
        EXPECT_EQ(m_controller->commandLineCredentials(), nullptr);
    }
}

TEST_F(NormalAuthenticationScreenControllerTest, AutoLoginSubmitsTheCommandLinePasswordOnce) {
    m_view->Created();
    // The program name in front is skipped, and the first colon ends the user name: "alice:pa:ss"
    // gives alice and the password pa:ss.
    Relay("quelvo.exe --userpass=alice:pa:ss --autologin=TRUE");
    EXPECT_TRUE(SignIns().empty()) << "the screen was not filled yet";
    m_controller->FillAuthenticationCredentials(1201, true, true);
    EXPECT_EQ(m_view->userName, L"alice");
    EXPECT_TRUE(m_view->dummy) << "the password stands behind the dummy mode, never in the edit";
    EXPECT_TRUE(m_view->password.isEmpty());
    EXPECT_EQ(SignIns(), std::vector<std::string>{
                             "SystemService.signInWithPassword(\"alice\", a password, 1201, false)"});
    EXPECT_TRUE(m_system->signInPasswordEquals("pa:ss"));
    EXPECT_EQ(m_system->typedPasswordSignIns(), 1u);
    m_controller->ShowMessage(IMessageDisplay::Error, L"wrong password");
    // A second filling after an error must not submit again; otherwise a wrong password would be
    // sent at each filling.
    m_controller->FillAuthenticationCredentials(1201, true, true);
    EXPECT_EQ(m_system->typedPasswordSignIns(), 1u) << "submitted once by itself";
    // The view is still in dummy mode and reports an empty password, which the controller replaces
    // with the kept one from the command line.
    m_view->Submit();  // the user presses Sign In
    EXPECT_EQ(m_system->typedPasswordSignIns(), 2u);
    EXPECT_TRUE(m_system->signInPasswordEquals("pa:ss"));
}

TEST_F(NormalAuthenticationScreenControllerTest, CommandLineCredentialsWithoutAutoLoginWaitForTheUser) {
    m_controller->FillAuthenticationCredentials(1201, true, true);
    Relay("--userpass=alice:pw");  // waiting: the screen is filled again
    EXPECT_EQ(m_view->userName, L"alice");
    EXPECT_TRUE(SignIns().empty());
    // No password was typed, so Submit gets past its own check just because the refilled screen is
    // in dummy mode; the controller then adds "pw".
    m_view->Submit();
    EXPECT_EQ(SignIns(), std::vector<std::string>{
                             "SystemService.signInWithPassword(\"alice\", a password, 1201, false)"});
    EXPECT_TRUE(m_system->signInPasswordEquals("pw"));
}

TEST_F(NormalAuthenticationScreenControllerTest, ASentinelPasswordIsInNoLogLine) {
    const std::string sentinel = "S3ntinel-Pw-7731";
    // A writable array, because mkdtemp replaces the X characters in place; the same array later
    // names the directory to remove.
    char pattern[] = "/tmp/lanterra-sentinel-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path file = std::filesystem::path(pattern) / "args.txt";
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before the relay names it.
    std::ofstream(file) << "--userpass=carol:" << sentinel << "\n";

    m_view->Created();
    // The sentinel takes three routes: typed in the view, given on the command line, and read from
    // an argument file. The fillings and the error message in between give further code the chance
    // to log it.
    m_controller->FillAuthenticationCredentials(1200, true, true);
    m_view->userName = L"alice";
    m_view->TypePassword(sentinel);
    m_view->Submit();
    m_controller->FillAuthenticationCredentials(1200, true, true);
    Relay("--userpass=bob:" + sentinel + " --autologin=true");
    m_controller->FillAuthenticationCredentials(1200, true, true);
    Relay("--argFile=" + file.string() + " --autologin=true");
    m_controller->ShowMessage(IMessageDisplay::Error, L"failed");
    m_controller->FillAuthenticationCredentials(1200, true, true);
    std::filesystem::remove_all(pattern);

    // One sign-in each for alice, bob and carol. Without this count the searches below could pass
    // simply because the password was never used.
    EXPECT_EQ(m_system->typedPasswordSignIns(), 3u);
    const std::wstring wideSentinel = PlekCoreUtils::toWideString(sentinel);
    for (const auto& line : m_host.logLines()) {
        EXPECT_EQ(line.text.find(wideSentinel), std::wstring::npos) << line.readable();
    }
    for (const std::string& call : m_system->calls()) {
        EXPECT_EQ(call.find(sentinel), std::string::npos) << call;
    }
}

}  // namespace
