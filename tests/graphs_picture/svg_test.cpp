// SVG output: whole strings with their recorded character positions, clipping, escaping, and a
// rendering that matches the bitmap.
#include "picture_fixtures.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace marv;
using namespace marv::test;

namespace {

// The drawn elements of an SVG document in order, each with the clip rectangles that apply to
// it (its groups' and its own), and the document's clip rectangles by id.
struct SvgElement {
    QString Name;
    QXmlStreamAttributes Attributes;
    QString Text;
    // Holds the clip rectangles of every enclosing g plus the element's own clip-path, outermost
    // first.
    std::vector<QRectF> Clips;

    QString Attr(const char* name) const {
        return Attributes.value(QLatin1String(name)).toString();
    }
};

struct SvgDocument {
    bool WellFormed = false;
    QXmlStreamAttributes Root;
    std::vector<SvgElement> Elements;
};

// Reads x, y, width and height; an absent attribute reads as 0.
QRectF RectOf(const QXmlStreamAttributes& a) {
    const auto number = [&](const char* name) { return a.value(QLatin1String(name)).toDouble(); };
    return QRectF(number("x"), number("y"), number("width"), number("height"));
}

// Walks the XML once. The svg element gives Root, and a start element inside an open clipPath sets
// that clip's rectangle. Each g pushes its inherited clips plus its own, and every other start
// element becomes an SvgElement with the clips in force, text elements also taking their text.
SvgDocument ParseSvg(const QByteArray& bytes) {
    SvgDocument doc;
    std::map<QString, QRectF> clipRects;
    QString openClipPath;
    // Starts with one empty list so groups.back() is valid for elements outside every g.
    std::vector<std::vector<QRectF>> groups{{}};
    const auto clipOf = [&](const QXmlStreamAttributes& a) -> std::vector<QRectF> {
        std::vector<QRectF> clips = groups.back();
        const QString ref = a.value(QLatin1String("clip-path")).toString();
        // A reference url(#id) loses its first 5 characters and its last one: url(#c1), 8 long,
        // gives mid(5, 2) = c1. at() throws when no clipPath with that id came before.
        if (!ref.isEmpty()) clips.push_back(clipRects.at(ref.mid(5, ref.size() - 6)));
        return clips;
    };
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QString name = reader.name().toString();
            const QXmlStreamAttributes a = reader.attributes();
            if (name == QLatin1String("svg")) {
                doc.Root = a;
            } else if (name == QLatin1String("clipPath")) {
                // One clipPath is open at a time, kept by id until its end tag clears it.
                openClipPath = a.value(QLatin1String("id")).toString();
            } else if (!openClipPath.isEmpty()) {
                clipRects[openClipPath] = RectOf(a);
            } else if (name == QLatin1String("g")) {
                groups.push_back(clipOf(a));
            } else {
                SvgElement e{name, a, {}, clipOf(a)};
                // readElementText reads up to the closing text tag, so that end element never
                // reaches the branch below.
                if (name == QLatin1String("text")) e.Text = reader.readElementText();
                doc.Elements.push_back(std::move(e));
            }
        } else if (reader.isEndElement()) {
            if (reader.name() == QLatin1String("clipPath")) openClipPath.clear();
            if (reader.name() == QLatin1String("g")) groups.pop_back();
        }
    }
    // Set to false when the reader hit an error.
    doc.WellFormed = !reader.hasError();
    return doc;
}

std::vector<SvgElement> ElementsNamed(const SvgDocument& doc, const char* name) {
    std::vector<SvgElement> out;
    for (const SvgElement& e : doc.Elements)
        if (e.Name == QLatin1String(name)) out.push_back(e);
    return out;
}

// x of every character: the start plus the recorded advances before it.
QStringList RecordedPositions(const OpText& op, qsizetype count) {
    // With At.x() = 20 and advances 7 and 8, three characters give 20 27 35.
    QStringList xs;
    int x = op.At.x();
    for (qsizetype i = 0; i < count; ++i) {
        xs << QString::number(x);
        x += op.Advances[std::size_t(i)];
    }
    return xs;
}

// Draws one string in a 300 x 60 picture at (20, 10), in Arial 12 with colour 0x0000FF unless
// another font is passed.
TPicture OneText(const QString& text, TFontRec font = ArialRec(0x0000FF, 12)) {
    TMyMetaFile mf;
    mf.BeginRecord(0, 0, 300, 60);
    mf.SetFontRec(font);
    mf.TextOutAt(20, 10, text);
    mf.EndRecord();
    return mf.Picture();
}

} // namespace

