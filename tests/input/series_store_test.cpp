/*
 * Tests how a series store is filled from a stack of collected numbers and then reshaped.
 * TakeCollected checks the length and whether the series is constant, and reports a refusal as one
 * error message; Cut, Linear and Transform rewrite Values, Continuation and the extremes; Assign
 * restores everything from a source store, and Clear resets it. DisplayDigits derives a digit
 * count from MaxValue minus MinValue. The helper Loaded builds a store that must load without
 * error, so later tests start from a valid series. Each ScriptedMessages object collects the
 * messages shown, so a test can assert the exact error text.
 */
#include "input/series_store.h"
#include "shell/core/scripted_services.h"
#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"

#include "qt_print.h"
#include <cmath>

#include <gtest/gtest.h>
#include <vector>

using namespace marv;

namespace {

// Pushes the values in order and hands the stack to TakeCollected; a refused load is recorded as a
// test failure rather than stopping the test, so the store is returned either way.
TInputData Loaded(const std::vector<double>& values) {
    TTempData stack;
    for (double v : values)
        stack.Push(v);
    TInputData data;
    ScriptedMessages messages;
    EXPECT_TRUE(data.TakeCollected(stack));
    return data;
}

// Returns 1, 2, ..., n as doubles, so each value equals its 1-based index; n below 1 gives an
// empty vector.
std::vector<double> Range(int n) {
    std::vector<double> v;
    for (int i = 1; i <= n; ++i)
        v.push_back(i);
    return v;
}

} // namespace

TEST(SeriesStore, TakeCollectedChecksLength) {
    struct Case {
        int count;
        bool ok;
    };
    // Probes both edges of the accepted length 3..8125: the counts just outside each edge must
    // fail with the same range message, and the edges themselves must load.
    for (const Case c : {Case{2, false}, Case{3, true}, Case{8125, true}, Case{8126, false}}) {
        SCOPED_TRACE(c.count);
        TTempData stack;
        for (int i = 1; i <= c.count; ++i)
            stack.Push(i);
        TInputData data;
        ScriptedMessages messages;
        EXPECT_EQ(data.TakeCollected(stack), c.ok);
        if (c.ok) {
            EXPECT_TRUE(messages.shown.isEmpty());
            EXPECT_EQ(data.Length(), c.count);
            // A fresh load has nothing beyond its values, so Continuation must equal Values here.
            EXPECT_EQ(data.Continuation, data.Values);
        } else {
            ASSERT_EQ(messages.shown.size(), 1);
            EXPECT_EQ(messages.shown[0].text, LoadText(txt::LengthOutOfRange) + " [3..8125]");
            EXPECT_EQ(messages.shown[0].kind, MsgError);
            EXPECT_EQ(messages.shown[0].buttons, ButtonsOk);
            EXPECT_EQ(stack.Count(), c.count) << "nothing is popped on a length failure";
        }
    }
}

TEST(SeriesStore, TakeCollectedKeepsFileOrderAndExtremes) {
    // Values keep push order, and the extremes -2 and 7 are found wherever they stand in the
    // series.
    const TInputData data = Loaded({5, -2, 7, 0});
    EXPECT_EQ(data.Values, (TValueVector{5, -2, 7, 0}));
    EXPECT_EQ(data.MinValue, -2);
    EXPECT_EQ(data.MaxValue, 7);
}

TEST(SeriesStore, ConstantSeriesIsRefusedButTinyDifferencePasses) {
    {
        TTempData stack;
        for (int i = 0; i < 5; ++i)
            stack.Push(3.25);
        TInputData data;
        ScriptedMessages messages;
        EXPECT_FALSE(data.TakeCollected(stack));
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.shown[0].text, LoadText(txt::SeriesIsConstant));
    }
    // nextafter gives the next double above 1.0, the smallest difference possible, and even that
    // is enough for the series not to count as constant.
    const TInputData data = Loaded({1.0, 1.0, std::nextafter(1.0, 2.0)});
    EXPECT_LT(data.MinValue, data.MaxValue);
}

// The extremes come from the values alone, however large they are.
TEST(SeriesStore, ExtremesOfHugeValues) {
    const TInputData above = Loaded({3e39, 2e39, 5e39});
    EXPECT_EQ(above.MinValue, 2e39);
    EXPECT_EQ(above.MaxValue, 5e39);
    const TInputData below = Loaded({-3e39, -2e39, -5e39});
    EXPECT_EQ(below.MinValue, -5e39);
    EXPECT_EQ(below.MaxValue, -2e39);

    TTempData stack;
    for (int i = 0; i < 4; ++i)
        stack.Push(1e39);
    TInputData constant;
    ScriptedMessages messages;
    EXPECT_FALSE(constant.TakeCollected(stack));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, LoadText(txt::SeriesIsConstant));

    // Cut(2, 4, 1) keeps the 2nd to 4th points, 1e31, 9e31 and 2e31, so the extremes are taken
    // from the kept points only: min 1e31, max 9e31.
    TInputData cut = Loaded({4e31, 1e31, 9e31, 2e31, 6e31});
    cut.Cut(2, 4, 1);
    EXPECT_EQ(cut.MinValue, 1e31);
    EXPECT_EQ(cut.MaxValue, 9e31);
}

TEST(SeriesStore, CutKeepsContinuationBeyondLast) {
    TInputData data = Loaded(Range(20));
    // Indices are 1-based: first 2, last 10, step 3 keeps 2, 5 and 8, since 11 lies past the last
    // index. Continuation goes on with the same step to the end of the original series, adding 11,
    // 14, 17 and 20.
    data.Cut(2, 10, 3);
    EXPECT_EQ(data.Values, (TValueVector{2, 5, 8}));
    EXPECT_EQ(data.Continuation, (TValueVector{2, 5, 8, 11, 14, 17, 20}));
    EXPECT_EQ(data.MinValue, 2);
    EXPECT_EQ(data.MaxValue, 8);
    EXPECT_TRUE(data.Transformed);
}

