/*
 * Drives the simulated system service from both sides: as the framework that raises certificate
 * questions, proxy requests and life cycle states, and as the client that registers callbacks and
 * answers. Recording callbacks keep what reached them, while the service's own call list shows
 * what the client did, so a test can compare the two. Each test builds its own service, so no
 * calls or callbacks carry over. Some reports are raised from a worker thread to check where
 * callbacks run and that state can be read meanwhile.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "qarn/sim.h"
#include "qarn/simmanualconnectionsettings.h"
#include "qarn/simsystemservice.h"
#include "qarn/unifiedcallback.h"

namespace {

using namespace QarnUnified;
using QarnUnified::sim::SimSystemService;

class RecordingProxyCallback final : public ProxyCallback {
public:
    void OnProxyAuthenticationRequired(std::string text) override {
        notices.push_back("required " + text);
        // The thread is kept for authentication requests only, so this list can be shorter than
        // the notices.
        threads.push_back(std::this_thread::get_id());
    }
    void OnProxyNotification(std::string text) override { notices.push_back("notice " + text); }
    std::vector<std::string> notices;
    std::vector<std::thread::id> threads;
};

// Answers the question at once, as a client that accepts every certificate it may.
class AcceptingCertificateCallback final : public InvalidCertificateCallback {
public:
    void OnInvalidCert(std::string, std::string displayName, std::string, std::string,
                       std::shared_ptr<std::vector<std::int32_t>> statuses, std::string certificateData,
                       std::shared_ptr<InvalidCertificateConnection>, bool allowAccept, bool storeOnAccept,
                       std::shared_ptr<InvalidCertificateResponse> response) override {
        // The question is written down before it is answered, as name, certificate data, number of
        // statuses and the two permissions. A null status list shows as "-", which keeps it apart
        // from an empty one, shown as 0.
        asked.push_back(displayName + " " + certificateData + " " +
                        (statuses ? std::to_string(statuses->size()) : "-") + (allowAccept ? " allow" : "") +
                        (storeOnAccept ? " store" : ""));
        // A question may come without an answer object; it then counts as asked but cannot be
        // answered.
        if (!response) {
            return;
        }
        if (allowAccept) {
            // The answer is a list of options, here a single ACCEPT, which the answer object
            // records as "accept([0])".
            response->accept(
                std::make_shared<std::vector<AcceptInvalidCertOptionEnum::AcceptInvalidCertOption>>(
                    1, AcceptInvalidCertOptionEnum::ACCEPT));
        } else {
            response->reject();
        }
    }
    std::vector<std::string> asked;
};

// Every registered callback is asked with the one answer object, which records each
// answer, also in the service's calls.
TEST(SimSystemService, AsksItsCertificateCallbacksWithOneAnswerObject) {
    SimSystemService system;
    const auto first = std::make_shared<AcceptingCertificateCallback>();
    const auto second = std::make_shared<AcceptingCertificateCallback>();
    system.getInvalidCertificateCallbackRegistrar()->addCallback(first);
    system.getInvalidCertificateCallbackRegistrar()->addCallback(second);
    // Drops whatever was recorded so far, so that the comparison below sees the answers alone.
    system.clearCalls();
    // The request reads as name, data, statuses, may accept, may store. With two statuses,
    // accepting allowed and storing not, the first callback notes "ann PEM 2 allow".
    const auto question = system.askAboutCertificate({"ann", "PEM", {0, 3}, true, false});
    EXPECT_EQ(question.asked, 2u);
    ASSERT_TRUE(question.response);
    EXPECT_EQ(question.response->answers(), (std::vector<std::string>{"accept([0])", "accept([0])"}));
    EXPECT_EQ(first->asked, (std::vector<std::string>{"ann PEM 2 allow"}));
    EXPECT_EQ(system.calls(), (std::vector<std::string>{"InvalidCertificateResponse.accept([0])",
                                                        "InvalidCertificateResponse.accept([0])"}));

    sim::SimCertificateRequest bare{"bob", "PEM", {}, false, true};
    // Leaving the statuses out hands over a null list, which the empty braces above would not do.
    bare.withStatuses = false;
    bare.withResponse = false;
    const auto unanswerable = system.askAboutCertificate(bare);
    EXPECT_EQ(unanswerable.response, nullptr);
    EXPECT_EQ(second->asked.back(), "bob PEM - store");
    // Accepting is not allowed here, so both callbacks reject. The list holds just these two
    // answers, so nothing carries over from the earlier question.
    EXPECT_EQ(system.askAboutCertificate({"cy", "PEM", {}, false, true}).response->answers(),
              (std::vector<std::string>{"reject()", "reject()"}));
}

// The account is signed in from the life cycle's SIGNEDIN on and out from its SIGNEDOUT;
// the states between change nothing. A framework thread may report while the UI thread
// reads the account.
TEST(SimSystemService, TheAccountFollowsTheLifeCyclesSignIn) {
    QarnUnified::sim::SimSystemService system;
    // Asks the service for its account on each call, so every check sees the present state and not
    // an earlier one.
    const auto state = [&] {
        return system.getAccount()->getSignInState();
    };
    // State 3 alone would not sign the account in; the 2 that follows does. Afterwards 1 leaves it
    // signed in, and only 0 signs it out.
    system.lifeCycle()->reportStates({3, 2});
    EXPECT_EQ(state(), QarnUnified::SIGNED_IN);
    system.lifeCycle()->reportState(1);
    EXPECT_EQ(state(), QarnUnified::SIGNED_IN);
    system.lifeCycle()->reportState(0);
    EXPECT_EQ(state(), QarnUnified::SignInState{0});

    // The UI thread reads until the worker's report has signed the account in.
    QarnUnified::sim::raiseOnWorkerThread(
        [&] { system.lifeCycle()->reportState(LifeCycleStateEnum::SIGNEDIN); },
        [&] {
            // Spins without a deadline, so it ends only once the worker's report becomes visible
            // to this thread. The account was signed out just before, so the loop cannot pass on
            // an old value.
            while (state() != QarnUnified::SIGNED_IN) {
            }
        });
    EXPECT_EQ(state(), QarnUnified::SIGNED_IN);
}

// None at the start; once given, the same settings each time, so that what the plug-in
// writes through them reaches their journal; withdrawn again, none.
TEST(SimSystemService, HandsOutTheManualConnectionSettingsItWasGiven) {
    SimSystemService system;
    EXPECT_EQ(system.GetManualConnectionSettings(), nullptr);
    const auto settings = std::make_shared<QarnUnified::sim::SimManualConnectionSettings>();
    const auto account = settings->addAccount(2001, "On premises", true);
    system.setManualConnectionSettings(settings);
    // Compares pointers, not contents: a copy would take the plug-in's writes without their
    // reaching this journal.
    ASSERT_EQ(system.GetManualConnectionSettings(), settings);
    system.GetManualConnectionSettings()->SetCurrentAccount(account);
    // Adding the account above left no entry; the journal shows the call made through the
    // handed-out settings.
    EXPECT_EQ(settings->journal(),
              (std::vector<std::string>{"ManualConnectionSettings.SetCurrentAccount(2001)"}));
    EXPECT_EQ(system.GetManualConnectionSettings()->GetCurrentAccount(), account);
    system.setManualConnectionSettings(nullptr);
    EXPECT_EQ(system.GetManualConnectionSettings(), nullptr);
}

TEST(SimSystemService, ProductAndAccountReportOneSignInStateThatSignOutLeavesAlone) {
    SimSystemService system;
    EXPECT_NE(system.getAccount()->getSignInState(), SIGNED_IN);
    // One setter feeds both the account and the product, so the two cannot disagree.
    system.setSignInState(SIGNED_IN);
    system.setProductMode("phone_mode");
    EXPECT_EQ(system.getAccount()->getSignInState(), SIGNED_IN);
    EXPECT_EQ(system.getProduct()->getSignInState(), SIGNED_IN);
    EXPECT_EQ(system.getProduct()->getProductMode(), "phone_mode");

    // Signing out is only recorded. The flag shows up in the entry, but neither value changes the
    // sign-in state.
    system.signOut(false);
    system.signOut(true);
    EXPECT_EQ(system.getAccount()->getSignInState(), SIGNED_IN);  // until the framework reports it
    EXPECT_EQ(system.calls(),
              (std::vector<std::string>{"SystemService.signOut(false)", "SystemService.signOut(true)"}));
}

TEST(SimSystemService, TheConfigurationFetcherCanBeWithdrawn) {
    SimSystemService system;
    ASSERT_NE(system.getConfigurationFetcher(), nullptr);
    // The fetcher's call lands in the service's own list under the fetcher's name, so it can still
    // be checked after the fetcher is withdrawn.
    system.getConfigurationFetcher()->fetchConfiguration();
    system.setConfigurationFetcherOffered(false);
    EXPECT_EQ(system.getConfigurationFetcher(), nullptr);
    EXPECT_EQ(system.calls(), (std::vector<std::string>{"ConfigurationFetcher.fetchConfiguration()"}));
}

TEST(SimSystemService, AnswersTheTwoYesNoQueriesAsSet) {
    SimSystemService system;
    EXPECT_FALSE(system.getSignInReportFlag());
    EXPECT_FALSE(system.isTeamMessagingMode());
    system.setSignInReportFlag(true);
    system.setTeamMessagingMode(true);
    EXPECT_TRUE(system.getSignInReportFlag());
    EXPECT_TRUE(system.isTeamMessagingMode());
}

TEST(SimSystemService, AProxyRequestReachesTheRegisteredCallbacksOnTheRaisingThread) {
    SimSystemService system;
    const auto first = std::make_shared<RecordingProxyCallback>();
    const auto removed = std::make_shared<RecordingProxyCallback>();
    const auto settings = system.getProxySettings();
    settings->addProxyCallback(first);
    settings->addProxyCallback(removed);
    // Removed before anything is raised, so this callback must stay silent and must not be
    // counted.
    settings->removeProxyCallback(removed);

    // The result is the number of callbacks asked: 1, since one of the two registered was removed.
    EXPECT_EQ(system.requestProxyAuthentication("proxy.example:8080 asks"), 1u);
    std::thread::id worker;
    // The worker's id is written inside the lambda and compared further down, so this relies on
    // the call returning only after the worker is done.
    QarnUnified::sim::raiseOnWorkerThread([&] {
        worker = std::this_thread::get_id();
        system.requestProxyAuthentication("again");
    });
    EXPECT_EQ(system.raiseProxyNotification("done"), 1u);
    EXPECT_EQ(first->notices, (std::vector<std::string>{"required proxy.example:8080 asks", "required again",
                                                        "notice done"}));
    // Two ids for three notices: the first request ran on the test's thread, the second on the
    // worker, and the notification stores none.
    EXPECT_EQ(first->threads, (std::vector<std::thread::id>{std::this_thread::get_id(), worker}));
    EXPECT_TRUE(removed->notices.empty());
}

TEST(SimSystemService, ACallbackMayRemoveItselfWhileItIsAsked) {
    SimSystemService system;
    class RemovingCallback final : public ProxyCallback {
    public:
        explicit RemovingCallback(SimSystemService& system) : m_system(system) {}
        void OnProxyAuthenticationRequired(std::string) override {
            ++asked;
            // This is the only registered callback, so the front of the list is the object itself.
            // Removing it drops the service's reference while its own method is still running, so
            // the service has to hold another one until the call returns.
            m_system.getProxySettings()->removeProxyCallback(
                std::static_pointer_cast<ProxyCallback>(m_system.proxyCallbacks().front()));
        }
        int asked = 0;

    private:
        SimSystemService& m_system;
    };
    auto callback = std::make_shared<RemovingCallback>(system);
    const std::weak_ptr<RemovingCallback> watch = callback;
    // Moved in, so that the test keeps no strong reference and the weak one shows when the service
    // lets go.
    system.getProxySettings()->addProxyCallback(std::move(callback));
    EXPECT_EQ(system.requestProxyAuthentication("text"), 1u);
    // Whatever kept the callback alive during the request must be gone by now, or a removed
    // callback would linger.
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(system.requestProxyAuthentication("text"), 0u);
}

TEST(SimSystemService, KeepsTheLastProxyCredentialsWithoutWritingThePassword) {
    SimSystemService system;
    // No value means credentials were never set. That differs from the empty name after a cancel
    // further down.
    EXPECT_FALSE(system.proxyUserName().has_value());
    const auto settings = system.getProxySettings();
    settings->setProxyCredentials("alice", "s3cret");
    EXPECT_EQ(system.proxyUserName(), "alice");
    EXPECT_TRUE(system.proxyPasswordEquals("s3cret"));
    // A mere prefix must not match; the whole password is compared.
    EXPECT_FALSE(system.proxyPasswordEquals("s3cre"));

    settings->setProxyCredentials("", "");  // cancelled
    EXPECT_EQ(system.proxyUserName(), "");
    EXPECT_TRUE(system.proxyPasswordEquals(""));
    EXPECT_EQ(system.calls(),
              (std::vector<std::string>{"ProxySettings.setProxyCredentials(\"alice\", a password)",
                                        "ProxySettings.setProxyCredentials(\"\", no password)"}));
    for (const auto& call : system.calls()) {
        EXPECT_EQ(call.find("s3cret"), std::string::npos);
    }
}

}  // namespace
