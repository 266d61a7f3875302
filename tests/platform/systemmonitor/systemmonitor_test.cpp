/*
 * Checks how the simulated system monitor hands power events to its observers, from registration
 * through the factory's shared monitor to delivery and removal. Each test registers
 * RecordingObserver objects, raises events through the sim functions and then reads what the
 * observers stored. The lists are read straight after a raise, without a wait or a lock, so the
 * tests rely on a raise returning only once the event has been delivered.
 */
#include "systemmonitor/systemmonitor.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "support/simdesktoptest.h"
#include "systemmonitor/sim.h"
#include "systemmonitor/systemmonitorfactory.h"

namespace {

using QarnSystemMonitor::PowerEventObserver;
using QarnSystemMonitor::SystemMonitorFactory;
namespace sim = QarnSystemMonitor::sim;

// Records each event with the thread it arrived on; may run a step while handling one.
class RecordingObserver final : public PowerEventObserver {
public:
    struct Delivery {
        int event = 0;
        std::thread::id thread;
    };

    void OnPowerEvent(int event) override {
        deliveries.push_back(Delivery{event, std::this_thread::get_id()});
        // The delivery is stored before the step runs, so an event during which the observer
        // removes itself still counts. An unset step is skipped, since calling an empty
        // std::function throws.
        if (duringEvent) {
            duringEvent();
        }
    }

    std::vector<Delivery> deliveries;
    std::function<void()> duringEvent;
};

using SystemMonitorTest = SimDesktopTest;

TEST_F(SystemMonitorTest, AnEventArrivesOnceOnTheMonitorsThreadNotTheCallers) {
    const auto observer = std::make_shared<RecordingObserver>();
    SystemMonitorFactory::getInstance()->addPowerEventObserver(observer);
    SystemMonitorFactory::getInstance()->addPowerEventObserver(observer);  // held once

    sim::raisePowerEvent(QarnSystemMonitor::PowerDownEvent);
    ASSERT_EQ(observer->deliveries.size(), 1u);
    // The observer gets the bare number, 3 for PowerDownEvent, which the later tests pass
    // directly.
    EXPECT_EQ(observer->deliveries[0].event, 3);
    EXPECT_NE(observer->deliveries[0].thread, std::this_thread::get_id());

    // This variant delivers on the calling thread. The count goes from 1 to 2, not 3, because the
    // second registration of the same observer added nothing.
    sim::raisePowerEventHere(1);
    ASSERT_EQ(observer->deliveries.size(), 2u);
    EXPECT_EQ(observer->deliveries[1].event, 1);
    EXPECT_EQ(observer->deliveries[1].thread, std::this_thread::get_id());
}

TEST_F(SystemMonitorTest, ObserversAreHeldWeaklyAndRemovedByTheirReference) {
    auto kept = std::make_shared<RecordingObserver>();
    auto gone = std::make_shared<RecordingObserver>();
    const std::shared_ptr<QarnSystemMonitor::SystemMonitor> monitor = SystemMonitorFactory::getInstance();
    EXPECT_EQ(monitor, SystemMonitorFactory::getInstance());
    monitor->addPowerEventObserver(kept);
    monitor->addPowerEventObserver(gone);
    EXPECT_EQ(sim::powerEventObserverCount(), 2u);

    const std::weak_ptr<RecordingObserver> watch = gone;
    gone.reset();  // the monitor did not keep it alive
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(sim::powerEventObserverCount(), 1u);
    sim::raisePowerEvent(3);
    EXPECT_EQ(kept->deliveries.size(), 1u);

    monitor->removePowerEventObserver(kept);
    sim::raisePowerEvent(3);
    EXPECT_EQ(kept->deliveries.size(), 1u);
    EXPECT_EQ(sim::powerEventObserverCount(), 0u);
}

TEST_F(SystemMonitorTest, AnObserverMayLeaveWhileItHandlesAnEvent) {
    const auto first = std::make_shared<RecordingObserver>();
    const auto second = std::make_shared<RecordingObserver>();
    // Captures the local pointer by reference. A copy of the shared_ptr kept in the observer's own
    // callback would be a cycle, and the observer would never be freed.
    first->duringEvent = [&] {
        SystemMonitorFactory::getInstance()->removePowerEventObserver(first);
    };
    SystemMonitorFactory::getInstance()->addPowerEventObserver(first);
    SystemMonitorFactory::getInstance()->addPowerEventObserver(second);

    sim::raisePowerEvent(3);
    sim::raisePowerEvent(3);
    // The removal during the first event must neither skip the second observer in that round nor
    // let the first hear the next event.
    EXPECT_EQ(first->deliveries.size(), 1u);
    EXPECT_EQ(second->deliveries.size(), 2u);
}

}  // namespace
