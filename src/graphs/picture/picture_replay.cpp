// Replaying a recorded picture through any QPainter, stretched into a target rectangle.
#include "graphs/picture/my_metafile.h"

#include "graphs/picture/pen_patterns.h"
#include "graphs/picture/picture_data.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <numeric>

namespace marv {

QList<qreal> PenDashPattern(int style)
{
    switch (style) {
    case PenDash:
        return {18, 6};
    case PenDot:
        return {3, 3};
    case PenDashDot:
        return {9, 6, 3, 6};
    case PenDashDotDot:
        return {9, 3, 3, 3, 3, 3};
    default:
        return {};
    }
}

namespace {

// Styles other than solid only apply to thin pens; a wider styled pen draws solid, as the
// metafile's players do.
bool IsStyledThin(const TPenRec& pen)
{
    return pen.Width <= 1 && pen.Style >= PenDash && pen.Style <= PenDashDotDot;
}

QPen QtPenOf(const TPenRec& rec, TColorRef color)
{
    if (rec.Style == PenClear)
        return QPen(Qt::NoPen);
    QPen pen(ColorRefToQColor(color));
    if (rec.Width <= 0) {
        pen.setWidth(0); // one device pixel wherever it is drawn
        pen.setCosmetic(true);
    } else {
        pen.setWidthF(rec.Width);
    }
    // A thin line leaves out its end point; wide lines get round ends and joins.
    pen.setCapStyle(rec.Width <= 1 ? Qt::FlatCap : Qt::RoundCap);
    pen.setJoinStyle(rec.Width <= 1 ? Qt::MiterJoin : Qt::RoundJoin);
    return pen;
}

QBrush QtBrushOf(const TBrushRec& rec)
{
    if (rec.Style == BrushClear)
        return QBrush(Qt::NoBrush);
    return QBrush(ColorRefToQColor(rec.Color));
}

// Shapes with an inside-frame pen keep the whole pen inside their box.
QRectF ShapeBox(const QRect& box, const TPenRec& pen)
{
    QRectF r(box.left(), box.top(), box.width() - 1, box.height() - 1);
    if (pen.Style == PenInsideFrame && pen.Width > 1) {
        const qreal half = pen.Width / 2.0;
        r.adjust(half, half, -half, -half);
    }
    return r;
}

class TReplay {
public:
    explicit TReplay(QPainter& painter) : p_(painter) {}

    void operator()(const OpBackColor& op) { back_ = op.Color; }

    void operator()(const OpLines& op)
    {
        QPolygon line;
        line.reserve(qsizetype(op.To.size() + 1));
        line << op.Start;
        for (const QPoint& pt : op.To)
            line << pt;
        p_.setBrush(Qt::NoBrush);
        if (IsStyledThin(op.Pen)) {
            // The gaps of a styled line show the background colour.
            TPenRec solid = op.Pen;
            solid.Style = PenSolid;
            p_.setPen(QtPenOf(solid, back_));
            p_.drawPolyline(line);
            QPen pen = QtPenOf(op.Pen, op.Pen.Color);
            pen.setDashPattern(PenDashPattern(op.Pen.Style));
            p_.setPen(pen);
        } else {
            TPenRec plain = op.Pen;
            if (plain.Style != PenClear)
                plain.Style = PenSolid;
            p_.setPen(QtPenOf(plain, plain.Color));
        }
        p_.drawPolyline(line);
    }

    void operator()(const OpRectangle& op)
    {
        if (op.Box.width() <= 0 || op.Box.height() <= 0)
            return;
        SetShapeTools(op.Pen, op.Brush);
        p_.drawRect(ShapeBox(op.Box, op.Pen));
    }

    void operator()(const OpEllipse& op)
    {
        if (op.Box.width() <= 0 || op.Box.height() <= 0)
            return;
        SetShapeTools(op.Pen, op.Brush);
        p_.drawEllipse(ShapeBox(op.Box, op.Pen));
    }

    void operator()(const OpPolygon& op)
    {
        SetShapeTools(op.Pen, op.Brush);
        p_.drawPolygon(op.Points.data(), int(op.Points.size()), Qt::OddEvenFill);
    }

    void operator()(const OpClip& op) { p_.setClipRect(op.Box, Qt::IntersectClip); }

    void operator()(const OpText& op)
    {
        QFont font(op.Family);
        font.setPixelSize(std::max(1, op.PixelHeight));
        font.setBold((op.Font.Style & FontBold) != 0);
        font.setItalic((op.Font.Style & FontItalic) != 0);
        font.setUnderline((op.Font.Style & FontUnderline) != 0);
        font.setStrikeOut((op.Font.Style & FontStrikeOut) != 0);
        // Positions come from the screen's metrics, as the layout measured them.
        const QFontMetrics metrics(font);
        const int width = std::accumulate(op.Advances.begin(), op.Advances.end(), 0);
        const QRect cell(op.At.x(), op.At.y(), width, metrics.height());

        p_.save();
        p_.setClipRect(op.Clip, Qt::IntersectClip);
        p_.fillRect(cell, ColorRefToQColor(back_));
        p_.setFont(font);
        p_.setPen(ColorRefToQColor(op.Font.Color));
        const qreal baseline = op.At.y() + metrics.ascent();
        int x = op.At.x();
        for (qsizetype i = 0; i < op.Text.size(); ++i) {
            const QChar ch = op.Text.at(i);
            if (!ch.isSpace())
                p_.drawText(QPointF(x, baseline), QString(ch));
            if (std::size_t(i) < op.Advances.size())
                x += op.Advances[std::size_t(i)];
        }
        p_.restore();
    }

private:
    void SetShapeTools(const TPenRec& pen, const TBrushRec& brush)
    {
        TPenRec plain = pen;
        if (plain.Style != PenClear)
            plain.Style = PenSolid;
        QPen qpen = QtPenOf(plain, plain.Color);
        qpen.setJoinStyle(Qt::MiterJoin);
        if (IsStyledThin(pen))
            qpen.setDashPattern(PenDashPattern(pen.Style));
        p_.setPen(qpen);
        p_.setBrush(QtBrushOf(brush));
    }

    QPainter& p_;
    TColorRef back_ = 0xFFFFFF;
};

} // namespace

void TPicture::Draw(QPainter& painter, const QRectF& target) const
{
    if (!data_ || data_->Width <= 0 || data_->Height <= 0 || target.width() <= 0 || target.height() <= 0)
        return;
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    QTransform mapping;
    mapping.translate(target.left(), target.top());
    mapping.scale(target.width() / data_->Width, target.height() / data_->Height);
    mapping.translate(-data_->Left, -data_->Top);
    painter.setTransform(mapping, true);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBackgroundMode(Qt::TransparentMode);
    TReplay replay(painter);
    for (const TPictureOp& op : data_->Ops)
        std::visit(replay, op);
    painter.restore();
}

} // namespace marv
