// The simulated life cycle as tests and the simulated client drive it: states and
// requests reach the subscribers and the callback of the last start on the calling
// thread; the framework keeps what it is handed until it lets it go.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "qarn/sim.h"

namespace {

using namespace QarnUnified;
using QarnUnified::sim::SimSystemService;

// Writes each request down as one string, with the thread it came on, so a test can compare a
// whole sequence at once.
class RecordingCallback final : public LifeCycleCallback {
public:
    void OnSignedIn() override { Add("signedIn"); }
    void OnSSOBrowserRequired() override { Add("browser"); }
    void OnUserProfileEmailAddressRequired(ServiceEventList errors) override { Add("email", errors); }
    void OnCredentialsRequired(std::uint32_t id, ServiceEventList errors) override {
        Add("credentials " + std::to_string(id), errors);
    }
    void OnSignInRequired(ServiceEventList errors) override { Add("signIn", errors); }
    void OnLocalAuthenticationRequired() override { Add("local"); }
    void OnMeetingSiteSelectionRequired(std::shared_ptr<MeetingSiteSelection> sites) override {
        // Tells a null site selection from a real one, as the argument is a shared pointer that
        // may be empty.
        Add(sites ? "sites" : "no sites");
    }

    std::vector<std::string> requests;
    // Runs parallel to requests: Add appends to both, so the same index gives a request and its
    // thread.
    std::vector<std::thread::id> threads;

private:
    // Appends each error as code/secondary/category/reason, with "/reset" when a reset is
    // recommended. An error of 1210, 7, 2, 6 with that flag turns "email" into "email
    // 1210/7/2/6/reset". A null list and an empty list both leave the bare request name.
    void Add(std::string request, const ServiceEventList& errors = nullptr) {
        if (errors) {
            for (const auto& error : *errors) {
                request += " " + std::to_string(error->getCode()) + "/" +
                           std::to_string(error->getSecondaryCode()) + "/" +
                           std::to_string(error->getCategory()) + "/" + std::to_string(error->getReason()) +
                           (error->isResetRecommended() ? "/reset" : "");
            }
        }
        requests.push_back(request);
        threads.push_back(std::this_thread::get_id());
    }
};

TEST(SimLifeCycle, RequestsReachTheCallbackOfTheLastStartOnTheCallingThread) {
    SimSystemService system;
    const auto lifeCycle = system.lifeCycle();
    EXPECT_EQ(system.getLifeCycle(), lifeCycle);
    // With no start yet there is no callback to reach, and the false result says so.
    EXPECT_FALSE(lifeCycle->signedIn());
    const auto first = std::make_shared<RecordingCallback>();
    const auto callback = std::make_shared<RecordingCallback>();
    lifeCycle->start(first);
    // The second start replaces the first callback instead of adding to it; the first one must
    // stay silent for the rest of the test.
    lifeCycle->start(callback);
    // Each numeric field gets a different value, so that a mix-up between them would show in the
    // recorded string.
    sim::SimError error;
    error.code = 1210;
    error.secondaryCode = 7;
    error.category = 2;
    error.reason = 6;
    error.resetRecommended = true;
    error.text = L"text";
    EXPECT_TRUE(lifeCycle->signedIn());
    EXPECT_TRUE(lifeCycle->requireBrowser());
    EXPECT_TRUE(lifeCycle->requireEmailAddress(sim::makeErrorList({error})));
    // A request may come without an error list; the credentials id then stands alone as
    // "credentials 1201".
    EXPECT_TRUE(lifeCycle->requireCredentials(1201, nullptr));
    EXPECT_TRUE(lifeCycle->requireLocalAuthentication());
    EXPECT_TRUE(lifeCycle->requireMeetingSiteSelection());
    // The vectors in the callback have no lock, so the checks below depend on the worker having
    // finished its request when this call returns. The empty list is there to show that it adds
    // nothing to "signIn".
    sim::raiseOnWorkerThread([&] { lifeCycle->requireSignIn(sim::makeErrorList({})); });
    EXPECT_TRUE(first->requests.empty());
    EXPECT_EQ(callback->requests, (std::vector<std::string>{"signedIn", "browser", "email 1210/7/2/6/reset",
                                                            "credentials 1201", "local", "sites", "signIn"}));
    // The first request was raised here and the last one on the worker, so the two ends of the
    // list cover both threads.
    EXPECT_EQ(callback->threads.front(), std::this_thread::get_id());
    EXPECT_NE(callback->threads.back(), std::this_thread::get_id());
    // Only what the client calls is recorded. The requests raised in the other direction leave no
    // line, which is why two starts are all there is.
    EXPECT_EQ(system.calls(), (std::vector<std::string>{"LifeCycle.start(LifeCycleCallback)",
                                                        "LifeCycle.start(LifeCycleCallback)"}));

    // A stop keeps the callback: the framework's next request reaches it.
    lifeCycle->stop();
    EXPECT_TRUE(lifeCycle->requireCredentials(1201, nullptr));
    EXPECT_EQ(callback->requests.back(), "credentials 1201");
    // Letting the callback go is a step of its own. After it the pointer is null and a request
    // reports false again, as before the first start.
    lifeCycle->releaseCallback();
    EXPECT_EQ(lifeCycle->callback(), nullptr);
    EXPECT_FALSE(lifeCycle->signedIn());
}

TEST(SimLifeCycle, EachReportedStateNotifiesAndTheCancelFlagAndSessionStateToo) {
    SimSystemService system;
    const auto lifeCycle = system.getLifeCycle();
    std::vector<int> seen;
    int cancels = 0;
    int sessions = 0;
    // The notice carries no value, so the subscriber reads the state itself. That works only if
    // the new state is in place before subscribers are called.
    const auto state = lifeCycle->getNotifiers()->getStateNotifier()->connect(
        [&] { seen.push_back(lifeCycle->getState()); });
    const auto cancel = lifeCycle->getSingleSignOn()->getCancelNotifier()->connect([&] { ++cancels; });
    const auto session =
        lifeCycle->getNotifiers()->getSSOSessionStateNotifier()->connect([&] { ++sessions; });
    // The repeated 3 must be heard twice: a state report is passed on even when the value does not
    // change. Reports are also not merged, since the subscriber reads a different state at each
    // notice.
    system.lifeCycle()->reportStates({4, 3, 3, 2, 9});
    system.lifeCycle()->reportCancelled(true);
    system.lifeCycle()->reportSSOSessionState(1);
    EXPECT_EQ(seen, (std::vector<int>{4, 3, 3, 2, 9}));
    EXPECT_TRUE(lifeCycle->getSingleSignOn()->isCancelled());
    EXPECT_EQ(lifeCycle->getSSOSessionState(), 1);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(sessions, 1);
    // The connection is handed out as a weak pointer, so it has to be locked before use; here the
    // notifier still holds it and the lock succeeds.
    state.lock()->disconnect();
    system.lifeCycle()->reportState(0);
    // The report of 0 came after the disconnect, so the five states seen earlier remain the whole
    // list.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(system.lifeCycle()->stateSubscriberCount(), 0u);
}

// One object serves both prompt interfaces, with a counter for each, so a prompt sent to the wrong
// interface would show.
class Prompt final : public SSOSessionExpiryPromptCallback, public RefreshTokenAboutToExpirePromptCallback {
public:
    // The journal names a callback by this string, hence "Prompt" in the expected lines below
    // rather than an interface name.
    std::string getName() const override { return "Prompt"; }
    void OnSSOSessionExpiryPromptRequired() override { ++expired; }
    void OnRefreshTokenAboutToExpirePromptRequired() override { ++expiring; }
    int expired = 0;
    int expiring = 0;
};

TEST(SimLifeCycle, PromptCallbacksAreHeldUntilRemovedAndTheCallsRecorded) {
    SimSystemService system;
    const auto lifeCycle = system.lifeCycle();
    const auto prompt = std::make_shared<Prompt>();
    lifeCycle->addSSOSessionExpiryPromptCallback(prompt);
    lifeCycle->addRefreshTokenAboutToExpirePromptCallback(prompt);
    // The result is the number of callbacks told, so it drops to 0 once the only one is removed.
    EXPECT_EQ(lifeCycle->requireSessionExpiryPrompt(), 1u);
    EXPECT_EQ(lifeCycle->requireRefreshTokenPrompt(), 1u);
    lifeCycle->removeSSOSessionExpiryPromptCallback(prompt);
    EXPECT_EQ(lifeCycle->requireSessionExpiryPrompt(), 0u);
    // Still 1: the request made after the removal did not reach the object.
    EXPECT_EQ(prompt->expired, 1);
    EXPECT_EQ(prompt->expiring, 1);
    // These calls need no start before them; the journal takes them in call order whether or not
    // anything is signed in.
    lifeCycle->setSSOBrowser(std::make_shared<SSOBrowser>());
    lifeCycle->cancelSingleSignOn();
    lifeCycle->renewSSOSession();
    lifeCycle->refreshOAuthSession();
    lifeCycle->resetData(nullptr, true);
    lifeCycle->setSSOBrowser(nullptr);
    // Null arguments are written as "null" and flags as words. The two require calls above are
    // absent because they come from the framework's side.
    EXPECT_EQ(system.calls(), (std::vector<std::string>{
                                  "LifeCycle.addSSOSessionExpiryPromptCallback(Prompt)",
                                  "LifeCycle.addRefreshTokenAboutToExpirePromptCallback(Prompt)",
                                  "LifeCycle.removeSSOSessionExpiryPromptCallback(Prompt)",
                                  "LifeCycle.setSSOBrowser(SSOBrowser)",
                                  "LifeCycle.cancelSingleSignOn()",
                                  "LifeCycle.renewSSOSession()",
                                  "LifeCycle.refreshOAuthSession()",
                                  "LifeCycle.resetData(null, true)",
                                  "LifeCycle.setSSOBrowser(null)",
                              }));
}

// The prompt reads the seconds left when it hears of the session about to expire.
TEST(SimLifeCycle, AnExpiringSessionTellsTheSecondsLeftToThePrompts) {
    SimSystemService system;
    const auto lifeCycle = system.lifeCycle();
    // With no prompt added nobody is told, and the count is 0 rather than an error.
    EXPECT_EQ(lifeCycle->sessionExpiring(60), 0u);
    std::vector<std::int32_t> heard;
    class Reader final : public RefreshTokenAboutToExpirePromptCallback {
    public:
        // Takes the life cycle by reference because the life cycle will hold this object: a shared
        // pointer back would make a cycle that keeps both alive. Both references must be valid
        // whenever a prompt is raised.
        Reader(LifeCycle& lifeCycle, std::vector<std::int32_t>& heard)
            : m_lifeCycle(lifeCycle), m_heard(heard) {}
        void OnRefreshTokenAboutToExpirePromptRequired() override {
            // Asks for the seconds during the notice, so the value must be stored before the
            // prompts are called.
            m_heard.push_back(m_lifeCycle.getRefreshTokenRemainingSeconds());
        }

    private:
        LifeCycle& m_lifeCycle;
        std::vector<std::int32_t>& m_heard;
    };
    // The test keeps no pointer of its own, so the prompts below are heard only because the life
    // cycle holds the object.
    lifeCycle->addRefreshTokenAboutToExpirePromptCallback(std::make_shared<Reader>(*lifeCycle, heard));
    EXPECT_EQ(lifeCycle->sessionExpiring(3599), 1u);
    // A negative remainder is passed on as it is, not raised to zero, so a prompt must cope with a
    // session that is already past its end.
    EXPECT_EQ(lifeCycle->sessionExpiring(-5), 1u);
    EXPECT_EQ(heard, (std::vector<std::int32_t>{3599, -5}));
}

// The framework drives the browser it holds; one that is let go hears nothing more.
TEST(SimLifeCycle, TheBrowserHeldIsShownAndHidden) {
    class Browser final : public SSOBrowser {
    public:
        // The caller id goes into the text, so the test sees that each request carries its own id
        // and not an earlier one.
        void Show(int callerId) override { seen.push_back("Show " + std::to_string(callerId)); }
        void Hide(int callerId) override { seen.push_back("Hide " + std::to_string(callerId)); }
        std::vector<std::string> seen;
    };
    SimSystemService system;
    const auto lifeCycle = system.lifeCycle();
    // Without a browser there is nothing to show, and the result is false.
    EXPECT_FALSE(lifeCycle->showBrowser(1));
    const auto browser = std::make_shared<Browser>();
    lifeCycle->setSSOBrowser(browser);
    EXPECT_TRUE(lifeCycle->showBrowser(3));
    EXPECT_TRUE(lifeCycle->hideBrowser(4));
    // Setting null lets the browser go. The hide for caller 5 then returns false and is missing
    // from the list below.
    lifeCycle->setSSOBrowser(nullptr);
    EXPECT_FALSE(lifeCycle->hideBrowser(5));
    EXPECT_EQ(browser->seen, (std::vector<std::string>{"Show 3", "Hide 4"}));
}

TEST(SimLifeCycle, AResetRequestIsRecordedBeforeTheFrameworkActsOnIt) {
    SimSystemService system;
    const auto lifeCycle = system.lifeCycle();
    std::vector<std::string> seen;
    // The handler captures the system and the life cycle by reference and runs inside resetData,
    // while both are alive.
    lifeCycle->onResetData([&](bool keep) {
        // Reading the last journal line from within the handler proves the order: if the call were
        // recorded afterwards, back() would give an older line, or have none to give on the first
        // reset.
        seen.push_back(system.calls().back() + (keep ? " keep" : " remove"));
        // Reporting a state from within the handler is allowed, so a test can script the life
        // cycle's reaction to the reset.
        lifeCycle->reportState(LifeCycleStateEnum::RESETTING);
    });
    // The two resets differ in both arguments, which shows that the callback may be null and that
    // the flag reaches the handler unchanged.
    lifeCycle->resetData(std::make_shared<LifeCycleCallback>(), false);
    lifeCycle->resetData(nullptr, true);
    EXPECT_EQ(seen, (std::vector<std::string>{"LifeCycle.resetData(LifeCycleCallback, false) remove",
                                              "LifeCycle.resetData(null, true) keep"}));
    EXPECT_EQ(lifeCycle->getState(), LifeCycleStateEnum::RESETTING);
}

TEST(SimLifeCycle, TheResetAdviceIsOfferedAsScripted) {
    SimSystemService system;
    // There are three cases for a client to handle: no advisor at all, an advisor without advice,
    // and an advisor with advice. The first flag offers the advisor, the second its advice.
    EXPECT_EQ(system.getResetAdvisor(), nullptr);
    system.setResetAdviceOffered(true, false);
    // An assertion that ends the test, because the next line dereferences the advisor.
    ASSERT_NE(system.getResetAdvisor(), nullptr);
    EXPECT_EQ(system.getResetAdvisor()->getAdvice(), nullptr);
    system.setResetAdviceOffered(true, true);
    EXPECT_NE(system.getResetAdvisor()->getAdvice(), nullptr);
}

}  // namespace

