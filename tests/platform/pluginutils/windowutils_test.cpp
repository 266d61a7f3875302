/*
 * Checks how window rectangles are fitted into a monitor's work area and which monitor's area is
 * taken. AdjustWindowPosition first limits the size to a share of the area and then moves the
 * rectangle inside the margin; both of its overloads are run over the same table of cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pluginutils/pluginutilstest.h"
#include "pluginutils/processutils.h"
#include "pluginutils/sim.h"
#include "pluginutils/windowutils.h"
#include "win32/sim.h"

namespace {

using pluginutils::WindowUtils;

// RECT has no comparison operator, so the four sides are compared as a vector, which also prints
// readably.
std::vector<LONG> Sides(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

struct FitCase {
    const char* name;
    RECT rect;
    std::vector<LONG> fitted;
};

// GoogleTest finds this by its name and prints the case's name instead of its bytes.
void PrintTo(const FitCase& test, std::ostream* out) { *out << test.name; }

// Within the default work area 0, 0, 1920, 1040, a margin of 10 and at most 90 %.
const FitCase kFitCases[] = {
    {"InsideStaysPut", {100, 100, 480, 735}, {100, 100, 480, 735}},
    {"PastTheRightMovesLeft", {1700, 100, 2080, 735}, {1530, 100, 1910, 735}},
    {"AboveTheTopMovesDown", {100, -50, 480, 585}, {100, 10, 480, 645}},
    {"IntoTheMarginMovesIn", {0, 0, 380, 635}, {10, 10, 390, 645}},
    {"TooTallIsCutToNinetyPercent", {100, 100, 480, 1300}, {100, 94, 480, 1030}},
    {"TooWideIsCutToNinetyPercent", {0, 100, 2000, 735}, {10, 100, 1738, 735}},
};

class AdjustWindowPositionTest : public PluginUtilsTest, public ::testing::WithParamInterface<FitCase> {};

// Size goes before position. The too tall case is 1200 high: 90 % of 1040 is 936, so its bottom
// would be 1036, and moving it up by 6 to the margin's edge at 1030 gives the top of 94.
TEST_P(AdjustWindowPositionTest, FitsTheRectangleIntoTheWorkArea) {
    const FitCase& test = GetParam();
    EXPECT_EQ(Sides(WindowUtils::AdjustWindowPosition(test.rect, RECT{0, 0, 1920, 1040}, 10, 0.9)),
              test.fitted);
    // This overload looks up the work area itself and so depends on the default monitor having the
    // area passed above.
    EXPECT_EQ(Sides(WindowUtils::AdjustWindowPosition(test.rect, 10, 0.9)), test.fitted);
}

INSTANTIATE_TEST_SUITE_P(Rectangles, AdjustWindowPositionTest, ::testing::ValuesIn(kFitCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(PluginUtilsTest, TheWorkAreaIsThatOfTheMonitorTheRectangleLiesOn) {
    win32::sim::setMonitors({
        {{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 96, true},
        {{1920, 0, 3840, 1080}, {1920, 40, 3840, 1080}, 96, false},
    });
    EXPECT_EQ(Sides(WindowUtils::GetMonitorWorkingAreaFromRect({2000, 100, 2400, 500})),
              (std::vector<LONG>{1920, 40, 3840, 1080}));
    // This rectangle lies on neither monitor and gets the area of the nearer one.
    EXPECT_EQ(Sides(WindowUtils::GetMonitorWorkingAreaFromRect({5000, 100, 5400, 500})),
              (std::vector<LONG>{1920, 40, 3840, 1080}));
    // The right edge goes to 3840 - 10 = 3830 and the top to 40 + 10 = 50, the work area starting
    // 40 below the monitor's top.
    EXPECT_EQ(Sides(WindowUtils::AdjustWindowPosition({3600, 20, 3980, 655}, 10, 0.9)),
              (std::vector<LONG>{3450, 50, 3830, 685}));
}

TEST_F(PluginUtilsTest, ClosingTheScreenReadersErrorBoxesIsRecorded) {
    pluginutils::ProcessUtils::closeAllJawsErrorMessageBoxes();
    EXPECT_EQ(pluginutils::sim::journal(),
              (std::vector<std::string>{"ProcessUtils.closeAllJawsErrorMessageBoxes()"}));
}

}  // namespace
