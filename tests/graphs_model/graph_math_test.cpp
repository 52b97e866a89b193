#include "graphs/model/graph_math.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace marv;

namespace {

std::vector<double> V(std::initializer_list<double> v) {
    return v;
}

// True when x has at most 40 significant bits.
bool Fits48(double x) {
    int e = 0;
    const double m = std::frexp(std::fabs(x), &e);
    const double scaled = std::ldexp(m, 40);
    return scaled == std::floor(scaled);
}

} // namespace

TEST(Real48Round, KeepsFortySignificantBitsRoundingHalfAwayFromZero) {
    const double ulp = std::ldexp(1.0, -39); // last kept bit of values in [1, 2)
    struct Case {
        double in, out;
    } cases[] = {
        {0.0, 0.0},
        {1.0, 1.0},
        {0.5, 0.5},
        {1.0 + ulp, 1.0 + ulp},
        {1.0 + ulp / 2, 1.0 + ulp}, // half way: away from zero
        {-(1.0 + ulp / 2), -(1.0 + ulp)},
        {1.0 + ulp / 4, 1.0},
        {2.0 - ulp / 2, 2.0}, // carry into the exponent
        {1.0e-40, 0.0},       // below the smallest 6-byte real
        {1.0e39, 1.0e39},     // beyond the range: left alone
    };
    for (const Case& c : cases)
        EXPECT_EQ(Real48Round(c.in), c.out) << c.in;
    for (double x : {0.1, 1.0 / 3.0, -7.123456789, 123456.789e-7}) {
        const double r = Real48Round(x);
        EXPECT_TRUE(Fits48(r)) << x;
        EXPECT_LE(std::fabs(r - x), std::fabs(x) * std::ldexp(1.0, -40)) << x;
        EXPECT_NE(r, x) << x; // these need more than 40 bits
    }
}

TEST(FormatValue, ZeroBandDigitsAndLength) {
    EXPECT_EQ(FormatValue(1e-9, 3), "0.0");
    EXPECT_EQ(FormatValue(-1e-9, 0), "0.0");
    EXPECT_EQ(FormatValue(1e-8, 9), "0.0");
    EXPECT_EQ(FormatValue(0.00000002, 9), "0.000000020");
    EXPECT_EQ(FormatValue(1.5, 2), "1.50");
    EXPECT_EQ(FormatValue(-12.25, 0), "-12");
    EXPECT_EQ(FormatValue(1e30, 2).size(), 20);
    EXPECT_EQ(FormatValue(1e30, 2, 255), "1000000000000000019884624838656.00");
}

TEST(ManualTicks, XValues) {
    EXPECT_EQ(ManualTickValuesX(1, 5, 0.5, 1), V({1.5, 2.5, 3.5, 4.5}));
    EXPECT_EQ(ManualTickValuesX(1, 5, 3, 1), V({3, 4, 5})); // none left of the start value
    EXPECT_EQ(ManualTickValuesX(1, 5, 1, 0), V({}));
    EXPECT_EQ(ManualTickValuesX(1, 5, 1, -1), V({}));
    EXPECT_EQ(ManualTickValuesX(1, 5, 6, 1), V({}));
    EXPECT_EQ(ManualTickValuesX(0, 1, 0, 0.001).size(), 100u);
    // A start far left of the range costs no long walk and lands on the grid.
    EXPECT_EQ(ManualTickValuesX(0, 2, -1.0e9, 1), V({0, 1, 2}));
    for (double v : ManualTickValuesX(0, 1, 0.05, 0.1))
        EXPECT_TRUE(Fits48(v)) << v;
}

TEST(ManualTicks, YValues) {
    // Walking down stops one step above a grid value equal to the bottom...
    EXPECT_EQ(ManualTickValuesY(-1, 1, 0, 0.5), V({-0.5, 0, 0.5, 1}));
    // ...but walking up takes it.
    EXPECT_EQ(ManualTickValuesY(-1, 1, -3, 0.5), V({-1, -0.5, 0, 0.5, 1}));
    EXPECT_EQ(ManualTickValuesY(-1, 1, 0, 0), V({}));
    EXPECT_EQ(ManualTickValuesY(-1, 1, 5, 10), V({})); // the only grid value in reach is above
    const auto many = ManualTickValuesY(0, 100, 0, 1);
    ASSERT_EQ(many.size(), 30u); // the lowest 30 are kept
    EXPECT_EQ(many.front(), 0.0);
    EXPECT_EQ(many.back(), 29.0);
    EXPECT_EQ(ManualTickValuesY(10, 12, -1.0e9, 1), V({10, 11, 12}));
    const auto tenths = ManualTickValuesY(-1, 1, 0, 0.1);
    ASSERT_FALSE(tenths.empty());
    for (double v : tenths)
        EXPECT_TRUE(Fits48(v)) << v;
    EXPECT_GT(tenths.front(), -1.0);
}

TEST(AutoExactDigits, FromTheStepBetweenLabels) {
    // A 32-pixel column with 16-pixel text holds two labels: the step is the whole range.
    struct Case {
        double range;
        int digits;
    } cases[] = {{0.05, 2}, {0.5, 1}, {5, 1}, {50, 0}, {0.005, 3}, {1e-15, 10}, {5e6, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(AutoExactDigits(32, 16, 0, c.range, 7), c.digits) << c.range;
    EXPECT_EQ(AutoExactDigits(200, 16, 0, 1, 7), 1); // n = 7, step 1/6
    EXPECT_EQ(AutoExactDigits(20, 16, 0, 1, 7), 7);  // one label only: unchanged
    EXPECT_EQ(AutoExactDigits(-40, 16, 0, 1, 4), 4);
}

TEST(LineTicks, XSpacedByLabelWidth) {
    const auto ticks = LineTickValuesX(500, 1, 100, 1, 30);
    ASSERT_EQ(ticks.size(), 17u);
    for (std::size_t i = 0; i < ticks.size(); ++i)
        EXPECT_EQ(ticks[i], 1.0 + 6.0 * i);
    // With a step of 3 indices the ticks stay on multiples of the step.
    for (double v : LineTickValuesX(500, 1, 1000, 3, 30))
        EXPECT_EQ(std::fmod(v - 1.0, 3.0), 0.0) << v;
    // A wide window in a narrow region: ticks never pass the right end.
    const auto wide = LineTickValuesX(300, 1, 8125, 1, 40);
    ASSERT_FALSE(wide.empty());
    EXPECT_LE(wide.back(), 8125.0);
}

TEST(LineTicks, YEqualDivisionsFromTop) {
    const TLineTicksY t = LineTickValuesY(100, 16, 0, 3); // 100 / 32 + 1 = 4 ticks
    EXPECT_EQ(t.Values, V({3, 2, 1, 0}));
    EXPECT_EQ(t.Step, 1.0);
    const TLineTicksY one = LineTickValuesY(31, 16, -5, 5);
    EXPECT_EQ(one.Values, V({5}));
    EXPECT_EQ(one.Step, 0.0);
    const TLineTicksY thirds = LineTickValuesY(64, 16, 0, 1); // 3 ticks, step 0.5
    EXPECT_EQ(thirds.Values, V({1, 0.5, 0}));
    const TLineTicksY sevenths = LineTickValuesY(192, 16, 0, 1);
    EXPECT_EQ(sevenths.Step, Real48Round(1.0 / 6.0));
    EXPECT_NE(sevenths.Step, 1.0 / 6.0);
}
