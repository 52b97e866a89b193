// The panels' arithmetic: scroll window, mouse readout, DrawInRect fit, running point.
#include "graphs/model/line_graphic.h"
#include "graphs/panels/panel_math.h"
#include "shell/core/texts.h"

#include <gtest/gtest.h>

using namespace marv;

// With a range of 1..1000 and 100 visible points, the window spans VisibPnt - 1 = 99 units. The
// bar's largest position is therefore 999 - 99 = 900 and a page is 99. Position p shows LeftX + p
// through LeftX + p + 99, so 900 shows 901..1000.
TEST(ScrollWindow, LongSeriesScrollsByVisiblePoints) {
    TGraphOptions o;
    o.LeftX = o.ViewLeftX = 1;
    o.RightX = o.ViewRightX = 1000;
    o.VisibPnt = 100;
    const TScrollSetup s = PrepareScrollWindow(o);
    EXPECT_TRUE(s.Visible);
    EXPECT_EQ(s.Maximum, 900); // the last position shows 901..1000
    EXPECT_EQ(s.LargeChange, 99);
    EXPECT_EQ(o.ViewLeftX, 1.0);
    EXPECT_EQ(o.ViewRightX, 100.0);
    EXPECT_TRUE(MoveScrollWindow(o, 900));
    EXPECT_EQ(o.ViewLeftX, 901.0);
    EXPECT_EQ(o.ViewRightX, 1000.0);
    // Moving to the position already shown changes nothing and returns false.
    EXPECT_FALSE(MoveScrollWindow(o, 900));
    EXPECT_TRUE(MoveScrollWindow(o, 0));
    EXPECT_EQ(o.ViewRightX, 100.0);
}

// The bar hides once the window width VisibPnt - 1 reaches the range width RightX - LeftX. Here
// 999 >= 999 hides it and keeps the full view, while 999 points give 998 < 999 and show it.
TEST(ScrollWindow, WholeSeriesFits) {
    TGraphOptions o;
    o.LeftX = o.ViewLeftX = 1;
    o.RightX = o.ViewRightX = 1000;
    o.VisibPnt = 1000; // 999 >= 999
    EXPECT_FALSE(PrepareScrollWindow(o).Visible);
    EXPECT_EQ(o.ViewRightX, 1000.0);
    o.VisibPnt = 999;
    EXPECT_TRUE(PrepareScrollWindow(o).Visible);
    // Fewer than two visible points still give a window of two.
    o.ViewLeftX = 1;
    // Zero visible points are raised to two, which is a window one unit wide: ViewRightX = 1 + 1 =
    // 2 and the maximum becomes 999 - 1 = 998.
    o.VisibPnt = 0;
    const TScrollSetup s = PrepareScrollWindow(o);
    EXPECT_EQ(o.ViewRightX, 2.0);
    EXPECT_EQ(s.Maximum, 998);
}

// Preparing puts the view back at LeftX, both when the bar is needed and when the whole series
// fits, because the bar it sets up starts at position 0.
TEST(ScrollWindow, PreparingAgainStartsAtTheLeftEndWhereverAScrollLeftTheView) {
    TGraphOptions o;
    o.LeftX = 1;
    o.RightX = 1000;
    o.VisibPnt = 100;
    o.ViewLeftX = 501; // scrolled to position 500, nobody reset it
    o.ViewRightX = 600;
    PrepareScrollWindow(o);
    EXPECT_EQ(o.ViewLeftX, 1.0) << "the bar starts at 0, so must the view";
    EXPECT_EQ(o.ViewRightX, 100.0);
    o.ViewLeftX = 501;
    o.ViewRightX = 600;
    o.VisibPnt = 1000; // the whole series fits now
    PrepareScrollWindow(o);
    EXPECT_EQ(o.ViewLeftX, 1.0);
    EXPECT_EQ(o.ViewRightX, 1000.0);
}

// The source is 400 x 300, aspect 4:3. Into 1000 x 1000 the exact height would be 750 but 740 is
// expected; into 2000 x 600 the exact width would be 800 but 810 is expected.
TEST(DrawInRectFit, KeepsTheAspectAnchoredTopLeft) {
    // Relatively taller target: the bottom moves up, 10 pixels short of the exact fit.
    EXPECT_EQ(FitDrawRect(QSize(400, 300), QRect(0, 0, 1000, 1000)), QRect(0, 0, 1000, 740));
    // Relatively wider: the right end moves in, 10 pixels past the exact fit.
    EXPECT_EQ(FitDrawRect(QSize(400, 300), QRect(0, 0, 2000, 600)), QRect(0, 0, 810, 600));
    // A target of exactly matching aspect, 800 x 600, takes the taller branch: the width stays,
    // the height drops by 10 to 590, and the top-left corner stays at (50, 20).
    EXPECT_EQ(FitDrawRect(QSize(400, 300), QRect(50, 20, 800, 600)), QRect(50, 20, 800, 590));
    // A source with zero width or zero height yields a null rectangle.
    EXPECT_TRUE(FitDrawRect(QSize(0, 300), QRect(0, 0, 100, 100)).isNull());
    EXPECT_TRUE(FitDrawRect(QSize(400, 0), QRect(0, 0, 100, 100)).isNull());
}

