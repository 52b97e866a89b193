// The line graph: its label precision, automatic ticks, legend box and curves.
#include "graphs/model/graph_math.h"
#include "graphs/model/line_graphic.h"
#include "model_test_support.h"

#include <gtest/gtest.h>

using namespace marv;
using namespace marv::test;

namespace {

// The fixture uses a 1000-point ramp from 0 to 0.999, with Y fixed to 0..1 and the grids and zero
// line off. Curve point k, counted from 1, is values[k - 1].
class LineGraph : public ::testing::Test {
protected:
    TGraphic1D graph;
    TGraphOptions options;
    std::vector<double> values = Ramp(1000, 0.0, 0.001);
    TSeriesView view = TSeriesView::Of(values);

    LineGraph() {
        options.ShowGridX = options.ShowGridY = options.ShowZeroLine = 0;
        options.LowY = 0;
        options.TopY = 1;
    }
    // The default size is 600x400.
    const TPicture& Build(int w = 600, int h = 400) {
        return graph.BuildPicture(QRect(0, 0, w, h), options, view);
    }
    // The runs of lines drawn in a curve's colour.
    std::vector<OpLines> CurveLines(const TPicture& p, TColorRef color) {
        // Lines are matched by pen colour alone. A legend's sample line is drawn in its curve's
        // colour too, so it also matches when a legend box is shown.
        return OpsWhere<OpLines>(p, [&](const OpLines& l) { return l.Pen.Color == color; });
    }
};

} // namespace

// A window of 1..100 over a 1000-point series draws only the points inside the window.
TEST_F(LineGraph, WindowOfALongSeries) {
    options.Func[0].ClrLine = 0x0000FF;
    options.ViewLeftX = 1;
    options.ViewRightX = 100;
    const TPicture& p = Build();
    const auto lines = CurveLines(p, 0x0000FF);
    ASSERT_EQ(lines.size(), 1u);
    // Points 1..100 (the first segment has zero length), ending on the right edge.
    ASSERT_EQ(lines[0].To.size(), 100u);
    EXPECT_EQ(lines[0].Start, lines[0].To.front());
    EXPECT_EQ(lines[0].To.back().x(), graph.GraphRect.Right() - 1);
    EXPECT_EQ(lines[0].To.back().y(), graph.YToPixel(values[99]));
    // One marker is recorded per drawn point.
    EXPECT_EQ(OpsOf<OpEllipse>(p).size(), 100u);
    // The curve is clipped to the internal region.
    const auto clips = OpsOf<OpClip>(p);
    ASSERT_FALSE(clips.empty());
    const TGRect& g = graph.GraphRect;
    EXPECT_EQ(clips.back().Box, QRect(g.Left, g.Top, g.Width, g.Height));
}

// The window runs 49 indices past the series end, so the curve stops at index 1000 and leaves the
// rest of the region empty.
TEST_F(LineGraph, WindowPastTheEndOfTheSeries) {
    options.Func[0].ClrLine = 0x0000FF;
    options.ViewLeftX = 950;
    options.ViewRightX = 1049;
    const auto lines = CurveLines(Build(), 0x0000FF);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Start.x(), graph.GraphRect.Left); // index 950
    ASSERT_EQ(lines[0].To.size(), 51u);                  // 950..1000
    EXPECT_EQ(lines[0].To.back().x(), graph.XToPixel(1000));
    EXPECT_LT(lines[0].To.back().x(), graph.GraphRect.Right() - 100);
}

