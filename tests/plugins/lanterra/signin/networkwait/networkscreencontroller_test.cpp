/*
 * Drives the network-wait controller through its checks and compares the exact sequence of reports
 * it sends. A check first tests connectivity; for a cloud sign-in it then queues a download of the
 * discovery address, whose reply decides. Messages, timers and the thread pool are simulated, so a
 * test moves them on itself: Check starts a check, Download runs the queued task, and
 * win32::sim::advance passes time. The replies come from a loopback server scripted by each test.
 * The later tests cover cancelling, repeated checks and a controller destroyed while work is
 * pending.
 */
#include "signin/networkwait/networkscreencontroller.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/pluginmodule.h"
#include "fakenetworkscreenview.h"
#include "host/sim.h"
#include "netutils/loopbackserver.h"
#include "netutils/sim.h"
#include "plekcoreutils/sim.h"
#include "plekcoreutils/threadpoolsim.h"
#include "pluginutils/sim.h"
#include "qarn/sim.h"
#include "qarn/simcontactservice.h"
#include "qarn/simsystemservice.h"
#include "quelvoutils/fileutils.h"
#include "quelvoutils/networksim.h"
#include "signin/networkwait/inetworkscreencontrolleroberver.h"
#include "support/cloudlocalconfig.h"
#include "support/simdesktoptest.h"
#include "support/testmodule.h"
#include "win32/sim.h"

namespace {

using namespace std::chrono_literals;
using Reports = std::vector<std::string>;
namespace netsim = qarn::netutils::sim;

// Keeps the reports in order of arrival, so a test can compare the whole sequence and notice an
// extra report as well as a missing one.
class RecordingObserver final : public INetworkScreenControllerOberver {
public:
    void OnCancelConnect() override { reports.push_back("cancel"); }
    void OnNetworkAvailable() override { reports.push_back("available"); }
    void OnNoNetworkAvailable() override { reports.push_back("none"); }
    Reports reports;
};

class NetworkScreenControllerTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        m_directory =
            std::filesystem::path(::testing::TempDir()) /
            ("network-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(m_directory);
        PlekCoreUtils::sim::setConfigDirectory(m_directory.string());
        // The plugin module instance is shared by the whole process, so the earlier one is kept
        // here and put back in TearDown.
        m_previousModule = PluginModule::Instance();
        PluginModule::SetInstance(TestModule());
        ASSERT_TRUE(m_server.listening());
    }
    void TearDown() override {
        // The controller goes first, while the module, the directory and the simulated desktop it
        // works with are still in place.
        m_controller.reset();
        PluginModule::SetInstance(m_previousModule);
        std::filesystem::remove_all(m_directory);
        SimDesktopTest::TearDown();
    }

    // An empty address gives a cloud sign-in with nowhere to ask, which is a case of its own
    // below.
    void WriteCloudConfig(const std::string& address) {
        std::ofstream(m_directory / "quelvoLocalConfig.xml") << CloudLocalConfig(address);
    }
    void WriteCloudConfig() { WriteCloudConfig(m_server.url("/cas")); }
    // A controller observed by the recorder, whose check has started.
    void Check() {
        // A second call in the same test replaces the controller. The old one is released with the
        // assignment, and its retry timer with it, so Timers() then shows only the new one's.
        m_controller = NetworkScreenController::Create(m_view, m_system, m_contact, m_config, &m_host);
        ASSERT_NE(m_controller, nullptr);
        // The observer is added before the check starts, because CheckNetwork can report at once.
        AddObserverAs<INetworkScreenControllerOberver>(*m_controller, m_observer);
        m_controller->CheckNetwork();
        win32::sim::pump();
    }
    // Runs the queued download and the step it posts.
    void Download() {
        // Fails when nothing is queued, so calling Download also asserts that the check asked for
        // a download.
        ASSERT_TRUE(PlekCoreUtils::sim::runNextPoolTask());
        win32::sim::pump();
    }
    // Empties the record, so each call gives only the reports since the last one.
    Reports Take() { return std::exchange(m_observer->reports, {}); }
    // The intervals in milliseconds tell the two kinds of retry apart: 5000 after a failed
    // connectivity test, 60000 after a discovery reply that was not accepted.
    std::vector<UINT> Timers() {
        std::vector<UINT> intervals;
        for (const pluginutils::sim::RunningTimer& timer : pluginutils::sim::runningTimers()) {
            intervals.push_back(timer.intervalMs);
        }
        return intervals;
    }

