// Where the docked window goes, as values: its sizes, the fixed places, the rectangle at
// a position, the correction of each move onto its edge and the older manual position.

#include "hubscreen/dock/dockplacement.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A 1920-wide work area with the task bar 40 high at the bottom; the dock at 96 dpi.
constexpr RECT kWork{0, 0, 1920, 1040};
constexpr SIZE kDock{400, 68};
constexpr int kMargin = 10;

std::string Text(POINT point) { return std::to_string(point.x) + "," + std::to_string(point.y); }
std::string Text(const RECT& rect) {
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.right) +
           "," + std::to_string(rect.bottom);
}

// The place of that value (the list holds each value of the cases).
const DockPlace& Place(const wchar_t* value) {
    for (const DockPlace& place : kDockPlaces) {
        if (std::wstring_view(place.value) == value) {
            return place;
        }
    }
    ADD_FAILURE() << "no place of that value";
    return kDefaultDockPlace;
}

TEST(DockSizesTest, EachSizeIsScaledOnItsOwn) {
    const struct {
        int dpi;
        DockSizes sizes;
    } cases[] = {
        {96, {400, 68, 68, 10}},
        {0, {400, 68, 68, 10}},
        {144, {600, 102, 102, 15}},
        {120, {500, 85, 85, 13}},  // 500 - 415: each rounded before the difference
    };
    for (const auto& test : cases) {
        const DockSizes sizes = DockSizesAt(test.dpi);
        EXPECT_EQ(sizes.slidOutWidth, test.sizes.slidOutWidth) << test.dpi;
        EXPECT_EQ(sizes.slidInWidth, test.sizes.slidInWidth) << test.dpi;
        EXPECT_EQ(sizes.height, test.sizes.height) << test.dpi;
        EXPECT_EQ(sizes.margin, test.sizes.margin) << test.dpi;
    }
}

// The middle of the slid-in square (68 long) lies at the fraction of the work area, on
// the edge line the margin beyond the span.
TEST(FixedPlaceTest, TheSixPlacesOnA1920WideWorkArea) {
    const struct {
        const wchar_t* value;
        POINT position;
    } cases[] = {
        {L"TopLeft", {234, -10}},                                      // trunc(268.8 - 34)
        {L"TopCenter", {926, -10}},                                    //
        {L"TopRight", {1617, -10}},                                    // trunc(1651.2 - 34)
        {L"RightTop", {1530, 111}},                                    // trunc(145.6 - 34)
        {L"RightMiddle", {1530, 486}}, {L"RightBottom", {1530, 860}},  // trunc(894.4 - 34)
    };
    for (const auto& test : cases) {
        EXPECT_EQ(Text(FixedPlacePosition(Place(test.value), kWork, kWork, kDock, kMargin)),
                  Text(test.position))
            << test.value;
    }
}

TEST(FixedPlaceTest, ThePlaceAlongTheEdgeIsOfTheWorkAreaTheEdgeLineOfTheSpan) {
    const RECT work{1920, 100, 3840, 1180};
    const RECT span{0, 100, 5760, 1180};
    EXPECT_EQ(Text(FixedPlacePosition(Place(L"TopLeft"), work, span, kDock, kMargin)), "2154,90");
    EXPECT_EQ(Text(FixedPlacePosition(Place(L"RightMiddle"), work, span, kDock, kMargin)), "5370,606");
}

// A fraction whose square would leave the work area is held inside it.
TEST(EdgePositionTest, TheSquareStaysWithinTheWorkArea) {
    const struct {
        int low;
        int high;
        double fraction;
        int position;
    } cases[] = {
        {0, 1920, 0.5, 926},    {0, 100, 0.14, 0},         // 14 - 34 < 0
        {0, 100, 0.86, 32},     {1920, 2020, 0.86, 1952},  // 86 - 34 = 52, 52 + 68 > 100
        {0, 60, 0.5, 0},  // a work area shorter than the square: its start wins
        {-1080, 0, 0.14, -963},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(ComputeEdgePosition(test.low, test.high, 68, test.fraction), test.position)
            << test.low << ".." << test.high << " at " << test.fraction;
    }
}

