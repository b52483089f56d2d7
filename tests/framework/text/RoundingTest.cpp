/*
 * Checks that Round sends exact halves away from zero and that ToInt64 clamps to the Int64 limits
 * instead of overflowing, with NaN becoming zero.
 */
#include "text/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(Round, TiesGoAwayFromZero) {
    EXPECT_EQ(Round(2.5), 3.0);
    EXPECT_EQ(Round(-2.5), -3.0);
    EXPECT_EQ(Round(299.99999999999994), 300.0);
    // EXPECT_EQ counts -0.0 equal to 0.0, so this does not check the sign of the zero that comes
    // back.
    EXPECT_EQ(Round(-0.4), 0.0);
}

TEST(ToInt64, SaturatesInsteadOfOverflowing) {
    constexpr Int64 max = std::numeric_limits<Int64>::max();
    constexpr Int64 min = std::numeric_limits<Int64>::min();
    EXPECT_EQ(ToInt64(1e300), max);
    EXPECT_EQ(ToInt64(-1e300), min);
    // 9223372036854775808.0 is 2^63, one past the largest Int64, so it must clamp as well.
    EXPECT_EQ(ToInt64(9223372036854775808.0), max);
    EXPECT_EQ(ToInt64(-9223372036854775808.0), min);
    EXPECT_EQ(ToInt64(std::numeric_limits<double>::infinity()), max);
    EXPECT_EQ(ToInt64(std::nan("")), 0);
    EXPECT_EQ(ToInt64(-457.0), -457);
}
