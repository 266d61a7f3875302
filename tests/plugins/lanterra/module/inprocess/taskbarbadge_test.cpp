// The task-bar badge over values: the panels' total, the font size and the hub button's
// accessible text.

#include "module/taskbarbadge.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(TaskbarBadgeTest, TheTotalSumsThePanelsCapsAt99AndCountsNegativesAsZero) {
    struct Case {
        std::map<UINT, INT> counts;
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
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BadgeTotal(c.counts), c.total) << c.counts.size() << " panels";
    }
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
