/*
 * Runs timers against the simulated clock, so due times are exact and no test really waits. A test
 * starts timers with SetTimer, moves the clock with advance, which runs the callbacks that fall
 * due on the way, and compares the log they wrote. The journal and the list of running timers show
 * what was started, what has ended and what an EndTimer call found.
 */
#include "pluginutils/timerutils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/pluginutils/pluginutilstest.h"
#include "pluginutils/sim.h"
#include "win32/sim.h"

namespace {

using pluginutils::TimerUtils;

class TimerUtilsTest : public PluginUtilsTest {
protected:
    // A callback that writes its name and the clock's time into the log.
    std::function<void()> Note(std::string name) {
        // The name is copied into the callback, because the parameter is gone when the timer runs;
        // the fixture and its log are still there.
        return [this, name] {
            m_log.push_back(name + "@" + std::to_string(win32::sim::now()));
        };
    }

    std::vector<std::string> m_log;
};

TEST_F(TimerUtilsTest, AOneShotTimerRunsOnceAtItsDueTime) {
    const int id = TimerUtils::SetTimer(Note("menu"), 250, 1, false);
    EXPECT_GT(id, 0);
    ASSERT_EQ(pluginutils::sim::runningTimers().size(), 1u);
    EXPECT_FALSE(pluginutils::sim::runningTimers()[0].periodic);
    // One millisecond short of the due time nothing may run; the next single step reaches 250.
    win32::sim::advance(249);
    EXPECT_TRUE(m_log.empty());
    win32::sim::advance(1);
    win32::sim::advance(1000);
    EXPECT_EQ(m_log, (std::vector<std::string>{"menu@250"}));
    EXPECT_TRUE(pluginutils::sim::runningTimers().empty());
    TimerUtils::EndTimer(id);  // ended already: harmless
    // The journal tells whether EndTimer found a timer: "none" here, since the one-shot had
    // already run.
    EXPECT_EQ(pluginutils::sim::journal(),
              (std::vector<std::string>{"TimerUtils.SetTimer(250, 1, once)", "TimerUtils.EndTimer(none)"}));
}

TEST_F(TimerUtilsTest, APeriodicTimerRunsEveryPeriodUntilEnded) {
    const int id = TimerUtils::SetTimer(Note("tick"), 1000, 1, true);
    // Stops halfway between the third and the fourth run, so ending the timer now must prevent the
    // run at 4000.
    win32::sim::advance(3500);
    TimerUtils::EndTimer(id);
    win32::sim::advance(5000);
    EXPECT_EQ(m_log, (std::vector<std::string>{"tick@1000", "tick@2000", "tick@3000"}));
    EXPECT_EQ(pluginutils::sim::journal().back(), "TimerUtils.EndTimer(ended)");
}

TEST_F(TimerUtilsTest, DueTimersRunInDueOrderAtTheirOwnTimes) {
    TimerUtils::SetTimer(Note("periodic"), 100, 1, true);
    TimerUtils::SetTimer(Note("late"), 250, 1, false);
    TimerUtils::SetTimer(Note("early"), 150, 1, false);
    // Due with the periodic timer's second run: timers due together run in the order in
    // which they were started or last ran, so this one goes first.
    TimerUtils::SetTimer(Note("same"), 200, 1, false);
    // A single advance stops at each due time in turn; otherwise the callbacks would all see 300
    // on the clock.
    win32::sim::advance(300);
    EXPECT_EQ(m_log, (std::vector<std::string>{"periodic@100", "early@150", "same@200", "periodic@200",
                                               "late@250", "periodic@300"}));
}

TEST_F(TimerUtilsTest, ATimerMayEndItselfOrAnotherFromItsCallback) {
    // Captured by reference and filled when SetTimer returns, so the callback later sees the real
    // id.
    int own = 0;
    own = TimerUtils::SetTimer(
        [&] {
            m_log.push_back("own");
            TimerUtils::EndTimer(own);
        },
        100, 1, true);
    int other = 0;
    TimerUtils::SetTimer(
        [&] {
            m_log.push_back("first");
            TimerUtils::EndTimer(other);  // due at the same instant, not run yet
        },
        300, 1, false);
    // Started after the timer that ends it, so at 300 its turn comes second. It must not run
    // although it was due already.
    other = TimerUtils::SetTimer(Note("other"), 300, 1, true);
    win32::sim::advance(1000);
    EXPECT_EQ(m_log, (std::vector<std::string>{"own", "first"}));
    EXPECT_TRUE(pluginutils::sim::runningTimers().empty());
}

TEST_F(TimerUtilsTest, ACallbackMayStartTheNextTimer) {
    TimerUtils::SetTimer(
        [&] {
            m_log.push_back("first@" + std::to_string(win32::sim::now()));
            // Due times count from the callback's own moment: 250 + 700 = 950, which the same
            // advance still reaches.
            TimerUtils::SetTimer(Note("second"), 700, 1, false);
        },
        250, 1, false);
    win32::sim::advance(2000);
    EXPECT_EQ(m_log, (std::vector<std::string>{"first@250", "second@950"}));
}

TEST_F(TimerUtilsTest, AnEmptyCallbackStartsNothingAndUnknownIdsEndNothing) {
    // 0 stands for no timer, as a started one gets an id above 0.
    EXPECT_EQ(TimerUtils::SetTimer(nullptr, 100, 1, true), 0);
    EXPECT_TRUE(pluginutils::sim::runningTimers().empty());
    EXPECT_NO_FATAL_FAILURE(TimerUtils::EndTimer(0));
    EXPECT_NO_FATAL_FAILURE(TimerUtils::EndTimer(-1));
    EXPECT_NO_FATAL_FAILURE(TimerUtils::EndTimer(12345));
}

TEST_F(TimerUtilsTest, ResettingEndsTheRunningTimers) {
    const int first = TimerUtils::SetTimer(Note("first"), 100, 1, true);
    const int second = TimerUtils::SetTimer(Note("second"), 100, 1, false);
    EXPECT_NE(first, second);
    // Both timers are still running here and would be due at 100; after the reset the clock passes
    // that point in silence.
    pluginutils::sim::reset();
    win32::sim::advance(500);
    EXPECT_TRUE(m_log.empty());
}

}  // namespace
