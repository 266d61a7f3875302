// The framework's requests of the sign-in life cycle, as they reach the life-cycle
// controller from a worker thread: which screen each shows, what the observers hear,
// the errors on the screen, the stop check and the pending reset.

#include "lifecyclecontrollertest.h"

namespace lifecycletest {
namespace {

using QarnUnified::sim::makeErrorList;
using QarnUnified::sim::SimLifeCycle;
using Entries = std::vector<std::string>;

class LifecycleCallbacksTest : public LifecycleControllerTest {
protected:
    void SetUp() override {
        LifecycleControllerTest::SetUp();
        m_loader = std::make_shared<LifecycleResourceLoader>(TestModule(), &m_host);
    }
    // Started, the life cycle started (so the framework holds the callback) and in this
    // state; the journals cleared.
    void Asking(int state = 3) {
        Started();
        m_controller->OnRetryPressed();
        LifeCycle().reportState(state);
        win32::sim::pump();
        Take();
        m_system->clearCalls();
        m_host.clearJournal();
    }
    // The framework asks from its own thread; the UI queue brings it to the controller.
    void Request(const std::function<void(SimLifeCycle&)>& request) {
        QarnUnified::sim::raiseOnWorkerThread([this, &request] { request(LifeCycle()); });
        win32::sim::pump();
    }
    // What the user sees and what the observers hear, without the screens' set-up.
    Entries Seen() {
        Entries seen;
        for (const std::string& entry : Take()) {
            const bool shown = entry.ends_with(".ShowWindow") || entry.ends_with(".SetBusy") ||
                               entry.ends_with(".SetReady") || entry.find("Message") != std::string::npos ||
                               entry.starts_with("observer.") || entry.find(".Fill") != std::string::npos ||
                               entry.ends_with(".ResetBrowser");
            if (shown) {
                seen.push_back(entry);
            }
        }
        return seen;
    }
    // How often the accepted reset ran, and how often the framework was asked to reset.
    std::size_t ResetRuns() {
        return static_cast<std::size_t>(
            std::ranges::count_if(m_host.logLines(), [](const host::sim::LogLine& line) {
                return line.method == "LifecycleController::OnResetQuelvoAccepted" &&
                       line.text.starts_with(L"call LifeCycle->ResetData()");
            }));
    }
    std::size_t FrameworkResets() {
        return static_cast<std::size_t>(std::ranges::count(m_system->calls(), kResetData));
    }
    static constexpr const char* kResetData = "LifeCycle.resetData(LifeCycleCallback, false)";
    bool LogHas(const std::wstring& text) {
        return std::ranges::any_of(m_host.logLines(),
                                   [&text](const host::sim::LogLine& line) { return line.text == text; });
    }
};

SimError Forced(int reason, std::wstring text) { return E(0, 0, std::move(text), reason, false, 2); }

// The list is read in order: each 1210 shows the check-your-e-mail screen, a forced
// sign-out ends the reading and leads to the single-sign-on screen with the first
// error's text. A pending reset runs on every path; the framework resets once, when
// signed out (a reset accepted in another state is kept for the next request).
TEST_F(LifecycleCallbacksTest, TheSignInRequestShowsTheScreenItsErrorsAskFor) {
    struct Case {
        const char* name;
        QarnUnified::ServiceEventList errors;
        int state;
        Entries seen;
    };
    const Entries sso = {"observer.OnCredentialsRequired", "sso.ShowWindow", "sso.SetBusy"};
    const auto then = [](Entries first, const Entries& more) {
        first.insert(first.end(), more.begin(), more.end());
        return first;
    };
    const Case cases[] = {
        {"no list", nullptr, 3, then(sso, {"sso.HideMessage"})},
        {"empty", makeErrorList({}), 3, then(sso, {"sso.HideMessage"})},
        {"1210", makeErrorList({E(1210, 0, L"check")}), 3, {"checkEmail.ShowWindow", "checkEmail.SetBusy"}},
        {"1210 twice",
         makeErrorList({E(1210), E(1210)}),
         3,
         {"checkEmail.ShowWindow", "checkEmail.SetBusy", "checkEmail.SetBusy"}},
        {"1210 then forced", makeErrorList({E(1210, 0, L"check"), Forced(6, L"bye")}), 3,
         then({"checkEmail.ShowWindow", "checkEmail.SetBusy"}, then(sso, {"sso.ShowMessage(0, check)"}))},
        {"forced, reason 6", makeErrorList({Forced(6, L"bye")}), 3, then(sso, {"sso.ShowMessage(2, bye)"})},
        {"forced, reason 4, then 1210", makeErrorList({Forced(4, L"bye"), E(1210)}), 3,
         then(sso, {"sso.ShowMessage(2, bye)"})},
        {"forced, reason 5", makeErrorList({Forced(5, L"bye")}), 3, then(sso, {"sso.ShowMessage(0, bye)"})},
        {"another code", makeErrorList({E(7, 0, L"failed")}), 3, then(sso, {"sso.ShowMessage(0, failed)"})},
        {"an empty first text", makeErrorList({E(7), E(8, 0, L"second")}), 3, then(sso, {"sso.HideMessage"})},
        {"signed out",
         makeErrorList({Forced(6, L"bye")}),
         0,
         {"observer.OnCredentialsRequired", "sso.ShowWindow", "sso.SetReady", "browser.ResetBrowser",
          "sso.ShowMessage(2, bye)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_screens = std::make_shared<FakeScreenFactory>(m_journal);
        Asking(c.state);
        m_controller->SetResetPending(true);
        Request([&c](SimLifeCycle& l) { l.requireSignIn(c.errors); });
        EXPECT_EQ(Seen(), c.seen);
        EXPECT_EQ(ResetRuns(), 1u);
        EXPECT_EQ(FrameworkResets(), c.state == 0 ? 1u : 0u);
        LifeCycle().reportState(0);
        for (int again = 0; again < 2; ++again) {
            Request([](SimLifeCycle& l) { l.requireSignIn(makeErrorList({E(1210)})); });
        }
        EXPECT_EQ(FrameworkResets(), 1u);
        m_controller.reset();
    }
}

// Once Stop was asked for, each request only reports the shutdown; the request to sign
// in again still runs a pending reset, once.
TEST_F(LifecycleCallbacksTest, AfterStopTheSignInRequestStillRunsAPendingReset) {
    Asking(3);
    m_controller->Stop();
    m_controller->SetResetPending(true);
    Take();
    Request([](SimLifeCycle& l) { l.requireSignIn(makeErrorList({Forced(6, L"bye")})); });
    EXPECT_EQ(Take(), Entries{"observer.OnReadyForShutdown"});
    EXPECT_EQ(ResetRuns(), 1u);
    EXPECT_TRUE(LogHas(L"Exiting OnSignInRequired"));
    LifeCycle().reportState(0);
    Request([](SimLifeCycle& l) { l.requireSignIn(nullptr); });
    Request([](SimLifeCycle& l) { l.requireSignIn(nullptr); });
    EXPECT_EQ(FrameworkResets(), 1u);
    EXPECT_EQ(Take(), (Entries{"observer.OnReadyForShutdown", "observer.OnReadyForShutdown"}));
    Request([](SimLifeCycle& l) { l.requireCredentials(1201, nullptr); });
    Request([](SimLifeCycle& l) { l.requireEmailAddress(nullptr); });
    EXPECT_EQ(Take(), (Entries{"observer.OnReadyForShutdown", "observer.OnReadyForShutdown"}));
    EXPECT_TRUE(LogHas(L"Exit OnCredentialsRequired Implementation"));
    EXPECT_TRUE(LogHas(L"Exit OnUserProfileEmailAddressRequired"));
    EXPECT_FALSE(LogHas(L"Entering OnUserProfileEmailAddressRequired"));
}

// The reason of a forced sign-out is shown once, on the next credentials screen; with
// an error it shares the error's banner, the reason first. The messages go through the
// screen's controller.
TEST_F(LifecycleCallbacksTest, TheCredentialsRequestFillsTheScreenAndShowsTheReasonAndTheError) {
    struct Case {
        const char* name;
        std::wstring reason;
        QarnUnified::ServiceEventList errors;
        Entries messages;  // the controller's messages, then a failed login
    };
    const Case cases[] = {
        {"nothing", L"", nullptr, {}},
        {"an empty list", L"", makeErrorList({}), {}},
        {"an error",
         L"",
         makeErrorList({E(1, 0, L"wrong")}),
         {"password.controller.ShowMessage(0, wrong)", "observer.OnSystemLoginFailed"}},
        {"an error without a text", L"", makeErrorList({E(1)}), {"observer.OnSystemLoginFailed"}},
        {"a reason", L"elsewhere", nullptr, {"password.controller.ShowMessage(1, elsewhere)"}},
        {"a reason and an error",
         L"elsewhere",
         makeErrorList({E(1, 0, L"wrong")}),
         {"password.controller.ShowMessage(0, elsewhere\nwrong)", "observer.OnSystemLoginFailed"}},
    };
    const Entries filled = {"observer.OnCredentialsRequired", "observer.OnCredentialsPromptShown",
                            "password.ShowWindow", "password.SetBusy",
                            "password.FillAuthenticationCredentials(1201, true, true)"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_screens = std::make_shared<FakeScreenFactory>(m_journal);
        Asking(3);
        if (!c.reason.empty()) {
            m_controller->OnForcedSignOutRequested(c.reason);
            m_controller->OnRetryPressed();  // the plug-in signs in again
            Take();
        }
        Request([&c](SimLifeCycle& l) { l.requireCredentials(1201, c.errors); });
        Entries expected = filled;
        expected.insert(expected.end(), c.messages.begin(), c.messages.end());
        EXPECT_EQ(Seen(), expected);
        EXPECT_TRUE(LogHas(L"Credentials Required Implementation: 1201"));
        Request([](SimLifeCycle& l) { l.requireCredentials(1201, nullptr); });
        EXPECT_EQ(Seen(),
                  (Entries{"observer.OnCredentialsRequired", "observer.OnCredentialsPromptShown",
                           "password.SetBusy", "password.FillAuthenticationCredentials(1201, true, true)"}));
        m_controller.reset();
    }
}

TEST_F(LifecycleCallbacksTest, SignedInShowsTheSpinnerAndTellsTheHostOnlyWhenTheFlagIsDown) {
    for (const bool flag : {false, true}) {
        SCOPED_TRACE(flag);
        m_screens = std::make_shared<FakeScreenFactory>(m_journal);
        m_system->setSignInReportFlag(flag);
        Asking(2);
        m_controller->OnSwitchedToHubView();
        Take();
        Request([](SimLifeCycle& l) { l.signedIn(); });
        EXPECT_EQ(Seen(), (Entries{"spinner.ShowWindow", "spinner.SetReady", "observer.OnLoginSuccess"}));
        const std::vector<std::string> calls = m_host.callTexts();
        const auto told = std::ranges::count(calls, "IPluginRuntime.NotifySignedIn(\"True\")");
        EXPECT_EQ(told, flag ? 0 : 1);
        m_controller.reset();
    }
}

// The set-up text prepared for the codes 1001 and 1005 follows the error's own text, or
// stands alone when the error has none.
TEST_F(LifecycleCallbacksTest, TheEmailRequestShowsTheEmailScreenWithTheError) {
    struct Case {
        const char* name;
        QarnUnified::ServiceEventList errors;
        Entries messages;
    };
    const Case cases[] = {
        {"no list", nullptr, {}},
        {"empty", makeErrorList({}), {}},
        {"1001",
         makeErrorList({E(1001, 0, L"No account.")}),
         {"email.ShowMessage(0, No account. Setup and sign in.)"}},
        {"1005 without a text", makeErrorList({E(1005)}), {"email.ShowMessage(0, Setup and sign in.)"}},
        {"another code", makeErrorList({E(1002, 0, L"No account.")}), {"email.ShowMessage(0, No account.)"}},
        {"another code without a text", makeErrorList({E(1002), E(1001, 0, L"second")}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_screens = std::make_shared<FakeScreenFactory>(m_journal);
        Asking(3);
        Request([&c](SimLifeCycle& l) { l.requireEmailAddress(c.errors); });
        Entries expected = {"observer.OnRestoreHubRequested", "email.ShowWindow", "email.SetBusy",
                            "email.FillEmailAddress"};
        expected.insert(expected.end(), c.messages.begin(), c.messages.end());
        EXPECT_EQ(Seen(), expected);
        EXPECT_TRUE(LogHas(L"Exit OnUserProfileEmailAddressRequired"));
        m_controller.reset();
    }
}

}  // namespace
}  // namespace lifecycletest
