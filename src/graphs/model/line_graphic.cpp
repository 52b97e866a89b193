/*
 * Builds the line graph for the base graph model: Y label digits, X and Y ticks, the legend box
 * and up to two curves drawn as value against 1-based index. Each override reads the shared
 * options record and series view and writes into the model's tick lists or its recorded picture.
 * AutoTicksY also writes the chosen grid start and step back into the options, so building a
 * picture changes the options record.
 */
#include "graphs/model/line_graphic.h"

#include "graphs/model/graph_math.h"

#include <algorithm>
#include <cmath>

namespace marv {

void TGraphic1D::AdjustLegY() {
    TGraphOptions& o = *Options;
    // With automatic digits off, the ExactY the user set stays; otherwise the digit count comes
    // from the label column height, the height of a '0' in the Y font and the LowY..TopY range,
    // starting from the current ExactY.
    if (!o.AutoExactY) return;
    o.ExactY = static_cast<std::uint8_t>(AutoExactDigits(
        LegYRect.Height, TH(o.FontLegY, QStringLiteral("0")), o.LowY, o.TopY, o.ExactY));
}

void TGraphic1D::AutoTicksX() {
    const TGraphOptions& o = *Options;
    TicksX.clear();
    // The label width lets LineTickValuesX space the ticks so their texts fit across the graph
    // width.
    const int labelWidth = LegXWidth();
    for (double v :
         LineTickValuesX(GraphRect.Width, o.ViewLeftX, o.ViewRightX, Data->StepIndex, labelWidth))
        TicksX.push_back(MakeTickX(v, FormatValue(v, o.ExactX)));
    CountX = static_cast<std::uint16_t>(TicksX.size());
}

void TGraphic1D::AutoTicksY() {
    TGraphOptions& o = *Options;
    TicksY.clear();
    const TLineTicksY ticks =
        LineTickValuesY(GraphRect.Height, TH(o.FontLegY, QStringLiteral("0")), o.LowY, o.TopY);
    for (double v : ticks.Values)
        TicksY.push_back(MakeTickY(v, FormatValue(v, o.ExactY) + QLatin1Char(' ')));
    CountY = static_cast<std::uint16_t>(TicksY.size());
    // The options dialogs show these as the manual start and step.
    o.StartGridY = o.LowY;
    // StartGridY is always LowY, while the step is the spacing LineTickValuesY chose for these
    // ticks.
    o.StepGridY = ticks.Step;
}

void TGraphic1D::DrawLegBox() {
    const TGraphOptions& o = *Options;
    if (!DrawLegBoxFrame()) return;
    const TGRect& r = LegBoxRect;

    const int th = TH(o.FontLegBox, QStringLiteral("0"));
    constexpr int sample = 30; // width of the line sample
    const QRect inner(QPoint(r.Left + 1, r.Top + 1), QSize(r.Width - 2, r.Height - 2));
    const int xm = r.Left + sample / 2;
    int y = r.Top + th / 2;
    // At most two curves are listed, whatever NumFunc says; a hidden curve takes no row, so a
    // shown curve 2 moves up into the first row when curve 1 is hidden.
    for (int i = 1; i <= std::min<int>(o.NumFunc, 2); ++i) {
        const TFuncOptions& f = o.Curve(i);
        if (!f.ShowFunc) continue;
        if (y + th / 2 > r.Bottom()) break; // no room for another row
        // The sample line uses the curve's own style and width; the marker is then drawn with a
        // solid 1-pixel pen at the sample's middle, xm = Left + 15.
        Picture.Pen = TPenRec{f.ClrLine, f.StlLine, f.SizeLine};
        Picture.MoveTo(r.Left + 2, y);
        Picture.LineTo(r.Left + sample - 2, y);
        Picture.Pen = TPenRec{f.ClrLine, PenSolid, 1};
        Picture.Brush = TBrushRec{f.ClrPoint, BrushSolid};
        // The marker size is capped at half the text height: th = 14 limits a 10-pixel marker to
        // 7.
        RecordMarker(Picture, xm, y, f.StlPoint, std::min<int>(f.SizePoint, th / 2));
        Picture.SetFontRec(o.FontLegBox);
        // The text starts 5 pixels past the 30-pixel sample and is clipped to the box inside its
        // 1-pixel frame.
        Picture.TextOutClipped(inner, r.Left + sample + 5, y - th / 2, f.LegFunc);
        y += th;
    }
}

void TGraphic1D::DrawFuncs() {
    const TGraphOptions& o = *Options;
    // A StepIndex of 0 would never advance the loops below, so it is raised to 1.
    const int step = std::max<int>(Data->StepIndex, 1);
    for (int i = 1; i <= std::min<int>(o.NumFunc, 2); ++i) {
        const TFuncOptions& f = o.Curve(i);
        if (!f.ShowFunc) continue;
        const std::span<const double> values = Data->Curve(i);
        const int n = static_cast<int>(values.size());
        // Skips a curve whose indices 1..n do not overlap the ViewLeftX..ViewRightX window, as
        // with n = 50 and a window of 60..80.
        if (n == 0 || 1 > o.ViewRightX || n < o.ViewLeftX) continue; // outside the window
        // The left edge is truncated, so 3.7 gives index 3 and the line starts at or left of the
        // window edge; edges at or below 1 start at index 1.
        const int k0 = o.ViewLeftX <= 1 ? 1 : static_cast<int>(std::trunc(o.ViewLeftX));
        const auto visible = [&](int k) { return k <= n && k <= o.ViewRightX; };

        Picture.Pen = TPenRec{f.ClrLine, f.StlLine, f.SizeLine};
        Picture.Brush = TBrushRec{f.ClrPoint, BrushSolid};
        Picture.MoveTo(XToPixel(k0), YToPixel(ValueAt(values, k0)));
        // The first LineTo repeats the MoveTo point; from k0 the index advances by step while it
        // stays within both the curve length and ViewRightX.
        for (int k = k0; visible(k); k += step)
            Picture.LineTo(XToPixel(k), YToPixel(ValueAt(values, k)));

        // Markers are outlined with a solid 1-pixel pen whatever line style the curve has.
        Picture.Pen.Width = 1;
        Picture.Pen.Style = PenSolid;
        // Only the marker styles from MarkerCircle to MarkerTriangle are drawn; any other value
        // means no markers.
        if (f.StlPoint < MarkerCircle || f.StlPoint > MarkerTriangle) continue;
        // The points of a line graph are evenly spaced, so one spacing tells for the curve.
        if (MarkersOnlyWhenApart && !MarkersStandApart(ScaleX * step, f.SizePoint)) continue;
        for (int k = k0; visible(k); k += step)
            DrawMarker(XToPixel(k), YToPixel(ValueAt(values, k)), i);
    }
}

} // namespace marv
