/*
 * Lays a graph out inside a target rectangle and records it into the model's picture. BuildPicture
 * runs Prepare, which fixes empty ranges, places every rectangle through Layout, derives the pixel
 * scales and builds the ticks, and then records the frame, captions, ticks and labels before the
 * curves. Layout's Place steps run in a fixed order because each one reads rectangles set by
 * earlier steps. Tick positions come from the same mapping as XToPixel and YToPixel, so ticks and
 * curves line up. Automatic ticks, the legend box contents and the curves come from the pure
 * virtual hooks.
 */
#include "graphs/model/abstract_graphic.h"

#include "graphs/model/graph_math.h"

#include <QPoint>
#include <algorithm>
#include <array>
#include <cmath>

namespace marv {

namespace {

// Saturates to the int16 range so that a layout sum stored into a TGRect field can never wrap
// around; 40000 becomes 32767.
std::int16_t I16(int v) {
    return static_cast<std::int16_t>(std::clamp(v, -32768, 32767));
}

// The number of curves a record really uses (a damaged record may say 0 or more than 2).
int CurvesInUse(const TGraphOptions& o) {
    return std::clamp<int>(o.NumFunc, 1, 2);
}

} // namespace

// The triangle's apex sits at (x, y - s) and its base on row y + s, so all three kinds fill the
// same 2s box.
void RecordMarker(TMyMetaFile& picture, int x, int y, int kind, int s) {
    switch (kind) {
    case MarkerCircle:
        picture.Ellipse(x - s, y - s, x + s, y + s);
        break;
    case MarkerRectangle:
        picture.Rectangle(x - s, y - s, x + s, y + s);
        break;
    case MarkerTriangle: {
        const std::array<QPoint, 3> corners = {QPoint(x, y - s), QPoint(x + s, y + s),
                                               QPoint(x - s, y + s)};
        picture.Polygon(corners);
        break;
    }
    default:
        break;
    }
}

// The clip is set after DrawFrame, so the frame, captions, labels and legend box stay unclipped,
// while the curves from DrawFuncs are confined to the internal region.
const TPicture& TAbstractGraphic::BuildPicture(const QRect& rect, TGraphOptions& options,
                                               const TSeriesView& data) {
    Prepare(rect, options, data);
    Picture.BeginRecord(rect.left(), rect.top(), rect.left() + rect.width(),
                        rect.top() + rect.height());
    DrawFrame();
    Picture.IntersectClip(GraphRect.Left, GraphRect.Top, GraphRect.Right(), GraphRect.Bottom());
    if (LayoutValid) DrawFuncs();
    Picture.EndRecord();
    // The ticks are dropped once recorded, so only a bare Prepare leaves them readable; CountX and
    // CountY keep their values.
    TicksX.clear();
    TicksY.clear();
    return Picture.Picture();
}

// Only pointers to options and data are kept, so the caller must keep both alive while the model
// uses them, and the range fixes below change the caller's options.
void TAbstractGraphic::Prepare(const QRect& rect, TGraphOptions& options, const TSeriesView& data) {
    Options = &options;
    Data = &data;
    Width = I16(rect.width());
    Height = I16(rect.height());
    // An empty, reversed or undefined range is replaced by -1..1 (the negated test also
    // catches NaN).
    if (!(options.ViewRightX - options.ViewLeftX > 0)) {
        options.ViewRightX = 1.0;
        options.ViewLeftX = -1.0;
    }
    // With LowY = TopY = 3 the difference 0 fails the test, and the Y range becomes -1..1.
    if (!(options.TopY - options.LowY > 0)) {
        options.TopY = 1.0;
        options.LowY = -1.0;
    }
    // Layout must come before ComputeScales, which reads GraphRect, and the scales must come
    // before the ticks, whose positions go through XToPixel and YToPixel; no ticks are made for an
    // unusable layout.
    Layout();
    ComputeScales();
    if (LayoutValid) {
        if (options.ShowLegX || options.ShowGridX) MakeTicksX();
        if (options.ShowLegY || options.ShowGridY) MakeTicksY();
    }
}

// ---- mappings

int TAbstractGraphic::XToPixel(double x) const {
    // With ViewLeftX = -1, ViewRightX = 1 and GraphRect.Width = 201, ScaleX is 100, so x = 0.5
    // lands 150 pixels right of Left; ViewRightX maps to Right() - 1, the last column inside.
    return TruncToInt((x - mapLeftX_) * ScaleX) + GraphRect.Left;
}

int TAbstractGraphic::YToPixel(double y) const {
    // Rows grow downwards, so TopY maps to GraphRect.Top and LowY to the last row inside the
    // region.
    return TruncToInt((mapTopY_ - y) * ScaleY) + GraphRect.Top;
}

double TAbstractGraphic::PixelToX(int px) const {
    // ScaleX is 0 when the region is one pixel wide; the left end of the range is returned instead
    // of dividing by zero.
    if (ScaleX == 0.0) return mapLeftX_;
    return (px - GraphRect.Left) / ScaleX + mapLeftX_;
}

double TAbstractGraphic::PixelToY(int py) const {
    if (ScaleY == 0.0) return mapTopY_;
    return mapTopY_ - (py - GraphRect.Top) / ScaleY;
}

// ---- widths

int TAbstractGraphic::LegXWidth() {
    const TGraphOptions& o = *Options;
    // The wider of the two end labels plus two spaces; PlaceGraph keeps half of this free on each
    // side so that labels centred on the end ticks stay inside.
    return std::max(TW(o.FontLegX, FormatValue(o.ViewLeftX, o.ExactX) + QStringLiteral("  ")),
                    TW(o.FontLegX, FormatValue(o.ViewRightX, o.ExactX) + QStringLiteral("  ")));
}

int TAbstractGraphic::LegYWidth() {
    TGraphOptions& o = *Options;
    // The automatic width follows the wider of the LowY and TopY labels padded with "11". It is
    // written back into the options, saturated to the uint16 range.
    if (o.AutoWidthLegY) {
        const int w =
            std::max(TW(o.FontLegY, FormatValue(o.LowY, o.ExactY) + QStringLiteral("11")),
                     TW(o.FontLegY, FormatValue(o.TopY, o.ExactY) + QStringLiteral("11")));
        o.WidthLegY = static_cast<std::uint16_t>(std::clamp(w, 0, 65535));
    }
    return o.WidthLegY;
}

int TAbstractGraphic::LegBoxWidth() {
    const TGraphOptions& o = *Options;
    // The automatic width is that of the widest legend text among the shown curves, plus 40
    // pixels, and it is 0 when no curve is shown.
    if (!o.AutoSizeLegBox) return o.WidthLegBox;
    int width = 0;
    for (int i = 1; i <= CurvesInUse(o); ++i)
        if (o.Curve(i).ShowFunc) width = std::max(width, TW(o.FontLegBox, o.Curve(i).LegFunc) + 40);
    return width;
}

int TAbstractGraphic::LegBoxHeight() {
    const TGraphOptions& o = *Options;
    // Two pixels plus one text line for each shown curve; two shown curves with a text height of
    // 13 give 28.
    int height = 2;
    for (int i = 1; i <= CurvesInUse(o); ++i)
        if (o.Curve(i).ShowFunc) height += TH(o.FontLegBox, QStringLiteral("0"));
    return height;
}

// ---- layout

void TAbstractGraphic::Layout() {
    // Every rectangle is reset, so one that is never placed stays zero; PlaceGraph relies on this
    // when there is no legend box and subtracts a width of 0.
    TitleRect = TopLegRect = LowLegRect = GraphRect = LegXRect = LegYRect = LegBoxRect = TGRect{};
    TicksX.clear();
    TicksY.clear();
    CountX = CountY = 0;
    PlaceTitle();
    PlaceTopLeg();
    PlaceLowLeg();
    PlaceLegX();
    PlaceLegY();
    PlaceLegBox();
    PlaceGraph();
    // Below 20 by 20 pixels the internal region is unusable, and ticks, labels, zero lines and
    // curves are all skipped.
    LayoutValid = GraphRect.Width >= 20 && GraphRect.Height >= 20;
}

void TAbstractGraphic::PlaceTitle() {
    const TGraphOptions& o = *Options;
    TitleRect.Top = 5;
    TitleRect.Left = 5;
    // Five-pixel margins on both sides; the caption rows and the X label row share this width.
    TitleRect.Width = I16(Width - 10);
    TitleRect.Height = I16(o.ShowTitle ? TH(o.FontTitle, o.Title) : 0);
}

void TAbstractGraphic::PlaceTopLeg() {
    const TGraphOptions& o = *Options;
    // Two pixels below the title; a hidden caption has a height of 0 and takes no room.
    TopLegRect.Top = I16(TitleRect.Bottom() + 2);
    TopLegRect.Left = 5;
    TopLegRect.Width = TitleRect.Width;
    TopLegRect.Height = I16(o.ShowLegTop ? TH(o.FontLegTop, o.TopLeg) : 0);
}

void TAbstractGraphic::PlaceLowLeg() {
    const TGraphOptions& o = *Options;
    LowLegRect.Left = 5;
    LowLegRect.Width = TitleRect.Width;
    LowLegRect.Height = I16(o.ShowLegLow ? TH(o.FontLegLow, o.LowLeg) : 0);
    // Placed from the bottom up, 5 pixels above the lower edge.
    LowLegRect.Top = I16(Height - LowLegRect.Height - 5);
}

void TAbstractGraphic::PlaceLegX() {
    const TGraphOptions& o = *Options;
    LegXRect.Left = 5;
    LegXRect.Width = TitleRect.Width;
    LegXRect.Height = I16(o.ShowLegX ? TH(o.FontLegX, QStringLiteral("1")) : 0);
    // Two pixels above the lower caption; when shown, the row is one text line high.
    LegXRect.Top = I16(LowLegRect.Top - LegXRect.Height - 2);
}

void TAbstractGraphic::PlaceLegY() {
    LegYRect.Left = 5;
    LegYRect.Top = I16(TopLegRect.Bottom() + 2);
    // The column spans from 2 pixels below the top caption to 2 pixels above the X label row.
    // AdjustLegY runs after the height is known and before LegYWidth measures, so any option it
    // changes shows up in the width.
    LegYRect.Height = I16(LegXRect.Top - LegYRect.Top - 2);
    AdjustLegY();
    LegYRect.Width = I16(Options->ShowLegY ? LegYWidth() : 0);
}

void TAbstractGraphic::PlaceLegBox() {
    const TGraphOptions& o = *Options;
    // A legend box is placed only for more than one curve; otherwise its rectangle stays zero.
    if (o.NumFunc <= 1 || !o.ShowLegBox) return;
    LegBoxRect.Width = I16(LegBoxWidth());
    LegBoxRect.Height = I16(LegBoxHeight());
    // The box is right-aligned at the 5-pixel margin, and its top is offset by half a Y label
    // height, the same offset PlaceGraph gives the region's top.
    LegBoxRect.Left = I16(Width - 5 - LegBoxRect.Width);
    const int hY = o.ShowLegY ? TH(o.FontLegY, QStringLiteral("1")) : 0;
    LegBoxRect.Top = I16(LegYRect.Top + hY / 2);
}

void TAbstractGraphic::PlaceGraph() {
    const TGraphOptions& o = *Options;
    // For example, with Width 400, a Y column ending at 55, halfX 20 and no legend box, Left is 57
    // and the width is 400 - 57 - 0 - 20 - 8 = 315.
    const int halfX = o.ShowLegX ? LegXWidth() / 2 : 0;
    GraphRect.Left = I16(std::max(LegYRect.Right() + 2, halfX));
    GraphRect.Width = I16(Width - GraphRect.Left - LegBoxRect.Width - halfX - 8);
    const int hY = o.ShowLegY ? TH(o.FontLegY, QStringLiteral("1")) : 0;
    // Half a Y label height is taken off at the top and at the bottom, so labels centred on the
    // region's edges still fit in the column.
    GraphRect.Height = I16(LegYRect.Height - hY);
    GraphRect.Top = I16(LegYRect.Top + hY / 2);
}

void TAbstractGraphic::ComputeScales() {
    const TGraphOptions& o = *Options;
    // Width - 1 makes ViewRightX land on the last pixel inside; a width of 101 over -1..1 gives 50
    // pixels per unit. The range ends are copied, so the mapping stays that of this build even if
    // the options change later.
    ScaleX = (GraphRect.Width - 1) / (o.ViewRightX - o.ViewLeftX);
    ScaleY = (GraphRect.Height - 1) / (o.TopY - o.LowY);
    mapLeftX_ = o.ViewLeftX;
    mapTopY_ = o.TopY;
}

// ---- ticks

TTick TAbstractGraphic::MakeTickX(double value, const QString& text) const {
    // The label is cut to 20 characters and the position saturated to int16.
    return TTick{text.left(20), I16(XToPixel(value))};
}

TTick TAbstractGraphic::MakeTickY(double value, const QString& text) const {
    return TTick{text.left(20), I16(YToPixel(value))};
}

void TAbstractGraphic::MakeTicksX() {
    // Automatic ticks come from the derived class; CountX is set here only on the manual path,
    // which gives at most 100 ticks labelled with ExactX digits.
    if (Options->AutoGridX) {
        AutoTicksX();
        return;
    }
    const TGraphOptions& o = *Options;
    TicksX.clear();
    for (double v : ManualTickValuesX(o.ViewLeftX, o.ViewRightX, o.StartGridX, o.StepGridX))
        TicksX.push_back(MakeTickX(v, FormatValue(v, o.ExactX)));
    CountX = static_cast<std::uint16_t>(TicksX.size());
}

void TAbstractGraphic::MakeTicksY() {
    if (Options->AutoGridY) {
        AutoTicksY();
        return;
    }
    const TGraphOptions& o = *Options;
    TicksY.clear();
    for (double v : ManualTickValuesY(o.LowY, o.TopY, o.StartGridY, o.StepGridY))
        TicksY.push_back(MakeTickY(v, FormatValue(v, o.ExactY) + QLatin1Char(' ')));
    CountY = static_cast<std::uint16_t>(TicksY.size());
}

// ---- drawing

void TAbstractGraphic::DrawMarker(int x, int y, int curve) {
    // StlPoint serves as the marker kind and SizePoint as its half-size.
    const TFuncOptions& f = Options->Curve(curve);
    RecordMarker(Picture, x, y, f.StlPoint, f.SizePoint);
}

void TAbstractGraphic::DrawFrame() {
    const TGraphOptions& o = *Options;
    // Background and frames.
    Picture.SetBackColor(o.ClrExtFon);
    Picture.Pen = TPenRec{o.ClrExtBorder, PenSolid, 1};
    Picture.Brush = TBrushRec{o.ClrExtFon, BrushSolid};
    Picture.Rectangle(1, 1, Width, Height);
    Picture.Pen = TPenRec{o.ClrIntBorder, PenSolid, 1};
    Picture.Brush = TBrushRec{o.ClrIntFon, BrushSolid};
    Picture.Rectangle(GraphRect.Left - 1, GraphRect.Top - 1, GraphRect.Right() + 1,
                      GraphRect.Bottom() + 1);

    if (o.ShowTitle && !o.Title.isEmpty()) DrawCaption(TitleRect, o.FontTitle, o.Title);
    if (o.ShowLegTop && !o.TopLeg.isEmpty()) DrawCaption(TopLegRect, o.FontLegTop, o.TopLeg);
    if (o.ShowLegLow && !o.LowLeg.isEmpty()) DrawCaption(LowLegRect, o.FontLegLow, o.LowLeg);

    // The legend box is drawn even when the layout is unusable; the ticks, labels and zero lines
    // are not.
    if (o.ShowLegBox) DrawLegBox();
    if (!LayoutValid) return;

    DrawTicksAndGrid();
    if (o.ShowLegX) DrawLabelsX();
    if (o.ShowLegY) DrawLabelsY();
    if (o.ShowZeroLine) DrawZeroAxes();
}

void TAbstractGraphic::DrawCaption(const TGRect& rect, const TFontRec& font, const QString& text) {
    Picture.SetBackColor(Options->ClrExtFon);
    Picture.Brush = TBrushRec{Options->ClrExtFon, BrushClear};
    // Centres the text horizontally; in a rectangle at 5 that is 390 wide, a 100-pixel text starts
    // at 200 - 50 = 150. The clear brush is set back to solid afterwards, so later rectangles are
    // filled.
    const int x = rect.Width / 2 + rect.Left - TW(font, text) / 2;
    Picture.SetFontRec(font);
    Picture.TextOutAt(x, rect.Top, text);
    Picture.Brush.Style = BrushSolid;
}

void TAbstractGraphic::DrawTicksAndGrid() {
    const TGraphOptions& o = *Options;
    if (o.ShowLegX || o.ShowGridX) {
        Picture.SetBackColor(o.ClrExtFon);
        const int bottom = GraphRect.Bottom();
        for (const TTick& t : TicksX) {
            Picture.Pen = TPenRec{o.ClrIntBorder, PenSolid, 1};
            // A short mark from 2 pixels below the region to 1 pixel inside it. The grid line runs
            // from the bottom to 2 pixels above the top with a width-0 pen, and the width is then
            // set back to 1 for the next mark.
            Picture.MoveTo(t.Pos, bottom + 2);
            Picture.LineTo(t.Pos, bottom - 1);
            if (o.ShowGridX) {
                Picture.Pen = TPenRec{o.ClrGridX, o.StlGridX, 0};
                Picture.MoveTo(t.Pos, bottom);
                Picture.LineTo(t.Pos, GraphRect.Top - 2);
                Picture.Pen.Width = 1;
            }
        }
        Picture.Pen.Style = PenSolid;
    }
    if (o.ShowLegY || o.ShowGridY) {
        Picture.SetBackColor(o.ClrExtFon);
        for (const TTick& t : TicksY) {
            Picture.Pen = TPenRec{o.ClrIntBorder, PenSolid, 1};
            // Y marks reach 3 pixels left of the region, up to its left edge.
            Picture.MoveTo(GraphRect.Left - 3, t.Pos);
            Picture.LineTo(GraphRect.Left, t.Pos);
            if (o.ShowGridY) {
                Picture.Pen = TPenRec{o.ClrGridY, o.StlGridY, 0};
                Picture.MoveTo(GraphRect.Left, t.Pos);
                Picture.LineTo(GraphRect.Right(), t.Pos);
                Picture.Pen.Width = 1;
            }
        }
        Picture.Pen.Style = PenSolid;
    }
}

void TAbstractGraphic::DrawLabelsX() {
    const TGraphOptions& o = *Options;
    Picture.SetBackColor(o.ClrExtFon);
    Picture.Brush = TBrushRec{o.ClrExtFon, BrushClear};
    TFontRec struck = o.FontLegX;
    struck.Style |= FontStrikeOut;
    for (std::size_t j = 0; j < TicksX.size(); ++j) {
        const TTick& t = TicksX[j];
        // The width is measured in the struck font for both cases, so the collision test does not
        // depend on which font is chosen; the last label is never struck.
        const int w = TW(struck, t.Text);
        // A label that would reach its right neighbour is struck out.
        const bool collides = j + 1 < TicksX.size() && t.Pos + w >= TicksX[j + 1].Pos;
        const TFontRec& font = collides ? struck : o.FontLegX;
        // The label is centred on its tick; at Pos 120 a 30-pixel label starts at 105.
        const int x = t.Pos - TW(font, t.Text) / 2;
        Picture.SetFontRec(font);
        Picture.TextOutAt(x, LegXRect.Top, t.Text);
    }
    Picture.Brush.Style = BrushSolid;
}

void TAbstractGraphic::DrawLabelsY() {
    const TGraphOptions& o = *Options;
    Picture.SetBackColor(o.ClrExtFon);
    Picture.Brush = TBrushRec{o.ClrExtFon, BrushClear};
    TFontRec struck = o.FontLegY;
    struck.Style |= FontStrikeOut;
    // Labels are clipped to one pixel inside the column, right-aligned one space's width from its
    // inner edge, and vertically centred on the tick row.
    const QRect inner(QPoint(LegYRect.Left + 1, LegYRect.Top + 1),
                      QSize(LegYRect.Width - 2, LegYRect.Height - 2));
    const int innerRight = LegYRect.Right() - 1;
    for (const TTick& t : TicksY) {
        const int w = TW(struck, t.Text);
        // A label wider than its column is struck out.
        const TFontRec& font = LegYRect.Width < w ? struck : o.FontLegY;
        const int x = innerRight - TW(font, t.Text + QLatin1Char(' '));
        const int y = t.Pos - TH(font, QStringLiteral("0")) / 2;
        Picture.SetFontRec(font);
        Picture.TextOutClipped(inner, x, y, t.Text);
    }
    Picture.Brush.Style = BrushSolid;
}

void TAbstractGraphic::DrawZeroAxes() {
    const TGraphOptions& o = *Options;
    Picture.SetBackColor(o.ClrIntFon);
    Picture.Pen = TPenRec{o.ClrZeroLine, PenSolid, 1};
    // A zero line is drawn only when the range strictly spans 0 (the product is negative); a range
    // that ends exactly at 0 gets none.
    if (o.ViewLeftX * o.ViewRightX < 0) {
        const int x = XToPixel(0.0);
        Picture.MoveTo(x, GraphRect.Top);
        Picture.LineTo(x, GraphRect.Bottom());
    }
    if (o.LowY * o.TopY < 0) {
        const int y = YToPixel(0.0);
        Picture.MoveTo(GraphRect.Left, y);
        Picture.LineTo(GraphRect.Right(), y);
    }
}

bool TAbstractGraphic::DrawLegBoxFrame() {
    const TGRect& r = LegBoxRect;
    // The frame always uses a black pen on white, whatever the options say.
    if (r.Width == 0 || r.Height == 0) return false;
    Picture.Pen = TPenRec{0x000000, PenSolid, 1};
    Picture.Brush = TBrushRec{0xFFFFFF, BrushSolid};
    Picture.SetBackColor(0xFFFFFF);
    Picture.Rectangle(r.Left, r.Top, r.Right(), r.Bottom());
    return true;
}

} // namespace marv
