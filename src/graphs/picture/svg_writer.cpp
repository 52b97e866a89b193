// Our writer of SVG documents: the recorded operations in their order, each written to look as
// the replay draws it on a bitmap.
#include "graphs/picture/svg_writer.h"

#include "graphs/picture/pen_patterns.h"
#include "graphs/picture/picture_data.h"
#include "graphs/picture/picture_style.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <map>
#include <numeric>
#include <span>
#include <tuple>
#include <vector>

namespace marv {

namespace {

QString Num(double v) {
    return v == 0 ? QStringLiteral("0") : QString::number(v, 'g', 10);
}

bool IsXmlChar(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// Text for element content and double-quoted attributes; characters XML cannot carry become
// the replacement character.
QString Escaped(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (char32_t c : text.toUcs4()) {
        switch (c) {
        case U'&':
            out += QLatin1String("&amp;");
            break;
        case U'<':
            out += QLatin1String("&lt;");
            break;
        case U'>':
            out += QLatin1String("&gt;");
            break;
        case U'"':
            out += QLatin1String("&quot;");
            break;
        default:
            if (!IsXmlChar(c)) c = 0xFFFD;
            out += QString::fromUcs4(&c, 1);
        }
    }
    return out;
}

QString ColorOf(TColorRef color) {
    return ColorRefToQColor(color).name();
}

// A family name for a CSS font list: bare when it is a run of plain words, quoted otherwise.
// The foundry this system may add in brackets means nothing to other systems.
QString CssFamily(QString name) {
    static const QRegularExpression foundry(QStringLiteral(R"(\s*\[[^\]]*\]\s*$)"));
    name.remove(foundry);
    name.remove(QLatin1Char('\'')).remove(QLatin1Char('"')).remove(QLatin1Char('\\'));
    name.remove(QLatin1Char(';'));
    name = name.simplified();
    bool plain = !name.isEmpty();
    for (const QString& word : name.split(QLatin1Char(' '))) {
        plain = plain && !word.isEmpty() && !word.front().isDigit() && !word.startsWith(u"--");
        for (const QChar ch : word)
            plain = plain && (ch.isLetterOrNumber() || ch == u'-' || ch == u'_');
    }
    return plain ? name : QLatin1Char('\'') + name + QLatin1Char('\'');
}

// A stroke of odd width along whole coordinates would straddle two rows of pixels; half a
// pixel across puts it on the row the bitmap draws it on.
double OddShift(const TPenRec& pen) {
    return pen.Style != PenClear && std::max(1, pen.Width) % 2 == 1 ? 0.5 : 0.0;
}

// How an outline's corners are drawn: lines join mitred when thin and round when wide, polygons
// always mitred (with the miter limit of the bitmap's painter); rectangles and ellipses have no
// corners a miter limit would cut.
enum class TJoins { None, ByWidth, Mitred };

struct TGlyph {
    QString Chars; // one character, or a surrogate pair
    int X = 0;
    int Advance = 0;
};

// The characters of a recorded text at their recorded positions, without those wholly outside
// the visible rectangle and without the spaces at either end, which draw nothing.
std::vector<TGlyph> VisibleGlyphs(const OpText& op, const QRectF& visible) {
    const auto advanceOf = [&op](qsizetype k) {
        return std::size_t(k) < op.Advances.size() ? op.Advances[std::size_t(k)] : 0;
    };
    std::vector<TGlyph> glyphs;
    int x = op.At.x();
    for (qsizetype i = 0; i < op.Text.size(); ++i) {
        TGlyph g{QString(op.Text.at(i)), x, advanceOf(i)};
        if (op.Text.at(i).isHighSurrogate() && i + 1 < op.Text.size() &&
            op.Text.at(i + 1).isLowSurrogate()) {
            ++i;
            g.Chars += op.Text.at(i);
            g.Advance += advanceOf(i);
        }
        x += g.Advance;
        const bool outside =
            g.X >= visible.right() || g.X + std::max(g.Advance, 1) <= visible.left();
        if (!outside) glyphs.push_back(std::move(g));
    }
    const auto isBlank = [](const TGlyph& g) { return g.Chars.front().isSpace(); };
    while (!glyphs.empty() && isBlank(glyphs.back()))
        glyphs.pop_back();
    glyphs.erase(glyphs.begin(), std::find_if_not(glyphs.begin(), glyphs.end(), isBlank));
    return glyphs;
}

class TSvgEncoder {
public:
    explicit TSvgEncoder(const TPictureData& picture)
        : pic_(picture), clip_(picture.Left, picture.Top, picture.Width, picture.Height) {}

    QByteArray Encode() {
        const double mmPerUnit = 25.4 / (pic_.Ppi > 0 ? pic_.Ppi : 96);
        out_ += QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n");
        out_ += QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" "
                               "width=\"%1mm\" height=\"%2mm\" viewBox=\"%3 %4 %5 %6\">\n")
                    .arg(QString::number(pic_.Width * mmPerUnit, 'f', 3),
                         QString::number(pic_.Height * mmPerUnit, 'f', 3), Num(pic_.Left),
                         Num(pic_.Top), Num(pic_.Width), Num(pic_.Height));
        for (const TPictureOp& op : pic_.Ops)
            std::visit([this](const auto& o) { Emit(o); }, op);
        CloseClipGroup();
        out_ += QLatin1String("</svg>\n");
        return out_.toUtf8();
    }

private:
    void Emit(const OpBackColor& op) { back_ = op.Color; }

    void Emit(const OpLines& op) {
        if (op.Pen.Style == PenClear) return;
        std::vector<QPoint> points{op.Start};
        points.insert(points.end(), op.To.begin(), op.To.end());
        const QString at = PointList(points, LineShift(points, op.Pen));
        const TJoins joins = points.size() > 2 ? TJoins::ByWidth : TJoins::None;
        if (IsStyledThin(op.Pen)) {
            // The gaps of a styled line show the background colour.
            Polyline(at, Stroke(op.Pen, back_, false, joins));
            Polyline(at, Stroke(op.Pen, op.Pen.Color, true, joins));
        } else {
            Polyline(at, Stroke(op.Pen, op.Pen.Color, false, joins));
        }
    }

    void Emit(const OpRectangle& op) {
        if (op.Box.width() <= 0 || op.Box.height() <= 0 || IsInvisible(op.Pen, op.Brush)) return;
        const double d = OddShift(op.Pen);
        const QRectF box = ShapeBox(op.Box, op.Pen).translated(d, d);
        if (box.width() < 0 || box.height() < 0) return;
        const QString paint = Fill(op.Brush) + ShapeStroke(op.Pen, TJoins::None);
        if (box.width() > 0 && box.height() > 0) {
            out_ +=
                QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"%5/>\n")
                    .arg(Num(box.x()), Num(box.y()), Num(box.width()), Num(box.height()), paint);
        } else {
            // A box one unit wide is a line of the pen, which an SVG rect would not draw.
            out_ += QStringLiteral("<path d=\"M%1 %2H%3V%4H%1Z\"%5/>\n")
                        .arg(Num(box.left()), Num(box.top()), Num(box.right()), Num(box.bottom()),
                             paint);
        }
    }

