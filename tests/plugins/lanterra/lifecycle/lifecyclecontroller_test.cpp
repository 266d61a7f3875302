// The life-cycle controller over the simulated framework and test screens: creation,
// the order of Start, the busy/ready rule, the stop with its deferred shutdown report,
// the errors as banner messages, the retry step and the screens built once.

#include "lifecycle/lifecyclescreenfactory.h"
#include "lifecyclecontrollertest.h"

namespace lifecycletest {
namespace {

// The first call shows that a null hub window is accepted. Each case after it spoils exactly one
// argument and keeps the others valid, so a null result can only come from the input named in the
// case.
TEST_F(LifecycleControllerTest, ItIsMadeOnlyWithEveryRequiredInput) {
    EXPECT_NE(Make(), nullptr);  // without a hub window
    const auto frame = std::make_shared<VexaWindowHandle>(m_frame);
    // The wrapper itself is not null, only the handle in it. Create therefore has to look inside
    // the wrapper to refuse the "frame" case.
    const auto noFrame = std::make_shared<VexaWindowHandle>(HVEXAWND{});
    struct Case {
        const char* missing;
        std::shared_ptr<LifecycleController> made;
    };
    const Case cases[] = {
        {"runtime", LifecycleController::Create(nullptr, frame, m_system, m_config, m_contact, m_loader,
                                                m_bambi, nullptr, m_screens)},
        {"frame", LifecycleController::Create(&m_host, noFrame, m_system, m_config, m_contact, m_loader,
                                              m_bambi, nullptr, m_screens)},
        {"system", LifecycleController::Create(&m_host, frame, nullptr, m_config, m_contact, m_loader,
                                               m_bambi, nullptr, m_screens)},
        {"config", LifecycleController::Create(&m_host, frame, m_system, nullptr, m_contact, m_loader,
                                               m_bambi, nullptr, m_screens)},
        {"contact", LifecycleController::Create(&m_host, frame, m_system, m_config, nullptr, m_loader,
                                                m_bambi, nullptr, m_screens)},
        {"loader", LifecycleController::Create(&m_host, frame, m_system, m_config, m_contact, nullptr,
                                               m_bambi, nullptr, m_screens)},
        {"bambi", LifecycleController::Create(&m_host, frame, m_system, m_config, m_contact, m_loader,
                                              nullptr, nullptr, m_screens)},
        {"screens", LifecycleController::Create(&m_host, frame, m_system, m_config, m_contact, m_loader,
                                                m_bambi, nullptr, nullptr)},
    };
    // The controllers were all made while the table was initialised, so this loop only reads the
    // results and names the input whose absence was not noticed.
    for (const Case& c : cases) {
        EXPECT_EQ(c.made, nullptr) << c.missing;
    }
    // This covers the successful Make too, whose temporary controller has already been destroyed.
    // Creating and dropping a controller that was never started makes no framework call and writes
    // nothing to the journal.
    EXPECT_TRUE(m_system->calls().empty());
    EXPECT_TRUE(Take().empty());
}

// The network screen may answer inside CheckNetwork and so start the sign-in: by then the
// prompt callbacks are registered and the browser is attached and handed over.
TEST_F(LifecycleControllerTest, StartAsksForTheNetworkCheckLast) {
    // A copy of the framework calls made up to the moment of the network check. It separates what
    // Start did before the check from what the answer set off.
    std::vector<std::string> frameworkAtCheck;
    // The answer comes back synchronously, so the controller is re-entered while Start is still
    // running. This is the hardest case for the order of Start, because anything left until after
    // the check would come too late for the sign-in.
    m_screens->onCheckNetwork = [this, &frameworkAtCheck](FakeController& network) {
        frameworkAtCheck = m_system->calls();
        network.Tell(&INetworkScreenControllerOberver::OnNetworkAvailable);
    };
    m_controller = Make();
    // Cleared after Make, so that the comparison below sees only the subscriptions that Start
    // makes.
    QarnUnified::sim::clearSubscriptionJournal();
    m_controller->Start();
    EXPECT_EQ(QarnUnified::sim::subscriptionJournal(),
              (std::vector<std::string>{"connect LifeCycle.state", "connect LifeCycle.ssoSessionState",
                                        "connect SingleSignOn.cancel"}));
    // The comparison is exact, so the absence of LifeCycle.start here matters as much as the three
    // entries. The start appears only afterwards, as the last call, once the network has answered.
    EXPECT_EQ(frameworkAtCheck, (std::vector<std::string>{
                                    "LifeCycle.addSSOSessionExpiryPromptCallback(LifeCycleCallback)",
                                    "LifeCycle.addRefreshTokenAboutToExpirePromptCallback(LifeCycleCallback)",
                                    "LifeCycle.setSSOBrowser(SSOBrowser)"}));
    EXPECT_EQ(m_system->calls().back(), "LifeCycle.start(LifeCycleCallback)");
    const std::vector<std::string> screens = Take();
    // Gives the position of an entry in the journal. An absent entry gives the size of the
    // journal, which is beyond every real position, so the left-hand entry of each comparison
    // below has to be present for it to hold.
    const auto at = [&screens](const std::string& entry) {
        return std::find(screens.begin(), screens.end(), entry) - screens.begin();
    };
    EXPECT_LT(at("browser.Initialize"), at("network.CheckNetwork"));
    EXPECT_LT(at("network.CheckNetwork"), at("spinner.ShowWindow"));
    // The framework must hold the very object the factory built, not another browser controller.
    EXPECT_EQ(LifeCycle().browser(), m_screens->browser);
}

TEST_F(LifecycleControllerTest, TheStateGivesTheScreenItsLookOnTheUiThread) {
    struct Case {
        int state;
        bool inHubView;
        std::vector<std::string> looks;
    };
    const std::vector<std::string> busy = {"spinner.SetBusy"};
    const std::vector<std::string> ready = {"spinner.SetReady"};
    // Outside the hub view, states 0, 2 and 5 look ready and 1, 3 and 4 look busy, while 6, 7 and
    // the unknown -1 leave the look alone. In the hub view no state changes the look, so even 0
    // and 3 expect an empty list.
    const Case cases[] = {
        {0, false, ready}, {1, false, busy}, {2, false, ready}, {3, false, busy}, {4, false, busy},
        {5, false, ready}, {6, false, {}},   {7, false, {}},    {-1, false, {}},  {0, true, {}},
        {3, true, {}},     {6, true, {}},    {9, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.state) + (c.inHubView ? " in the hub view" : ""));
        // A new factory for each case gives new screens that still write to the same journal. It
        // has to be in place before Started, because Make passes on whatever m_screens holds at
        // that moment.
        m_screens = std::make_shared<FakeScreenFactory>(m_journal);
        // With the network answered at once, the spinner is already on show when the state
        // arrives.
        m_screens->onCheckNetwork = [](FakeController& network) {
            network.Tell(&INetworkScreenControllerOberver::OnNetworkAvailable);
        };
        Started();
        if (c.inHubView) {
            m_controller->OnSwitchedToHubView();
        }
        // Disabling the frame first gives a known starting point: if it is enabled after the pump,
        // the handling of the state enabled it.
        m_controller->GetView()->DisableHostWindow();
        Take();
        // The report is made on a worker thread, and the journal has to stay empty until the pump.
        // That proves the controller handles the state on the UI thread and not inside the
        // framework's call.
        QarnUnified::sim::raiseOnWorkerThread([this, &c] { LifeCycle().reportState(c.state); });
        EXPECT_TRUE(Take().empty());
        win32::sim::pump();
        const std::vector<std::string> journal = Take();
        std::vector<std::string> looks;
        // Keeps only the two look calls, so the ShowProgressState entries checked further down do
        // not disturb the comparison.
        std::copy_if(journal.begin(), journal.end(), std::back_inserter(looks), [](const std::string& entry) {
            return entry.ends_with("SetBusy") || entry.ends_with("SetReady");
        });
        EXPECT_EQ(looks, c.looks);
        const bool frameEnabled = IsWindowEnabled(vexaGetHWND(m_frame)) != FALSE;
        // State 2 outside the hub view is ready, so the frame is enabled; state 3 there is busy,
        // so it stays disabled. State 3 in the hub view gives no look at all, yet the frame is
        // enabled.
        EXPECT_EQ(frameEnabled, c.inHubView || c.looks == ready);
        const std::string progress = "ShowProgressState(" + std::to_string(c.state) + ")";
        // The progress is passed on for every state, also where the look does not change: -1 gives
        // "ShowProgressState(-1)" once on the spinner and once on the e-mail screen.
        EXPECT_EQ(Count(journal, "spinner." + progress), 1u);
        EXPECT_EQ(Count(journal, "email." + progress), 1u);
        // Started makes the new controller before the assignment releases the old one. Without
        // this reset, two controllers would be attached to the same simulated framework for a
        // while.
        m_controller.reset();
    }
}

// Signed out or showing the browser, Stop reports at once; otherwise each later request
// of the framework reports, and does nothing else. Requests come from a worker thread.
TEST_F(LifecycleControllerTest, StopReportsTheShutdownAtOnceOrAtEachLaterRequest) {
    // Each entry makes the simulated framework call the callback it was handed at the start. They
    // are kept as functions so that every state below can be tried with the same five requests.
    const std::vector<std::pair<const char*, std::function<void(QarnUnified::sim::SimLifeCycle&)>>> requests =
        {
            {"signed in",
             [](auto& l) {
                 l.signedIn();
             }},
            {"browser",
             [](auto& l) {
                 l.requireBrowser();
             }},
            {"e-mail",
             [](auto& l) {
                 l.requireEmailAddress(QarnUnified::sim::makeErrorList({E(1001)}));
             }},
            {"credentials",
             [](auto& l) {
                 l.requireCredentials(1201, nullptr);
             }},
            {"sign-in",
             [](auto& l) {
                 l.requireSignIn(QarnUnified::sim::makeErrorList({}));
             }},
        };
    for (int state = 0; state <= 7; ++state) {
        SCOPED_TRACE("state " + std::to_string(state));
        m_screens = std::make_shared<FakeScreenFactory>(m_journal);
        Started();
        m_controller->OnRetryPressed();  // the framework now holds the callback
        LifeCycle().reportState(state);
        win32::sim::pump();
        Take();
        m_controller->Stop();
        // In states 0 and 5 nothing is left to wait for, so the report is made inside Stop. In the
        // other states Stop stays silent, and the report comes with the next request.
        const bool atOnce = state == 0 || state == 5;
        EXPECT_EQ(Take(), atOnce ? std::vector<std::string>{"observer.OnReadyForShutdown"}
                                 : std::vector<std::string>{});
        // The requests are also sent after states 0 and 5, where Stop has already reported. Each
        // one brings a further report, so whoever receives the report must expect it more than
        // once.
        for (const auto& [name, request] : requests) {
            SCOPED_TRACE(name);
            QarnUnified::sim::raiseOnWorkerThread([this, &request] { request(LifeCycle()); });
            win32::sim::pump();
            // An exact comparison: a stopped controller that still showed a screen, a message or a
            // prompt would add an entry and fail here.
            EXPECT_EQ(Take(), (std::vector<std::string>{"observer.OnReadyForShutdown"}));
        }
        // Neither the retry step nor the framework's notices start or show anything now.
        m_system->clearCalls();
        // The network answer and the state notice together give a single report. The framework's
        // empty call list below shows that the answer no longer starts the life cycle.
        m_screens->controllers.at("network")->Tell(&INetworkScreenControllerOberver::OnNetworkAvailable);
        LifeCycle().reportState(3);
        win32::sim::pump();
        EXPECT_EQ(Take(), (std::vector<std::string>{"observer.OnReadyForShutdown"}));
        EXPECT_TRUE(m_system->calls().empty());
        // Everything Start registered has been withdrawn while the controller still exists, so the
        // withdrawal does not depend on its destruction.
        EXPECT_EQ(LifeCycle().stateSubscriberCount(), 0u);
        EXPECT_TRUE(LifeCycle().sessionExpiryCallbacks().empty());
        EXPECT_TRUE(LifeCycle().refreshTokenCallbacks().empty());
        m_controller.reset();
    }
}

// The framework keeps the callback it was handed; once the controller has gone a
// request still reaches the callback and does nothing, and the browser went back.
TEST_F(LifecycleControllerTest, NothingRunsOnceTheControllerHasGone) {
    Started();
    m_controller->OnRetryPressed();
    m_controller->Stop();
    Take();
    // The request is raised while the controller lives but is delivered by the pump after the
    // reset. This is the case of a notice still waiting in the queue when its receiver goes away.
    QarnUnified::sim::raiseOnWorkerThread([this] { LifeCycle().requireCredentials(1201, nullptr); });
    m_controller.reset();
    win32::sim::pump();
    // Here the request is made when the controller has already gone. The true result shows that
    // the framework still had a callback to hand it to, and the empty journal that nothing came of
    // it.
    EXPECT_TRUE(LifeCycle().requireCredentials(1201, nullptr));
    win32::sim::pump();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(LifeCycle().browser(), nullptr);
    EXPECT_EQ(m_system->calls().back(), "LifeCycle.stop()");
}

TEST_F(LifecycleControllerTest, TheRetryStepShowsTheSpinnerAndStartsTheLifeCycle) {
    Started();
    // State 3 is one of the busy states, which fits the SetBusy expected after the retry.
    LifeCycle().reportState(3);
    win32::sim::pump();
    m_controller->OnSwitchedToHubView();
    // Drops the entries written when the hub view hid the spinner, so the counts below belong to
    // the retry step alone.
    Take();
    // Cancelling the connection on the network screen takes the same path as a retry. It also
    // leads back out of the hub view: the spinner is shown again and the frame is disabled.
    m_screens->controllers.at("network")->Tell(&INetworkScreenControllerOberver::OnCancelConnect);
    EXPECT_FALSE(IsWindowEnabled(vexaGetHWND(m_frame)));
    const std::vector<std::string> journal = Take();
    EXPECT_EQ(Count(journal, "spinner.ShowWindow"), 1u);
    EXPECT_EQ(Count(journal, "spinner.SetBusy"), 1u);
    EXPECT_EQ(m_system->calls(), (std::vector<std::string>{"LifeCycle.start(LifeCycleCallback)"}));
}

TEST_F(LifecycleControllerTest, NoNetworkShowsTheNetworkScreenAndReportsIt) {
    Started();
    // The frame is disabled first, so that finding it enabled afterwards proves the missing
    // network released it.
    m_controller->GetView()->DisableHostWindow();
    m_screens->controllers.at("network")->Tell(&INetworkScreenControllerOberver::OnNoNetworkAvailable);
    EXPECT_TRUE(IsWindowEnabled(vexaGetHWND(m_frame)));
    const std::vector<std::string> journal = Take();
    EXPECT_EQ(Count(journal, "network.ShowWindow"), 1u);
    // The report is the last entry, so the observer hears of the missing network only after the
    // screen is up.
    EXPECT_EQ(journal.back(), "observer.OnNetworkUnavailable");
}

TEST_F(LifecycleControllerTest, TheHubViewHidesTheScreenAndMarksTheSignIn) {
    Started();
    // The retry brings up the spinner, which gives the hub view a current screen to hide.
    m_controller->OnRetryPressed();
    Take();
    m_controller->OnSwitchedToHubView();
    // The second switch finds no screen left to hide, so Disable and HideWindow appear once only.
    // The progress is still passed on each time, with 0 because no state has been reported.
    m_controller->OnSwitchedToHubView();
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"spinner.Disable", "spinner.HideWindow",
                                        "spinner.ShowProgressState(0)", "email.ShowProgressState(0)",
                                        "spinner.ShowProgressState(0)", "email.ShowProgressState(0)"}));
    EXPECT_EQ(m_config->values().at(L"PRTSignedIn"), L"TRUE");
}

