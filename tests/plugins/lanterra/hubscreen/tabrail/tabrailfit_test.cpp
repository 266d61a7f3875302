// The rail's overflow rule over button heights: which buttons stay shown.

#include "hubscreen/tabrail/tabrailfit.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct FitCase {
    const char* name;
    std::vector<float> heights;
    int available;
    int more;
    std::size_t shown;
};

class TabRailFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(TabRailFitTest, TheFirstButtonsThatFitStayShown) {
    const FitCase& c = GetParam();
    EXPECT_EQ(FitTabRail(c.heights, c.available, c.more), c.shown);
}

std::vector<float> Heights(std::size_t count, float height) { return std::vector<float>(count, height); }

INSTANTIATE_TEST_SUITE_P(
    Rails, TabRailFitTest,
    ::testing::Values(
        // The sixth may use the room of "More": 360 <= 400, so every tab shows.
        FitCase{"SixOfSixtyFit", Heights(6, 60), 400, 58, 6},
        // 5 * 60 + 58 = 358 fits; the sixth with "More" (418) does not.
        FitCase{"SevenOfSixtyShowFive", Heights(7, 60), 400, 58, 5},
        // Two-line labels: 5 * 74 = 370 fits as the last alone; 4 * 74 + 58 = 354.
        FitCase{"FiveTwoLineFitAsTheLast", Heights(5, 74), 400, 58, 5},
        FitCase{"SixTwoLineShowFour", Heights(6, 74), 400, 58, 4},
        // Without labels 48: 7 * 48 + 58 = 394; eight alone are 384.
        FitCase{"EightWithoutLabelsFit", Heights(8, 48), 400, 58, 8},
        FitCase{"NineWithoutLabelsShowSeven", Heights(9, 48), 400, 58, 7},
        FitCase{"ExactlyTheHeightFits", Heights(2, 200), 400, 58, 2},
        // The running sum is cut to whole units at each step: 3 * 33.9 counts as 99, so
        // the third fits with "More" (157), which the exact 101.7 would not.
        FitCase{"FractionsAreCutAtEachStep", {33.9F, 33.9F, 33.9F, 100}, 157, 58, 3},
        FitCase{"NothingFitsARailTooShort", Heights(3, 60), 50, 58, 0}, FitCase{"NoTabs", {}, 400, 58, 0}),
    [](const ::testing::TestParamInfo<FitCase>& param) { return std::string(param.param.name); });

}  // namespace