// The text element carries the title without the appended space, an x list of the recorded
// positions, a y at the top plus the font's ascent, font-size equal to PixelHeight and fill
// #ff0000 for 0x0000FF. A rect filled #ffffff sits at the text's top left.
TEST(Svg, EachStringIsOneTextElementAtItsRecordedCharacterPositions) {
    const QString title = QStringLiteral("Заголовок Title");
    const TPicture picture = OneText(title);
    const OpText& op = *FirstOp<OpText>(picture);
    const SvgDocument doc = ParseSvg(picture.ToSvg());
    ASSERT_TRUE(doc.WellFormed);
    const auto texts = ElementsNamed(doc, "text");
    ASSERT_EQ(texts.size(), 1u);
    const SvgElement& t = texts[0];
    EXPECT_EQ(t.Text, title) << "whole, without the space the recording appends";
    EXPECT_EQ(t.Attr("x"), RecordedPositions(op, title.size()).join(' '));
    QFont font(op.Family);
    font.setPixelSize(op.PixelHeight);
    EXPECT_EQ(t.Attr("y").toDouble(), 10 + QFontMetrics(font).ascent());
    EXPECT_EQ(t.Attr("font-size"), QString::number(op.PixelHeight));
    EXPECT_TRUE(t.Attr("font-family").startsWith("Arial,")) << t.Attr("font-family").toStdString();
    EXPECT_EQ(t.Attr("fill"), "#ff0000");
    EXPECT_EQ(t.Attr("xml:space"), "preserve");
    EXPECT_TRUE(t.Clips.empty()) << "a text inside its own cell needs no clip";
    // The cell behind the text is filled with the background colour, as on the screen.
    const auto rects = ElementsNamed(doc, "rect");
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(RectOf(rects[0].Attributes).topLeft(), QPointF(20, 10));
    EXPECT_EQ(rects[0].Attr("fill"), "#ffffff");
}

// Reserved characters must round-trip, U+0001 comes back as U+FFFD and surrounding spaces are
// dropped. A surrogate pair counts as one character, so the x list has one entry per code point.
TEST(Svg, TextsSurviveTheCharactersXmlReserves) {
    struct Case {
        QString recorded;
        QString read;
    };
    const Case cases[] = {
        {QStringLiteral("a<b & \"c\" > 'd'"), QStringLiteral("a<b & \"c\" > 'd'")},
        {QStringLiteral("x\x01y"), QStringLiteral("x\uFFFDy")}, // XML cannot carry U+0001
        {QStringLiteral("  padded  "), QStringLiteral("padded")},
        {QStringLiteral("a\U0001D6D1b"), QStringLiteral("a\U0001D6D1b")}, // a surrogate pair
    };
    for (const Case& c : cases) {
        const TPicture picture = OneText(c.recorded);
        const SvgDocument doc = ParseSvg(picture.ToSvg());
        ASSERT_TRUE(doc.WellFormed) << c.recorded.toStdString();
        const auto texts = ElementsNamed(doc, "text");
        ASSERT_EQ(texts.size(), 1u) << c.recorded.toStdString();
        EXPECT_EQ(texts[0].Text, c.read);
        EXPECT_EQ(texts[0].Attr("x").split(' ').size(), c.read.toUcs4().size())
            << "one position per character";
    }
    // A family name with characters CSS and XML reserve is quoted and escaped.
    TFontRec odd = ArialRec(0, 12);
    // The double quotes are removed, and the name is wrapped in single quotes ahead of the
    // fallback list.
    odd.Name = QStringLiteral("Odd & \"Font\" 2");
    const SvgDocument doc = ParseSvg(OneText(QStringLiteral("t"), odd).ToSvg());
    ASSERT_TRUE(doc.WellFormed);
    EXPECT_TRUE(ElementsNamed(doc, "text")[0].Attr("font-family").startsWith("'Odd & Font 2', "));
}

