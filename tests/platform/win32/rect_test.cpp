/*
 * Checks PtInRect and IntersectRect at touching edges, with empty and reversed rectangles and with
 * null pointers.
 */
#include "win32/rect.h"

#include <gtest/gtest.h>

namespace {

TEST(PtInRect, TheLeftAndTopEdgesAreInsideTheRightAndBottomOnesOutside) {
    const RECT rect{10, 20, 30, 40};
    const struct {
        POINT point;
        BOOL inside;
    } cases[] = {
        {{10, 20}, TRUE},  {{29, 39}, TRUE}, {{30, 20}, FALSE},
        {{10, 40}, FALSE}, {{9, 25}, FALSE}, {{15, 19}, FALSE},
    };
    for (const auto& test : cases) {
        // Right and bottom are exclusive: with right 30 and bottom 40 the last point inside is 29,
        // 39.
        EXPECT_EQ(PtInRect(&rect, test.point), test.inside) << test.point.x << "," << test.point.y;
    }
    EXPECT_EQ(PtInRect(nullptr, POINT{10, 20}), FALSE);
}

TEST(IntersectRect, GivesTheCommonAreaOrAnEmptyRectangle) {
    // The common area takes the larger left and top and the smaller right and bottom: with {1000,
    // 40, 1100, 300} that is {1000, 40, 1100, 58}.
    const RECT dock{760, -10, 1160, 58};
    const struct {
        RECT other;
        BOOL overlaps;
        RECT common;
    } cases[] = {
        {{0, 0, 1920, 1080}, TRUE, {760, 0, 1160, 58}},
        {{1000, 40, 1100, 300}, TRUE, {1000, 40, 1100, 58}},
        {{1160, 0, 1920, 1080}, FALSE, {}},  // touching edges share no area
        {{0, 58, 1920, 1080}, FALSE, {}},
        {{0, 0, 0, 0}, FALSE, {}},
        {{900, 20, 800, 30}, FALSE, {}},  // a reversed rectangle covers nothing
    };
    for (const auto& test : cases) {
        // Filled with other numbers so that a missing overlap has to write the zeros itself.
        RECT common{1, 2, 3, 4};
        EXPECT_EQ(IntersectRect(&common, &dock, &test.other), test.overlaps) << test.other.left;
        EXPECT_EQ(common.left, test.common.left);
        EXPECT_EQ(common.top, test.common.top);
        EXPECT_EQ(common.right, test.common.right);
        EXPECT_EQ(common.bottom, test.common.bottom);
    }
    // With a null source the call fails before it writes, unlike a missing overlap, which clears
    // the result.
    RECT untouched{1, 2, 3, 4};
    EXPECT_EQ(IntersectRect(&untouched, nullptr, &dock), FALSE);
    EXPECT_EQ(untouched.left, 1);
    EXPECT_EQ(IntersectRect(nullptr, &dock, &dock), FALSE);
}

}  // namespace
