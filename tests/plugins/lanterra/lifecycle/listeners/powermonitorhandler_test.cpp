// The power-down event reaches the host as "OnPowerDownEvent", from the UI thread; the
// other power events are ignored.

#include <gtest/gtest.h>

#include <memory>

#include "host/sim.h"
#include "lifecycle/listeners/powermonitorhandler.h"
#include "support/simdesktoptest.h"
#include "systemmonitor/sim.h"
#include "systemmonitor/systemmonitorfactory.h"
#include "win32/sim.h"

namespace {

class PowerMonitorHandlerTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        QarnSystemMonitor::SystemMonitorFactory::getInstance()->addPowerEventObserver(m_handler);
    }

    host::sim::SimHost m_host;
    std::shared_ptr<PowerMonitorHandler> m_handler = std::make_shared<PowerMonitorHandler>(&m_host);
};

TEST_F(PowerMonitorHandlerTest, OnlyThePowerDownEventFiresAndOnlyFromTheUiQueue) {
    for (const int event : {0, 1, 2, 4, 5, 1000}) {
        QarnSystemMonitor::sim::raisePowerEvent(event);
    }
    win32::sim::pump();
    EXPECT_TRUE(m_host.firedEvents().empty());

    QarnSystemMonitor::sim::raisePowerEvent(3);
    QarnSystemMonitor::sim::raisePowerEvent(3);
    EXPECT_TRUE(m_host.firedEvents().empty());
    win32::sim::pump();
    EXPECT_EQ(m_host.firedEvents(), (std::vector<std::wstring>{L"OnPowerDownEvent", L"OnPowerDownEvent"}));
}

// The posted step keeps the handler: the event fires even when its owner let it go.
TEST_F(PowerMonitorHandlerTest, AHandlerReleasedAfterThePowerDownStillFires) {
    QarnSystemMonitor::sim::raisePowerEvent(3);
    m_handler.reset();
    win32::sim::pump();
    EXPECT_EQ(m_host.firedEvents(), (std::vector<std::wstring>{L"OnPowerDownEvent"}));
}

}  // namespace
