/*
 * Checks, row by row, that ReplaceMargin puts a new value on one side and drops the fractions of
 * the other three.
 */
#include "signin/layoutmargins.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(LayoutMargins, SetsOneSideAndCutsTheOthersToWholeNumbers) {
    struct Case {
        LayoutMargins margins;
        MarginSide side;
        float value;
        LayoutMargins expected;
    };
    // The cut goes toward zero: -1.5 becomes -1, not -2, and 3.99 becomes 3.
    const std::vector<Case> cases = {
        {{0, 106, 0, 0}, MarginSide::Top, 4, {0, 4, 0, 0}},
        {{12.75F, 4, 8.5F, 3.99F}, MarginSide::Top, 106, {12, 106, 8, 3}},
        {{-1.5F, 0, 0, 0}, MarginSide::Top, 4, {-1, 4, 0, 0}},
        {{1.5F, 2.5F, 3.5F, 35.2F}, MarginSide::Bottom, 8, {1, 2, 3, 8}},
        // The new value is written as given, fraction and all.
        {{0, 0, 0, 0}, MarginSide::Left, 2.25F, {2.25F, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReplaceMargin(c.margins, c.side, c.value), c.expected) << static_cast<int>(c.side);
    }
}

}  // namespace