// With StepIndex 3 the curve starts at the window's first index and joins indices 1, 4, 7 and 10.
// Markers sit only on those points.
TEST_F(LineGraph, StepIndexJoinsEveryThirdPoint) {
    options.Func[0].ClrLine = 0x0000FF;
    options.ViewLeftX = 1;
    options.ViewRightX = 10;
    view.StepIndex = 3;
    const TPicture& p = Build();
    const auto lines = CurveLines(p, 0x0000FF);
    ASSERT_EQ(lines.size(), 1u);
    std::vector<QPoint> expected;
    for (int k : {1, 4, 7, 10})
        expected.emplace_back(graph.XToPixel(k), graph.YToPixel(values[k - 1]));
    EXPECT_EQ(lines[0].To, expected);
    const auto markers = OpsOf<OpEllipse>(p);
    ASSERT_EQ(markers.size(), 4u);
    // A marker's box is centred on its point and is 2 * SizePoint wide. The default size here
    // gives 6.
    EXPECT_EQ(markers[1].Box, QRect(expected[1].x() - 3, expected[1].y() - 3, 6, 6));
}

TEST_F(LineGraph, CurvesOutsideTheWindowOrEmptyDrawNothing) {
    options.Func[0].ClrLine = 0x0000FF;
    // The first window lies wholly after index 1000, and the second ends before index 1.
    for (auto [left, right] : {std::pair{1001.0, 1100.0}, std::pair{-50.0, 0.5}}) {
        options.ViewLeftX = left;
        options.ViewRightX = right;
        EXPECT_TRUE(CurveLines(Build(), 0x0000FF).empty()) << left;
    }
    view = TSeriesView::Of({});
    options.ViewLeftX = -2;
    options.ViewRightX = 2;
    EXPECT_TRUE(CurveLines(Build(), 0x0000FF).empty());
}

// The legend box grows by one text row per shown curve, plus 2. A hidden second curve removes its
// row, its curve and its caption, but the box stays.
TEST_F(LineGraph, SecondCurveHiddenListsOneLegendRow) {
    std::vector<double> second = Ramp(1000, 1.0, -0.001);
    view.Curve2 = second;
    options.NumFunc = 2;
    options.Func[0].ClrLine = 0x0000FF;
    options.Func[1].ClrLine = 0x00FF00;
    options.ViewLeftX = 1;
    options.ViewRightX = 50;
    Build();
    const int th = TextHeightOf(options.FontLegBox, QStringLiteral("0"));
    EXPECT_EQ(graph.LegBoxRect.Height, 2 + 2 * th);
    options.Func[1].ShowFunc = 0;
    const TPicture& p = Build();
    EXPECT_EQ(graph.LegBoxRect.Height, 2 + th);
    EXPECT_EQ(CurveLines(p, 0x00FF00).size(), 0u);
    const auto texts = Texts(p);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), QStringLiteral("Caption1 ")), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), QStringLiteral("Caption2 ")), 0);
    // The legend row: a 26-pixel sample line and the text 35 pixels right of the box.
    const TGRect& b = graph.LegBoxRect;
    // The sample line is drawn across the vertical middle of the first row.
    const int y = b.Top + th / 2;
    const auto sample = OpsWhere<OpLines>(p, [&](const OpLines& l) {
        return l.Pen.Color == 0x0000FF && l.Start == QPoint(b.Left + 2, y);
    });
    ASSERT_EQ(sample.size(), 1u);
    EXPECT_EQ(sample[0].To.back(), QPoint(b.Left + 28, y));
    const auto legend = OpsWhere<OpText>(p, [](const OpText& t) { return t.Text == "Caption1 "; });
    ASSERT_EQ(legend.size(), 1u);
    EXPECT_EQ(legend[0].At, QPoint(b.Left + 35, b.Top));
    // The legend text is clipped to the box's inner rectangle.
    EXPECT_EQ(legend[0].Clip, QRect(b.Left + 1, b.Top + 1, b.Width - 2, b.Height - 2));
}