// After Reset(1, 50) the point sits at 1. Each forward step moves one index: the indices passed
// read Trail, the point itself reads Current, and the ones ahead stay Normal.
TEST(RunningPoint, StepsAndTrail) {
    using Mark = TRunningPoint::Mark;
    TRunningPoint r;
    r.Reset(1, 50);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(r.StepForward());
    EXPECT_EQ(r.Index(), 4);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(r.MarkOf(i), Mark::Trail);
    EXPECT_EQ(r.MarkOf(4), Mark::Current);
    EXPECT_EQ(r.MarkOf(5), Mark::Normal);
    // Stepping back from 4 to 3 turns the mark of 4 back to Normal, and Forward() then reads
    // false.
    EXPECT_TRUE(r.StepBack());
    EXPECT_EQ(r.MarkOf(4), Mark::Normal);
    EXPECT_FALSE(r.Forward());
    EXPECT_TRUE(r.Begin());
    EXPECT_EQ(r.Index(), 1);
    EXPECT_EQ(r.MarkOf(1), Mark::Current);
    EXPECT_EQ(r.MarkOf(2), Mark::Normal);
    // Nothing moves at the ends.
    EXPECT_FALSE(r.Begin());
    EXPECT_FALSE(r.StepBack());
    EXPECT_EQ(r.Index(), 1);
    // End jumps straight to the last index, and the index just before it reads as trail.
    EXPECT_TRUE(r.End());
    EXPECT_EQ(r.Index(), 50);
    EXPECT_EQ(r.MarkOf(49), Mark::Trail);
    EXPECT_FALSE(r.End());
    EXPECT_FALSE(r.StepForward());
    // A run stops at the end of the range.
    r.Reset(10, 20);
    int steps = 0;
    // RunStep(true) advances one index per call and returns false at the end, so from 10 to 20
    // exactly ten calls succeed. RunStep(false) runs back to 10 the same way.
    while (r.RunStep(true))
        ++steps;
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(r.Index(), 20);
    while (r.RunStep(false)) {
    }
    EXPECT_EQ(r.Index(), 10);
    // An empty range marks nothing.
    r.Reset(1, 0);
    EXPECT_TRUE(r.Empty());
    EXPECT_EQ(r.MarkOf(1), Mark::Normal);
}

// ExactX = 1 and ExactY = 3 set the digits after the point: 0.5 stays "0.5", -2.25 becomes
// "-2.250", and 1e-9 rounds to "0.0". The index is 1-based, so 1 picks the first pair, and each
// value label ends in two spaces.
TEST(RunningPoint, LabelTexts) {
    SetLanguage(Language::English);
    const std::vector<double> xs = {0.5, 1e-9}, ys = {-2.25, 3};
    TGraphOptions o;
    o.ExactX = 1;
    o.ExactY = 3;
    const TRunLabels a = RunLabelsFor(TSeriesView::Of(xs, ys), o, 1);
    EXPECT_EQ(a.X, "X: 0.5  ");
    EXPECT_EQ(a.Y, "Y: -2.250  ");
    EXPECT_EQ(a.Num, "# : 1");
    EXPECT_EQ(RunLabelsFor(TSeriesView::Of(xs, ys), o, 2).X, "X: 0.0  ");
}

// The readout covers GraphRect including its right and bottom edges. The top-left reads X 0 with
// two digits and Y at TopY 5 with one digit. One pixel past the right, left or bottom edge gives
// empty text.
TEST(MouseReadout, BoundsOfTheInternalRegionIncluded) {
    TGraphic1D graph;
    TGraphOptions o;
    o.ViewLeftX = 0;
    o.ViewRightX = 10;
    o.LowY = 0;
    o.TopY = 5;
    o.ExactX = 2;
    o.AutoExactY = 0;
    o.ExactY = 1;
    const std::vector<double> v = {1, 2, 3};
    const TSeriesView view = TSeriesView::Of(v);
    graph.BuildPicture(QRect(0, 0, 400, 300), o, view);
    const TGRect& g = graph.GraphRect;
    EXPECT_EQ(ReadoutText(graph, o, {g.Left, g.Top}), "X : 0.00  Y : 5.0");
    const QString edge = ReadoutText(graph, o, {g.Right(), g.Bottom()});
    EXPECT_TRUE(edge.startsWith("X : 10.0")) << edge.toStdString();
    EXPECT_TRUE(ReadoutText(graph, o, {g.Right() + 1, g.Top}).isEmpty());
    EXPECT_TRUE(ReadoutText(graph, o, {g.Left - 1, g.Top}).isEmpty());
    EXPECT_TRUE(ReadoutText(graph, o, {g.Left, g.Bottom() + 1}).isEmpty());
}
