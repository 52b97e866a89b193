// The phase graph: square placement, end ticks and the curve of two series.
#include "graphs/model/phase_graphic.h"
#include "model_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace marv;
using namespace marv::test;

namespace {

// The fixture draws a phase portrait of 50 points on the unit circle, with angles 0 to 9.8 in
// steps of 0.2. Both ranges are -1..1, and the label digits are fixed at 2.
class PhaseGraph : public ::testing::Test {
protected:
    TGraphic2D graph;
    TGraphOptions options;
    std::vector<double> xs, ys;
    TSeriesView view;

    PhaseGraph() {
        for (int i = 0; i < 50; ++i) {
            xs.push_back(std::cos(i * 0.2));
            ys.push_back(std::sin(i * 0.2));
        }
        // The view is built only after both vectors are filled, so it sees all 50 pairs.
        view = TSeriesView::Of(xs, ys);
        options.NumFunc = 2;
        options.ExactX = options.ExactY = 2;
        options.AutoExactY = 0;
        options.ViewLeftX = options.LowY = -1;
        options.ViewRightX = options.TopY = 1;
    }
    const TPicture& Build(int w, int h) {
        return graph.BuildPicture(QRect(0, 0, w, h), options, view);
    }
};

} // namespace

// The internal region is a square. On a wide panel it is centred horizontally, with the Y column 2
// pixels to its left and the legend box still to the right.
TEST_F(PhaseGraph, WidePanelCentresTheSquareHorizontally) {
    Build(900, 400);
    const TGRect& g = graph.GraphRect;
    ASSERT_EQ(g.Width, g.Height);
    EXPECT_EQ(g.Left, (900 - g.Width) / 2);
    EXPECT_EQ(graph.LegYRect.Left, g.Left - graph.LegYRect.Width - 2);
    EXPECT_LT(g.Right() + 2, graph.LegBoxRect.Left);
}

TEST_F(PhaseGraph, TallPanelCentresTheSquareVertically) {
    Build(400, 900);
    const TGRect& g = graph.GraphRect;
    ASSERT_EQ(g.Width, g.Height);
    const int h2 = TextHeightOf(options.FontLegY, QStringLiteral("1")) / 2;
    EXPECT_EQ(g.Top, (900 - g.Height) / 2);
    // The X label row sits 2 pixels plus half a text height below the square.
    EXPECT_EQ(graph.LegXRect.Top, g.Top + g.Height + 2 + h2);
    EXPECT_EQ(graph.LegYRect.Left, 5); // no horizontal room: stays at the left
}

// A hidden legend box leaves room up to the right margin: the small phase portraits of a
// multigraphics grid sit centred in their cells. Without horizontal room the square stays left.
TEST_F(PhaseGraph, WithoutLegendBoxTheSquareIsCentredToo) {
    options.ShowLegBox = 0;
    Build(900, 400);
    const TGRect& g = graph.GraphRect;
    EXPECT_EQ(g.Left, (900 - g.Width) / 2);
    EXPECT_EQ(graph.LegYRect.Left, g.Left - graph.LegYRect.Width - 2);
    Build(400, 900);
    // On a tall panel the square simply follows the Y column, with a 2-pixel gap.
    EXPECT_EQ(graph.GraphRect.Left, graph.LegYRect.Right() + 2);
}

// The phase graph labels the two range ends. It adds a tick at 0 only when 0 lies inside the
// range, and the zero label is the bare "0" whatever the digits.
TEST_F(PhaseGraph, EndTicksAndZero) {
    options.ViewLeftX = 0.5;
    options.ViewRightX = 2;
    const TPicture& p = Build(500, 500);
    ASSERT_EQ(graph.CountX, 2);
    // The vertical zero axis is picked out as a zero-coloured line whose two ends share the same
    // x.
    EXPECT_TRUE(OpsWhere<OpLines>(p, [&](const OpLines& l) {
                    return l.Pen.Color == options.ClrZeroLine && l.Start.x() == l.To.back().x();
                }).empty());
    options.ViewLeftX = -1;
    graph.Prepare(QRect(0, 0, 500, 500), options, view);
    ASSERT_EQ(graph.CountX, 3);
    EXPECT_EQ(graph.TicksX[0].Text, "-1.00");
    EXPECT_EQ(graph.TicksX[1].Text, "0");
    EXPECT_EQ(graph.TicksX[1].Pos, graph.XToPixel(0));
    EXPECT_EQ(graph.TicksX[2].Text, "2.00");
    EXPECT_EQ(graph.TicksX[2].Pos, graph.GraphRect.Right() - 1);
    ASSERT_EQ(graph.CountY, 3);
    // Y labels carry a trailing space and run from the top down.
    EXPECT_EQ(graph.TicksY[0].Text, "1.00 ");
    EXPECT_EQ(graph.TicksY[1].Text, "0 ");
    EXPECT_EQ(graph.TicksY[2].Text, "-1.00 ");
    options.LowY = 0.25;
    graph.Prepare(QRect(0, 0, 500, 500), options, view);
    // The range 0.25..1 does not contain 0, so only the two end ticks remain.
    EXPECT_EQ(graph.CountY, 2);
}

TEST_F(PhaseGraph, CurveJoinsXAgainstY) {
    options.Func[0].ClrLine = 0x0000FF;
    options.Func[0].ShowFunc = 0; // not consulted by the phase graph
    view.StepIndex = 7;
    const TPicture& p = Build(500, 500);
    const auto lines =
        OpsWhere<OpLines>(p, [](const OpLines& l) { return l.Pen.Color == 0x0000FF; });
    ASSERT_EQ(lines.size(), 1u);
    std::vector<QPoint> expected;
    // With StepIndex 7 the points are indices 1, 8, ..., 50. That makes 8 points, and the last
    // index falls on the step.
    for (int d = 1; d <= 50; d += 7)
        expected.emplace_back(graph.XToPixel(xs[d - 1]), graph.YToPixel(ys[d - 1]));
    EXPECT_EQ(lines[0].To, expected);
    EXPECT_EQ(OpsOf<OpEllipse>(p).size(), expected.size());
    const auto texts = Texts(p);
    // The legend names which series is plotted on which axis.
    EXPECT_NE(std::find(texts.begin(), texts.end(), QStringLiteral(" X - Caption1 ")), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), QStringLiteral(" Y - Caption2 ")), texts.end());
}