TEST_F(LifecycleControllerTest, TheCancelFlagIsReportedAsTheBrowserShownOrHidden) {
    Started();
    // Both changes are made before the queue is pumped, so two notices are waiting when the flag
    // already has its final value.
    QarnUnified::sim::raiseOnWorkerThread([this] {
        LifeCycle().reportCancelled(true);
        LifeCycle().reportCancelled(false);
    });
    EXPECT_TRUE(Take().empty());
    win32::sim::pump();
    // Both notices read the flag when they run: false by then.
    EXPECT_EQ(Take(), (std::vector<std::string>{"observer.OnSingleSignOnBrowserHidden",
                                                "observer.OnSingleSignOnBrowserHidden"}));
    LifeCycle().reportCancelled(true);
    win32::sim::pump();
    EXPECT_EQ(Take(), (std::vector<std::string>{"observer.OnSingleSignOnBrowserDisplayed"}));

    // Started cleared the framework's calls and the notices above added none, so the list holds
    // just this request.
    m_controller->CancelSingleSignOn();
    EXPECT_EQ(m_system->calls(), (std::vector<std::string>{"LifeCycle.cancelSingleSignOn()"}));
}

TEST_F(LifecycleControllerTest, TheFirstErrorIsShownAsAnErrorBannerWithTheResetHintWhenAdvised) {
    // The hint begins with a space because it is put directly behind the error text: "failed"
    // becomes "failed Reset Korvath Quelvo to continue" and so on.
    const std::wstring hint = L" Reset Korvath Quelvo to continue (File > Reset Korvath Quelvo).";
    struct Case {
        const char* name;
        QarnUnified::ServiceEventList errors;
        bool advisor;
        bool advice;
        std::wstring shown;  // empty: nothing
    };
    using QarnUnified::sim::makeErrorList;
    // The hint needs an advisor that advises it and a first error that recommends a reset. Code
    // 1007 with secondary code 1000 suppresses it all the same, while 1007 with 999 and 1006 with
    // 1000 keep it. If the first text is empty nothing is shown, even when a second error has one.
    const Case cases[] = {
        {"no list", nullptr, true, true, L""},
        {"empty list", makeErrorList({}), true, true, L""},
        {"empty first text", makeErrorList({E(1, 0, L""), E(2, 0, L"second")}), true, true, L""},
        {"no advice", makeErrorList({E(1, 0, L"failed", 0, true)}), false, false, L"failed"},
        {"an advisor without advice", makeErrorList({E(1, 0, L"failed", 0, true)}), true, false, L"failed"},
        {"advised", makeErrorList({E(1, 0, L"failed", 0, true)}), true, true, L"failed" + hint},
        {"not recommended", makeErrorList({E(1, 0, L"failed", 0, false)}), true, true, L"failed"},
        {"1007 with 1000", makeErrorList({E(1007, 1000, L"failed", 0, true)}), true, true, L"failed"},
        {"1007 with 999", makeErrorList({E(1007, 999, L"failed", 0, true)}), true, true, L"failed" + hint},
        {"1006 with 1000", makeErrorList({E(1006, 1000, L"failed", 0, true)}), true, true, L"failed" + hint},
        {"only the first counts", makeErrorList({E(1, 0, L"first", 0, false), E(1, 0, L"second", 0, true)}),
         true, true, L"first"},
    };
    Started();
    // Makes the spinner the current screen, which is where the banner messages below are expected.
    m_controller->OnRetryPressed();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_system->setResetAdviceOffered(c.advisor, c.advice);
        Take();
        m_controller->DisplayError(c.errors);
        EXPECT_EQ(Take(), c.shown.empty() ? std::vector<std::string>{}
                                          : std::vector<std::string>{"spinner.ShowMessage(0, " +
                                                                     PlekCoreUtils::toString(c.shown) + ")"});
        // The separate question has to agree with what was shown. An empty text does not end with
        // the hint, so the cases that show nothing expect false.
        EXPECT_EQ(LifecycleController::IsResetHintNeeded(m_system, c.errors), c.shown.ends_with(hint));
    }
    // Without a system service there is nobody to advise the reset, so the answer is false
    // although the error recommends it.
    EXPECT_FALSE(LifecycleController::IsResetHintNeeded(nullptr, makeErrorList({E(1, 0, L"x", 0, true)})));
}

