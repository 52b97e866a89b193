// The page arithmetic of the preview and printing, against values worked out by hand from the
// rules: a letter page (8.5 x 11 inches) on areas of simple sizes.
#include "windows/printing/page_geometry.h"

#include <gtest/gtest.h>

using namespace marv;

namespace {
constexpr TPageInches kLetter{8.5, 11.0};
constexpr TPageInches kUnknown{0.0, 0.0};
} // namespace

TEST(PageGeometry, FractionsAndScreenPixels) {
    EXPECT_DOUBLE_EQ(InchesToFraction(1.0, 8.5), 1.0 / 8.5);
    EXPECT_DOUBLE_EQ(InchesToFraction(12.0, 11.0), 1.0); // wider than the page: the whole page
    EXPECT_DOUBLE_EQ(InchesToFraction(1.0, 0.0), 0.1);   // page unknown: a tenth
    EXPECT_DOUBLE_EQ(FractionToInches(0.25, 11.0), 2.75);
    EXPECT_DOUBLE_EQ(FractionToInches(0.25, 0.0), 1.0); // page unknown: one inch
    EXPECT_EQ(InchesToScreen(8.5, 96), 817);            // 816 truncated, plus one
    EXPECT_EQ(InchesToScreen(0.999, 100), 100);         // 99.9 truncated, plus one
    const TPageInches a4 = PageInchesOf(QSize(4960, 7016), 600, 600);
    EXPECT_NEAR(a4.Width, 8.2667, 1e-4);
    EXPECT_NEAR(a4.Height, 11.6933, 1e-4);
    EXPECT_EQ(PageInchesOf(QSize(100, 100), 0, 96).Width, 0.0);
}

// Margin lines one pixel outside the drawing rectangle, which starts at the margin and ends at
// the first pixel past it.
TEST(PageGeometry, MarginLinesAndDrawingRectangle) {
    struct Case {
        const char* name;
        TMargins margins;
        TPageInches page;
        QSize area;
        TMarginLines lines;
        QRect rect;
    };
    const Case cases[] = {
        // 1 inch = 100 pixels across and down.
        {"default", {}, kLetter, {850, 1100}, {99, 99, 751, 1001}, QRect(100, 100, 650, 900)},
        // Left 0.5/8.5 of 425 = 25; top 2/11 of 550 = 100; right 425 - 75 = 350;
        // bottom 550 - 12.5 = 537.5, truncated to 537.
        {"uneven",
         {0.5, 2.0, 1.5, 0.25},
         kLetter,
         {425, 550},
         {24, 99, 351, 538},
         QRect(25, 100, 325, 437)},
        // A tenth of the area on every side when the printer cannot tell its page.
        {"unknown page",
         {3.0, 3.0, 3.0, 3.0},
         kUnknown,
         {1000, 500},
         {99, 49, 901, 451},
         QRect(100, 50, 800, 400)},
        // A left margin wider than the page: left at the right edge, the rectangle inverted.
        {"too wide",
         {10.0, 1.0, 1.0, 1.0},
         kLetter,
         {850, 1100},
         {849, 99, 751, 1001},
         QRect(850, 100, -100, 900)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MarginLines(c.margins, c.page, c.area), c.lines);
        EXPECT_EQ(DrawingRect(c.margins, c.page, c.area), c.rect);
    }
    EXPECT_TRUE(DrawingRect({10.0, 1.0, 1.0, 1.0}, kLetter, {850, 1100}).isEmpty());
}