// Bold and italic go to their own attributes, underline and strike-out share text-decoration, and
// 0x008000 stays #008000.
TEST(Svg, StylesOfTheFontAreKept) {
    TFontRec font = ArialRec(0x008000, 14);
    font.Style = FontBold | FontItalic | FontUnderline | FontStrikeOut;
    const SvgDocument doc = ParseSvg(OneText(QStringLiteral("Styled"), font).ToSvg());
    const SvgElement t = ElementsNamed(doc, "text").at(0);
    EXPECT_EQ(t.Attr("font-weight"), "bold");
    EXPECT_EQ(t.Attr("font-style"), "italic");
    EXPECT_EQ(t.Attr("text-decoration"), "underline line-through");
    EXPECT_EQ(t.Attr("fill"), "#008000");
}

TEST(Svg, ClippedTextKeepsItsVisibleCharactersAndItsClipRectangle) {
    TMyMetaFile mf;
    mf.BeginRecord(0, 0, 480, 300);
    mf.SetFontRec(ArialRec(0x800000, 10));
    const QRect box(380, 270, 40, 20);
    mf.TextOutClipped(box, 380, 270, QStringLiteral("Clipped label"));
    mf.EndRecord();
    const OpText& op = *FirstOp<OpText>(mf.Picture());
    // The characters that start left of the clip rectangle's right edge.
    qsizetype visible = 0;
    // Counts the characters that start left of x = 420: with At.x() = 380 and advances of 6, those
    // at 380 to 416 give 7.
    for (int x = op.At.x(); visible < op.Text.size() && x < box.x() + box.width(); ++visible)
        x += op.Advances[std::size_t(visible)];
    ASSERT_GT(visible, 1);
    // At least three recorded characters, the appended space among them, must start past the box,
    // or there would be nothing to cut.
    ASSERT_LT(visible, op.Text.size() - 2) << "the label must reach past its box";

    const SvgDocument doc = ParseSvg(mf.Picture().ToSvg());
    const SvgElement t = ElementsNamed(doc, "text").at(0);
    // The text keeps only the visible characters, trimmed, and still gets exactly the box as its
    // clip.
    EXPECT_EQ(t.Text, op.Text.left(visible).trimmed());
    EXPECT_EQ(t.Attr("x"), RecordedPositions(op, t.Text.size()).join(' '));
    ASSERT_EQ(t.Clips.size(), 1u);
    EXPECT_EQ(t.Clips[0], QRectF(box));
}

// The line before any clip is unclipped, and the one after IntersectClip(0, 0, 50, 50) carries
// that box. The rectangle after the second clip carries one clip, the intersection (10, 10)-(50,
// 50), not two. The text at (60, 60) lies outside it and is left out.
TEST(Svg, DrawingAfterAClipIsCutToTheIntersectionOfTheClips) {
    TMyMetaFile mf;
    mf.BeginRecord(0, 0, 100, 100);
    mf.MoveTo(0, 5);
    mf.LineTo(100, 5);
    mf.IntersectClip(0, 0, 50, 50);
    mf.MoveTo(0, 25);
    mf.LineTo(100, 25);
    mf.IntersectClip(10, 10, 100, 100);
    mf.Rectangle(40, 40, 60, 60);
    mf.SetFontRec(ArialRec(0, 10));
    mf.TextOutAt(60, 60, QStringLiteral("hidden")); // wholly outside the clip
    mf.EndRecord();

    const SvgDocument doc = ParseSvg(mf.Picture().ToSvg());
    ASSERT_TRUE(doc.WellFormed);
    const auto lines = ElementsNamed(doc, "polyline");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].Clips.empty());
    ASSERT_EQ(lines[1].Clips.size(), 1u);
    EXPECT_EQ(lines[1].Clips[0], QRectF(0, 0, 50, 50));
    const auto rects = ElementsNamed(doc, "rect");
    ASSERT_EQ(rects.size(), 1u);
    ASSERT_EQ(rects[0].Clips.size(), 1u);
    EXPECT_EQ(rects[0].Clips[0], QRectF(10, 10, 40, 40));
    EXPECT_TRUE(ElementsNamed(doc, "text").empty());
}

// A picture drawn into another keeps its clip to itself: what follows it is not cut.
TEST(Svg, TheClipOfAPictureDrawnIntoAnotherEndsWithIt) {
    // effectiveClip intersects an element's clips starting from the whole 200 x 100 picture. The
    // second square, drawn at x = 100, gets its clip shifted to (110, 10), and the band, filled
    // #0000ff for 0xFF0000, has no clip.
    const SvgDocument doc = ParseSvg(TwoSquaresAndABand().ToSvg());
    ASSERT_TRUE(doc.WellFormed);
    const auto rects = ElementsNamed(doc, "rect");
    ASSERT_EQ(rects.size(), 3u);
    const auto effectiveClip = [](const SvgElement& e) {
        QRectF clip(0, 0, 200, 100);
        for (const QRectF& c : e.Clips)
            clip = clip.intersected(c);
        return clip;
    };
    EXPECT_EQ(effectiveClip(rects[0]), QRectF(10, 10, 40, 40));
    EXPECT_EQ(effectiveClip(rects[1]), QRectF(110, 10, 40, 40));
    EXPECT_EQ(rects[2].Attr("fill"), QStringLiteral("#0000ff"));
    EXPECT_TRUE(rects[2].Clips.empty());
}