TEST_F(LifecycleControllerTest, TheSignInMessageIsANoticeOnlyForForcedSignOutsOfReasonFourOrSix) {
    struct Case {
        int category;
        int reason;
        int kind;
    };
    // Kind 2 needs both halves: category 2 with reason 4 or 6. The next two cases keep the
    // category and change the reason, the last three keep a fitting reason and change the
    // category, and all five fall back to kind 0.
    const Case cases[] = {{2, 4, 2}, {2, 6, 2}, {2, 5, 0}, {2, 0, 0}, {1, 4, 0}, {0, 6, 0}, {3, 6, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.category) + "/" + std::to_string(c.reason));
        SimError error;
        error.category = c.category;
        error.reason = c.reason;
        // The second error has category 0 and reason 0, so the notices show that the first error
        // alone decides.
        EXPECT_EQ(LifecycleController::GetSignInMessageType(QarnUnified::sim::makeErrorList({error, E(0)})),
                  c.kind);
    }
}

TEST_F(LifecycleControllerTest, EachScreenIsBuiltOnceWithAtMostOneObserverEntry) {
    m_controller = Make();
    struct Case {
        const char* name;
        // The getters return different screen types. Converting each to the common base lets one
        // loop call them and compare their pointers.
        std::function<std::shared_ptr<IObservableObject>(LifecycleController&)> get;
        std::size_t entries;
    };
    // Reads the observer count from the test screen behind the interface. An object that is not a
    // test screen counts as zero.
    const auto observers = [](const std::shared_ptr<IObservableObject>& screen) -> std::size_t {
        const auto fake = std::dynamic_pointer_cast<FakeObservable>(screen);
        return fake ? fake->observers : 0;
    };
    // The controller is not started here, so the first call of a getter is what builds its screen.
    // The spinner and the two session prompts expect no observer entry, the others exactly one.
    const Case cases[] = {
        {"browser", [](auto& c) { return c.GetBrowserController(); }, 1},
        {"email", [](auto& c) { return c.GetEmailScreenController(); }, 1},
        {"checkEmail", [](auto& c) { return c.GetCheckEmailController(); }, 1},
        {"spinner", [](auto& c) { return c.GetSpinnerScreenController(); }, 0},
        {"network", [](auto& c) { return c.GetNetworkScreenController(); }, 1},
        {"password", [](auto& c) { return c.GetNormalAuthenticationScreenController(); }, 1},
        {"sso", [](auto& c) { return c.GetSSOSignInScreenController(); }, 1},
        {"manualSettings", [](auto& c) { return c.GetManualSettingsController(); }, 1},
        {"reset", [](auto& c) { return c.GetResetQuelvoController(); }, 1},
        {"resetCertificate", [](auto& c) { return c.GetResetQuelvoCertificateController(); }, 1},
        {"sessionExpiry", [](auto& c) { return c.GetSessionExpiryController(); }, 0},
        {"sessionAboutExpiry", [](auto& c) { return c.GetSessionAboutExpiryController(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<IObservableObject> first = c.get(*m_controller);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(c.get(*m_controller), first);
        EXPECT_EQ(m_screens->builds[c.name], 1);
        // Counted after the second call, so a getter that registered the controller again each
        // time would show two entries.
        EXPECT_EQ(observers(first), c.entries);
    }
    EXPECT_NE(m_controller->GetResetQuelvoController(), m_controller->GetResetQuelvoCertificateController());
}

// The library's own factory gives every screen, the browser too, each kept after its
// first build, and two distinct reset prompts.
TEST_F(LifecycleControllerTest, TheLibraryFactoryGivesEveryScreenOnce) {
    // The real screen factory takes the place of the test one, while the framework behind it stays
    // simulated.
    m_controller = LifecycleController::Create(&m_host, std::make_shared<VexaWindowHandle>(m_frame), m_system,
                                               m_config, m_contact, m_loader, m_bambi, nullptr,
                                               std::make_shared<LifecycleScreenFactory>());
    ASSERT_NE(m_controller, nullptr);
    struct Case {
        const char* name;
        std::function<std::shared_ptr<IObservableObject>(LifecycleController&)> get;
    };
    const Case cases[] = {
        {"browser",
         [](auto& c) {
             return c.GetBrowserController();
         }},
        {"email",
         [](auto& c) {
             return c.GetEmailScreenController();
         }},
        {"checkEmail",
         [](auto& c) {
             return c.GetCheckEmailController();
         }},
        {"spinner",
         [](auto& c) {
             return c.GetSpinnerScreenController();
         }},
        {"network",
         [](auto& c) {
             return c.GetNetworkScreenController();
         }},
        {"password",
         [](auto& c) {
             return c.GetNormalAuthenticationScreenController();
         }},
        {"sso",
         [](auto& c) {
             return c.GetSSOSignInScreenController();
         }},
        {"manualSettings",
         [](auto& c) {
             return c.GetManualSettingsController();
         }},
        {"reset",
         [](auto& c) {
             return c.GetResetQuelvoController();
         }},
        {"resetCertificate",
         [](auto& c) {
             return c.GetResetQuelvoCertificateController();
         }},
        {"sessionExpiry",
         [](auto& c) {
             return c.GetSessionExpiryController();
         }},
        {"sessionAboutExpiry",
         [](auto& c) {
             return c.GetSessionAboutExpiryController();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<IObservableObject> first = c.get(*m_controller);
        ASSERT_NE(first, nullptr);
        // The real factory has no build counter, so getting the same pointer twice is the proof
        // that the screen was kept.
        EXPECT_EQ(c.get(*m_controller), first);
    }
    EXPECT_NE(m_controller->GetResetQuelvoController(), m_controller->GetResetQuelvoCertificateController());
}

// The entry through which the controller is registered carries the screen's reports.
TEST_F(LifecycleControllerTest, TheOneEntryCarriesTheScreensReports) {
    Started();
    // Called for its effect: it builds the screen, so that the lookup in the next line finds it.
    // The network screen needs no such call in other tests because Start already uses it.
    m_controller->GetCheckEmailController();
    m_screens->controllers.at("checkEmail")->Tell(&ICheckEmailControllerOberver::OnRetryPressed);
    EXPECT_EQ(Count(Take(), "spinner.ShowWindow"), 1u);
    // The screen's report went all the way through: the retry both showed the spinner and started
    // the life cycle.
    EXPECT_EQ(m_system->calls(), (std::vector<std::string>{"LifeCycle.start(LifeCycleCallback)"}));
}

TEST_F(LifecycleControllerTest, EveryCallOfTheSingleSignOnGetterRefreshesTheResetLink) {
    m_controller = Make();
    m_controller->GetSSOSignInScreenController();
    // The mode changes between the two calls while the screen stays the same, so the second entry
    // shows true only because the getter asks again instead of keeping the first answer.
    m_system->setTeamMessagingMode(true);
    m_controller->GetSSOSignInScreenController();
    EXPECT_EQ(Take(), (std::vector<std::string>{"sso.UpdateResetLink(false)", "sso.UpdateResetLink(true)"}));
}

// Without the screens the controller still follows the framework: nothing is shown and
// the sign-in waits for a network screen to answer.
TEST_F(LifecycleControllerTest, WithoutScreensNothingIsShownOrStarted) {
    // Set before Started, since the controller asks for screens as early as Start.
    m_screens->missing = {"browser", "email", "checkEmail", "spinner", "network", "password", "sso"};
    Started();
    m_controller->OnRetryPressed();
    LifeCycle().reportState(3);
    win32::sim::pump();
    m_controller->DisplayError(QarnUnified::sim::makeErrorList({E(1, 0, L"failed")}));
    EXPECT_TRUE(Take().empty());
    // Started has cleared its own calls, so this one start comes from the explicit retry. It goes
    // ahead although there is no spinner to show.
    EXPECT_EQ(m_system->calls(), (std::vector<std::string>{"LifeCycle.start(LifeCycleCallback)"}));
}

}  // namespace
}  // namespace lifecycletest