    std::filesystem::path m_directory;
    HINSTANCE m_previousModule = nullptr;
    netsim::LoopbackServer m_server;
    // Passed to the controller as a plain pointer, so it must outlive m_controller; being declared
    // earlier, it does.
    host::sim::SimHost m_host;
    std::shared_ptr<FakeNetworkScreenView> m_view = std::make_shared<FakeNetworkScreenView>();
    std::shared_ptr<QarnUnified::sim::SimSystemService> m_system =
        std::make_shared<QarnUnified::sim::SimSystemService>();
    std::shared_ptr<QarnUnified::sim::SimConfigService> m_config =
        std::make_shared<QarnUnified::sim::SimConfigService>();
    std::shared_ptr<QarnUnified::sim::SimContactService> m_contact =
        std::make_shared<QarnUnified::sim::SimContactService>();
    // Held here for the whole test, because the subject keeps its observers only weakly.
    std::shared_ptr<RecordingObserver> m_observer = std::make_shared<RecordingObserver>();
    std::shared_ptr<NetworkScreenController> m_controller;
};

TEST_F(NetworkScreenControllerTest, ItIsMadeOnlyWithEveryInput) {
    EXPECT_NE(NetworkScreenController::Create(m_view, m_system, m_contact, m_config, &m_host), nullptr);
    EXPECT_EQ(NetworkScreenController::Create(nullptr, m_system, m_contact, m_config, &m_host), nullptr);
    EXPECT_EQ(NetworkScreenController::Create(m_view, nullptr, m_contact, m_config, &m_host), nullptr);
    EXPECT_EQ(NetworkScreenController::Create(m_view, m_system, nullptr, m_config, &m_host), nullptr);
    EXPECT_EQ(NetworkScreenController::Create(m_view, m_system, m_contact, nullptr, &m_host), nullptr);
    EXPECT_EQ(NetworkScreenController::Create(m_view, m_system, m_contact, m_config, nullptr), nullptr);
}

TEST_F(NetworkScreenControllerTest, TheReadyViewShowsTheUsersNameOrWelcomeAndThePhotoWhenThereIsOne) {
    const std::string avatar = quelvoutils::FileUtils::getLargeAvatar128Identifier();
    const auto photo = std::make_shared<QarnUnified::sim::SimPhoto>(std::vector<unsigned char>{1, 2},
                                                                    QarnUnified::PhotoFileTypeEnum::PNG);
    struct Case {
        std::string name;
        std::string photoIdentifier;
        std::wstring shownName;
        bool photoShown;
    };
    // The second row has a photo but no name, so the two are decided separately. The third stores
    // the photo under another identifier, so the view gets none, and its UTF-8 name must arrive as
    // wide characters.
    const std::vector<Case> cases = {
        {"Ada Lovelace", avatar, L"Ada Lovelace", true},
        {"", avatar, L"Welcome!", true},
        {"J\xc3\xa9r\xc3\xb4me", "small-avatar", L"J\u00e9r\u00f4me", false},
    };
    for (const Case& c : cases) {
        // A new view for each row, since the fake view adds to its lists and never clears them.
        m_view = std::make_shared<FakeNetworkScreenView>();
        m_contact = std::make_shared<QarnUnified::sim::SimContactService>();
        m_contact->setDisplayName(c.name);
        m_contact->setPhoto(c.photoIdentifier, photo);
        const auto controller =
            NetworkScreenController::Create(m_view, m_system, m_contact, m_config, &m_host);
        ASSERT_NE(controller, nullptr);
        // No check is started: the controller has registered with the view when it was created,
        // and the view's report alone makes it fill in the name and the photo.
        m_view->Tell(&INetworkScreenViewOberver::OnViewReady);
        EXPECT_EQ(m_view->names, std::vector<std::wstring>{c.shownName}) << c.name;
        EXPECT_EQ(m_view->photos, c.photoShown ? std::vector<std::shared_ptr<QarnUnified::Photo>>{photo}
                                               : std::vector<std::shared_ptr<QarnUnified::Photo>>{})
            << c.name;
    }
}

