// The line along which the docked window sits: the work area of its monitor joined with
// those of the monitors beside it whose work areas start at the same top.

#include "hubscreen/dock/dockspan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/simdesktoptest.h"
#include "win32/monitor.h"
#include "win32/sim.h"

namespace {

std::string Text(const RECT& rect) {
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.right) +
           "," + std::to_string(rect.bottom);
}

// Three work areas side by side with equal tops; the middle one is shorter.
constexpr RECT kLeft{0, 0, 1920, 1040};
constexpr RECT kMiddle{1920, 0, 3840, 1000};
constexpr RECT kRight{3840, 0, 5760, 1040};

TEST(JoinWorkAreasTest, ARowWithEqualTopsIsJoinedInAnyOrder) {
    std::vector<RECT> others{kLeft, kMiddle};
    std::sort(others.begin(), others.end(), [](const RECT& a, const RECT& b) { return a.left < b.left; });
    do {
        EXPECT_EQ(Text(JoinWorkAreas(kRight, others)), "0,0,5760,1040");
    } while (std::next_permutation(others.begin(), others.end(),
                                   [](const RECT& a, const RECT& b) { return a.left < b.left; }));
    EXPECT_EQ(Text(JoinWorkAreas(kMiddle, {kRight, kLeft})), "0,0,5760,1040");  // the lower bottom
}

TEST(JoinWorkAreasTest, AMonitorWithAnotherTopOrAGapIsNeverJoined) {
    const RECT lower{1920, 20, 3840, 1040};
    EXPECT_EQ(Text(JoinWorkAreas(kLeft, {lower, kRight})), "0,0,1920,1040");
    EXPECT_EQ(Text(JoinWorkAreas(kLeft, {RECT{1930, 0, 3850, 1040}})), "0,0,1920,1040");
    EXPECT_EQ(Text(JoinWorkAreas(kLeft, {RECT{0, 1040, 1920, 2080}})), "0,0,1920,1040");  // below
    EXPECT_EQ(Text(JoinWorkAreas(kLeft, {})), "0,0,1920,1040");
}

// A monitor of no width beside the area would join again and again; it joins once.
TEST(JoinWorkAreasTest, AMonitorOfNoWidthJoinsOnce) {
    EXPECT_EQ(Text(JoinWorkAreas(kLeft, {RECT{1920, 0, 1920, 1200}, kMiddle})), "0,0,3840,1200");
}

class MonitorRectTest : public SimDesktopTest {};

TEST_F(MonitorRectTest, TheMonitorsOfTheDesktopAreJoinedLeavingOutTheMonitorItself) {
    win32::sim::setMonitors({
        {{3840, 0, 5760, 1080}, kRight, 96, false},
        {{0, 0, 1920, 1080}, kLeft, 96, true},
        {{1920, 0, 3840, 1080}, kMiddle, 96, false},
        {{0, -1080, 1920, 0}, {0, -1080, 1920, -40}, 96, false},  // above: another top
    });
    const RECT inRight{4000, 100, 4100, 200};
    RECT span{1, 1, 1, 1};
    EXPECT_EQ(GetMonitorRect(MonitorFromRect(&inRight, MONITOR_DEFAULTTONEAREST), &span), S_OK);
    EXPECT_EQ(Text(span), "0,0,5760,1040");

    RECT untouched{1, 2, 3, 4};
    EXPECT_EQ(GetMonitorRect(nullptr, &untouched), E_FAIL);
    EXPECT_EQ(Text(untouched), "1,2,3,4");
    EXPECT_EQ(GetMonitorRect(MonitorFromRect(&inRight, MONITOR_DEFAULTTONEAREST), nullptr), E_FAIL);
}

}  // namespace