TEST(PageGeometry, PaperInThePreview) {
    struct Case {
        const char* name;
        bool whole;
        QSize viewport;
        TPageInches page;
        TPaperLayout layout;
    };
    const Case cases[] = {
        // 817 x 1057 screen pixels at 96 dpi; k = min(360 / 1057, 560 / 817) = 0.34059:
        // 279 x 361, centred: 19 above, 20 below.
        {"portrait page, wide window", true, {600, 400}, kLetter, {QRect(160, 19, 279, 361), {}}},
        // Landscape 1057 x 817; k = min(360 / 817, 960 / 1057) = 0.44064: 466 x 361.
        {"landscape page", true, {1000, 400}, {11.0, 8.5}, {QRect(267, 19, 466, 361), {}}},
        // k = min(760 / 1057, 260 / 817) = 0.31824: 261 x 337.
        {"tall window", true, {300, 800}, kLetter, {QRect(19, 231, 261, 337), {}}},
        // Two thirds of the page: 545 x 705; x = (600 - 545) / 2 = 27; y at least 20; Low at
        // (2x + w, 2y + h).
        {"closer view", false, {600, 400}, kLetter, {QRect(27, 20, 545, 705), {599, 745}}},
        {"closer view, large window",
         false,
         {1200, 900},
         kLetter,
         {QRect(327, 97, 545, 705), {1199, 899}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TPaperLayout got = c.whole ? WholePageLayout(c.viewport, c.page, 96, 96)
                                         : CloserViewLayout(c.viewport, c.page, 96, 96);
        EXPECT_EQ(got, c.layout);
    }
}

TEST(PageGeometry, FindingAndDraggingMarginLines) {
    const TMarginLines lines{99, 99, 751, 1001}; // the default margins on 850 x 1100
    struct Hit {
        QPoint point;
        std::optional<MarginSide> side;
    };
    const Hit hits[] = {
        {{100, 500}, MarginSide::Left}, {{98, 500}, MarginSide::Left},
        {{101, 500}, std::nullopt},     {{752, 98}, MarginSide::Right}, // x is tried first
        {{400, 100}, MarginSide::Top},  {{400, 1002}, MarginSide::Bottom},
        {{99, 1001}, MarginSide::Left}, {{400, 500}, std::nullopt},
    };
    for (const Hit& h : hits)
        EXPECT_EQ(MarginLineAt(h.point, lines), h.side) << h.point.x() << "," << h.point.y();

    // 4 pixels inside the paper, and two short of the opposite line.
    const QSize area(850, 1100);
    EXPECT_EQ(DragLimits(MarginSide::Left, area, lines), QRect(QPoint(4, 4), QPoint(749, 1095)));
    EXPECT_EQ(DragLimits(MarginSide::Right, area, lines), QRect(QPoint(101, 4), QPoint(845, 1095)));
    EXPECT_EQ(DragLimits(MarginSide::Top, area, lines), QRect(QPoint(4, 4), QPoint(845, 999)));
    EXPECT_EQ(DragLimits(MarginSide::Bottom, area, lines),
              QRect(QPoint(4, 101), QPoint(845, 1095)));

    // The new margin from where the line was let go, against the page in inches.
    const TMargins start;
    struct Drag {
        MarginSide side;
        QPoint pos;
        TMargins expected;
    };
    const Drag drags[] = {
        {MarginSide::Left, {200, 0}, {2.0, 1.0, 1.0, 1.0}},   // 200 / 850 of 8.5
        {MarginSide::Right, {650, 0}, {1.0, 1.0, 2.0, 1.0}},  // 200 / 850 of 8.5
        {MarginSide::Top, {0, 220}, {1.0, 2.2, 1.0, 1.0}},    // 220 / 1100 of 11
        {MarginSide::Bottom, {0, 990}, {1.0, 1.0, 1.0, 1.1}}, // 110 / 1100 of 11
    };
    for (const Drag& d : drags) {
        const TMargins got = MarginsAfterDrag(start, d.side, d.pos, area, kLetter);
        EXPECT_NEAR(got.Left, d.expected.Left, 1e-12);
        EXPECT_NEAR(got.Top, d.expected.Top, 1e-12);
        EXPECT_NEAR(got.Right, d.expected.Right, 1e-12);
        EXPECT_NEAR(got.Bottom, d.expected.Bottom, 1e-12);
    }
    // The left line dragged as far right as it may go leaves a column of one pixel to draw in.
    const QRect limits = DragLimits(MarginSide::Left, area, lines);
    const TMargins far =
        MarginsAfterDrag(start, MarginSide::Left, {limits.right(), 0}, area, kLetter);
    EXPECT_LT(far.Left + far.Right, kLetter.Width);
    EXPECT_EQ(DrawingRect(far, kLetter, area).width(), 1);
}

TEST(PageGeometry, MarginUnits) {
    EXPECT_DOUBLE_EQ(InchesToUnit(1.0, MarginUnit::Millimetres), 25.4);
    EXPECT_DOUBLE_EQ(InchesToUnit(1.0, MarginUnit::Centimetres), 2.54);
    EXPECT_DOUBLE_EQ(InchesToUnit(1.5, MarginUnit::Inches), 1.5);
    EXPECT_DOUBLE_EQ(UnitToInches(50.8, MarginUnit::Millimetres), 2.0);
    EXPECT_DOUBLE_EQ(UnitToInches(5.08, MarginUnit::Centimetres), 2.0);
}