namespace {

// A browser that keeps the framework's listener and what it was sent to.
class ListenedBrowser final : public QarnUnified::SSOBrowser {
public:
    void NavigateTo(std::string url, int callerId) override {
        seen.push_back("NavigateTo " + url + " " + std::to_string(callerId));
    }
    void Hide(int callerId) override { seen.push_back("Hide " + std::to_string(callerId)); }
    // Taking the listener by value and moving it in keeps shared ownership, so the test can report
    // page results later as a real browser would.
    void RegisterListener(std::shared_ptr<QarnUnified::SSOBrowserListener> given) override {
        listener = std::move(given);
    }
    std::shared_ptr<QarnUnified::SSOBrowserListener> listener;
    std::vector<std::string> seen;
};

// Counts instead of setting a flag, so that signing in twice would be noticed.
class SignInHeard final : public QarnUnified::LifeCycleCallback {
public:
    void OnSignedIn() override { ++signedIn; }
    int signedIn = 0;
};

}  // namespace

// Each browser set gets the framework's own listener, which keeps every page result; a
// success at the finish address (its query aside) hides the browser for the last caller,
// passes SIGNINGIN and SIGNEDIN and signs the user in.
TEST(SimLifeCycle, TheBrowserGetsTheListenerAndTheFinishPageSignsIn) {
    QarnUnified::sim::SimSystemService system;
    const auto lifeCycle = system.lifeCycle();
    const auto browser = std::make_shared<ListenedBrowser>();
    lifeCycle->setSSOBrowser(browser);
    // The listener arrives during setSSOBrowser, before any start or navigation; the rest of the
    // test calls through it, so a null one must stop here.
    ASSERT_NE(browser->listener, nullptr);
    const auto callback = std::make_shared<SignInHeard>();
    lifeCycle->start(callback);
    lifeCycle->finishAt("https://app.example/done");
    // Caller id 7 is the one that must come back in "Hide 7", although no page result carries an
    // id.
    EXPECT_TRUE(lifeCycle->navigateBrowser("https://idp.example/login", 7));
    using QarnUnified::NavigationResultEnum::CLIENT_ERROR;
    using QarnUnified::NavigationResultEnum::SUCCESS;
    // A success at another address is only an ordinary page on the way and must not sign in.
    browser->listener->OnNavigationResult(SUCCESS, "https://idp.example/login", "<form>");
    // The right address with a failed result must not sign in either: both conditions have to
    // hold.
    browser->listener->OnNavigationResult(CLIENT_ERROR, "https://app.example/done", "no");
    EXPECT_EQ(callback->signedIn, 0);
    // With "?code=1" cut off, the address equals the one given to finishAt, so this third result
    // completes the sign-in.
    browser->listener->OnNavigationResult(SUCCESS, "https://app.example/done?code=1", "ok");
    EXPECT_EQ(callback->signedIn, 1);
    EXPECT_EQ(lifeCycle->getState(), QarnUnified::LifeCycleStateEnum::SIGNEDIN);
    EXPECT_EQ(browser->seen, (std::vector<std::string>{"NavigateTo https://idp.example/login 7", "Hide 7"}));
    const auto results = lifeCycle->navigationResults();
    ASSERT_EQ(results.size(), 3u);
    // The second result is the CLIENT_ERROR one, whose number is 1; failed pages are kept along
    // with the good ones.
    EXPECT_EQ(results[1].result, 1);
    // The stored address keeps its query, which is set aside only for the comparison.
    EXPECT_EQ(results[2].url, "https://app.example/done?code=1");
    // The page is recorded by its length: "ok" gives 2.
    EXPECT_EQ(results[2].htmlBytes, 2u);
}

