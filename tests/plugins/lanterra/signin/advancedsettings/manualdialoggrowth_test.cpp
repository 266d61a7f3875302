// How the advanced settings dialog grows to fit its content and where it goes.

#include "signin/advancedsettings/manualdialoggrowth.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

// The growth is the height of the account list, the tallest server screen and the label, added up
// and then scaled by dpi / 96. At 96 dpi 60 + 48 + 20 gives 128, at 144 dpi 192. At 120 dpi 129
// becomes 161.25 and is rounded to 161.
TEST(ManualDialogGrowthTest, AddsTheTruncatedHeightsAndScalesThemToTheDpi) {
    struct Case {
        std::string name;
        LayoutSpan accounts;
        // Screens replace one another, so the largest height counts and not the sum: {10, 82} is
        // 72 high and beats 48, giving 60 + 72 + 20 = 152. An empty list adds 0.
        std::vector<LayoutSpan> screens;
        LayoutSpan label;
        UINT dpi;
        int growth;
    };
    const Case cases[] = {
        {"96 dpi", {0, 60}, {{0, 48}}, {0, 20}, 96, 128},
        {"0 counts as 96", {0, 60}, {{0, 48}}, {0, 20}, 0, 128},
        {"144 dpi is one and a half times as much", {0, 60}, {{0, 48}}, {0, 20}, 144, 192},
        {"120 dpi rounds", {0, 60}, {{0, 49}}, {0, 20}, 120, 161},
        {"the tallest screen counts", {0, 60}, {{0, 24}, {10, 82}, {0, 48}}, {0, 20}, 96, 152},
        {"no server screens", {0, 60}, {}, {0, 20}, 96, 80},
        // 60.9 - 0.5 is 60 - 0, not 60.4 rounded; 48.7 - 10.2 is 48 - 10.
        {"each edge is truncated", {0.5f, 60.9f}, {{10.2f, 48.7f}}, {0, 20.99f}, 96, 118},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ManualDialogGrowth(c.accounts, c.screens, c.label, c.dpi), c.growth) << c.name;
    }
}

// The top goes up by half the growth while the height takes all of it: 400 - 64 = 336 and 150 +
// 128 = 278. An odd 129 still moves by 64. A top above the work area is held at its edge, as 50 -
// 96 = -46 becomes 0, and the height stays 342.
TEST(ManualDialogGrowthTest, MovesUpByHalfTheGrowthKeptInsideTheWorkArea) {
    const RECT work{0, 0, 1920, 1040};
    struct Case {
        std::string name;
        // Given as edges, whereas the placement holds a width and a height: 600 to 1018 is a width
        // of 418.
        RECT dialog;
        int growth;
        RECT workArea;
        ManualDialogPlacement placed;
    };
    const Case cases[] = {
        {"half up, all of it down", {600, 400, 1018, 550}, 128, work, {600, 336, 418, 278}},
        {"odd growth rounds the move down", {600, 400, 1018, 550}, 129, work, {600, 336, 418, 279}},
        {"no growth", {600, 400, 1018, 550}, 0, work, {600, 400, 418, 150}},
        {"clamped at the top of the work area", {600, 50, 1018, 200}, 192, work, {600, 0, 418, 342}},
        {"a work area that does not start at 0",
         {600, 80, 1018, 230},
         192,
         RECT{0, 60, 1920, 1040},
         {600, 60, 418, 342}},
        {"a monitor above the primary one",
         {600, -1000, 1018, -850},
         100,
         RECT{0, -1080, 1920, 0},
         {600, -1050, 418, 250}},
    };
    for (const Case& c : cases) {
        const ManualDialogPlacement placed = GrowManualDialog(c.dialog, c.growth, c.workArea);
        EXPECT_EQ(std::tie(placed.left, placed.top, placed.width, placed.height),
                  std::tie(c.placed.left, c.placed.top, c.placed.width, c.placed.height))
            << c.name;
    }
}

}  // namespace
