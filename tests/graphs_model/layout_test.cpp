// Layout, scales, ticks and frame drawing of the graph model (through the line graph, whose
// placement is the common one).
#include "graphs/model/graph_math.h"
#include "graphs/model/line_graphic.h"
#include "model_test_support.h"

#include <gtest/gtest.h>

using namespace marv;
using namespace marv::test;

namespace {

// Every test reuses one graph, one options record and one view, and calls Prepare or Build on
// them. The options are passed by reference and the graph writes results back into them (widths,
// ranges, digits, grid start and step), so tests read the options again after a call.
class Layout : public ::testing::Test {
protected:
    TGraphic1D graph;
    TGraphOptions options;
    // The ramp runs from -1.0 in steps of 0.02, so the 100 values span -1.0 to 0.98.
    std::vector<double> values = Ramp(100, -1.0, 0.02);
    // The view is declared after the vector it is built from. Members are initialised in
    // declaration order, so moving it above values would build it from a vector that does not
    // exist yet.
    TSeriesView view = TSeriesView::Of(values);

    // Build lays the graph out and records the whole picture. Prepare only computes the
    // rectangles, scales and ticks. The returned picture is read at once in each test, before the
    // next build.
    const TPicture& Build(int w, int h) {
        return graph.BuildPicture(QRect(0, 0, w, h), options, view);
    }
    // Prepare fills TicksX and TicksY. A later Build empties those arrays again but keeps CountX
    // and CountY, as the ticks test shows.
    void Prepare(int w, int h) { graph.Prepare(QRect(0, 0, w, h), options, view); }
    int TH(const TFontRec& f, const QString& s) { return TextHeightOf(f, s); }
    int TW(const TFontRec& f, const QString& s) { return TextWidthOf(f, s); }
};

} // namespace

// With nothing shown, the internal region is inset 7 at the left and 9 at the top. For 400x300
// that gives Width 385 and Height 282, which leaves 8 pixels on the right and 9 at the bottom.
TEST_F(Layout, EverythingHiddenLeavesTheTwoPixelGaps) {
    options = BareOptions();
    // 35x38 is the smallest panel in the list: 35 - 15 = 20 and 38 - 18 = 20.
    for (QSize size : {QSize(400, 300), QSize(640, 480), QSize(35, 38)}) {
        Prepare(size.width(), size.height());
        EXPECT_EQ(graph.GraphRect,
                  (TGRect{9, 7, std::int16_t(size.width() - 15), std::int16_t(size.height() - 18)}))
            << size.width() << "x" << size.height();
    }
}

// Once the fixed insets are taken off, the layout is valid only while the internal region keeps at
// least 20 pixels in each direction.
TEST_F(Layout, ValidOnlyFromTwentyPixelsEachWay) {
    options = BareOptions();
    struct Case {
        int w, h;
        bool valid;
    } cases[] = {{35, 38, true}, {34, 38, false}, {35, 37, false}, {30, 30, false}};
    for (const Case& c : cases) {
        Prepare(c.w, c.h);
        EXPECT_EQ(graph.LayoutValid, c.valid) << c.w << "x" << c.h;
    }
}