TEST_F(NetworkScreenControllerTest, SkippingAnswersAvailableAtOnceWithoutReadingTheFile) {
    WriteCloudConfig();
    m_system->setNetworkCheckSkipped(true);
    // Both a cloud file and a missing connection are set up, and either would change the outcome
    // if it were looked at. The single "available", the empty pool and the empty query list show
    // that neither was.
    quelvoutils::sim::setNetworkConnectionAvailable(false);
    Check();
    EXPECT_EQ(Take(), Reports{"available"});
    EXPECT_TRUE(PlekCoreUtils::sim::pendingPoolTasks().empty());
    EXPECT_TRUE(quelvoutils::sim::networkConnectionQueries().empty());
}

TEST_F(NetworkScreenControllerTest, WithoutACloudSignInOnlyTheConnectivityTestCounts) {
    m_config->set(L"IP_Mode", L"IPv6");
    quelvoutils::sim::setNetworkConnectionAvailable(false);
    Check();
    EXPECT_EQ(Take(), Reports{"none"});
    EXPECT_EQ(Timers(), std::vector<UINT>{5000});
    // The first query, at 0 ms, fails and starts a timer; the second, at 5000 ms, fails and leaves
    // one timer running, not two. The connection then returns, but nothing is reported at 9999 ms.
    // The third query, at 10000 ms, succeeds and ends the timer. That makes the three queries
    // counted below, each made with the configured mode.
    win32::sim::advance(5000);
    EXPECT_EQ(Take(), Reports{"none"});
    EXPECT_EQ(Timers(), std::vector<UINT>{5000});
    quelvoutils::sim::setNetworkConnectionAvailable(true);
    win32::sim::advance(4999);
    EXPECT_TRUE(Take().empty());
    win32::sim::advance(1);
    EXPECT_EQ(Take(), Reports{"available"});
    EXPECT_TRUE(Timers().empty());
    EXPECT_TRUE(PlekCoreUtils::sim::pendingPoolTasks().empty());
    EXPECT_EQ(quelvoutils::sim::networkConnectionQueries(),
              (std::vector<std::wstring>{L"IPv6", L"IPv6", L"IPv6"}));
}

TEST_F(NetworkScreenControllerTest, AMissingIpModeCountsAsTheDefaultMode) {
    Check();
    EXPECT_EQ(Take(), Reports{"available"});
    // The setting is absent from the configuration, and the query receives an empty string in its
    // place.
    EXPECT_EQ(quelvoutils::sim::networkConnectionQueries(), std::vector<std::wstring>{L""});
}

