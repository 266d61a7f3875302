/*
 * Exercises the simulated logger, telephony, system and presence services from both sides: the
 * client's calls are compared with a recorded journal, while scripted changes must reach the
 * observers and callbacks that were added. Each case owns its service, so no state passes between
 * tests. The cases also settle who keeps what alive: log observers may vanish at will, while flush
 * callbacks are kept until answered. Notices run on the thread that raises them, which the
 * telephony case checks with a worker.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "qarn/sim.h"
#include "qarn/unifiedcallback.h"
#include "qarn/unifiedobserver.h"

namespace {

using namespace QarnUnified;
using QarnUnified::sim::SimLoggerService;
using QarnUnified::sim::SimSystemService;
using QarnUnified::sim::SimTelephonyService;

// Keeps the notices in one list, so the order between the different kinds is visible as well.
class RecordingLoggerObserver final : public LoggerServiceObserver {
public:
    void OnLogLevelChanged() override { notices.push_back("level"); }
    void OnLogLevelCapabilityChanged() override { notices.push_back("capability"); }
    void OnLogsFlushed() override { notices.push_back("flushed"); }
    std::vector<std::string> notices;
};

class RecordingFlushCallback final : public FlushResultCallback {
public:
    // The journal is held by reference and lives outside the callback, so the results can still be
    // read once the callback is destroyed.
    explicit RecordingFlushCallback(std::vector<std::string>& journal) : m_journal(journal) {}
    void OnFlushCompleted(bool succeeded) override {
        m_journal.push_back(std::string("flush ") + (succeeded ? "succeeded" : "failed"));
    }

private:
    std::vector<std::string>& m_journal;
};

TEST(SimLoggerService, ObserversHearEveryChangeOnceAndOnlyWhileAdded) {
    SimLoggerService logger;
    const auto observer = std::make_shared<RecordingLoggerObserver>();
    logger.addObserver(observer);
    logger.addObserver(observer);  // held once
    EXPECT_EQ(logger.observerCount(), 1u);

    // The first setting is a change, since it causes the first "level" notice.
    logger.setLogLevel(LoggerService::DETAILED);
    logger.setLogLevel(LoggerService::DETAILED);  // no change, no notice
    // Stands for a change made by the framework: observers are told as usual, but no call is
    // recorded.
    logger.changeLogLevel(LoggerService::NORMAL);
    logger.setLevelChangeAllowed(false);
    // Repeating the same permission is silent, as with the level, so one "capability" notice is
    // expected for the two lines.
    logger.setLevelChangeAllowed(false);
    EXPECT_EQ(observer->notices, (std::vector<std::string>{"level", "level", "capability"}));
    EXPECT_EQ(logger.getLogLevel(), LoggerService::NORMAL);
    EXPECT_FALSE(logger.getLogLevelCapability()->isChangeAllowed());

    logger.removeObserver(observer);
    // The level does change here, but the count stays at 3 because nobody is listening any more.
    logger.changeLogLevel(LoggerService::DETAILED);
    EXPECT_EQ(observer->notices.size(), 3u);
    // The journal records calls, not effects: the second addObserver and the second setLogLevel(1)
    // appear although they changed nothing.
    EXPECT_EQ(logger.calls(), (std::vector<std::string>{"addObserver", "addObserver", "setLogLevel(1)",
                                                        "setLogLevel(1)", "removeObserver"}));
}

TEST(SimLoggerService, AnObserverThatIsGoneIsSkipped) {
    SimLoggerService logger;
    auto observer = std::make_shared<RecordingLoggerObserver>();
    logger.addObserver(observer);
    // Drops the only strong pointer. The logger does not keep observers alive, so the count falls
    // to 0 without a removeObserver.
    observer.reset();
    EXPECT_EQ(logger.observerCount(), 0u);
    EXPECT_NO_FATAL_FAILURE(logger.changeLogLevel(LoggerService::DETAILED));
}

TEST(SimLoggerService, AFlushIsAnsweredWhenTheTestCompletesIt) {
    SimLoggerService logger;
    std::vector<std::string> journal;
    const auto observer = std::make_shared<RecordingLoggerObserver>();
    logger.addObserver(observer);
    auto callback = std::make_shared<RecordingFlushCallback>(journal);
    // Lets the test see when the logger releases the callback without keeping it alive itself.
    const std::weak_ptr<RecordingFlushCallback> watch = callback;
    logger.flushLogs(callback);
    // Moving gives up the test's own pointer, so from here on only the pending flushes own the
    // callback. Passing the same callback twice makes two requests, unlike an observer, which is
    // held once.
    logger.flushLogs(std::move(callback));
    EXPECT_FALSE(watch.expired());  // held until answered
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(logger.pendingFlushes(), 2u);

    // Answers both pending requests with the same result and returns how many there were.
    EXPECT_EQ(logger.completeFlushes(false), 2u);
    EXPECT_EQ(journal, (std::vector<std::string>{"flush failed", "flush failed"}));
    // The observer hears a single notice for the whole completion, not one for each request.
    EXPECT_EQ(observer->notices, (std::vector<std::string>{"flushed"}));
    // Once answered, the requests are dropped and with them the last owners of the callback.
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(logger.completeFlushes(true), 0u);
}

TEST(SimLoggerService, TheExitNoticeIsRecordedEachTime) {
    SimLoggerService logger;
    // The notice has no guard against repetition, so two exits leave two lines.
    logger.onApplicationExit();
    logger.onApplicationExit();
    EXPECT_EQ(logger.calls(), (std::vector<std::string>{"onApplicationExit", "onApplicationExit"}));
}

TEST(SimTelephonyService, TheVideoBackgroundErrorReachesSubscribersOnTheRaisingThread) {
    SimTelephonyService telephony;
    const auto notifier = telephony.getNotifiers()->getVideoBackgroundErrorNotifier();
    std::vector<std::thread::id> seenOn;
    const auto connection = notifier->connect([&] { seenOn.push_back(std::this_thread::get_id()); });
    EXPECT_EQ(telephony.videoBackgroundErrorSubscriberCount(), 1u);

    // Raised on the test's own thread first, so the order of the two ids tells the two raises
    // apart.
    telephony.raiseVideoBackgroundError();
    std::thread::id worker;
    // The worker id and the list are written without a lock, so the check below needs the worker
    // to be done when this call returns.
    QarnUnified::sim::raiseOnWorkerThread([&] {
        worker = std::this_thread::get_id();
        telephony.raiseVideoBackgroundError();
    });
    EXPECT_EQ(seenOn, (std::vector<std::thread::id>{std::this_thread::get_id(), worker}));

    connection.lock()->disconnect();
    // Raised after the disconnect to show that a closed connection is not called: the list stays
    // at two entries.
    telephony.raiseVideoBackgroundError();
    EXPECT_EQ(seenOn.size(), 2u);
    EXPECT_EQ(telephony.videoBackgroundErrorSubscriberCount(), 0u);
}

TEST(SimSystemService, HoldsEachRegisteredCallbackUntilItIsRemoved) {
    SimSystemService system;
    const auto certificate = std::make_shared<InvalidCertificateCallback>();
    const auto proxy = std::make_shared<ProxyCallback>();
    const auto passwordReset = std::make_shared<PasswordResetCallback>();

    const auto registrar = system.getInvalidCertificateCallbackRegistrar();
    ASSERT_NE(registrar, nullptr);
    registrar->addCallback(certificate);
    // Adding the same callback again leaves it held once, yet the journal shows both calls.
    registrar->addCallback(certificate);
    system.getProxySettings()->addProxyCallback(proxy);
    system.addPasswordResetCallback(passwordReset);
    // Comparing the pointers themselves shows that the very object handed in is held.
    EXPECT_EQ(system.certificateCallbacks(),
              (std::vector<std::shared_ptr<InvalidCertificateCallback>>{certificate}));
    EXPECT_EQ(system.proxyCallbacks(), (std::vector<std::shared_ptr<ProxyCallback>>{proxy}));
    EXPECT_EQ(system.passwordResetCallbacks(),
              (std::vector<std::shared_ptr<PasswordResetCallback>>{passwordReset}));

    registrar->removeCallback(certificate);
    registrar->removeCallback(nullptr);  // removing nothing is harmless
    system.getProxySettings()->removeProxyCallback(proxy);
    system.getProxySettings()->onSystemProxySettingsChanged();
    system.removePasswordResetCallback(passwordReset);
    EXPECT_TRUE(system.certificateCallbacks().empty());
    EXPECT_TRUE(system.proxyCallbacks().empty());
    EXPECT_TRUE(system.passwordResetCallbacks().empty());
    // All the parts of the system service write to this one journal, each with its own prefix, so
    // the order across registrar, proxy settings and service can be checked.
    EXPECT_EQ(system.calls(),
              (std::vector<std::string>{
                  "InvalidCertificateCallbackRegistrar.addCallback(InvalidCertificateCallback)",
                  "InvalidCertificateCallbackRegistrar.addCallback(InvalidCertificateCallback)",
                  "ProxySettings.addProxyCallback(ProxyCallback)",
                  "SystemService.addPasswordResetCallback(PasswordResetCallback)",
                  "InvalidCertificateCallbackRegistrar.removeCallback(InvalidCertificateCallback)",
                  "InvalidCertificateCallbackRegistrar.removeCallback(null)",
                  "ProxySettings.removeProxyCallback(ProxyCallback)",
                  "ProxySettings.onSystemProxySettingsChanged()",
                  "SystemService.removePasswordResetCallback(PasswordResetCallback)",
              }));
}

TEST(SimSystemService, CanWithdrawItsCertificateRegistrar) {
    SimSystemService system;
    // A client must be ready for a null registrar; offering it again brings it back.
    system.setCertificateRegistrarOffered(false);
    EXPECT_EQ(system.getInvalidCertificateCallbackRegistrar(), nullptr);
    system.setCertificateRegistrarOffered(true);
    EXPECT_NE(system.getInvalidCertificateCallbackRegistrar(), nullptr);
}

TEST(SimSystemService, NotifiesChangesOfThePasswordChangeCapability) {
    SimSystemService system;
    const auto capability = system.getPasswordChangeCapability();
    // Changing the password is allowed at the start, which is why the first false below counts as
    // a change.
    EXPECT_TRUE(capability->isAllowed());
    std::vector<bool> seen;
    const auto connection = capability->getNotifiers()->getChangeNotifier()->connect(
        [&] { seen.push_back(capability->isAllowed()); });
    EXPECT_EQ(system.passwordChangeSubscriberCount(), 1u);
    system.setPasswordChangeAllowed(false);
    system.setPasswordChangeAllowed(false);
    system.setPasswordChangeAllowed(true);
    // Three settings give two notices: true to false, a repeated false that is skipped, then back
    // to true.
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST(SimPresenceService, RecordsWhetherPresenceIsShownOnTheClient) {
    QarnUnified::sim::SimPresenceService presence;
    // Both values are sent, so the journal must show the flag it was given and not a fixed word.
    presence.setIsPresenceVisibleOnClient(true);
    presence.setIsPresenceVisibleOnClient(false);
    EXPECT_EQ(presence.calls(), (std::vector<std::string>{"setIsPresenceVisibleOnClient(true)",
                                                          "setIsPresenceVisibleOnClient(false)"}));
}

}  // namespace
