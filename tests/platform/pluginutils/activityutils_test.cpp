#include "pluginutils/activityutils.h"

#include <gtest/gtest.h>

#include "platform/pluginutils/pluginutilstest.h"
#include "pluginutils/activityutilssim.h"
#include "pluginutils/timerutils.h"
#include "win32/sim.h"

namespace {

using pluginutils::ActivityUtils;

using ActivityUtilsTest = PluginUtilsTest;

unsigned long Idle() {
    unsigned long idle = 12345;
    EXPECT_TRUE(ActivityUtils::getSystemIdleTime(idle));
    return idle;
}

TEST_F(ActivityUtilsTest, TheIdleTimeGrowsWithTheClockUntilTheUserTouchesSomething) {
    EXPECT_EQ(Idle(), 0u);
    win32::sim::advance(1500);
    EXPECT_EQ(Idle(), 1500u);
    pluginutils::sim::userInput();
    EXPECT_EQ(Idle(), 0u);
    win32::sim::advance(250);
    EXPECT_EQ(Idle(), 250u);

    pluginutils::sim::setUserIdleFor(20 * 60000);  // idle since before the clock's start
    EXPECT_EQ(Idle(), 20u * 60000u);
    win32::sim::advance(1000);
    EXPECT_EQ(Idle(), 20u * 60000u + 1000u);
}

TEST_F(ActivityUtilsTest, AnIdleTimeThatCannotBeReadLeavesTheAnswerAlone) {
    win32::sim::advance(10);
    pluginutils::sim::setIdleTimeReadable(false);
    unsigned long idle = 7;
    EXPECT_FALSE(ActivityUtils::getSystemIdleTime(idle));
    EXPECT_EQ(idle, 7u);
    pluginutils::sim::reset();
    EXPECT_EQ(Idle(), 10u);  // readable again, idle since the clock's start
}

// A watch as the automatic logout keeps it: a 1000 ms periodic callback timer that sees
// the idle time pass its limit on the first tick after the limit.
TEST_F(ActivityUtilsTest, APeriodicWatchSeesTheLimitPassOnTheFirstTickAfterIt) {
    constexpr unsigned long kLimit = 2 * 60000;
    std::uint64_t expiredAt = 0;
    int id = 0;
    id = pluginutils::TimerUtils::SetTimer(
        [&] {
            unsigned long idle = 0;
            if (ActivityUtils::getSystemIdleTime(idle) && idle > kLimit) {
                expiredAt = win32::sim::now();
                pluginutils::TimerUtils::EndTimer(id);
            }
        },
        1000, 1, true);
    win32::sim::advance(30000);
    pluginutils::sim::userInput();  // at 30 s: the limit now passes at 150 s
    win32::sim::advance(200000);
    EXPECT_EQ(expiredAt, 151000u);
}

}  // namespace