TEST_F(NetworkScreenControllerTest, TheDiscoveryReplyDecides) {
    struct Case {
        const char* name;
        netsim::ScriptedReply reply;
        Reports reports;
    };
    // The root is the right one, so only the size can turn this reply down: 2,097,152 characters
    // plus 29 for the two tags.
    const std::string large = "<federatedSSO>" + std::string(2 * 1024 * 1024, 'x') + "</federatedSSO>";
    // The first "none" in each row is sent by the check before the download runs; the second
    // report comes from the reply. The root element's name is compared with its case. Status 500
    // with the right root still counts as available, so the status alone does not refuse a reply,
    // and 407 is accepted although its body has another root.
    const Case cases[] = {
        {"federatedSSO",
         netsim::Reply(200, "<?xml version=\"1.0\"?><federatedSSO><a/></federatedSSO>"),
         {"none", "available"}},
        {"proxy credentials", netsim::Reply(407, "<html/>"), {"none", "available"}},
        {"another root", netsim::Reply(200, "<federatedsso/>"), {"none", "none"}},
        {"an empty body", netsim::Reply(200), {"none", "none"}},
        {"not xml", netsim::Reply(200, "federatedSSO"), {"none", "none"}},
        {"a server error with the right root", netsim::Reply(500, "<federatedSSO/>"), {"none", "available"}},
        {"2 MiB", netsim::Reply(200, large), {"none", "none"}},
    };
    WriteCloudConfig();
    for (const Case& c : cases) {
        m_server.answer("/cas", c.reply);
        Check();
        Download();
        EXPECT_EQ(Take(), c.reports) << c.name;
        // The last report decides: "none" must leave a retry timer running, "available" must leave
        // no timer.
        const bool retry = c.reports.back() == "none";
        EXPECT_EQ(Timers(), retry ? std::vector<UINT>{60000} : std::vector<UINT>{}) << c.name;
    }
}

TEST_F(NetworkScreenControllerTest, TheDownloadGoesThroughTheSystemProxyWithoutTheBrowserEngine) {
    WriteCloudConfig();
    m_server.answer("/cas", netsim::Reply(200, "<federatedSSO/>"));
    Check();
    // Read before Download, which takes the task off the queue.
    EXPECT_EQ(PlekCoreUtils::sim::pendingPoolTasks(),
              std::vector<std::string>{"NetworkScreenController::_downloadCasToString"});
    Download();
    const auto requests = netsim::executedRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].url, m_server.url("/cas"));
    EXPECT_TRUE(requests[0].systemProxy);
    EXPECT_EQ(requests[0].edgePolicy, qarn::http::EdgePolicy::NEVER_USE_EDGE_POLICY);
}

TEST_F(NetworkScreenControllerTest, ACloudUserWithoutAnAddressOrAClientIsNotHeldUp) {
    // With no address there is nothing to download, so no task is queued and the answer follows
    // within the check.
    WriteCloudConfig("");
    Check();
    EXPECT_EQ(Take(), (Reports{"none", "available"}));
    EXPECT_TRUE(PlekCoreUtils::sim::pendingPoolTasks().empty());

    WriteCloudConfig();
    // Here the address exists and a task is queued, but without an HTTP client it sends nothing to
    // the server and still answers "available".
    netsim::setClientAvailable(false);
    Check();
    Download();
    EXPECT_EQ(Take(), (Reports{"none", "available"}));
    EXPECT_TRUE(m_server.requests().empty());
}

TEST_F(NetworkScreenControllerTest, AFailedConnectionIsTriedOnceMoreAfterASecond) {
    WriteCloudConfig();
    m_server.answer("/cas", netsim::Reply(200).dropped());
    Check();
    Download();
    // The pause is recorded by the simulated pool. Both attempts belong to one download, so
    // together they give one further report and one retry timer.
    EXPECT_EQ(PlekCoreUtils::sim::poolSleeps(), std::vector<std::chrono::milliseconds>{1000ms});
    EXPECT_EQ(m_server.requests().size(), 2u);
    EXPECT_EQ(Take(), (Reports{"none", "none"}));
    EXPECT_EQ(Timers(), std::vector<UINT>{60000});

    m_server.answer("/cas", netsim::Reply(404));
    // The retry timer fires and queues a new download. The list of sleeps is never cleared here,
    // so a size of still 1 means that the 404 caused no second attempt.
    win32::sim::advance(60000);
    Download();
    EXPECT_EQ(PlekCoreUtils::sim::poolSleeps().size(), 1u);  // no pause for a reply
}

