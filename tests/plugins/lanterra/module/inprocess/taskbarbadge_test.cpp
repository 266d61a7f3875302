// The task-bar badge over values: the panels' total, the font size and the hub button's
// accessible text.

#include "module/taskbarbadge.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

#include "module/panelbadgecounts.h"

namespace {

TEST(TaskbarBadgeTest, TheTotalSumsThePanelsCapsAt99AndCountsNegativesAsZero) {
    struct Case {
        std::vector<std::pair<UINT, INT>> reports;  // in order
        INT total;
    };
    const Case cases[] = {
        {{}, 0},
        {{{1, 60}, {2, 50}}, 99},
        {{{1, 0}, {2, 3}}, 3},
        {{{1, 0}, {2, 0}}, 0},
        {{{1, -5}, {2, 4}}, 4},
        {{{1, INT_MIN}, {2, 7}}, 7},
        {{{1, INT_MAX}, {2, INT_MAX}, {3, INT_MAX}}, 99},
        {{{1, 99}}, 99},
        {{{1, 98}, {2, 1}}, 99},
        // A panel's new count replaces its old one, clamped as it was taken.
        {{{1, 60}, {2, 50}, {1, 0}}, 50},
        {{{1, 500}, {2, 5}, {1, 10}}, 15},
        {{{1, -5}, {2, 4}, {1, 3}}, 7},
        {{{1, 4}, {1, 4}, {1, 4}}, 4},
        {{{1, INT_MAX}, {1, INT_MIN}, {2, 1}}, 1},
    };
    for (const Case& c : cases) {
        PanelBadgeCounts counts;
        for (const auto& [panel, count] : c.reports) {
            counts.Set(panel, count);
        }
        EXPECT_EQ(counts.Total(), c.total) << c.reports.size() << " reports";
    }
}

// Many panels over the cap: the total comes down below 99 only once enough of them
// report 0, and clearing starts from nothing.
TEST(TaskbarBadgeTest, TheTotalFollowsManyPanelsDownAndClearingEmptiesIt) {
    PanelBadgeCounts counts;
    for (UINT panel = 0; panel < 10000; ++panel) {
        counts.Set(panel, 99);
    }
    for (UINT panel = 0; panel < 9999; ++panel) {
        counts.Set(panel, 0);
    }
    EXPECT_EQ(counts.Total(), 99);
    counts.Set(9999, 12);
    EXPECT_EQ(counts.Total(), 12);
    counts.Clear();
    EXPECT_EQ(counts.Total(), 0);
    counts.Set(9999, 3);
    EXPECT_EQ(counts.Total(), 3);
}

TEST(TaskbarBadgeTest, TheFontIsTenSixteenthsOfTheIconWidthInWholePixels) {
    EXPECT_EQ(BadgeFontPixels(32), 20);
    EXPECT_EQ(BadgeFontPixels(16), 10);
    EXPECT_EQ(BadgeFontPixels(48), 30);
    EXPECT_EQ(BadgeFontPixels(24), 15);
    EXPECT_EQ(BadgeFontPixels(20), 12);  // 12.5, the remainder dropped
}

TEST(TaskbarBadgeTest, TheHubButtonsAccessibleTextJoinsItsPartsWithoutSpaces) {
    EXPECT_EQ(DockHubButtonAccessibleText(L"5"), L"Quelvo5new tasks");
    EXPECT_EQ(DockHubButtonAccessibleText(L"99"), L"Quelvo99new tasks");
}

}  // namespace
