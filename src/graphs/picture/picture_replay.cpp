// Replaying a recorded picture through any QPainter, stretched into a target rectangle.
#include "graphs/picture/my_metafile.h"

#include "graphs/picture/pen_patterns.h"
#include "graphs/picture/picture_canvas.h"
#include "graphs/picture/picture_data.h"
#include "graphs/picture/picture_style.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygon>

#include <cmath>
#include <numeric>
#include <optional>
#include <vector>

namespace marv {

namespace {

// Gives a solid QPen in the given colour, or no pen for a clear style. The colour is a separate
// argument so that the same record can also draw the gaps of a styled line in the background
// colour. Callers add any dash pattern themselves.
QPen QtPenOf(const TPenRec& rec, TColorRef color) {
    if (rec.Style == PenClear) return QPen(Qt::NoPen);
    QPen pen(ColorRefToQColor(color));
    // A width of zero or less becomes a cosmetic pen, so it stays one device pixel wide at any
    // scale the painter applies.
    if (rec.Width <= 0) {
        pen.setWidthF(1); // one device pixel wherever it is drawn
        pen.setCosmetic(true);
    } else {
        pen.setWidthF(rec.Width);
    }
    // A thin line leaves out its end point; wide lines get round ends and joins.
    pen.setCapStyle(rec.Width <= 1 ? Qt::FlatCap : Qt::RoundCap);
    pen.setJoinStyle(rec.Width <= 1 ? Qt::MiterJoin : Qt::RoundJoin);
    return pen;
}

// Every style other than BrushClear fills solid in the record's colour.
QBrush QtBrushOf(const TBrushRec& rec) {
    if (rec.Style == BrushClear) return QBrush(Qt::NoBrush);
    return QBrush(ColorRefToQColor(rec.Color));
}

// Visits the recorded operations in order. Next to the painter's own state it tracks the
// background colour and the clip rectangle in picture coordinates, because text needs them to fill
// its cell and to skip characters the clip hides.
class TReplay {
public:
    // The painter must already carry the picture-to-target mapping, because deviceScale_ and
    // stampable_ are read from its combined transform here and never updated; Draw sets the
    // transform before building the replay.
    TReplay(QPainter& painter, const QRectF& picture) : p_(painter), clip_(picture) {
        // A one-pixel pen keeps its dashes as long, relative to the picture, as on the screen.
        const QTransform mapping = painter.combinedTransform();
        // Example: a mapping that scales both axes by 2 has determinant 4, so the scale is 2; a
        // scale of 0.5 gives 0.5, which is raised to 1.
        deviceScale_ = std::max<qreal>(1, std::sqrt(std::abs(mapping.determinant())));
        // Stamping needs pixels that map one to one: a raster device and no scaling or turning
        // (styled outlines keep the ordinary path).
        stampable_ = painter.paintEngine() != nullptr &&
                     painter.paintEngine()->type() == QPaintEngine::Raster &&
                     mapping.type() <= QTransform::TxTranslate &&
                     !painter.testRenderHint(QPainter::Antialiasing);
    }

    // The background colour is used later by text cells and by the gaps of styled lines, and is
    // saved and restored with OpSave and OpRestore.
    void operator()(const OpBackColor& op) { back_ = op.Color; }

    void operator()(const OpLines& op) {
        QPolygonF line;
        line.reserve(qsizetype(op.To.size() + 1));
        line << QPointF(op.Start);
        for (const QPoint& pt : op.To)
            line << QPointF(pt);
        p_.setBrush(Qt::NoBrush);
        // Two passes: first a solid line in the background colour, then the dashed line over it.
        // In the other order the background would cover the dashes.
        if (IsStyledThin(op.Pen)) {
            // The gaps of a styled line show the background colour.
            TPenRec solid = op.Pen;
            solid.Style = PenSolid;
            DrawPolyline(line, QtPenOf(solid, back_));
            QPen pen = QtPenOf(op.Pen, op.Pen.Color);
            pen.setDashPattern(DashesFor(op.Pen));
            DrawPolyline(line, pen);
        } else {
            // A wide styled pen draws solid, while a clear pen stays clear, because QtPenOf then
            // gives no pen.
            TPenRec plain = op.Pen;
            if (plain.Style != PenClear) plain.Style = PenSolid;
            DrawPolyline(line, QtPenOf(plain, plain.Color));
        }
    }

    void operator()(const OpRectangle& op) {
        // Empty boxes draw nothing. Because ShapeBox excludes the right and bottom edges, a 1×1
        // box still becomes a 0×0 rectangle that the pen draws.
        if (op.Box.width() <= 0 || op.Box.height() <= 0) return;
        SetShapeTools(op.Pen, op.Brush);
        p_.drawRect(ShapeBox(op.Box, op.Pen));
    }

    void operator()(const OpEllipse& op) {
        if (op.Box.width() <= 0 || op.Box.height() <= 0) return;
        const QRectF box = ShapeBox(op.Box, op.Pen);
        // A stamped ellipse returns before SetShapeTools, so it leaves the painter's pen and brush
        // as they were.
        if (StampEllipse(op, box)) return;
        SetShapeTools(op.Pen, op.Brush);
        p_.drawEllipse(box);
    }