// Two curves are shown, so the legend box is laid out as well. TGRect fields are written as Top,
// Left, Width, Height. The rows stack from the 5-pixel margin with 2-pixel gaps: the title at 5,
// the top legend at 7 + h, the low legend flush with the bottom margin, and the X labels 2 above
// it.
TEST_F(Layout, RectanglesOfTheDefaultGraph) {
    options.NumFunc = 2;
    options.Func[1].ShowFunc = 1;
    std::vector<double> second = Ramp(100, 1.0, -0.02);
    view.Curve2 = second;
    Prepare(600, 400);
    const TFontRec& f = options.FontTitle; // all six fonts are the same
    const int h = TH(f, QStringLiteral("1"));
    EXPECT_EQ(graph.TitleRect, (TGRect{5, 5, 590, std::int16_t(h)}));
    EXPECT_EQ(graph.TopLegRect, (TGRect{std::int16_t(7 + h), 5, 590, std::int16_t(h)}));
    EXPECT_EQ(graph.LowLegRect, (TGRect{std::int16_t(400 - h - 5), 5, 590, std::int16_t(h)}));
    EXPECT_EQ(graph.LegXRect, (TGRect{std::int16_t(400 - 2 * h - 7), 5, 590, std::int16_t(h)}));
    // The Y column starts 2 below the top legend, whose bottom is 7 + 2h, and ends 2 above the X
    // label row.
    const int legYTop = 9 + 2 * h;
    const int legYHeight = (400 - 2 * h - 7) - legYTop - 2;
    EXPECT_EQ(graph.LegYRect.Top, legYTop);
    EXPECT_EQ(graph.LegYRect.Height, legYHeight);
    // The Y label column is as wide as the wider end label plus "11", written back.
    const int wy = std::max(TW(f, FormatValue(options.LowY, options.ExactY) + "11"),
                            TW(f, FormatValue(options.TopY, options.ExactY) + "11"));
    EXPECT_EQ(graph.LegYRect.Width, wy);
    // With automatic width, the computed column width is also stored in the options.
    EXPECT_EQ(options.WidthLegY, wy);
    // The legend box: its widest legend + 40, one text row per shown curve + 2, at the right.
    const int wb = TW(f, QStringLiteral("Caption1")) + 40;
    // Two text rows, one per shown curve, each measured on "0", plus 2.
    const int hb = 2 + 2 * TH(f, QStringLiteral("0"));
    // The box top equals the internal region's top, which is half a text height below the Y column
    // top.
    EXPECT_EQ(graph.LegBoxRect, (TGRect{std::int16_t(legYTop + h / 2), std::int16_t(600 - 5 - wb),
                                        std::int16_t(wb), std::int16_t(hb)}));
    // The internal region: right of the labels, half an X label short of the legend box.
    const int halfX = std::max(TW(f, FormatValue(options.ViewLeftX, 0) + "  "),
                               TW(f, FormatValue(options.ViewRightX, 0) + "  ")) /
                      2;
    // The region's left edge is the larger of two values: the Y column's right end plus 2, and
    // half the wider X end label.
    const int left = std::max(5 + wy + 2, halfX);
    // The region is inset from the Y column by h/2 at the top and by the remaining h - h/2 at the
    // bottom. On the right it gives up the legend box, half an X label and 8 more pixels.
    EXPECT_EQ(graph.GraphRect,
              (TGRect{std::int16_t(legYTop + h / 2), std::int16_t(left),
                      std::int16_t(600 - left - wb - halfX - 8), std::int16_t(legYHeight - h)}));
    EXPECT_TRUE(graph.LayoutValid);
}

// With a single curve the legend box is the empty rectangle. Adding a second curve narrows the
// region by exactly the box width, because the label widths and gaps do not change.
TEST_F(Layout, OneCurveGetsNoLegendBox) {
    Prepare(600, 400);
    const int width = graph.GraphRect.Width;
    EXPECT_EQ(graph.LegBoxRect, TGRect{});
    options.NumFunc = 2;
    std::vector<double> second = values;
    view.Curve2 = second;
    Prepare(600, 400);
    EXPECT_EQ(graph.GraphRect.Width, width - graph.LegBoxRect.Width);
    // A fixed legend box width is used as it stands.
    options.AutoSizeLegBox = 0;
    options.WidthLegBox = 123;
    Prepare(600, 400);
    EXPECT_EQ(graph.LegBoxRect.Width, 123);
}

// Build itself rewrites equal X ends and reversed Y ends to -1 and 1 in the options record. It
// does not only use corrected values internally.
TEST_F(Layout, EmptyOrReversedRangesBecomeMinusOneToOne) {
    options.ViewLeftX = options.ViewRightX = 5;
    options.LowY = 3;
    options.TopY = 2;
    Build(400, 300);
    EXPECT_EQ(options.ViewLeftX, -1.0);
    EXPECT_EQ(options.ViewRightX, 1.0);
    EXPECT_EQ(options.LowY, -1.0);
    EXPECT_EQ(options.TopY, 1.0);
    EXPECT_EQ(graph.XToPixel(-1.0), graph.GraphRect.Left);
    // The range's right end maps to the region's last column, Right() - 1, not to Right().
    EXPECT_EQ(graph.XToPixel(1.0), graph.GraphRect.Right() - 1);
}

