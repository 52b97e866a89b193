// Pair lists: the pairs of each rule in paging order, their positions, and refilling.
#include "windows/model/container_settings.h"
#include "windows/model/pair_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace marv {
namespace {

using Pairs = std::vector<TPair>;

// Walks the 1-based positions from 1 to PairCount, so the vector reflects GetPair's paging order.
Pairs AllPairsOf(const TDblFunc& list) {
    Pairs pairs;
    for (int k = 1; k <= list.PairCount(); ++k)
        pairs.push_back(list.GetPair(k));
    return pairs;
}

// The rules written out as plain loops over every pair of different series, by i then by j.
Pairs DirectPairs(int n, int kind) {
    Pairs pairs;
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j) {
            // Every rule except PairsAll keeps only neighbours (i, i + 1). The odd and even rules
            // then filter by the parity of i. For example, with n = 5 the odd rule keeps (1,2) and
            // (3,4) and the even rule keeps (2,3) and (4,5).
            const bool neighbours = j == i + 1;
            const bool take = kind == PairsAll || (kind == PairsNear && neighbours) ||
                              (kind == PairsOddWithEven && neighbours && i % 2 == 1) ||
                              (kind == PairsEvenWithOdd && neighbours && i % 2 == 0);
            if (take) pairs.push_back({i, j});
        }
    return pairs;
}

TEST(PairList, RulesGiveTheirPairsInOrder) {
    const struct Case {
        int n;
        int kind;
        Pairs pairs;
    } cases[] = {
        {4, PairsAll, {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}}},
        {5, PairsNear, {{1, 2}, {2, 3}, {3, 4}, {4, 5}}},
        {5, PairsOddWithEven, {{1, 2}, {3, 4}}},
        {5, PairsEvenWithOdd, {{2, 3}, {4, 5}}},
        {4, PairsOddWithEven, {{1, 2}, {3, 4}}},
        {4, PairsEvenWithOdd, {{2, 3}}},
        {2, PairsEvenWithOdd, {}},
        {2, PairsAll, {{1, 2}}},
    };
    for (const Case& c : cases) {
        TDblFunc list;
        list.FillPairs(c.n, c.kind);
        EXPECT_EQ(AllPairsOf(list), c.pairs) << "n " << c.n << ", rule " << c.kind;
    }
    TDblFunc five;
    five.FillPairs(5, PairsAll);
    // n(n - 1) / 2 = 5 · 4 / 2 = 10.
    EXPECT_EQ(five.PairCount(), 10);
}

TEST(PairList, FewerThanTwoSeriesOrAnUnknownRuleGiveNoPairs) {
    for (int kind : {0, 1, 2, 3, 4, -1})
        for (int n : {-3, 0, 1, 2, 5}) {
            // Only the four known rules, numbered 0 to 3, with at least two series produce pairs.
            // Every other combination must leave the list empty.
            if (n >= 2 && kind >= 0 && kind <= 3) continue;
            TDblFunc list;
            list.FillPairs(n, kind);
            EXPECT_EQ(list.PairCount(), 0) << "n " << n << ", rule " << kind;
            EXPECT_EQ(list.FindPair(1, 2), 0);
            // An empty list has no position 1, so GetPair throws rather than returning a default
            // pair.
            EXPECT_THROW(list.GetPair(1), std::out_of_range);
        }
}

// Every position and every question about a pair, against the plain loops, for many counts.
TEST(PairList, PositionsAndFoundPairsAgreeWithThePlainRules) {
    for (int kind : {PairsAll, PairsNear, PairsOddWithEven, PairsEvenWithOdd})
        for (int n = 0; n <= 13; ++n) {
            TDblFunc list;
            list.FillPairs(n, kind);
            const Pairs expected = DirectPairs(n, kind);
            ASSERT_EQ(AllPairsOf(list), expected) << "n " << n << ", rule " << kind;
            // a and b run one step past both ends of the series range, and the pairs are also
            // tried reversed. The expected result is the 1-based index in the reference list, or 0
            // when the pair is not in it.
            for (int a = -1; a <= n + 2; ++a)
                for (int b = -1; b <= n + 2; ++b) {
                    int position = 0;
                    for (size_t k = 0; k < expected.size(); ++k)
                        if (expected[k] == TPair{a, b}) position = static_cast<int>(k) + 1;
                    EXPECT_EQ(list.FindPair(a, b), position)
                        << "(" << a << ", " << b << "), n " << n << ", rule " << kind;
                }
            EXPECT_THROW(list.GetPair(0), std::out_of_range);
            EXPECT_THROW(list.GetPair(list.PairCount() + 1), std::out_of_range);
        }
}

TEST(PairList, FindPairTakesTheNumbersInOrder) {
    TDblFunc list;
    list.FillPairs(4, PairsAll);
    // Among (1,2), (1,3), (1,4), (2,3), (2,4), (3,4), the pair (2,4) is fifth. The reversed pair
    // and a series paired with itself are not found.
    EXPECT_EQ(list.FindPair(2, 4), 5);
    EXPECT_EQ(list.FindPair(4, 2), 0);
    EXPECT_EQ(list.FindPair(3, 3), 0);
}

TEST(PairList, RefillingForgetsThePreviousPairs) {
    TDblFunc list;
    list.FillPairs(6, PairsAll);
    ASSERT_EQ(list.PairCount(), 15);
    // Refilling replaces the whole list, so pairs from the six-series list are not found
    // afterwards.
    list.FillPairs(5, PairsEvenWithOdd);
    EXPECT_EQ(AllPairsOf(list), (Pairs{{2, 3}, {4, 5}}));
    EXPECT_EQ(list.FindPair(1, 3), 0);
    EXPECT_EQ(list.FindPair(5, 6), 0);
    list.FillPairs(1, PairsNear);
    EXPECT_EQ(list.PairCount(), 0);
    EXPECT_EQ(list.FindPair(2, 3), 0);
}

// The most series there can be: the count of all pairs still fits, and the ends are right.
TEST(PairList, TheLargestListStaysExact) {
    TDblFunc list;
    const long long n = TDblFunc::MaxSeries;
    list.FillPairs(TDblFunc::MaxSeries, PairsAll);
    // n is 65535, so n(n - 1) / 2 = 2,147,385,345. This still fits in an int, but n · (n - 1) does
    // not, which is why the arithmetic is done in long long.
    ASSERT_EQ(list.PairCount(), n * (n - 1) / 2);
    EXPECT_EQ(list.GetPair(1), (TPair{1, 2}));
    EXPECT_EQ(list.GetPair(static_cast<int>(n - 1)), (TPair{1, 65535}));
    EXPECT_EQ(list.GetPair(static_cast<int>(n)), (TPair{2, 3}));
    EXPECT_EQ(list.GetPair(list.PairCount()), (TPair{65534, 65535}));
    EXPECT_EQ(list.FindPair(65534, 65535), list.PairCount());
    // Series 1 takes the first n - 1 = 65534 positions, so (2, 3) comes next, at 65535.
    EXPECT_EQ(list.FindPair(2, 3), 65535);
    // (1000, 1001) follows the pairs of series 1..999, which have n - 1, n - 2, ... n - 999.
    const long long position = 999 * n - 999 * 1000 / 2 + 1;
    EXPECT_EQ(list.GetPair(static_cast<int>(position)), (TPair{1000, 1001}));
    EXPECT_EQ(list.FindPair(1000, 1001), position);
    // One series more than MaxSeries is refused with an exception, not truncated.
    EXPECT_THROW(list.FillPairs(TDblFunc::MaxSeries + 1, PairsAll), std::invalid_argument);
}

} // namespace
} // namespace marv