    void operator()(const OpPolygon& op) {
        SetShapeTools(op.Pen, op.Brush);
        // Odd-even filling leaves the areas where a polygon crosses itself unfilled.
        p_.drawPolygon(op.Points.data(), int(op.Points.size()), Qt::OddEvenFill);
    }

    // The clip only narrows here. Only OpRestore widens it again. The painter's clip is set in
    // picture coordinates, because the transform applies to it too.
    void operator()(const OpClip& op) {
        clip_ = clip_.intersected(QRectF(op.Box));
        p_.setClipRect(op.Box, Qt::IntersectClip);
    }

    // The painter's save stack and saved_ grow together, so every restore below pops both of them.
    void operator()(const OpSave&) {
        p_.save();
        saved_.push_back({clip_, back_});
    }

    void operator()(const OpRestore&) {
        // An unmatched restore is ignored, so a picture can never pop the state that Draw saved
        // around the replay.
        if (saved_.empty()) return;
        p_.restore();
        clip_ = saved_.back().Clip;
        back_ = saved_.back().Back;
        saved_.pop_back();
    }

    // Ends the states a picture left saved, so the painter is as it was given.
    void Unwind() {
        // Restores any states the picture left saved.
        while (!saved_.empty())
            (*this)(OpRestore{});
    }

    void operator()(const OpText& op) {
        const QFont font = TextFontOf(op);
        // Positions come from the screen's metrics, as the layout measured them.
        const QFontMetrics metrics(font);
        // The cell is as wide as the advances added up. For example, advances {7, 7, 4} give a
        // width of 18.
        const int width = std::accumulate(op.Advances.begin(), op.Advances.end(), 0);
        const QRectF cell(op.At.x(), op.At.y(), width, metrics.height());
        // If the text clip and the current clip do not overlap, nothing is drawn, not even the
        // background.
        const QRectF visible = clip_.intersected(QRectF(op.Clip));
        if (visible.isEmpty()) return;

        p_.save();
        p_.setClipRect(op.Clip, Qt::IntersectClip);
        // Only the part of the cell inside the visible rectangle is filled with the background
        // colour.
        p_.fillRect(cell.intersected(visible), ColorRefToQColor(back_));
        p_.setFont(font);
        p_.setPen(ColorRefToQColor(op.Font.Color));
        // At is the top left corner of the cell, so the baseline lies one ascent below it.
        const qreal baseline = op.At.y() + metrics.ascent();
        int x = op.At.x();
        for (qsizetype i = 0; i < op.Text.size(); ++i) {
            const QChar ch = op.Text.at(i);
            // A character without a recorded advance has advance 0, so the next character is drawn
            // at the same x.
            const int advance =
                std::size_t(i) < op.Advances.size() ? op.Advances[std::size_t(i)] : 0;
            // Characters wholly outside the clip rectangle need not be drawn.
            const bool outside = x >= visible.right() || x + std::max(advance, 1) <= visible.left();
            // Each character is drawn alone at its recorded x, so the positions follow the
            // recorded advances and not the font's own spacing. Spaces are skipped because the
            // background fill already covers them.
            if (!ch.isSpace() && !outside) p_.drawText(QPointF(x, baseline), QString(ch));
            x += advance;
        }
        // Matches the save above and drops the text clip, font and pen.
        p_.restore();
    }

private:
    void DrawPolyline(const QPolygonF& line, const QPen& pen) {
        p_.setPen(pen);
        p_.drawPolyline(line);
    }

    // Qt measures dash lengths in pen widths, and a cosmetic pen's width is one device pixel.
    // Example: with deviceScale_ 2 the pattern {18, 6} becomes {36, 12} device pixels, which is 18
    // and 6 picture units.
    QList<qreal> DashesFor(const TPenRec& pen) const {
        QList<qreal> dashes = PenDashPattern(pen.Style);
        if (pen.Width <= 0)
            for (qreal& d : dashes)
                d *= deviceScale_;
        return dashes;
    }