    void Emit(const OpEllipse& op) {
        if (op.Box.width() <= 0 || op.Box.height() <= 0 || IsInvisible(op.Pen, op.Brush)) return;
        const double d = OddShift(op.Pen);
        const QRectF box = ShapeBox(op.Box, op.Pen).translated(d, d);
        if (box.width() <= 0 || box.height() <= 0) return;
        out_ += QStringLiteral("<ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\"%5/>\n")
                    .arg(Num(box.center().x()), Num(box.center().y()), Num(box.width() / 2),
                         Num(box.height() / 2), Fill(op.Brush) + ShapeStroke(op.Pen, TJoins::None));
    }

    void Emit(const OpPolygon& op) {
        if (IsInvisible(op.Pen, op.Brush)) return;
        const double d = OddShift(op.Pen);
        out_ += QStringLiteral("<polygon points=\"%1\" fill-rule=\"evenodd\"%2/>\n")
                    .arg(PointList(op.Points, QPointF(d, d)),
                         Fill(op.Brush) + ShapeStroke(op.Pen, TJoins::Mitred));
    }

    void Emit(const OpClip& op) {
        clip_ = clip_.intersected(QRectF(op.Box));
        OpenClipGroup();
    }

    void Emit(const OpSave&) { saved_.push_back({clip_, back_}); }