// The test uses two points and measures the marker shapes around the second one.
TEST_F(LineGraph, MarkerGeometry) {
    options.ViewLeftX = 1;
    options.ViewRightX = 2;
    view = TSeriesView::Of(std::span(values).first(2));
    options.Func[0].StlPoint = MarkerNone;
    const TPicture& none = Build();
    EXPECT_TRUE(OpsOf<OpEllipse>(none).empty());
    EXPECT_TRUE(OpsOf<OpPolygon>(none).empty());

    options.Func[0].StlPoint = MarkerRectangle;
    options.Func[0].SizePoint = 4;
    // The last rectangle recorded is the second point's marker, after the two frames and the first
    // marker.
    const auto rects = OpsOf<OpRectangle>(Build());
    const QPoint c(graph.XToPixel(2), graph.YToPixel(values[1]));
    EXPECT_EQ(rects.back().Box, QRect(c.x() - 4, c.y() - 4, 8, 8));
    EXPECT_EQ(rects.back().Pen.Width, 1);

    options.Func[0].StlPoint = MarkerTriangle;
    options.Func[0].SizePoint = 9;
    const auto triangles = OpsOf<OpPolygon>(Build());
    ASSERT_EQ(triangles.size(), 2u);
    // A triangle's apex lies SizePoint above the point, and its base corners lie SizePoint below
    // and to either side.
    EXPECT_EQ(
        triangles[1].Points,
        (std::vector<QPoint>{{c.x(), c.y() - 9}, {c.x() + 9, c.y() + 9}, {c.x() - 9, c.y() + 9}}));
}

TEST_F(LineGraph, MarkersOnlyWhenApartDrawAllOrNone) {
    // 51 points over an internal region of W - 15 pixels: (W - 16) / 50 pixels apart.
    options = BareOptions();
    options.LowY = 0;
    options.TopY = 1;
    options.ViewLeftX = 1;
    options.ViewRightX = 51;
    view = TSeriesView::Of(std::span(values).first(51));
    struct Case {
        int width;
        int halfSize;
        bool onlyWhenApart;
        std::size_t markers;
    };
    const Case cases[] = {
        {316, 3, true, 51},  // exactly 6 pixels apart: markers of 6 pixels just touch
        {315, 3, true, 0},   // 5.98 pixels apart
        {315, 3, false, 51}, // the panels keep every marker
        {466, 9, true, 0},   // 9 pixels apart, markers of 18
        {916, 9, true, 51},  // 18 pixels apart
    };
    for (const Case& c : cases) {
        // The switch lives on the graph, not in the options. When it is on, markers are either all
        // drawn or all skipped: they are drawn only if the spacing is at least 2 * halfSize, the
        // marker's width.
        graph.MarkersOnlyWhenApart = c.onlyWhenApart;
        options.Func[0].SizePoint = static_cast<std::uint8_t>(c.halfSize);
        const TPicture& p = Build(c.width, 200);
        EXPECT_EQ(OpsOf<OpEllipse>(p).size(), c.markers) << c.width << " " << c.halfSize;
        // The last lines run is the curve, and it keeps all 51 points in every case.
        EXPECT_EQ(OpsOf<OpLines>(p).back().To.size(), 51u) << "the line stays";
    }
}

// In the legend box the marker's size is capped at half the text height. The curve's own markers
// keep their size.
TEST_F(LineGraph, LegendMarkerIsLimitedToHalfTheTextHeight) {
    const int th = TextHeightOf(options.FontLegBox, QStringLiteral("0"));
    // If half the text height is 9 or more, the cap would not change a size-9 marker.
    if (th / 2 >= 9) GTEST_SKIP() << "the legend font is too large to limit a size-9 marker";
    std::vector<double> second = values;
    view.Curve2 = second;
    options.NumFunc = 2;
    // NumFunc 2 keeps the legend box shown, but it holds only the first curve's row.
    options.Func[1].ShowFunc = 0;
    options.Func[0].StlPoint = MarkerTriangle;
    options.Func[0].SizePoint = 9;
    options.ViewLeftX = 1;
    options.ViewRightX = 3;
    const TPicture& p = Build();
    const auto triangles = OpsOf<OpPolygon>(p);
    ASSERT_EQ(triangles.size(), 4u); // the legend's, then the curve's three
    const int s = th / 2;
    const QPoint apex = triangles[0].Points[0];
    // The legend marker is centred at Left + 15, on the middle of its row.
    EXPECT_EQ(apex, QPoint(graph.LegBoxRect.Left + 15, graph.LegBoxRect.Top + th / 2 - s));
    EXPECT_EQ(triangles[0].Points[1], apex + QPoint(s, 2 * s));
    EXPECT_EQ(triangles[1].Points[1], triangles[1].Points[0] + QPoint(9, 18));
}