    // Graphs draw thousands of equal point markers. On a raster device without scaling an
    // ellipse looks the same wherever it stands, so it is drawn once into a small image and
    // stamped from there.
    bool StampEllipse(const OpEllipse& op, const QRectF& box) {
        // Styled thin outlines and painters that are not stampable take the ordinary path.
        if (!stampable_ || IsStyledThin(op.Pen)) return false;
        const QTransform t = p_.combinedTransform();
        const QPointF origin = t.map(box.topLeft());
        // The sprite is only placed at whole device pixels, so a fractional origin takes the
        // ordinary path.
        if (origin.x() != std::round(origin.x()) || origin.y() != std::round(origin.y()))
            return false;
        // Margin around the ellipse for the pen. Width 3 gives 2 + ceil(1.5) = 4; width 0 counts
        // as 1 and gives 2 + 1 = 3.
        const int pad = 2 + static_cast<int>(std::ceil(std::max(1, op.Pen.Width) / 2.0));
        // One sprite is cached and reused while the box size, pen and brush match; the position is
        // not part of the key. Any ellipse that differs renders a new sprite.
        const bool sameSprite =
            sprite_.has_value() && spriteBox_ == op.Box.size() &&
            spritePen_.Color == op.Pen.Color && spritePen_.Style == op.Pen.Style &&
            spritePen_.Width == op.Pen.Width && spriteBrush_.Color == op.Brush.Color &&
            spriteBrush_.Style == op.Brush.Style;
        if (!sameSprite) {
            // Example: a 9×9 box with a one-pixel pen gives an 8×8 shape box and a pad of 3, so
            // the image is 8 + 6 + 1 = 15 pixels on each side.
            QImage image(static_cast<int>(box.width()) + 2 * pad + 1,
                         static_cast<int>(box.height()) + 2 * pad + 1,
                         QImage::Format_ARGB32_Premultiplied);
            // A transparent start means only the ellipse's own pixels cover what lies below.
            image.fill(Qt::transparent);
            QPainter sp(&image);
            // Without antialiasing, as Draw sets it for the ordinary path, so a stamped ellipse
            // and a drawn one have the same pixels.
            sp.setRenderHint(QPainter::Antialiasing, false);
            // The same solid pen with mitred joins that SetShapeTools would set.
            TPenRec plain = op.Pen;
            if (plain.Style != PenClear) plain.Style = PenSolid;
            QPen qpen = QtPenOf(plain, plain.Color);
            qpen.setJoinStyle(Qt::MiterJoin);
            sp.setPen(qpen);
            sp.setBrush(QtBrushOf(op.Brush));
            sp.drawEllipse(QRectF(pad, pad, box.width(), box.height()));
            sp.end();
            sprite_ = std::move(image);
            spriteBox_ = op.Box.size();
            spritePen_ = op.Pen;
            spriteBrush_ = op.Brush;
        }
        // Shifting back by the pad puts the ellipse drawn at (pad, pad) onto box. With a
        // translation-only transform, image pixels map one to one onto the device.
        p_.drawImage(box.topLeft() - QPointF(pad, pad), *sprite_);
        return true;
    }

    // Outlines draw solid. A thin styled pen adds its dashes to the solid pen, with no background
    // colour in the gaps, unlike lines.
    void SetShapeTools(const TPenRec& pen, const TBrushRec& brush) {
        TPenRec plain = pen;
        if (plain.Style != PenClear) plain.Style = PenSolid;
        QPen qpen = QtPenOf(plain, plain.Color);
        qpen.setJoinStyle(Qt::MiterJoin);
        if (IsStyledThin(pen)) qpen.setDashPattern(DashesFor(pen));
        p_.setPen(qpen);
        p_.setBrush(QtBrushOf(brush));
    }

    struct TSaved {
        QRectF Clip;
        TColorRef Back;
    };

    QPainter& p_;
    TColorRef back_ = 0xFFFFFF;
    // In picture coordinates. It starts as the whole picture rectangle.
    QRectF clip_;
    std::vector<TSaved> saved_;
    qreal deviceScale_ = 1;
    bool stampable_ = false;
    // Empty until the first ellipse is stamped.
    std::optional<QImage> sprite_;
    QSize spriteBox_;
    TPenRec spritePen_;
    TBrushRec spriteBrush_;
};

} // namespace

// An empty picture or an empty target draws nothing.
void TPicture::Draw(QPainter& painter, const QRectF& target) const {
    if (!data_ || data_->Width <= 0 || data_->Height <= 0 || target.width() <= 0 ||
        target.height() <= 0)
        return;
    // A canvas that records pictures takes this one whole, for our own writers.
    if (auto* canvas = dynamic_cast<TPictureCanvas*>(painter.device())) {
        // The canvas gets the target in device coordinates, and no operation is replayed.
        canvas->Add(*this, painter.combinedTransform().mapRect(target));
        return;
    }
    // The save and restore around the replay bring back the clip, transform, render hint and
    // background mode the caller had.
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    QTransform mapping;
    mapping.translate(target.left(), target.top());
    // Points first move by -Left and -Top, then scale, then move to the target. Example: a 200×100
    // picture at (0,0) and a target (10, 20, 400, 100) scale by 2 and 1, so (50, 50) maps to (110,
    // 70).
    mapping.scale(target.width() / data_->Width, target.height() / data_->Height);
    mapping.translate(-data_->Left, -data_->Top);
    // Combined with the painter's existing transform, so the picture lands where the caller's
    // coordinates put the target.
    painter.setTransform(mapping, true);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBackgroundMode(Qt::TransparentMode);
    // Built only after the transform is set, because the constructor reads it.
    TReplay replay(painter, QRectF(data_->Left, data_->Top, data_->Width, data_->Height));
    for (const TPictureOp& op : data_->Ops)
        std::visit(replay, op);
    // The picture's leftover saves are popped before the save that Draw made is restored.
    replay.Unwind();
    painter.restore();
}

} // namespace marv