// Both scales map the range ends onto the first and last pixel inside the region. Y grows upward,
// so TopY lands on Top and LowY on Bottom() - 1.
TEST_F(Layout, ScalesMapTheRangeOntoTheInternalRegion) {
    options.ViewLeftX = 1;
    options.ViewRightX = 100;
    options.LowY = -1;
    options.TopY = 1;
    Build(500, 350);
    const TGRect& g = graph.GraphRect;
    EXPECT_EQ(graph.XToPixel(1), g.Left);
    EXPECT_EQ(graph.XToPixel(100), g.Right() - 1);
    EXPECT_EQ(graph.YToPixel(1), g.Top);
    EXPECT_EQ(graph.YToPixel(-1), g.Bottom() - 1);
    // The inverse mapping gives back the exact end values at those pixels.
    EXPECT_DOUBLE_EQ(graph.PixelToX(g.Left), 1.0);
    EXPECT_DOUBLE_EQ(graph.PixelToX(g.Right() - 1), 100.0);
    EXPECT_DOUBLE_EQ(graph.PixelToY(g.Top), 1.0);
    EXPECT_DOUBLE_EQ(graph.PixelToY(g.Bottom() - 1), -1.0);
    // trunc cuts towards zero: a point just left of the region maps onto its first column.
    EXPECT_EQ(graph.XToPixel(1.0 - 0.5 / graph.ScaleX), g.Left);
    // The mapping stays that of the build even if the record changes afterwards.
    options.ViewLeftX = 50;
    EXPECT_EQ(graph.XToPixel(1), g.Left);
}

// 30x30 leaves a region of 15x12, which is below 20, so no ticks are computed. Only two rectangles
// are recorded: the outer frame and the internal frame.
TEST_F(Layout, TinyTargetDrawsFramesOnly) {
    const TPicture& p = Build(30, 30);
    EXPECT_FALSE(graph.LayoutValid);
    EXPECT_EQ(graph.CountX, 0);
    EXPECT_EQ(graph.CountY, 0);
    EXPECT_TRUE(OpsOf<OpLines>(p).empty());   // no ticks, grid, axes or curve
    EXPECT_TRUE(OpsOf<OpEllipse>(p).empty()); // no markers
    EXPECT_EQ(OpsOf<OpRectangle>(p).size(), 2u);
}

// Manual grid: ticks sit at StartGrid plus whole steps and are kept only inside the view range.
// With start 0.5 and step 1 over 1..5, 0.5 and 5.5 fall outside, which leaves 1.5, 2.5, 3.5 and
// 4.5.
TEST_F(Layout, ManualTicksAndTheirLabels) {
    options.AutoGridX = options.AutoGridY = 0;
    options.ViewLeftX = 1;
    options.ViewRightX = 5;
    options.StartGridX = 0.5;
    options.StepGridX = 1;
    options.ExactX = 1;
    options.LowY = -1;
    options.TopY = 1;
    options.StartGridY = 0;
    options.StepGridY = 0.5;
    options.AutoExactY = 0;
    options.ExactY = 1;
    Prepare(500, 400);
    ASSERT_EQ(graph.CountX, 4);
    const char* xs[] = {"1.5", "2.5", "3.5", "4.5"};
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(graph.TicksX[j].Text, xs[j]);
        // X label texts carry no trailing space, and each tick position is the pixel of its value.
        EXPECT_EQ(graph.TicksX[j].Pos, graph.XToPixel(1.5 + j));
    }
    ASSERT_EQ(graph.CountY, 4);
    // The Y ticks are listed upward from -0.5. The grid reaches below StartGridY, but the range
    // end -1 is not among them while the top end 1 is.
    const char* ys[] = {"-0.5 ", "0.0", "0.5 ", "1.0 "};
    const double yv[] = {-0.5, 0, 0.5, 1};
    for (int i = 0; i < 4; ++i) {
        // Each expected text ends with exactly one space: "0.0" gets its space here, and the other
        // three already carry it.
        EXPECT_EQ(graph.TicksY[i].Text, QString(ys[i]) + (i == 1 ? " " : ""));
        EXPECT_EQ(graph.TicksY[i].Pos, graph.YToPixel(yv[i]));
    }
    // A step of zero gives no ticks; the labels and grid are simply absent.
    options.StepGridX = 0;
    Prepare(500, 400);
    EXPECT_EQ(graph.CountX, 0);
    // Tick arrays do not survive a build.
    Build(500, 400);
    EXPECT_TRUE(graph.TicksY.empty());
    // The counts stay after a build even though the arrays are emptied.
    EXPECT_EQ(graph.CountY, 4);
}