TEST(DockRectTest, TheWindowStaysTheMarginBeyondTheSpansEnd) {
    const DockSizes sizes = DockSizesAt(96);
    const struct {
        POINT position;
        DockEdge edge;
        bool slidOut;
        POINT corrected;
        RECT rect;
    } cases[] = {
        {{1617, -10}, DockEdge::Top, true, {1530, -10}, {1530, -10, 1930, 58}},
        {{1617, -10}, DockEdge::Top, false, {1617, -10}, {1617, -10, 1685, 58}},
        {{1900, -10}, DockEdge::Top, false, {1862, -10}, {1862, -10, 1930, 58}},
        {{1530, 980}, DockEdge::Right, true, {1530, 982}, {1530, 982, 1930, 1050}},
        {{1530, 971}, DockEdge::Right, true, {1530, 971}, {1530, 971, 1930, 1039}},
    };
    for (const auto& test : cases) {
        const DockRect dock = DockRectAt(test.position, kWork, test.edge, sizes, test.slidOut);
        EXPECT_EQ(Text(dock.position), Text(test.corrected)) << Text(test.position);
        EXPECT_EQ(Text(dock.rect), Text(test.rect)) << Text(test.position);
    }
}

// Moves along the top edge turn the corner at the right end; moves up the right edge
// turn it back at the top.
TEST(DockMoveTest, EveryMoveStaysOnItsEdgeAndTheCornerTurnsIt) {
    const struct {
        const char* name;
        POINT wanted;
        DockEdge edge;
        SIZE client;
        POINT position;
        DockEdge after;
    } cases[] = {
        {"AlongTheTop", {700, 300}, DockEdge::Top, {400, 68}, {700, -10}, DockEdge::Top},
        {"PastTheLeftEnd", {-300, 0}, DockEdge::Top, {400, 68}, {-10, -10}, DockEdge::Top},
        {"JustBeforeTheCorner", {1529, 5}, DockEdge::Top, {400, 68}, {1529, -10}, DockEdge::Top},
        {"AtTheCorner", {1530, 5}, DockEdge::Top, {400, 68}, {1530, -10}, DockEdge::Right},
        {"SlidInAtTheCorner", {1900, 5}, DockEdge::Top, {68, 68}, {1862, -10}, DockEdge::Right},
        {"DownTheRight", {0, 400}, DockEdge::Right, {400, 68}, {1530, 400}, DockEdge::Right},
        {"PastTheBottom", {0, 2000}, DockEdge::Right, {400, 68}, {1530, 982}, DockEdge::Right},
        {"AtTheTop", {1530, -10}, DockEdge::Right, {400, 68}, {1530, -10}, DockEdge::Top},
        {"AboveTheTop", {1530, -300}, DockEdge::Right, {400, 68}, {1530, -10}, DockEdge::Top},
    };
    for (const auto& test : cases) {
        const DockMove move = CorrectDockMove(test.wanted, test.edge, kWork, test.client, kMargin);
        EXPECT_EQ(Text(move.position), Text(test.position)) << test.name;
        EXPECT_EQ(move.edge, test.after) << test.name;
    }
}

TEST(ManualPositionTest, APercentageOfThePrimaryWidthGivesTheSavedRectangle) {
    const struct {
        const wchar_t* text;
        const char* rect;
    } cases[] = {
        {L"50", "760,0,1160,68"},
        {L"25%", "280,0,680,68"},
        {L"abc", "-200,0,200,68"},  // no number: 0 percent
        {L"0", "-200,0,200,68"},
        {L"99999999999", "2147483247,0,2147483647,68"},  // far off the screen, still numbers
        {L"-99999999999", "-2147483648,0,-2147483248,68"},
    };
    for (const auto& test : cases) {
        const std::optional<RECT> rect = ManualPositionRect(test.text, kWork, kDock);
        ASSERT_TRUE(rect.has_value());
        EXPECT_EQ(Text(*rect), test.rect) << std::wstring(test.text).size();
    }
    EXPECT_FALSE(ManualPositionRect(L"", kWork, kDock).has_value());
    EXPECT_EQ(Text(*ManualPositionRect(L"50", RECT{-1920, 0, 0, 1040}, kDock)), "-1160,0,-760,68");
}

}  // namespace
