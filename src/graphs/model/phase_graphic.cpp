#include "graphs/model/phase_graphic.h"

#include "graphs/model/graph_math.h"

#include <algorithm>

namespace marv {

void TGraphic2D::PlaceGraph() {
    TAbstractGraphic::PlaceGraph();
    if (GraphRect.Width == GraphRect.Height) return;
    const int side = std::min(GraphRect.Width, GraphRect.Height);
    GraphRect.Width = GraphRect.Height = static_cast<std::int16_t>(side);

    // Centre the square horizontally, its Y label column moving with it, when there is room
    // between the label column and the legend box. A hidden legend box leaves the room up to
    // the right margin (its rectangle is empty then, at the left edge).
    const int cx = (Width - side) / 2;
    const int rightLimit = LegBoxRect.Width > 0 ? LegBoxRect.Left : Width - 5;
    if (LegYRect.Right() + 2 < cx && rightLimit > cx + side + 2) {
        LegYRect.Left = static_cast<std::int16_t>(cx - LegYRect.Width - 2);
        GraphRect.Left = static_cast<std::int16_t>(cx);
    }
    // Centre it vertically, the X label row following it, when there is room.
    const int cy = (Height - side) / 2;
    const int h2 = TH(Options->FontLegY, QStringLiteral("1")) / 2;
    if (cy > LegYRect.Top + h2 && LegXRect.Top > cy + side + 2 + h2) {
        GraphRect.Top = static_cast<std::int16_t>(cy);
        LegXRect.Top = static_cast<std::int16_t>(cy + side + 2 + h2);
    }
}

void TGraphic2D::AutoTicksX() {
    const TGraphOptions& o = *Options;
    TicksX.clear();
    TicksX.push_back(MakeTickX(o.ViewLeftX, FormatValue(o.ViewLeftX, o.ExactX)));
    if (o.ViewLeftX * o.ViewRightX < 0) TicksX.push_back(MakeTickX(0.0, QStringLiteral("0")));
    TicksX.push_back(MakeTickX(o.ViewRightX, FormatValue(o.ViewRightX, o.ExactX)));
    CountX = static_cast<std::uint16_t>(TicksX.size());
}

void TGraphic2D::AutoTicksY() {
    const TGraphOptions& o = *Options;
    TicksY.clear();
    TicksY.push_back(MakeTickY(o.TopY, FormatValue(o.TopY, o.ExactY) + QLatin1Char(' ')));
    if (o.LowY * o.TopY < 0) TicksY.push_back(MakeTickY(0.0, QStringLiteral("0 ")));
    TicksY.push_back(MakeTickY(o.LowY, FormatValue(o.LowY, o.ExactY) + QLatin1Char(' ')));
    CountY = static_cast<std::uint16_t>(TicksY.size());
}

void TGraphic2D::DrawLegBox() {
    const TGraphOptions& o = *Options;
    if (!DrawLegBoxFrame()) return;
    const TGRect& r = LegBoxRect;

    const int th = TH(o.FontLegBox, QStringLiteral("0"));
    const QRect inner(QPoint(r.Left + 1, r.Top + 1), QSize(r.Width - 2, r.Height - 2));
    Picture.SetFontRec(o.FontLegBox);
    Picture.TextOutClipped(inner, r.Left, r.Top, QStringLiteral(" X - ") + o.Curve(1).LegFunc);
    Picture.TextOutClipped(inner, r.Left, r.Top + th, QStringLiteral(" Y - ") + o.Curve(2).LegFunc);
}

void TGraphic2D::DrawFuncs() {
    const TGraphOptions& o = *Options;
    const TFuncOptions& f = o.Curve(1);
    // The owners pair series of equal length; a shorter Y series limits the points drawn.
    const int n = static_cast<int>(std::min(Data->Curve1.size(), Data->Curve2.size()));
    if (n == 0) return;
    const int step = std::max<int>(Data->StepIndex, 1);
    const auto point = [&](int d) {
        return QPoint(XToPixel(ValueAt(Data->Curve1, d)), YToPixel(ValueAt(Data->Curve2, d)));
    };

    Picture.Pen = TPenRec{f.ClrLine, f.StlLine, f.SizeLine};
    Picture.Brush = TBrushRec{f.ClrPoint, BrushSolid};
    const QPoint start = point(1);
    Picture.MoveTo(start.x(), start.y());
    for (int d = 1; d <= n; d += step) {
        const QPoint p = point(d);
        Picture.LineTo(p.x(), p.y());
    }
    Picture.Pen.Width = 1;
    Picture.Pen.Style = PenSolid;
    if (f.StlPoint < MarkerCircle || f.StlPoint > MarkerTriangle) return;
    for (int d = 1; d <= n; d += step) {
        const QPoint p = point(d);
        DrawMarker(p.x(), p.y(), 1);
    }
}

} // namespace marv