// X labels are struck out when they collide. With ExactX = 3, each label such as "1.000" needs
// more width than the spacing at small steps.
TEST_F(Layout, CollidingXLabelsAreStruckOut) {
    options.AutoGridX = 0;
    options.ViewLeftX = 1;
    options.ViewRightX = 5;
    options.StartGridX = 1;
    options.ExactX = 3;
    options.ShowLegY = options.ShowGridY = 0;
    const auto xLabels = [&](const TPicture& p) {
        // X labels are told apart by their row: each one is drawn at the top of LegXRect.
        return OpsWhere<OpText>(p, [&](const OpText& t) { return t.At.y() == graph.LegXRect.Top; });
    };
    options.StepGridX = 1; // a label every ~100 pixels: all plain
    for (const OpText& t : xLabels(Build(500, 300)))
        EXPECT_FALSE(t.Font.Style & FontStrikeOut) << t.Text.toStdString();
    options.StepGridX = 0.0625; // a label every ~7 pixels: all but the last struck out
    const auto labels = xLabels(Build(500, 300));
    // Over 1..5, a step of 0.0625 gives 4 / 0.0625 = 64 intervals, so 65 labels including both
    // ends.
    ASSERT_EQ(labels.size(), 65u);
    for (std::size_t j = 0; j + 1 < labels.size(); ++j)
        EXPECT_TRUE(labels[j].Font.Style & FontStrikeOut) << j;
    EXPECT_FALSE(labels.back().Font.Style & FontStrikeOut);
    EXPECT_EQ(labels.back().Text, "5.000 ");
    // Centred on its tick.
    const int w = TW(options.FontLegX, QStringLiteral("5.000"));
    // The centring uses the width of the text without its trailing space.
    EXPECT_EQ(labels.back().At.x(), graph.XToPixel(5) - w / 2);
}

// With automatic width off, WidthLegY is used as set. Labels that do not fit it are drawn struck
// out, not dropped, so both widths give the same number of labels.
TEST_F(Layout, YLabelsWiderThanTheColumnAreStruckOut) {
    options.ShowLegX = options.ShowGridX = 0;
    options.AutoWidthLegY = 0;
    options.AutoExactY = 0;
    options.ExactY = 2;
    const auto yLabels = [&](const TPicture& p) {
        // Y labels are the texts drawn left of the internal region.
        return OpsWhere<OpText>(p,
                                [&](const OpText& t) { return t.At.x() < graph.GraphRect.Left; });
    };
    options.WidthLegY = 8;
    const auto narrow = yLabels(Build(400, 300));
    ASSERT_FALSE(narrow.empty());
    for (const OpText& t : narrow)
        EXPECT_TRUE(t.Font.Style & FontStrikeOut);
    options.WidthLegY = 120;
    const auto wide = yLabels(Build(400, 300));
    ASSERT_EQ(wide.size(), narrow.size());
    for (const OpText& t : wide) {
        EXPECT_FALSE(t.Font.Style & FontStrikeOut);
        // Right-aligned in the column, clipped to its inner rectangle.
        EXPECT_EQ(t.At.x() + TW(options.FontLegY, t.Text), graph.LegYRect.Right() - 1);
        // The column starts at the 5-pixel margin, so its inner rectangle begins at 6 and is 120 -
        // 2 = 118 wide.
        EXPECT_EQ(t.Clip, QRect(6, graph.LegYRect.Top + 1, 118, graph.LegYRect.Height - 2));
    }
}

