/*
 * Checks MulDiv against a table of factors and expected quotients.
 */
#include "win32/muldiv.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(MulDiv, RoundsToTheNearestHalvesAwayFromZero) {
    constexpr int Max = std::numeric_limits<int>::max();
    constexpr int Min = std::numeric_limits<int>::min();
    // The product has to be formed wider than int: Max * 2 / 4 is 1073741823.5 and rounds to
    // 1073741824. A quotient that does not fit, such as Min / -1, gives -1, and so does a zero
    // denominator.
    const struct {
        int number;
        int numerator;
        int denominator;
        int expected;
    } cases[] = {
        {10, 144, 96, 15}, {100, 96, 144, 67}, {50, 96, 144, 33},    {1, 3, 2, 2},
        {-1, 3, 2, -2},    {1, -3, 2, -2},     {1, 3, -2, -2},       {-1, -3, -2, -2},
        {-7, 1, -2, 4},    {0, 5, 7, 0},       {Max, Max, Max, Max}, {Max, 2, 4, 1073741824},
        {Min, 1, 1, Min},  {Min, -1, 1, -1},   {Max, 2, 1, -1},      {5, 1, 0, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.expected)
            << c.number << " * " << c.numerator << " / " << c.denominator;
    }
}

}  // namespace
