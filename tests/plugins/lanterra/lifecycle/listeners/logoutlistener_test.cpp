// The forced-logout listener: the framework's callback reaches it on the UI thread; while
// the user is signed in it keeps the mark and the reason's message and asks the host to
// sign the hub out, otherwise it only logs.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/pluginmodule.h"
#include "host/hubhost.h"
#include "host/sim.h"
#include "lifecycle/listeners/logoutlistener.h"
#include "qarn/sim.h"
#include "qarn/simpresenceservice.h"
#include "qarn/simsystemservice.h"
#include "support/hostjournal.h"
#include "support/simdesktoptest.h"
#include "support/testmodule.h"
#include "win32/sim.h"

namespace {

// Shows up again as the argument in the expected "IHubHost.SignOutHub(7)" calls.
constexpr DWORD kHubId = 7;
// The message for reason 0. The one below serves reason 1 and also a reason the listener does not
// know.
const std::wstring kMultipleLogins =
    L"You have been signed out of Korvath Quelvo because multiple logins are not allowed.";
const std::wstring kConnectionLost = L"The connection to the server was lost.";

class LogoutListenerTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        // The module instance is static, so the previous one is kept and put back in TearDown.
        // Otherwise the test module would stay set for the tests that follow.
        m_previousModule = PluginModule::Instance();
        PluginModule::SetInstance(TestModule());
        m_framework.setService(QarnUnified::SystemService::TypeName, m_system);
        m_framework.setService(QarnUnified::PresenceService::TypeName, m_presence);
        m_host.setMaxLogLevel(5);
        // The fixture's listener is registered for every test here. A test that adds one of its
        // own has both called unless it removes this one first.
        m_presence->addForcedLogoutCallback(m_listener);
    }

    void TearDown() override {
        PluginModule::SetInstance(m_previousModule);
        SimDesktopTest::TearDown();
    }

    // The framework reports from a thread of its own; the UI queue then runs the listener.
    void ForcedLogout(int reason) {
        // The pump comes after the raise and runs on the test's thread, so the posted step has run
        // when this helper returns. Tests that look at the time in between call raiseForcedLogout
        // themselves.
        QarnUnified::sim::raiseOnWorkerThread([this, reason] { m_presence->raiseForcedLogout(reason); });
        win32::sim::pump();
    }

    // Groups the calls by kind: the SignOutHub calls come first, then the SignOutCompleted calls.
    // The result therefore shows which calls were made and how often, but not their order in time.
    std::vector<std::string> SignOutCalls() const {
        std::vector<std::string> calls = HostCallsStartingWith(m_host, "IHubHost.SignOutHub");
        for (const std::string& call : HostCallsStartingWith(m_host, "IPluginRuntime.SignOutCompleted")) {
            calls.push_back(call);
        }
        return calls;
    }

    HINSTANCE m_previousModule = nullptr;
    host::sim::SimHost m_host;
    QarnUnified::sim::SimServiceFactory m_framework;
    std::shared_ptr<QarnUnified::sim::SimSystemService> m_system =
        std::make_shared<QarnUnified::sim::SimSystemService>();
    std::shared_ptr<QarnUnified::sim::SimPresenceService> m_presence =
        std::make_shared<QarnUnified::sim::SimPresenceService>();
    // Declared last because it takes the addresses of the host and the framework. Members are
    // destroyed in reverse order, so the fixture's pointer to it is released before those two.
    std::shared_ptr<LogoutListener> m_listener =
        std::make_shared<LogoutListener>(&m_host, &m_framework, kHubId);
};

TEST_F(LogoutListenerTest, TheReasonAndTheSignInStatusDecide) {
    struct Case {
        int reason;
        int signInState;
        std::wstring logLine;
        bool forced;
        std::wstring message;
    };
    // State 3 is the one in which the logout is carried out; 0, 1 and 4 only give the log line.
    // Reason 7 is unknown: its name in the log stays empty and the message falls back to the lost
    // connection.
    const std::vector<Case> cases{
        {0, 3, L"Forced logout: reason OtherClientLogin", true, kMultipleLogins},
        {1, 3, L"Forced logout: reason ConnectionLost", true, kConnectionLost},
        {7, 3, L"Forced logout: reason ", true, kConnectionLost},
        {0, 0, L"Not logged in, ignoring force logout", false, L""},
        {1, 4, L"Not logged in, ignoring force logout", false, L""},
        {7, 1, L"Not logged in, ignoring force logout", false, L""},
    };
    // With the fixture's listener still registered, each raise would sign out twice and the exact
    // list of calls would not match.
    m_presence->removeForcedLogoutCallback(m_listener);
    for (const Case& c : cases) {
        SCOPED_TRACE("reason " + std::to_string(c.reason) + ", status " + std::to_string(c.signInState));
        // Lines and calls of the case before would otherwise count for this one.
        m_host.clearJournal();
        // A new listener per case, since the mark and the message stay once they are set.
        auto listener = std::make_shared<LogoutListener>(&m_host, &m_framework, kHubId);
        m_presence->addForcedLogoutCallback(listener);
        m_system->setSignInState(static_cast<QarnUnified::SignInState>(c.signInState));

        // Raised on the test's own thread without pumping, so the check on the next line cannot
        // race with the posted step.
        m_presence->raiseForcedLogout(c.reason);
        EXPECT_FALSE(listener->IsForced()) << "nothing happens before the UI queue runs";
        win32::sim::pump();

        EXPECT_TRUE(HostLogged(m_host, c.logLine));
        EXPECT_EQ(listener->IsForced(), c.forced);
        EXPECT_EQ(listener->GetReason(), c.message);
        const std::vector<std::string> expected =
            c.forced ? std::vector<std::string>{"IHubHost.SignOutHub(7)", "IPluginRuntime.SignOutCompleted()"}
                     : std::vector<std::string>{};
        EXPECT_EQ(SignOutCalls(), expected);
        m_presence->removeForcedLogoutCallback(listener);
    }
}