// The reset callback is held weakly and run by the reset; an owner that goes after a
// newer one registered leaves the newer one.
TEST(SimLifeCycle, OneResetDataCallbackIsHeldWeaklyAndRunByTheReset) {
    class Provider final : public QarnUnified::ProviderResetDataCallback {
    public:
        void InvokeResetData(bool keepCertificate) override { kept.push_back(keepCertificate); }
        std::vector<bool> kept;
    };
    QarnUnified::sim::SimSystemService system;
    const auto lifeCycle = system.lifeCycle();
    // Not const, unlike the newer one, because the test gives up this pointer later on.
    auto older = std::make_shared<Provider>();
    const auto newer = std::make_shared<Provider>();
    lifeCycle->registerProviderResetDataCallback(older);
    lifeCycle->registerProviderResetDataCallback(newer);
    // The raw pointer says who is leaving. It does not match the registered one, so the slot stays
    // as it is.
    lifeCycle->unregisterProviderResetDataCallback(older.get());
    lifeCycle->resetData(nullptr, true);
    EXPECT_EQ(newer->kept, (std::vector<bool>{true}));
    // The replaced provider is not run, so one reset reaches one callback.
    EXPECT_TRUE(older->kept.empty());
    lifeCycle->unregisterProviderResetDataCallback(newer.get());
    EXPECT_FALSE(lifeCycle->holdsResetDataCallback());
    lifeCycle->registerProviderResetDataCallback(older);
    // This was the last strong pointer, so the registration expires by itself without an
    // unregister call.
    older.reset();
    EXPECT_FALSE(lifeCycle->holdsResetDataCallback());
    // A reset with an expired callback must simply find nothing to run; reaching the end of the
    // test is the check.
    lifeCycle->resetData(nullptr, false);
}
