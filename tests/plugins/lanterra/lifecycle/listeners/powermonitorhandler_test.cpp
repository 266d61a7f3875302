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

// The posted step holds the handler weakly: once the plug-in has let it go (it unloads)
// the step does nothing, and nothing keeps the handler alive.
TEST_F(PowerMonitorHandlerTest, AHandlerReleasedBeforeTheStepRunsFiresNothing) {
    QarnSystemMonitor::sim::raisePowerEvent(3);
    const std::weak_ptr<PowerMonitorHandler> watched = m_handler;
    m_handler.reset();
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(win32::sim::pump(), 1u);
    EXPECT_TRUE(m_host.firedEvents().empty());
}

}  // namespace