TEST(Svg, SizeAndViewBoxComeFromThePicture) {
    const SvgDocument doc = ParseSvg(SampleGraph().ToSvg());
    ASSERT_TRUE(doc.WellFormed);
    // The viewBox is in picture pixels, while width is in millimetres from Ppi(): at 96 ppi, 480 *
    // 25.4 / 96 gives 127.000mm.
    EXPECT_EQ(doc.Root.value(QLatin1String("viewBox")).toString(), "0 0 480 300");
    const double mm = 480 * 25.4 / SampleGraph().Ppi();
    EXPECT_EQ(doc.Root.value(QLatin1String("width")).toString(),
              QString::number(mm, 'f', 3) + "mm");
}

// Lines, dashes with their background gaps, frames, fills and markers land on the pixels the
// bitmap shows them on.
TEST(Svg, ShapesRenderLikeTheBitmap) {
    TMyMetaFile mf;
    mf.BeginRecord(0, 0, 200, 120);
    mf.SetBackColor(0xFF0000); // blue in the gaps of the dotted lines
    mf.Pen = TPenRec{0x000000, PenSolid, 1};
    mf.Brush = TBrushRec{0xFFFFFF, BrushSolid};
    mf.Rectangle(1, 1, 200, 120);
    mf.Pen = TPenRec{0x808080, PenDot, 0};
    // Dotted lines every 30 pixels, at x 20, 50 and so on up to 170, whose gaps show the blue back
    // colour.
    for (int x = 20; x < 200; x += 30) {
        mf.MoveTo(x, 110);
        mf.LineTo(x, 10);
    }
    mf.Pen = TPenRec{0x0000FF, PenSolid, 3};
    mf.MoveTo(10, 100);
    mf.LineTo(100, 100);
    mf.LineTo(100, 20);
    mf.LineTo(190, 20);
    mf.Pen = TPenRec{0x000000, PenSolid, 1};
    mf.Brush = TBrushRec{0x008000, BrushSolid};
    // Everything after the clip lies inside it, so renderers without clip paths (Qt's among
    // them) must show the same; the clip's own rectangle is never drawn.
    mf.IntersectClip(2, 2, 198, 118);
    // Seven 8 x 8 markers centred on row 60, at x 20, 45 and so on up to 170.
    for (int x = 20; x < 180; x += 25)
        mf.Ellipse(x - 4, 60 - 4, x + 4, 60 + 4);
    const QPoint triangle[] = {{60, 80}, {70, 100}, {50, 100}};
    mf.Polygon(triangle);
    mf.EndRecord();

    const QImage bitmap = mf.RenderImage().convertToFormat(QImage::Format_RGB32);
    // QSvgRenderer draws the SVG produced by ToSvg at the bitmap's size for a pixel-by-pixel
    // comparison.
    QSvgRenderer renderer(mf.Picture().ToSvg());
    ASSERT_TRUE(renderer.isValid());
    QImage svg(bitmap.size(), QImage::Format_RGB32);
    svg.fill(Qt::white);
    {
        QPainter painter(&svg);
        renderer.render(&painter, QRectF(0, 0, 200, 120));
    }
    // The renderer smooths the edges of slanting lines and round shapes; what counts is that
    // hardly any pixel changes colour outright.
    int different = 0;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) {
            const QColor a = bitmap.pixelColor(x, y);
            const QColor b = svg.pixelColor(x, y);
            const int d = std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                          std::abs(a.blue() - b.blue());
            // A pixel counts as different only when its summed channel difference exceeds 300 of
            // the possible 765, so smoothed edges pass. Fewer than 1% of the pixels, 240 of 24
            // 000, may differ.
            different += d > 3 * 100 ? 1 : 0;
        }
    EXPECT_LT(different, bitmap.width() * bitmap.height() / 100) << different;
}
