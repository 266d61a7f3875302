/*
 * Exercises the simulated framework the other tests build on: the names its callback and observer
 * bases report, its configuration values with their change notifiers, and the loading of values
 * from a file. A change made with set is delivered to the connected subscribers inside that call,
 * on the thread that made it. The notifier owns the connections, and callers hold weak pointers
 * that expire once disconnected. Some tests use raiseOnWorkerThread to run code on a second
 * thread, which has finished when the call returns.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <latch>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "qarn/forcedlogoutcallback.h"
#include "qarn/passwordresetcallback.h"
#include "qarn/sim.h"
#include "qarn/telephonyprtobserver.h"
#include "qarn/unifiedcallback.h"
#include "qarn/unifiedobserver.h"
#include "support/simdesktoptest.h"
#include "win32/sim.h"

namespace {

TEST(FrameworkBases, AnswerTheirOwnNames) {
    using namespace QarnUnified;
    // The names are asked for through the base class, so a class that did not override getName
    // would answer with its base's name and fail.
    const std::pair<std::unique_ptr<UnifiedCallback>, std::string> callbacks[] = {
        {std::make_unique<UnifiedCallback>(), "UnifiedCallback"},
        {std::make_unique<InvalidCertificateCallback>(), "InvalidCertificateCallback"},
        {std::make_unique<ProxyCallback>(), "ProxyCallback"},
        {std::make_unique<FlushResultCallback>(), "FlushResultCallback"},
        {std::make_unique<ForcedLogoutCallback>(), "ForcedLogoutCallback"},
        {std::make_unique<PasswordResetCallback>(), "PasswordResetCallback"},
        {std::make_unique<LifeCycleCallback>(), "LifeCycleCallback"},
        {std::make_unique<UnsupportedAuthenticatorCallback>(), "UnsupportedAuthenticatorCallback"},
        {std::make_unique<SSOSessionExpiryPromptCallback>(), "SSOSessionExpiryPromptCallback"},
        {std::make_unique<RefreshTokenAboutToExpirePromptCallback>(),
         "RefreshTokenAboutToExpirePromptCallback"},
        {std::make_unique<ProviderResetDataCallback>(), "ProviderResetDataCallback"},
        {std::make_unique<SSOBrowser>(), "SSOBrowser"},
        {std::make_unique<TelephonyPRTObserver>(), "TelephonyPRTObserver"},
    };
    for (const auto& [callback, name] : callbacks) {
        EXPECT_EQ(callback->getName(), name);
    }
    // A table of its own, since these are held through a different base class.
    const std::pair<std::unique_ptr<UnifiedBusinessObjectObserver>, std::string> observers[] = {
        {std::make_unique<UnifiedBusinessObjectObserver>(), "UnifiedBusinessObjectObserver"},
        {std::make_unique<UnifiedServiceObserver>(), "UnifiedServiceObserver"},
        {std::make_unique<LoggerServiceObserver>(), "LoggerServiceObserver"},
    };
    for (const auto& [observer, name] : observers) {
        EXPECT_EQ(observer->getName(), name);
    }
}

// GoogleTest builds a new fixture for each test, so each begins with a framework that has no
// values or subscribers from another test.
class SimConfigTest : public SimDesktopTest {
protected:
    QarnUnified::sim::SimServiceFactory m_framework;
};

TEST_F(SimConfigTest, ChangesReachTheSubscribersStillConnectedAtOnce) {
    const auto value = m_framework.config()->getConfigValue(L"ThemeSchema");
    int first = 0;
    int second = 0;
    const auto notifier = value->getNotifiers()->getValueChangedNotifier();
    // Declared before the first subscriber, whose callback refers to it, and filled once the
    // second has connected.
    std::weak_ptr<QarnUnified::Connection> secondConnection;
    // The first subscriber ends the second one's subscription while the change is
    // being delivered: the second, whose turn has not come, hears nothing.
    const auto firstConnection = notifier->connect([&] {
        ++first;
        // Waits for the second change, so the first one shows that both subscribers are reached.
        if (const auto connection = secondConnection.lock(); connection && first == 2) {
            connection->disconnect();
        }
    });
    secondConnection = notifier->connect([&] { ++second; });

    m_framework.config()->set(L"ThemeSchema", L"Dark");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    // No message is waiting: the subscribers were called directly within set, not through the
    // queue.
    EXPECT_EQ(win32::sim::pendingMessages(), 0u);

    m_framework.config()->set(L"ThemeSchema", L"Default");
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
    // Disconnecting released the last owner, so the weak pointer has expired. The callback's own
    // lock lasted no longer than the callback.
    EXPECT_TRUE(secondConnection.expired());

    firstConnection.lock()->disconnect();
    EXPECT_TRUE(firstConnection.expired());
    m_framework.config()->set(L"ThemeSchema", L"Dark");
    m_framework.config()->set(L"ThemeSchema", L"Dark");  // no change, no notice either
    // Neither change was heard: the first came after the disconnection, and the second set the
    // value already there.
    EXPECT_EQ(first, 2);
    EXPECT_EQ(m_framework.config()->subscriberCount(L"ThemeSchema"), 0u);
}

TEST_F(SimConfigTest, TheSubscriptionJournalNamesEachNotifier) {
    // The journal is shared by the whole process and may hold entries from earlier subscriptions.
    QarnUnified::sim::clearSubscriptionJournal();
    QarnUnified::sim::SimTelephonyService telephony;
    QarnUnified::sim::SimSystemService system;
    const auto docked = m_framework.config()
                            ->getConfigValue(L"DockedWindow")
                            ->getNotifiers()
                            ->getValueChangedNotifier()
                            ->connect([] {});
    const auto error = telephony.getNotifiers()->getVideoBackgroundErrorNotifier()->connect([] {});
    const auto password =
        system.getPasswordChangeCapability()->getNotifiers()->getChangeNotifier()->connect([] {});
    // Disconnected in an order unlike that of the connecting, to show that the journal follows the
    // calls. The password subscription stays connected, so it has no disconnect entry.
    error.lock()->disconnect();
    docked.lock()->disconnect();
    EXPECT_TRUE(docked.expired());
    EXPECT_EQ(QarnUnified::sim::subscriptionJournal(), (std::vector<std::string>{
                                                           "connect ConfigValue(DockedWindow)",
                                                           "connect TelephonyService.videoBackgroundError",
                                                           "connect PasswordChangeCapability",
                                                           "disconnect TelephonyService.videoBackgroundError",
                                                           "disconnect ConfigValue(DockedWindow)",
                                                       }));
    QarnUnified::sim::clearSubscriptionJournal();
    EXPECT_TRUE(QarnUnified::sim::subscriptionJournal().empty());
}

TEST_F(SimConfigTest, AChangeRaisedOnAWorkerThreadReachesSubscribersOnThatThread) {
    const auto notifier =
        m_framework.config()->getConfigValue(L"ThemeSchema")->getNotifiers()->getValueChangedNotifier();
    std::vector<std::thread::id> seenOn;
    // The returned weak pointer may be dropped; the subscription lives on in the notifier.
    notifier->connect([&] { seenOn.push_back(std::this_thread::get_id()); });
    std::thread::id worker;
    // Returns after the worker is done, so the two threads never add to the vector at the same
    // time and the worker's id can be read afterwards without a lock.
    QarnUnified::sim::raiseOnWorkerThread([&] {
        worker = std::this_thread::get_id();
        m_framework.config()->set(L"ThemeSchema", L"Dark");
    });
    m_framework.config()->set(L"ThemeSchema", L"Default");
    EXPECT_NE(worker, std::this_thread::get_id());
    // One entry for each change, in order: the worker's first, then the caller's.
    EXPECT_EQ(seenOn, (std::vector<std::thread::id>{worker, std::this_thread::get_id()}));
}

// Each side waits for the other inside its own part: the call returns only because the
// worker's raise and the caller's code run at the same time.
TEST_F(SimConfigTest, AWorkerRaisesWhileTheCallerRunsItsOwnCode) {
    // Opens when both sides have arrived. If the two parts ran one after the other, the first
    // would wait for ever and the test would hang instead of failing.
    std::latch bothInside(2);
    std::thread::id worker;
    QarnUnified::sim::raiseOnWorkerThread(
        [&] {
            worker = std::this_thread::get_id();
            bothInside.arrive_and_wait();
        },
        [&] { bothInside.arrive_and_wait(); });
    EXPECT_NE(worker, std::this_thread::get_id());
}

// A worker changes values and its notifier delivers while the caller subscribes,
// unsubscribes, reads and changes values: the framework's tables and notifiers lock, so
// this is clean under the ThreadSanitizer and every change is seen.
TEST_F(SimConfigTest, ValuesAndNotifiersMayBeUsedFromTwoThreadsAtOnce) {
    constexpr int kChanges = 200;
    const auto config = m_framework.config();
    std::atomic<int> heard{0};
    const auto notifier = config->getConfigValue(L"DockedWindow")->getNotifiers()->getValueChangedNotifier();
    // This subscriber stays connected throughout and is the one still counted at the end.
    notifier->connect([&heard] { ++heard; });
    QarnUnified::sim::raiseOnWorkerThread(
        [&] {
            for (int change = 0; change < kChanges; ++change) {
                // Each text differs from the one before, so each of the 200 calls is a real change
                // and gives one notice.
                config->set(L"DockedWindow", std::to_wstring(change));
                // Uses seven keys, Key0 to Key6: the first rounds ask for new ones, later rounds
                // come back to them while the caller uses the same service.
                config->getConfigValue(L"Key" + std::to_wstring(change % 7));
            }
        },
        [&] {
            for (int round = 0; round < kChanges; ++round) {
                // Connects to the very notifier the worker is delivering from, and leaves it again
                // in the same round.
                const auto connection = notifier->connect([] {});
                config->getConfigValue(L"DockedWindow")->getValue();
                // A different key, so these changes do not add to the count of the subscriber
                // above.
                config->set(L"ThemeSchema", std::to_wstring(round));
                connection.lock()->disconnect();
                m_framework.getService(QarnUnified::ConfigService::TypeName);
            }
        });
    EXPECT_EQ(heard, kChanges);
    EXPECT_EQ(config->subscriberCount(L"DockedWindow"), 1u);
    // The worker alone sets this key, so its last text, 199, must be what remains.
    EXPECT_EQ(config->getConfigValue(L"DockedWindow")->getValue(), std::to_wstring(kChanges - 1));
}

TEST_F(SimConfigTest, ValuesAreTextsThatMayBeUnset) {
    const auto value = m_framework.config()->getConfigValue(L"IM_Enabled");
    EXPECT_FALSE(value->isDefined());
    // An unset value reads as an empty text; isDefined is what tells it from one set to an empty
    // text.
    EXPECT_EQ(value->getValue(), L"");
    m_framework.config()->setConfigValue(L"IM_Enabled", L"TRUE");
    EXPECT_TRUE(value->isDefined());
    // The comparison ignores case but takes the whole text, so a beginning such as "tru" does not
    // match. The value object was fetched before the change and still sees it.
    EXPECT_TRUE(value->equals(L"true"));
    EXPECT_FALSE(value->equals(L"tru"));
    EXPECT_EQ(m_framework.config()->keysUsed(), (std::vector<std::wstring>{L"IM_Enabled"}));
}

TEST_F(SimConfigTest, LoadsKeyValueLinesFromAFile) {
    // The process id keeps test processes running at the same time from writing to the same file.
    const std::string path = ::testing::TempDir() + "/simconfig-" + std::to_string(getpid()) + ".txt";
    {
        // The inner block closes the stream, so the whole text is in the file before it is loaded.
        // Binary mode keeps the line ends as written.
        std::ofstream file(path, std::ios::binary);
        file << "\xEF\xBB\xBF# comment\n  ! also a comment\n ThemeSchema = Dark \n\t\n"
                "ProductMode=phone_mode\r\nName=K\xC3\xB6ln\nLink=a=b\nEmpty=\nName=K\xC3\xB6ln 2";
    }
    using Outcome = QarnUnified::sim::SimConfigService::FileLoad::Outcome;
    EXPECT_EQ(m_framework.config()->loadFile(path).outcome, Outcome::Loaded);
    // The byte order mark, comments and blank lines are skipped, and spaces around keys and values
    // are cut. The first equals sign divides a line, so Link keeps a=b. The later Name wins, and
    // the last line counts without a line end.
    EXPECT_EQ(m_framework.config()->values(), (std::map<std::wstring, std::wstring>{
                                                  {L"Empty", L""},
                                                  {L"Link", L"a=b"},
                                                  {L"Name", L"K\u00F6ln 2"},
                                                  {L"ProductMode", L"phone_mode"},
                                                  {L"ThemeSchema", L"Dark"},
                                              }));
    std::remove(path.c_str());
}

TEST_F(SimConfigTest, ReportsTheFirstMalformedLineAndSetsNothing) {
    using Outcome = QarnUnified::sim::SimConfigService::FileLoad::Outcome;
    struct Case {
        const char* text;
        Outcome outcome;
        // Counts from 1 and includes comments and blank lines: in the first case the broken line
        // is the third.
        std::size_t line;
    };
    // Some cases begin with a valid A=1, which must not be set either: the file is taken as a
    // whole or not at all.
    const Case cases[] = {
        {"A=1\n# comment\nbroken line\nB=2\n", Outcome::MalformedLine, 3},
        {"A=1\n  =novalue\n", Outcome::MalformedLine, 2},
        {"A=1\r\n\r\nB\r\n", Outcome::MalformedLine, 3},  // CR LF ends one line
        {"A=1\rB=2\rC\r", Outcome::MalformedLine, 3},     // so does a lone CR
        {"\xEF\xBB\xBFoops\n", Outcome::MalformedLine, 1},
    };
    const std::string path = ::testing::TempDir() + "/simconfig-" + std::to_string(getpid()) + ".txt";
    for (const Case& c : cases) {
        // The temporary stream is closed at the end of this statement, before the file is loaded,
        // and opening it anew discards the previous case's text.
        std::ofstream(path, std::ios::binary) << c.text;
        const auto load = m_framework.config()->loadFile(path);
        EXPECT_EQ(load.outcome, c.outcome) << c.text;
        EXPECT_EQ(load.line, c.line) << c.text;
        EXPECT_TRUE(m_framework.config()->values().empty()) << c.text;
    }
    std::remove(path.c_str());
}

TEST_F(SimConfigTest, RefusesAMissingFileAndADirectory) {
    using Outcome = QarnUnified::sim::SimConfigService::FileLoad::Outcome;
    const std::string missing = ::testing::TempDir() + "/simconfig-missing-" + std::to_string(getpid());
    // On POSIX systems a directory can often be opened like a file and fails only when read, so it
    // is tried apart from the missing path.
    for (const std::string& path : {missing, ::testing::TempDir()}) {
        EXPECT_EQ(m_framework.config()->loadFile(path).outcome, Outcome::Unreadable) << path;
    }
}

}  // namespace