TEST_F(NetworkScreenControllerTest, ALateResultAfterCancelIsDropped) {
    WriteCloudConfig();
    m_server.answer("/cas", netsim::Reply(200, "<federatedSSO/>"));
    Check();
    m_controller->OnCancelPressed();
    EXPECT_EQ(Take(), (Reports{"none", "cancel"}));
    // Cancelling leaves the queued task in the pool, so it can still be run; what it brings must
    // lead to no report and start no timer, although the reply would have counted as available.
    Download();
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(Timers().empty());
}

TEST_F(NetworkScreenControllerTest, CancelEndsThePendingRetryTimer) {
    quelvoutils::sim::setNetworkConnectionAvailable(false);
    Check();
    m_controller->OnCancelPressed();
    EXPECT_TRUE(Timers().empty());
    quelvoutils::sim::setNetworkConnectionAvailable(true);
    // The connection is back and the time passed covers both retry intervals, so a timer that was
    // still running would have added "available".
    win32::sim::advance(60000);
    EXPECT_EQ(Take(), (Reports{"none", "cancel"}));
}

TEST_F(NetworkScreenControllerTest, ANewCheckEndsTheEarlierTimer) {
    quelvoutils::sim::setNetworkConnectionAvailable(false);
    Check();
    m_controller->CheckNetwork();
    // One timer remains after two checks. Had the first survived, the 5000 ms below would bring
    // two more reports and the list would hold four.
    EXPECT_EQ(Timers(), std::vector<UINT>{5000});
    win32::sim::advance(5000);
    EXPECT_EQ(Take(), (Reports{"none", "none", "none"}));
}

TEST_F(NetworkScreenControllerTest, NothingRunsAfterTheControllerHasGone) {
    WriteCloudConfig();
    m_server.answer("/cas", netsim::Reply(200, "<federatedSSO/>"));
    Check();
    m_controller.reset();
    // The task is still queued and runs without its controller; it must notice this before sending
    // anything, so the server sees no request.
    Download();
    EXPECT_TRUE(m_server.requests().empty());
    EXPECT_EQ(Take(), Reports{"none"});

    // The second half covers the other thing that can be pending, the retry timer after a failed
    // connectivity test.
    quelvoutils::sim::setNetworkConnectionAvailable(false);
    Check();
    m_controller.reset();
    EXPECT_TRUE(Timers().empty());
}

// The screen goes while its download waits for a server that holds its reply: the
// download is aborted at once, the destructor waits only for that, and the aborted
// download posts nothing.
TEST_F(NetworkScreenControllerTest, AControllerThatGoesAbortsItsRunningDownload) {
    WriteCloudConfig();
    // Longer than the server's 30 seconds, so a timeout cannot be what ends the download.
    netsim::setTimeouts(60s, 60s);
    m_server.answer("/cas", netsim::Reply(200, "<federatedSSO/>").after(30s));
    // In this mode the task runs without the test calling for it, so the test can destroy the
    // controller in the middle of the request.
    PlekCoreUtils::sim::setThreadPoolMode(PlekCoreUtils::sim::ThreadPoolMode::Worker);
    Check();
    // The request must have reached the server first; otherwise the reset could come before the
    // download had begun.
    ASSERT_TRUE(m_server.waitForRequests(1, 10s));
    m_controller.reset();
    // The server still holds its reply, which shows that the destructor did not wait for it.
    EXPECT_EQ(m_server.holding(), 1u);
    ASSERT_TRUE(PlekCoreUtils::sim::waitForPoolIdle(10s));
    EXPECT_EQ(win32::sim::pendingMessages(), 0u);
    ASSERT_EQ(netsim::executedRequests().size(), 1u);
    EXPECT_EQ(netsim::executedRequests()[0].result, qarn::http::HttpClientResult::CANCELLED);
    EXPECT_EQ(Take(), Reports{"none"});
}

}  // namespace