// Automatic Y ticks overwrite ExactY, StartGridY and StepGridY in the options. The digits come
// from AutoExactDigits, given the column height, the text height, the range and the previous
// digits.
TEST_F(LineGraph, AutoTicksWriteBackTheYGrid) {
    options.ViewLeftX = 1;
    options.ViewRightX = 100;
    options.LowY = -2;
    options.TopY = 6;
    options.ExactY = 9;
    graph.Prepare(QRect(0, 0, 600, 400), options, view);
    const int th = TextHeightOf(options.FontLegY, QStringLiteral("0"));
    EXPECT_EQ(options.ExactY, AutoExactDigits(graph.LegYRect.Height, th, -2, 6, 9));
    const TLineTicksY expected = LineTickValuesY(graph.GraphRect.Height, th, -2, 6);
    ASSERT_EQ(graph.CountY, expected.Values.size());
    // The automatic Y ticks begin at the top end, so the first one is TopY = 6, drawn at the
    // region's top.
    EXPECT_EQ(graph.TicksY.front().Pos, graph.GraphRect.Top);
    EXPECT_EQ(graph.TicksY.front().Text, FormatValue(6, options.ExactY) + " ");
    EXPECT_EQ(options.StartGridY, -2.0);
    EXPECT_EQ(options.StepGridY, expected.Step);
    // X ticks: multiples of the label spacing from the left end, at their pixel columns.
    ASSERT_GE(graph.CountX, 2);
    // The spacing is read back from the second label, because the first label is the left end, 1.
    const double spacing = std::stod(graph.TicksX[1].Text.toStdString()) - 1.0;
    for (int j = 0; j < graph.CountX; ++j) {
        const double v = 1.0 + j * spacing;
        EXPECT_EQ(graph.TicksX[j].Text, FormatValue(v, 0));
        EXPECT_EQ(graph.TicksX[j].Pos, graph.XToPixel(v));
    }
    // Without AutoExactY the digits stay as set.
    options.AutoExactY = 0;
    options.ExactY = 7;
    graph.Prepare(QRect(0, 0, 600, 400), options, view);
    EXPECT_EQ(options.ExactY, 7);
    // Seven fixed digits give "6.0000000", followed by the usual trailing space.
    EXPECT_EQ(graph.TicksY.front().Text, "6.0000000 ");
}

// When the region is lower than two text heights, only the top Y value is labelled, and the
// written-back step is 0.
TEST_F(LineGraph, SingleYTickWhenTheRegionIsLow) {
    options = BareOptions();
    options.ShowLegY = 1;
    options.LowY = 0;
    options.TopY = 1;
    // An internal region between 20 pixels and two text heights high.
    const int th = TextHeightOf(options.FontLegY, QStringLiteral("0"));
    // Only the Y labels are shown. A panel 38 + th high keeps the region at least 20 pixels high
    // but lower than 2 * th.
    graph.Prepare(QRect(0, 0, 300, 38 + th), options, view);
    ASSERT_LT(graph.GraphRect.Height, 2 * th);
    ASSERT_TRUE(graph.LayoutValid);
    ASSERT_EQ(graph.CountY, 1);
    EXPECT_EQ(graph.TicksY[0].Pos, graph.YToPixel(1.0));
    EXPECT_EQ(options.StepGridY, 0.0);
}