    void Emit(const OpRestore&) {
        if (saved_.empty()) return;
        const bool clipChanges = saved_.back().Clip != clip_;
        clip_ = saved_.back().Clip;
        back_ = saved_.back().Back;
        saved_.pop_back();
        if (!clipChanges) return;
        if (clip_ == QRectF(pic_.Left, pic_.Top, pic_.Width, pic_.Height))
            CloseClipGroup();
        else
            OpenClipGroup();
    }

    // One text element per string, with the x position of every character as recorded.
    void Emit(const OpText& op) {
        const QFont font = TextFontOf(op);
        const QFontMetrics metrics(font);
        const int width = std::accumulate(op.Advances.begin(), op.Advances.end(), 0);
        const QRectF cell(op.At.x(), op.At.y(), width, metrics.height());
        const QRectF visible = clip_.intersected(QRectF(op.Clip));
        if (visible.isEmpty()) return;
        const QRectF back = cell.intersected(visible);
        if (!back.isEmpty())
            out_ += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" "
                                   "fill=\"%5\"/>\n")
                        .arg(Num(back.x()), Num(back.y()), Num(back.width()), Num(back.height()),
                             ColorOf(back_));

        const std::vector<TGlyph> glyphs = VisibleGlyphs(op, visible);
        if (glyphs.empty()) return;

        QStringList xs;
        QString chars;
        for (const TGlyph& g : glyphs) {
            xs << Num(g.X);
            chars += g.Chars;
        }
        const QRectF ink(glyphs.front().X, op.At.y(),
                         glyphs.back().X + glyphs.back().Advance - glyphs.front().X,
                         metrics.height());
        const QString cut = visible.contains(ink)
                                ? QString()
                                : QStringLiteral(" clip-path=\"url(#%1)\"").arg(ClipId(visible));
        out_ += QStringLiteral("<text x=\"%1\" y=\"%2\"%3 fill=\"%4\"%5 xml:space=\"preserve\">"
                               "%6</text>\n")
                    .arg(xs.join(QLatin1Char(' ')), Num(op.At.y() + metrics.ascent()),
                         FontAttributes(op, font), ColorOf(op.Font.Color), cut, Escaped(chars));
    }

    static bool IsInvisible(const TPenRec& pen, const TBrushRec& brush) {
        return pen.Style == PenClear && brush.Style == BrushClear;
    }

    // Axis-parallel lines move across only, so they keep their exact ends.
    static QPointF LineShift(const std::vector<QPoint>& points, const TPenRec& pen) {
        const double d = OddShift(pen);
        const auto sameY = [&](const QPoint& p) { return p.y() == points.front().y(); };
        const auto sameX = [&](const QPoint& p) { return p.x() == points.front().x(); };
        if (std::all_of(points.begin(), points.end(), sameY)) return QPointF(0, d);
        if (std::all_of(points.begin(), points.end(), sameX)) return QPointF(d, 0);
        return QPointF(d, d);
    }

    static QString PointList(std::span<const QPoint> points, QPointF shift) {
        QString out;
        out.reserve(points.size() * 10);
        for (const QPoint& p : points) {
            if (!out.isEmpty()) out += QLatin1Char(' ');
            out += Num(p.x() + shift.x()) + QLatin1Char(',') + Num(p.y() + shift.y());
        }
        return out;
    }

    void Polyline(const QString& points, const QString& stroke) {
        out_ += QStringLiteral("<polyline points=\"%1\" fill=\"none\"%2/>\n").arg(points, stroke);
    }

    static QString Fill(const TBrushRec& brush) {
        return brush.Style == BrushClear ? QStringLiteral(" fill=\"none\"")
                                         : QStringLiteral(" fill=\"%1\"").arg(ColorOf(brush.Color));
    }

    // Shapes draw their outline solid, or dashed with a thin styled pen (no background colour
    // in the gaps then).
    static QString ShapeStroke(const TPenRec& pen, TJoins joins) {
        return Stroke(pen, pen.Color, IsStyledThin(pen), joins);
    }

