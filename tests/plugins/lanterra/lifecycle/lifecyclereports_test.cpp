// What the user does on the sign-in screens, as the screens report it to the life-cycle
// controller, and the plug-in object's sign-in and sign-out requests: which screen
// follows, what the framework is asked and what the observers hear.

#include "lifecyclecontrollertest.h"
#include "signin/email/iemailscreencontrolleroberver.h"
#include "signin/iauthenticationscreencontrollerobserver.h"
#include "signin/sso/issosigninscreenviewoberver.h"

namespace lifecycletest {
namespace {

using QarnUnified::sim::makeErrorList;
using Entries = std::vector<std::string>;

const std::string kStart = "LifeCycle.start(LifeCycleCallback)";

class LifecycleReportsTest : public LifecycleControllerTest {
protected:
    // Started, with the screens that report built and the journals cleared.
    void Ready() {
        Started();
        m_controller->GetEmailScreenController();
        m_controller->GetCheckEmailController();
        m_controller->GetNormalAuthenticationScreenController();
        m_controller->GetSSOSignInScreenController();
        m_controller->GetManualSettingsController();
        Take();
        m_system->clearCalls();
    }
    FakeObservable& Settings() {
        return dynamic_cast<FakeObservable&>(*m_controller->GetManualSettingsController());
    }
    // What the user sees and what the observers hear, without the screens' set-up.
    Entries Seen() {
        Entries seen;
        for (const std::string& entry : Take()) {
            const bool shown = entry.ends_with(".ShowWindow") || entry.find("Message") != std::string::npos ||
                               entry.starts_with("observer.") ||
                               entry.find(".DisplayModal") != std::string::npos ||
                               entry.find("Cookies") != std::string::npos ||
                               entry.ends_with(".ProcessCurrentAuthenticationCredentials");
            if (shown) {
                seen.push_back(entry);
            }
        }
        return seen;
    }
};

// The main road of a password sign-in: the network is there, the framework asks for
// credentials, the user's are processed, the login attempt is reported, the life cycle
// starts again and the framework signs the user in.
TEST_F(LifecycleReportsTest, APasswordSignInRunsFromTheCredentialsToSignedIn) {
    m_screens->onCheckNetwork = [](FakeController& network) {
        network.Tell(&INetworkScreenControllerOberver::OnNetworkAvailable);
    };
    Started();
    QarnUnified::sim::raiseOnWorkerThread([this] {
        LifeCycle().reportStates({3, 0});
        LifeCycle().requireCredentials(1201, nullptr);
    });
    win32::sim::pump();
    EXPECT_EQ(Seen(), (Entries{"observer.OnCredentialsRequired", "observer.OnCredentialsPromptShown",
                               "password.ShowWindow"}));
    m_system->clearCalls();
    Screen("password")
        .Tell(&IAuthenticationScreenControllerObserver::OnAuthenticationCredentialsProcessed,
              std::uint32_t{1201});
    EXPECT_EQ(Seen(), Entries{"observer.OnLoginAttempted"});
    EXPECT_EQ(m_system->calls(), Entries{kStart});
    QarnUnified::sim::raiseOnWorkerThread([this] {
        LifeCycle().reportStates({3, 2});
        LifeCycle().signedIn();
    });
    win32::sim::pump();
    EXPECT_EQ(Seen(), (Entries{"spinner.ShowWindow", "observer.OnLoginSuccess"}));
    EXPECT_EQ(m_host.callTexts().back(), "IPluginRuntime.NotifySignedIn(\"True\")");
}

TEST_F(LifecycleReportsTest, EachScreenReportLeadsToItsStep) {
    struct Case {
        const char* name;
        std::function<void()> report;
        Entries seen;
        Entries framework;
    };
    const Entries dialog = {"manualSettings.DisplayModal(true)"};
    const Case cases[] = {
        {"the e-mail screen's advanced-settings link",
         [this] { Screen("email").Tell(&IEmailScreenControllerOberver::OnMessagePressed); },
         dialog,
         {}},
        {"the password screen's advanced settings",
         [this] {
             Screen("password")
                 .Tell(&IAuthenticationScreenControllerObserver::OnManualConnectionSettingsRequested);
         },
         dialog,
         {}},
        {"the password screen's message",
         [this] { Screen("password").Tell(&IAuthenticationScreenControllerObserver::OnMessagePressed); },
         dialog,
         {}},
        {"advanced settings saved",
         [this] { Settings().Tell(&IManualSettingsControllerObserver::OnManualConnectionSettingsApplied); },
         {"sso.HideMessage"},
         {kStart}},
        {"advanced settings dismissed",
         [this] { Settings().Tell(&IManualSettingsControllerObserver::OnManualConnectionSettingsDismissed); },
         {},
         {}},
        {"single sign-on's Sign In",
         [this] { Screen("sso").Tell(&ISSOSignInScreenViewOberver::OnSignInButtonPressed); },
         {"spinner.ShowWindow"},
         {kStart}},
        {"single sign-on's advanced settings",
         [this] { Screen("sso").Tell(&ISSOSignInScreenViewOberver::OnManualSettingsPressed); },
         {},
         {}},
        {"single sign-on shown",
         [this] { Screen("sso").Tell(&ISSOSignInScreenViewOberver::OnSSOViewDisplayed); },
         {},
         {}},
        {"another user name",
         [this] {
             Screen("password")
                 .Tell(&IAuthenticationScreenControllerObserver::OnVerifiedUsernameChanged,
                       std::wstring(L"bob"));
         },
         {"reset.DisplayModal(true)"},
         {}},
        {"Switch Account",
         [this] { Screen("checkEmail").Tell(&ICheckEmailControllerOberver::OnResetButtonPressed); },
         {"reset.DisplayModal(true)"},
         {}},
        {"the reset link",
         [this] { Screen("sso").Tell(&ISSOSignInScreenViewOberver::OnResetButtonPressed); },
         {"reset.DisplayModal(true)"},
         {}},
        {"the sign-in request",
         [this] { m_controller->OnSignInRequested(); },
         {"password.ProcessCurrentAuthenticationCredentials"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_screens = std::make_shared<FakeScreenFactory>(m_journal);
        Ready();
        m_controller->SetSecurePhoneCertificatePresent(true);  // the reset is still the plain one
        m_controller->OnSignInRequired(nullptr);               // the single-sign-on screen is current
        Take();
        c.report();
        EXPECT_EQ(Seen(), c.seen);
        EXPECT_EQ(m_system->calls(), c.framework);
        m_controller.reset();
    }
}

TEST_F(LifecycleReportsTest, AnEnteredAddressHidesTheBannerBeforeTheLifeCycleStartsAgain) {
    Ready();
    m_controller->OnUserProfileEmailAddressRequired(makeErrorList({E(1002, 0, L"unknown")}));
    std::vector<std::string> frameworkAtHide;
    Screen("email").view->onHideMessage = [this, &frameworkAtHide] {
        frameworkAtHide = m_system->calls();
    };
    m_system->clearCalls();
    Screen("email").Tell(&IEmailScreenControllerOberver::OnEmailEntered, std::wstring(L"ann@example.com"));
    const Entries cleared = {"SystemService.clearCredentialsAndSetEmailAddress(\"ann@example.com\")"};
    EXPECT_EQ(frameworkAtHide, cleared);
    EXPECT_EQ(m_system->calls(), (Entries{cleared.front(), kStart}));
    EXPECT_EQ(m_system->getEmailAddress(), "ann@example.com");
}

// Cancelling the network wait and the network coming back are one step; while stopping,
// only the shutdown is reported.
TEST_F(LifecycleReportsTest, CancelConnectIsTheNetworkComingBack) {
    std::map<std::string, std::pair<Entries, Entries>> outcomes;
    for (const auto& [name, report] :
         {std::pair{"cancel", &INetworkScreenControllerOberver::OnCancelConnect},
          std::pair{"available", &INetworkScreenControllerOberver::OnNetworkAvailable}}) {
        for (const bool stopping : {false, true}) {
            SCOPED_TRACE(std::string(name) + (stopping ? " while stopping" : ""));
            m_screens = std::make_shared<FakeScreenFactory>(m_journal);
            Ready();
            LifeCycle().reportState(3);
            win32::sim::pump();
            if (stopping) {
                m_controller->Stop();
            }
            m_controller->GetView()->EnableHostWindow();
            Take();
            m_system->clearCalls();
            Screen("network").Tell(report);
            outcomes[std::string(name) + (stopping ? "+stop" : "")] = {Seen(), m_system->calls()};
            EXPECT_EQ(IsWindowEnabled(vexaGetHWND(m_frame)) != FALSE, stopping);
            m_controller.reset();
        }
    }
    EXPECT_EQ(outcomes["cancel"], outcomes["available"]);
    EXPECT_EQ(outcomes["cancel"], (std::pair{Entries{"spinner.ShowWindow"}, Entries{kStart}}));
    EXPECT_EQ(outcomes["cancel+stop"], outcomes["available+stop"]);
    EXPECT_EQ(outcomes["cancel+stop"], (std::pair{Entries{"observer.OnReadyForShutdown"}, Entries{}}));
}

// The network screen reports again after each failed retry: the screen stays, the frame
// is enabled again and the observers hear it each time.
TEST_F(LifecycleReportsTest, EachReportOfNoNetworkIsHeard) {
    Ready();
    for (int report = 0; report < 3; ++report) {
        SCOPED_TRACE(report);
        m_controller->GetView()->DisableHostWindow();
        Screen("network").Tell(&INetworkScreenControllerOberver::OnNoNetworkAvailable);
        EXPECT_TRUE(IsWindowEnabled(vexaGetHWND(m_frame)));
        const Entries seen = Seen();
        EXPECT_EQ(seen.back(), "observer.OnNetworkUnavailable");
        EXPECT_EQ(std::ranges::count(seen, "network.ShowWindow"), report == 0 ? 1 : 0);
    }
}

// The cookies go only when the framework has a record of the provider that signed the
// user in, the record says it signed in through the browser and the network check is not
// skipped. The spinner and the stop of the life cycle come in every case.
TEST_F(LifecycleReportsTest, SignOutDeletesTheBrowsersCookiesOnlyForABrowserSignIn) {
    struct Case {
        const char* name;
        bool record;
        bool browserSignIn;
        bool skipped;
        bool deleted;
    };
    const Case cases[] = {
        {"browser sign-in", true, true, false, true},
        {"no record", false, true, false, false},
        {"not through the browser", true, false, false, false},
        {"network check skipped", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_screens = std::make_shared<FakeScreenFactory>(m_journal);
        m_system = std::make_shared<QarnUnified::sim::SimSystemService>();
        LifeCycle().setSignInProviderKey(7);
        if (c.record) {
            m_system->setSignInProvider(7, c.browserSignIn);
        }
        m_system->setSignInProvider(8, true);
        m_system->setNetworkCheckSkipped(c.skipped);
        Ready();
        m_controller->OnSignOutRequested();
        Entries expected = {"spinner.ShowWindow"};
        if (c.deleted) {
            expected.push_back("browser.DeleteCookies(0)");
        }
        EXPECT_EQ(Seen(), expected);
        EXPECT_EQ(m_system->calls(), Entries{"LifeCycle.stop()"});
        m_controller.reset();
    }
}

// The reason of a forced sign-out waits for the next credentials screen; a later one
// replaces it, an empty one leaves nothing to show.
TEST_F(LifecycleReportsTest, AForcedSignOutKeepsOnlyItsLastReasonForTheCredentialsScreen) {
    struct Case {
        const char* name;
        std::vector<std::wstring> reasons;
        Entries shown;
    };
    const Case cases[] = {
        {"an empty reason", {L""}, {}},
        {"two reasons", {L"first", L"second"}, {"password.controller.ShowMessage(1, second)"}},
        {"a reason, then an empty one", {L"first", L""}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_screens = std::make_shared<FakeScreenFactory>(m_journal);
        Ready();
        for (const std::wstring& reason : c.reasons) {
            m_controller->OnForcedSignOutRequested(reason);
            EXPECT_EQ(m_system->calls().back(), "LifeCycle.stop()");
        }
        Take();
        m_controller->OnCredentialsRequired(1201, nullptr);
        Entries messages;
        std::ranges::copy_if(Seen(), std::back_inserter(messages), [](const std::string& entry) {
            return entry.find("ShowMessage") != std::string::npos;
        });
        EXPECT_EQ(messages, c.shown);
        m_controller.reset();
    }
}

}  // namespace
}  // namespace lifecycletest