// A zero axis is drawn only when the product of a range's two ends is negative. It is found by its
// pen colour, with the grids turned off.
TEST_F(Layout, ZeroAxesOnlyWhenZeroIsInside) {
    options.ShowGridX = options.ShowGridY = 0;
    const auto axes = [&](const TPicture& p) {
        return OpsWhere<OpLines>(
            p, [&](const OpLines& l) { return l.Pen.Color == options.ClrZeroLine; });
    };
    options.ViewLeftX = -2;
    options.ViewRightX = 2;
    options.LowY = 0;
    options.TopY = 2;
    // X spans -2..2, so its product -4 gives the vertical axis. Y spans 0..2, whose product is 0,
    // so no horizontal axis.
    auto lines = axes(Build(400, 300));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Start, QPoint(graph.XToPixel(0), graph.GraphRect.Top));
    // The vertical axis runs to Bottom(), one row past the region's last row.
    EXPECT_EQ(lines[0].To.back(), QPoint(graph.XToPixel(0), graph.GraphRect.Bottom()));
    options.ViewLeftX = 0; // the product is 0, not below 0
    EXPECT_TRUE(axes(Build(400, 300)).empty());
    // LowY of -1 makes the Y product -2, which gives the horizontal axis at Y = 0 instead.
    options.LowY = -1;
    lines = axes(Build(400, 300));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Start, QPoint(graph.GraphRect.Left, graph.YToPixel(0)));
    options.ShowZeroLine = 0;
    EXPECT_TRUE(axes(Build(400, 300)).empty());
}

// Captions are centred in the width inside the 5-pixel margins and recorded with a trailing space.
// An empty caption is not drawn at all, so no lone " " text appears.
TEST_F(Layout, CaptionsAreCentredAndSkippedWhenEmpty) {
    options.Title = QStringLiteral("Centred title");
    options.TopLeg.clear();
    options.FontTitle.Name = QStringLiteral("DejaVu Sans");
    options.FontTitle.Color = 0x0000FF;
    const TPicture& p = Build(500, 300);
    const auto titles =
        OpsWhere<OpText>(p, [](const OpText& t) { return t.Text == "Centred title "; });
    ASSERT_EQ(titles.size(), 1u);
    const int w = TW(options.FontTitle, options.Title);
    // 500 minus the two margins leaves 490, so the centre is 490 / 2 + 5 = 250. The text is
    // measured without its space.
    EXPECT_EQ(titles[0].At, QPoint(490 / 2 + 5 - w / 2, 5));
    EXPECT_EQ(titles[0].Font.Color, 0x0000FFu);
    const auto texts = Texts(p);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), QStringLiteral("LowLeg ")), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), QStringLiteral(" ")), 0);
}

// A step of 100 leaves exactly one grid value, 5, inside each 0..10 range. That isolates one tick
// mark and one grid line per direction.
TEST_F(Layout, FrameTicksAndGridGeometry) {
    options.AutoGridX = options.AutoGridY = 0;
    options.ViewLeftX = 0;
    options.ViewRightX = 10;
    options.StartGridX = 5;
    options.StepGridX = 100;
    options.LowY = 0;
    options.TopY = 10;
    options.StartGridY = 5;
    options.StepGridY = 100;
    options.ShowZeroLine = 0;
    const TPicture& p = Build(400, 300);
    const TGRect& g = graph.GraphRect;
    const auto rects = OpsOf<OpRectangle>(p);
    ASSERT_GE(rects.size(), 2u);
    // The outer frame starts one pixel in from the panel corner.
    EXPECT_EQ(rects[0].Box, QRect(1, 1, 399, 299));
    // The internal frame lies one pixel outside the region on every side.
    EXPECT_EQ(rects[1].Box, QRect(g.Left - 1, g.Top - 1, g.Width + 2, g.Height + 2));
    const int x = graph.XToPixel(5), y = graph.YToPixel(5);
    const auto lines = OpsOf<OpLines>(p);
    // The helper matches a single-segment line with these exact ends and pen width. Tick marks use
    // width 1 and grid lines width 0.
    const auto has = [&](QPoint a, QPoint b, int width) {
        return std::any_of(lines.begin(), lines.end(), [&](const OpLines& l) {
            return l.Start == a && l.To.size() == 1 && l.To[0] == b && l.Pen.Width == width;
        });
    };
    EXPECT_TRUE(has({x, g.Bottom() + 2}, {x, g.Bottom() - 1}, 1)); // X tick mark
    EXPECT_TRUE(has({x, g.Bottom()}, {x, g.Top - 2}, 0));          // vertical grid line
    EXPECT_TRUE(has({g.Left - 3, y}, {g.Left, y}, 1));             // Y tick mark
    EXPECT_TRUE(has({g.Left, y}, {g.Right(), y}, 0));              // horizontal grid line
}