    static QString Stroke(const TPenRec& pen, TColorRef color, bool dashed, TJoins joins) {
        if (pen.Style == PenClear) return QStringLiteral(" stroke=\"none\"");
        QString s = QStringLiteral(" stroke=\"%1\"").arg(ColorOf(color));
        if (pen.Width > 1) s += QStringLiteral(" stroke-width=\"%1\"").arg(pen.Width);
        // Width 0 is one device pixel at any scale.
        if (pen.Width <= 0) s += QLatin1String(" vector-effect=\"non-scaling-stroke\"");
        // Thin lines end flat at their end point; wide lines get round ends and joins.
        const bool thin = pen.Width <= 1;
        if (!thin) s += QLatin1String(" stroke-linecap=\"round\"");
        if (joins == TJoins::ByWidth && !thin)
            s += QLatin1String(" stroke-linejoin=\"round\"");
        else if (joins != TJoins::None)
            s += QLatin1String(" stroke-miterlimit=\"2\"");
        if (dashed) {
            QStringList dashes;
            for (qreal length : PenDashPattern(pen.Style))
                dashes << Num(length);
            s += QStringLiteral(" stroke-dasharray=\"%1\"").arg(dashes.join(QLatin1Char(',')));
        }
        return s;
    }

    // The family the picture named, the face this system drew it with, and a generic
    // family for viewers that have neither.
    static QString FontAttributes(const OpText& op, const QFont& font) {
        const QFontInfo info(font);
        QStringList families;
        for (const QString& name : {op.Family, info.family()}) {
            const QString css = CssFamily(name);
            if (!css.isEmpty() && css != QLatin1String("''") && !families.contains(css))
                families << css;
        }
        families << (info.fixedPitch() ? QStringLiteral("monospace")
                                       : QStringLiteral("sans-serif"));
        QString s = QStringLiteral(" font-family=\"%1\" font-size=\"%2\"")
                        .arg(Escaped(families.join(QLatin1String(", "))))
                        .arg(std::max(1, op.PixelHeight));
        if (op.Font.Style & FontBold) s += QLatin1String(" font-weight=\"bold\"");
        if (op.Font.Style & FontItalic) s += QLatin1String(" font-style=\"italic\"");
        QStringList lines;
        if (op.Font.Style & FontUnderline) lines << QStringLiteral("underline");
        if (op.Font.Style & FontStrikeOut) lines << QStringLiteral("line-through");
        if (!lines.isEmpty())
            s += QStringLiteral(" text-decoration=\"%1\"").arg(lines.join(QLatin1Char(' ')));
        return s;
    }

    // Each rectangle is defined once where it is first needed, inside defs so that renderers
    // that know no clip paths do not draw it.
    QString ClipId(const QRectF& rect) {
        const auto key = std::make_tuple(rect.x(), rect.y(), rect.width(), rect.height());
        const auto known = clipIds_.find(key);
        if (known != clipIds_.end()) return known->second;
        const QString id = QStringLiteral("clip%1").arg(clipIds_.size() + 1);
        clipIds_.emplace(key, id);
        out_ += QStringLiteral("<defs><clipPath id=\"%1\"><rect x=\"%2\" y=\"%3\" width=\"%4\" "
                               "height=\"%5\"/></clipPath></defs>\n")
                    .arg(id, Num(rect.x()), Num(rect.y()), Num(rect.width()), Num(rect.height()));
        return id;
    }

    // The elements that follow are clipped to the current clip rectangle.
    void OpenClipGroup() {
        CloseClipGroup();
        const QString id = ClipId(clip_);
        out_ += QStringLiteral("<g clip-path=\"url(#%1)\">\n").arg(id);
        clipGroupOpen_ = true;
    }

    void CloseClipGroup() {
        if (clipGroupOpen_) out_ += QLatin1String("</g>\n");
        clipGroupOpen_ = false;
    }

    struct TSaved {
        QRectF Clip;
        TColorRef Back;
    };

    const TPictureData& pic_;
    QString out_;
    TColorRef back_ = 0xFFFFFF;
    QRectF clip_;
    std::vector<TSaved> saved_;
    bool clipGroupOpen_ = false;
    std::map<std::tuple<double, double, double, double>, QString> clipIds_;
};

} // namespace

QByteArray EncodeSvg(const TPictureData& picture) {
    return TSvgEncoder(picture).Encode();
}

} // namespace marv