TEST(SeriesStore, CutRefusesIndicesOutsideTheSeries) {
    TInputData data = Loaded(Range(10));
    // Index 0, index 11 of a 10-point series and step 0 all throw, as does Cut(5, 8, 2), which
    // would keep only 5 and 7. After each refusal the store keeps its full length.
    EXPECT_THROW(data.Cut(0, 10, 1), std::invalid_argument);
    EXPECT_THROW(data.Cut(1, 11, 1), std::invalid_argument);
    EXPECT_THROW(data.Cut(1, 10, 0), std::invalid_argument);
    EXPECT_THROW(data.Cut(5, 8, 2), std::invalid_argument); // fewer than three points
    EXPECT_EQ(data.Length(), 10);
}

TEST(SeriesStore, LinearWithNegativeFactorSwapsExtremes) {
    TInputData data = Loaded({-2, 0, 5});
    // Multiplying by -1 reverses the order of the values, so the old minimum -2 must become the
    // maximum 2 and the old maximum 5 the minimum -5.
    data.Linear(-1, 0);
    EXPECT_EQ(data.MinValue, -5);
    EXPECT_EQ(data.MaxValue, 2);
    EXPECT_EQ(data.Values, (TValueVector{2, 0, -5}));
    EXPECT_EQ(data.Continuation, data.Values);
}

TEST(SeriesStore, NeutralTransformChangesNothing) {
    TInputData data = Loaded({1, 2, 4, 8});
    // Arguments are first, last, step, factor and shift. Factor 1 with shift 0 over the whole
    // series leaves Transformed false; factor 2 with shift 1 maps v to 2v+1: 1→3, 2→5, 4→9, 8→17.
    data.Transform(1, 4, 1, 1.0, 0.0);
    EXPECT_FALSE(data.Transformed);
    EXPECT_EQ(data.Values, (TValueVector{1, 2, 4, 8}));
    data.Transform(1, 4, 1, 2.0, 1.0);
    EXPECT_TRUE(data.Transformed);
    EXPECT_EQ(data.Values, (TValueVector{3, 5, 9, 17}));
}

TEST(SeriesStore, AssignFromSourceUndoesTransformations) {
    TInputData source = Loaded(Range(20));
    // The leading space must survive Assign unchanged.
    source.Title = " title";
    source.Comments = {"a", "b"};
    source.FilePath = "/x/y.dat";
    TInputData current;
    current.Assign(source);
    current.Cut(2, 20, 2);
    current.Linear(3, 1);
    // Assigning again after Cut(2, 20, 2) and Linear(3, 1) must restore Values, Continuation, the
    // extremes, Transformed and the text fields.
    current.Assign(source);
    EXPECT_FALSE(current.Transformed);
    EXPECT_EQ(current.Values, source.Values);
    EXPECT_EQ(current.Continuation, source.Values);
    EXPECT_EQ(current.MinValue, 1);
    EXPECT_EQ(current.MaxValue, 20);
    EXPECT_EQ(current.Title, " title");
    EXPECT_EQ(current.Comments, source.Comments);
    EXPECT_EQ(current.FilePath, source.FilePath);
}

TEST(SeriesStore, ClearKeepsFilePath) {
    TInputData data = Loaded({1, 2, 3});
    data.FilePath = "/p.dat";
    data.Title = "t";
    // Clear empties the values, the continuation and the title, and sets MinValue above MaxValue
    // (1.0E38 against -1.0E38), but FilePath stays.
    data.Clear();
    EXPECT_TRUE(data.Values.IsEmpty());
    EXPECT_TRUE(data.Continuation.IsEmpty());
    EXPECT_EQ(data.MinValue, 1.0E38);
    EXPECT_EQ(data.MaxValue, -1.0E38);
    EXPECT_TRUE(data.Title.isEmpty());
    EXPECT_EQ(data.FilePath, "/p.dat");
}

TEST(SeriesStore, DisplayDigits) {
    struct Case {
        double range;
        int digits;
    };
    // From these cases: range 0 gives 1 digit, 5 gives 2, and 10, 50 and 12345 give 1, while 0.5,
    // 0.05 and 0.005 give 2, 3 and 4.
    for (const Case c : {Case{0, 1}, Case{5, 2}, Case{10, 1}, Case{50, 1}, Case{0.5, 2},
                         Case{0.05, 3}, Case{0.005, 4}, Case{12345, 1}}) {
        TInputData data;
        // MinValue is fixed at 100, so MaxValue alone sets the range of each case.
        data.MinValue = 100;
        data.MaxValue = 100 + c.range;
        EXPECT_EQ(data.DisplayDigits(), c.digits) << c.range;
    }
}

TEST(NumericStores, VectorExtremesStartFromTheFirstElement) {
    // Because the search starts from the first element, the result is always one of the elements,
    // even for magnitudes such as 5e39.
    EXPECT_EQ(VectorMinimum(TValueVector{3, -1, 2}), -1);
    EXPECT_EQ(VectorMaximum(TValueVector{3, -1, 2}), 3);
    // Beyond any fixed starting value.
    EXPECT_EQ(VectorMinimum(TValueVector{2e30, 5e39}), 2e30);
    EXPECT_EQ(VectorMaximum(TValueVector{-2e30, -5e39}), -2e30);
    // An empty vector has no extremes.
    EXPECT_TRUE(std::isnan(VectorMinimum(TValueVector{})));
    EXPECT_TRUE(std::isnan(VectorMaximum(TValueVector{})));
}
