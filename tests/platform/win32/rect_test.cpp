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
        EXPECT_EQ(PtInRect(&rect, test.point), test.inside) << test.point.x << "," << test.point.y;
    }
    EXPECT_EQ(PtInRect(nullptr, POINT{10, 20}), FALSE);
}

}  // namespace
