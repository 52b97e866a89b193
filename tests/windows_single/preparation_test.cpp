// Preparing the graphs of the single and top/bottom windows from their sets, and where
// DrawInRect and the separator put things.
#include "series_fixtures.h"
#include "windows/graph_preparation.h"
#include "windows/set_texts.h"
#include "windows/window_geometry.h"

#include <gtest/gtest.h>

#include <functional>

namespace marv {
namespace {

using test::SetOf;

// Bounds (-1, 2) over 5 points and (0, 3) over 8 points.
const std::vector<double> kShort{0, -1, 2, 1, 0};
// Being the longer series, it sets the single graph's X range to 1..8 whenever it is in the set,
// whichever place it takes.
const std::vector<double> kLong{0, 3, 1, 2, 0, 1, 2, 1};

// Chooses which of the three preparation functions Prepare calls, so one table can drive all of
// them.
enum class Graph { Single, Top, Bottom };

// One row of the table: the set to prepare, an options edit made before preparing, and the
// expected X and Y range, curve count and last view index.
struct PrepCase {
    const char* name;
    Graph graph;
    TSeriesSet set;
    // Runs after the loop's stale values are set and before Prepare, so it can hide curves or
    // switch the automatic ranges off.
    std::function<void(TGraphOptions&)> setUp;
    double leftX, rightX, lowY, topY;
    int numFunc, lastIndex;
};

// Each branch returns the void call directly, so no case falls through to the next.
void Prepare(Graph graph, TGraphOptions& o, TSeriesView& v, const TSeriesSet& set) {
    switch (graph) {
    case Graph::Single:
        return PrepareSingleGraph(o, v, set);
    case Graph::Top:
        return PrepareTopGraph(o, v, set);
    case Graph::Bottom:
        return PrepareBottomGraph(o, v, set);
    }
}

// Changes nothing, so the ranges come from the series alone.
const auto kAuto = [](TGraphOptions&) {};
// Clears the show flag of one curve, counted from 1 as in the case names: kHide(2) is the "second
// hidden" case.
const auto kHide = [](int curve) {
    return [curve](TGraphOptions& o) { o.Curve(curve).ShowFunc = 0; };
};
// With the automatic gaps and exact X off, the range 2..6 by -5..5 must come out unchanged for
// every kind of graph.
const auto kManual = [](TGraphOptions& o) {
    o.AutoGapX = o.AutoGapY = o.AutoExactX = 0;
    o.LeftX = 2;
    o.RightX = 6;
    o.LowY = -5;
    o.TopY = 5;
};

TEST(GraphPreparation, RangesViewsAndCurveCounts) {
    // Worked case: with both shown, Y runs from kShort's -1 to kLong's 3; hiding the second leaves
    // kShort's -1..2, hiding the first leaves kLong's 0..3, while X stays 1..8 either way.
    const PrepCase cases[] = {
        {"single, both shown", Graph::Single, SetOf({kShort, kLong}), kAuto, 1, 8, -1, 3, 2, 8},
        {"single, second hidden", Graph::Single, SetOf({kShort, kLong}), kHide(2), 1, 8, -1, 2, 2,
         8},
        {"single, first hidden", Graph::Single, SetOf({kShort, kLong}), kHide(1), 1, 8, 0, 3, 2, 8},
        // The longest series sets the X range; the view's last index is the last series'.
        {"single, longer first", Graph::Single, SetOf({kLong, kShort}), kAuto, 1, 8, -1, 3, 2, 5},
        {"single, one series", Graph::Single, SetOf({kShort}), kAuto, 1, 5, -1, 2, 1, 5},
        {"single, manual", Graph::Single, SetOf({kShort, kLong}), kManual, 2, 6, -5, 5, 2, 8},
        // The top graph's X range is the first series' whatever the second's length.
        {"top, both shown", Graph::Top, SetOf({kShort, kLong}), kAuto, 1, 5, -1, 3, 2, 5},
        {"top, first hidden", Graph::Top, SetOf({kShort, kLong}), kHide(1), 1, 5, 0, 3, 2, 5},
        {"top, second hidden", Graph::Top, SetOf({kShort, kLong}), kHide(2), 1, 5, -1, 2, 2, 5},
        {"top, both hidden", Graph::Top, SetOf({kShort, kLong}),
         [](TGraphOptions& o) { o.Func[0].ShowFunc = o.Func[1].ShowFunc = 0; }, 1, 5, -1, 1, 2, 5},
        {"top, manual", Graph::Top, SetOf({kShort, kLong}), kManual, 2, 6, -5, 5, 2, 5},
        // The bottom graph's Y range ignores the show flag.
        {"bottom, hidden", Graph::Bottom, SetOf({kLong}), kHide(1), 1, 8, 0, 3, 1, 8},
        {"bottom, manual", Graph::Bottom, SetOf({kLong}), kManual, 2, 6, -5, 5, 1, 8},
    };
    // Each case starts from fresh options and a fresh view, so no case sees what an earlier one
    // left behind.
    for (const PrepCase& c : cases) {
        SCOPED_TRACE(c.name);
        TGraphOptions o;
        // A stale exact X of 4 shows whether preparation resets it: cases with an automatic exact
        // X expect 0, and kManual's cases keep 4.
        o.ExactX = 4;
        o.ViewLeftX = 300; // whatever an earlier scroll left
        o.ViewRightX = 400;
        c.setUp(o);
        TSeriesView v;
        // A stale step of 7 must come back as 1 in every case.
        v.StepIndex = 7;
        Prepare(c.graph, o, v, c.set);
        EXPECT_EQ(o.LeftX, c.leftX);
        EXPECT_EQ(o.RightX, c.rightX);
        EXPECT_EQ(o.ViewLeftX, c.leftX) << "the whole X range is in view again";
        EXPECT_EQ(o.ViewRightX, c.rightX);
        EXPECT_EQ(o.LowY, c.lowY);
        EXPECT_EQ(o.TopY, c.topY);
        EXPECT_EQ(o.NumFunc, c.numFunc);
        EXPECT_EQ(o.ExactX, o.AutoExactX ? 0 : 4);
        EXPECT_EQ(v.FirstIndex, 1);
        EXPECT_EQ(v.LastIndex, c.lastIndex);
        EXPECT_EQ(v.StepIndex, 1);
        // Comparing the data pointers rather than the values shows that the view reads the set's
        // storage instead of a copy of it.
        EXPECT_EQ(v.Curve1.data(), c.set.Series(1).Span().data()) << "the set's own values";
        // Curve2 is only checked when there is a second curve to compare it against.
        if (c.numFunc == 2) {
            EXPECT_EQ(v.Curve2.size(), c.set.Series(2).Span().size());
        }
    }
}

// A top graph of one series gets an empty second curve, with its Y range taken from kShort alone;
// an empty bottom set gives an empty curve and a last index of 0.
TEST(GraphPreparation, ShortSetsGiveEmptyCurvesInsteadOfFailing) {
    TGraphOptions o;
    TSeriesView v;
    PrepareTopGraph(o, v, SetOf({kShort}));
    EXPECT_TRUE(v.Curve2.empty());
    EXPECT_EQ(o.LowY, -1);
    EXPECT_EQ(o.TopY, 2);
    // The same options and view are reused, so the bottom preparation has to overwrite what the
    // top one wrote.
    PrepareBottomGraph(o, v, TSeriesSet{});
    EXPECT_TRUE(v.Curve1.empty());
    EXPECT_EQ(v.LastIndex, 0);
}

// The set's title becomes the graph title, the top and bottom legends come from the last series,
// and each curve takes its series' legend.
TEST(SetTexts, TitleLastCaptionsAndEveryLegendShown) {
    TGraphOptions o;
    // A curve hidden beforehand checks that taking the texts shows every curve again.
    o.Func[1].ShowFunc = 0;
    TSeriesSet set = SetOf({kShort, kLong}, QStringLiteral("Eigenvalues"));
    TakeSetTexts(o, set);
    EXPECT_EQ(o.Title, "Eigenvalues");
    EXPECT_EQ(o.TopLeg, set.Series(2).TopCaption);
    EXPECT_EQ(o.LowLeg, set.Series(2).BottomCaption);
    EXPECT_EQ(o.NumFunc, 2);
    EXPECT_EQ(o.Func[0].LegFunc, "S1");
    EXPECT_EQ(o.Func[1].LegFunc, "S2");
    EXPECT_TRUE(o.Func[0].ShowFunc && o.Func[1].ShowFunc);
}

// The line is held within 10 of each edge: 9 becomes 10 and 391 becomes 390 at height 400; at
// height 15 the allowed range 10..5 is empty, and 10 is returned.
TEST(SeparatorLimits, TheLineKeepsTenPixelsFromTopAndBottom) {
    const struct {
        int y, height, expected;
    } cases[] = {
        {200, 400, 200}, {10, 400, 10},   {9, 400, 10}, {-50, 400, 10}, {390, 400, 390},
        {391, 400, 390}, {900, 400, 390}, {5, 15, 10}, // too low for both margins: the top one wins
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClampSeparatorY(c.y, c.height), c.expected) << c.y << " in " << c.height;
}

// The area is scaled by the smaller of the two ratios and set at the target's top-left, with the
// sizes truncated: 3 x 7 into 10 x 10 gives k = 10/7, so 4.29 x 10 becomes 4 x 10. An area with no
// width or no height gives a null rectangle.
TEST(DrawInRectFit, SingleKeepsTheAreaProportionsAtTheTopLeft) {
    const struct {
        const char* name;
        QSize area;
        QRect target, expected;
    } cases[] = {
        // 400 x 300 into a wide page: the right part stays empty (width 200 * 4/3 = 266.67).
        {"wide", {400, 300}, {0, 0, 1000, 200}, {0, 0, 266, 200}},
        // Into a tall page: the lower part stays empty (1000 * 3/4).
        {"tall", {400, 300}, {50, 20, 1000, 1000}, {50, 20, 1000, 750}},
        {"same shape", {400, 300}, {0, 0, 800, 600}, {0, 0, 800, 600}},
        {"truncated", {3, 7}, {0, 0, 10, 10}, {0, 0, 4, 10}},
        {"no area width", {0, 300}, {0, 0, 800, 600}, {}},
        {"no area height", {400, 0}, {0, 0, 800, 600}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SingleDrawRect(c.area, c.target), c.expected) << c.name;
}

// One factor k, the smaller of the width and height ratios of the target to the client, scales
// both areas, so their arrangement is kept and only moved to the target's corner.
TEST(DrawInRectFit, TopLowScalesBothGraphsByOneFactor) {
    // A 600 x 400 client: the top graph's area at 0..196, the bottom one's from 204.
    const QSize client(600, 400);
    // The bottom area ends at 204 + 178 = 382, the edge the tall and truncated cases scale.
    const std::vector<QRect> areas{{0, 0, 598, 180}, {0, 204, 598, 178}};
    const struct {
        const char* name;
        QRect target;
        std::vector<QRect> expected;
    } cases[] = {
        {"same size", {0, 0, 600, 400}, areas},
        // k = min(1200/600, 400/400) = 1, moved to the target's corner.
        {"wide", {10, 20, 1200, 400}, {{10, 20, 598, 180}, {10, 224, 598, 178}}},
        // k = min(300/600, 1000/400) = 0.5; 204 * 0.5 = 102, 382 * 0.5 = 191.
        {"tall", {0, 0, 300, 1000}, {{0, 0, 299, 90}, {0, 102, 299, 89}}},
        // k = 1/3: 598/3 = 199.33, 180/3 = 60, 204/3 = 68, 382/3 = 127.33.
        {"truncated", {0, 0, 200, 1000}, {{0, 0, 199, 60}, {0, 68, 199, 59}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TopLowDrawRects(client, areas, c.target), c.expected) << c.name;
    // A client with no width or no height gives no rectangles at all.
    EXPECT_TRUE(TopLowDrawRects({0, 400}, areas, {0, 0, 600, 400}).empty());
    EXPECT_TRUE(TopLowDrawRects({600, 0}, areas, {0, 0, 600, 400}).empty());
}

} // namespace
} // namespace marv
