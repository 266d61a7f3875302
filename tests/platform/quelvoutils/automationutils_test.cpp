/*
 * Checks the three automation objects that AutomationUtils shares across the process: the
 * listener, the host and the client. They are fetched through getters, started one by one on a
 * port, and stopped together by ReleaseInstances, which also drops the runtime used for logging.
 * Because this state outlives a single case, the port test releases and resets everything between
 * its rows.
 */
#include "quelvoutils/automationutils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "automationdriver.h"
#include "host/sim.h"
#include "quelvoutils/automationclient.h"
#include "quelvoutils/automationhost.h"
#include "quelvoutils/automationlistener.h"
#include "quelvoutils/sim.h"
#include "support/simdesktoptest.h"
#include "support/testfolder.h"

namespace {

using quelvoutils::AutomationUtils;
namespace sim = quelvoutils::sim;

class AutomationUtilsTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        sim::setAutomationTokenDirectory(m_tokens.path().string());
        m_host.setMaxLogLevel(6);
    }

    TestFolder m_tokens{"automation"};
    host::sim::SimHost m_host;
};

TEST_F(AutomationUtilsTest, NothingRunsUntilTheCallerStartsIt) {
    AutomationUtils::InitInstances(&m_host);
    EXPECT_NE(AutomationUtils::GetTestInstance(), nullptr);
    // Two calls must give the same object, since the state that the simulation reports belongs to
    // that one instance.
    EXPECT_EQ(AutomationUtils::GetTestInstance(), AutomationUtils::GetTestInstance());
    EXPECT_FALSE(sim::automationListener().running);
    EXPECT_FALSE(sim::automationHost().running);
    EXPECT_FALSE(sim::automationClient().running);
}

TEST_F(AutomationUtilsTest, TheHostAndTheClientTakeThePortAfterTheListenersRange) {
    // Port 1 is refused because the port before it would be 0, which the listener cannot take.
    // Port 65535 is accepted, as it follows 65534, the highest port the listener takes.
    const struct {
        std::uint32_t port;
        bool started;
    } cases[] = {{0, false}, {1, false}, {2, true}, {45679, true}, {65535, true}, {65536, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(AutomationUtils::GetHostInstance()->StartAutomationHost(c.port), c.started) << c.port;
        // The host and the client are started on the same port in each row, and both must accept
        // it.
        EXPECT_EQ(AutomationUtils::GetClientInstance()->StartAutomationClient(c.port), c.started) << c.port;
        EXPECT_EQ(sim::automationHost().port, c.started ? c.port : 0u) << c.port;
        AutomationUtils::ReleaseInstances();
        sim::reset();
    }
}

TEST_F(AutomationUtilsTest, TheClientKeepsTheLastThousandRecordsWhileItRuns) {
    quelvoutils::AutomationClient* client = AutomationUtils::GetClientInstance();
    client->Enqueue(L"[COMMAND]-[before start]");
    ASSERT_TRUE(client->StartAutomationClient(45679));
    // Puts in 1001 records, 0 to 1000, so number 0 falls out and number 1 is the oldest left.
    for (int i = 0; i <= 1000; ++i) {
        client->Enqueue(L"[MENU]-[" + std::to_wstring(i) + L"]");
    }
    const std::vector<std::wstring> records = sim::automationClientRecords();
    ASSERT_EQ(records.size(), 1000u);
    EXPECT_EQ(records.front(), L"[MENU]-[1]");
    EXPECT_EQ(records.back(), L"[MENU]-[1000]");
}

TEST_F(AutomationUtilsTest, ReleaseStopsAllThreeAndForgetsTheRuntimeAndTheTarget) {
    AutomationUtils::InitInstances(&m_host);
    const std::uint32_t port = automationtest::FreePort();
    quelvoutils::AutomationListener* listener = AutomationUtils::GetTestInstance();
    ASSERT_TRUE(listener->StartAutomationListener(port));
    ASSERT_TRUE(AutomationUtils::GetHostInstance()->StartAutomationHost(port + 1));
    ASSERT_TRUE(AutomationUtils::GetClientInstance()->StartAutomationClient(port + 1));
    // A made-up handle with no window behind it. It serves to show that the release clears the
    // target, so no command is sent to it.
    listener->SetTargetWindow(reinterpret_cast<HWND>(0x10010));
    EXPECT_TRUE(sim::automationListener().running);
    EXPECT_EQ(sim::automationClient().port, port + 1);

    AutomationUtils::ReleaseInstances();
    EXPECT_FALSE(sim::automationListener().running);
    EXPECT_EQ(sim::automationListener().target, nullptr);
    EXPECT_FALSE(sim::automationHost().running);
    EXPECT_FALSE(sim::automationClient().running);
    // Fatal, because calling back() on an empty list is undefined.
    ASSERT_FALSE(m_host.logLines().empty());
    // The stop message is the last line, so the listener must be stopped while the runtime is
    // still known, and nothing may be logged after it.
    EXPECT_EQ(m_host.logLines().back().readable(),
              "[4] quelvoutils::AutomationListener::StopAutomationListener: Automation listener stopped");

    const std::size_t logged = m_host.logLines().size();
    // The pointer from before the release still works, and the listener can run again. It merely
    // logs nothing, as the line count shows.
    ASSERT_TRUE(listener->StartAutomationListener(port));
    listener->StopAutomationListener();
    EXPECT_EQ(m_host.logLines().size(), logged);  // no runtime any more
}

}  // namespace