TEST_F(LogoutListenerTest, ASecondForcedLogoutSignsOutAgainAndReplacesTheMessage) {
    // Each of the two logouts reaches the host, as an earlier mark does not hold back the next
    // sign-out. The message is that of the last one, reason 1.
    m_system->setSignInState(QarnUnified::SIGNED_IN);
    ForcedLogout(0);
    ForcedLogout(1);
    EXPECT_TRUE(m_listener->IsForced());
    EXPECT_EQ(m_listener->GetReason(), kConnectionLost);
    EXPECT_EQ(HostCallsStartingWith(m_host, "IHubHost.SignOutHub"),
              (std::vector<std::string>{"IHubHost.SignOutHub(7)", "IHubHost.SignOutHub(7)"}));
}

TEST_F(LogoutListenerTest, WithLoggingOffItBehavesTheSameWithoutLines) {
    m_system->setSignInState(QarnUnified::SIGNED_IN);
    m_host.setMaxLogLevel(0);
    ForcedLogout(0);
    EXPECT_TRUE(m_listener->IsForced());
    EXPECT_EQ(m_listener->GetReason(), kMultipleLogins);
    EXPECT_TRUE(m_host.logLines().empty());
}

TEST_F(LogoutListenerTest, WithoutARuntimeNothingHappens) {
    m_system->setSignInState(QarnUnified::SIGNED_IN);
    // The fixture's listener is still registered and has a host, so it acts on the same logout.
    // The checks therefore look at this listener and not at the calls the host received.
    auto listener = std::make_shared<LogoutListener>(nullptr, &m_framework, kHubId);
    m_presence->addForcedLogoutCallback(listener);
    ForcedLogout(0);
    EXPECT_FALSE(listener->IsForced());
    EXPECT_TRUE(listener->GetReason().empty());
}

// A missing system service or hub host is an error line; no mark, no message, no sign-out.
TEST_F(LogoutListenerTest, AMissingSystemServiceOrHubHostIsLoggedAndChangesNothing) {
    m_system->setSignInState(QarnUnified::SIGNED_IN);
    m_host.setInterfaceOffered(IHubHost::iid, false);
    ForcedLogout(0);
    EXPECT_TRUE(HostLogged(m_host, L"Hub events interface is NULL; the forced logout is ignored."));

    // The hub host is offered again before the system service is taken away, so each half of the
    // test has a single cause.
    m_host.setInterfaceOffered(IHubHost::iid, true);
    m_framework.setService(QarnUnified::SystemService::TypeName, nullptr);
    ForcedLogout(0);
    EXPECT_TRUE(HostLogged(m_host, L"No system service; the forced logout is ignored."));

    EXPECT_FALSE(m_listener->IsForced());
    EXPECT_TRUE(m_listener->GetReason().empty());
    EXPECT_TRUE(SignOutCalls().empty());
    for (const host::sim::LogLine& line : m_host.logLines()) {
        // Checks both directions: a line at level 2 says "ignored", and a line that says "ignored"
        // is at level 2.
        EXPECT_EQ(line.level == 2, line.text.find(L"ignored") != std::wstring::npos);
    }
}

// The listener is held weakly by the posted step: one released before the queue runs does nothing.
TEST_F(LogoutListenerTest, AListenerReleasedBeforeTheQueueRunsDoesNothing) {
    m_system->setSignInState(QarnUnified::SIGNED_IN);
    m_presence->raiseForcedLogout(0);
    // The registration and the fixture's own pointer both go while the step is still in the queue.
    // ForcedLogout would not do here, as it pumps at once.
    m_presence->removeForcedLogoutCallback(m_listener);
    m_listener.reset();
    win32::sim::pump();
    EXPECT_TRUE(SignOutCalls().empty());
}

}  // namespace
