// Replay: where the recorded drawing lands on a bitmap, and the bitmap and PNG outputs.
#include "picture_fixtures.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <stdexcept>

using namespace marv;
using namespace marv::test;

namespace {

// Compares only the low 24 bits, so the alpha byte of the pixel does not matter.
bool IsColor(const QImage& image, int x, int y, QRgb rgb) {
    return (image.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF);
}

// Pixels of a column range on one row that are not white.
int InkOnRow(const QImage& image, int y, int x0, int x1) {
    int count = 0;
    // x1 is excluded, so InkOnRow(image, y, 10, 30) counts columns 10 to 29.
    for (int x = x0; x < x1; ++x)
        count += IsColor(image, x, y, 0xFFFFFF) ? 0 : 1;
    return count;
}

} // namespace

// A 1-wide line from (10, 10) to (20, 10) colours x 10 to 19 on row 10 only. The width-0 pen
// 0x0000FF shows as red, and its vertical line covers y 5 to 24.
TEST(Replay, ThinLinesLeaveOutTheirEndPoint) {
    TMyMetaFile mf;
    mf.BeginRecord(0, 0, 40, 40);
    mf.Pen = TPenRec{0x000000, PenSolid, 1};
    mf.MoveTo(10, 10);
    mf.LineTo(20, 10);
    mf.Pen = TPenRec{0x0000FF, PenSolid, 0};
    mf.MoveTo(30, 5);
    mf.LineTo(30, 25);
    mf.EndRecord();
    const QImage image = mf.RenderImage();

    for (int x = 10; x < 20; ++x)
        EXPECT_TRUE(IsColor(image, x, 10, qRgb(0, 0, 0))) << x;
    EXPECT_TRUE(IsColor(image, 9, 10, qRgb(255, 255, 255)));
    EXPECT_TRUE(IsColor(image, 20, 10, qRgb(255, 255, 255)));
    // Rows 9 and 11 stay white left of the second line, so the 1-wide pen is one pixel thick.
    EXPECT_EQ(InkOnRow(image, 9, 0, 29) + InkOnRow(image, 11, 0, 29), 0);
    EXPECT_TRUE(IsColor(image, 30, 5, qRgb(255, 0, 0)));
    EXPECT_TRUE(IsColor(image, 30, 24, qRgb(255, 0, 0)));
    EXPECT_TRUE(IsColor(image, 30, 25, qRgb(255, 255, 255)));
}

// Rectangle(5, 5, 15, 12) frames columns 5 to 14 and rows 5 to 11 in black and fills the inside
// with 0x008000, read back as qRgb(0, 128, 0). With PenClear and BrushClear, the second rectangle
// leaves columns and rows 18 to 26 untouched.
TEST(Replay, RectanglesExcludeRightAndBottomAndFillInside) {
    TMyMetaFile mf;
    mf.BeginRecord(0, 0, 30, 30);
    mf.Pen = TPenRec{0x000000, PenSolid, 1};
    mf.Brush = TBrushRec{0x008000, BrushSolid};
    mf.Rectangle(5, 5, 15, 12);
    mf.Brush.Style = BrushClear;
    mf.Pen.Style = PenClear;
    mf.Rectangle(20, 20, 25, 25); // neither pen nor brush: nothing
    mf.EndRecord();
    const QImage image = mf.RenderImage();

    EXPECT_TRUE(IsColor(image, 5, 8, qRgb(0, 0, 0)));
    EXPECT_TRUE(IsColor(image, 14, 8, qRgb(0, 0, 0)));
    EXPECT_TRUE(IsColor(image, 15, 8, qRgb(255, 255, 255)));
    EXPECT_TRUE(IsColor(image, 10, 5, qRgb(0, 0, 0)));
    EXPECT_TRUE(IsColor(image, 10, 11, qRgb(0, 0, 0)));
    EXPECT_TRUE(IsColor(image, 10, 12, qRgb(255, 255, 255)));
    EXPECT_TRUE(IsColor(image, 10, 8, qRgb(0, 128, 0)));
    for (int y = 18; y < 27; ++y)
        EXPECT_EQ(InkOnRow(image, y, 18, 27), 0);
}

// IntersectClip(0, 0, 15, 20) keeps columns 0 to 14, so the line across row 10 stops after x = 14.
TEST(Replay, ClipRectangleCutsLaterDrawingAtItsRightEdge) {
    TMyMetaFile mf;
    mf.BeginRecord(0, 0, 40, 20);
    mf.IntersectClip(0, 0, 15, 20);
    mf.MoveTo(0, 10);
    mf.LineTo(40, 10);
    mf.EndRecord();
    const QImage image = mf.RenderImage();
    EXPECT_TRUE(IsColor(image, 14, 10, qRgb(0, 0, 0)));
    EXPECT_EQ(InkOnRow(image, 10, 15, 40), 0);
}

// Gaps of a dashed line take the back colour: 0x00FFFF reads back as qRgb(255, 255, 0). x = 5
// falls in the first dash, 20 in the gap and 30 in the next dash.
TEST(Replay, StyledLinesShowTheBackgroundColourInTheirGaps) {
    TMyMetaFile mf;
    mf.BeginRecord(0, 0, 60, 10);
    mf.SetBackColor(0x00FFFF); // yellow
    mf.Pen = TPenRec{0x000000, PenDash, 0};
    mf.MoveTo(0, 5);
    mf.LineTo(60, 5);
    mf.EndRecord();
    const QImage image = mf.RenderImage();
    EXPECT_TRUE(IsColor(image, 5, 5, qRgb(0, 0, 0)));
    EXPECT_TRUE(IsColor(image, 20, 5, qRgb(255, 255, 0))) << "the gap after an 18-pixel dash";
    EXPECT_TRUE(IsColor(image, 30, 5, qRgb(0, 0, 0)));
}

// Ink inside columns 10 to 29 must exceed 20 pixels and ink anywhere else must be zero, so the
// string is cut to the rectangle it was given.
TEST(Replay, TextIsDrawnInsideItsClipRectangleOnly) {
    TMyMetaFile mf;
    mf.BeginRecord(0, 0, 200, 40);
    mf.SetFontRec(ArialRec(0x000000, 12));
    mf.SetBackColor(0xFFFFFF);
    mf.TextOutClipped(QRect(10, 5, 20, 30), 10, 5, QStringLiteral("WWWWWWWW"));
    mf.EndRecord();
    const QImage image = mf.RenderImage();
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < 40; ++y) {
        inside += InkOnRow(image, y, 10, 30);
        outside += InkOnRow(image, y, 0, 10) + InkOnRow(image, y, 30, 200);
    }
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
}

// Drawing the 40 x 40 picture into (10, 10, 80, 80) doubles it and shifts it by 10. y 10 maps to
// 10 + 2 * 10 = 30, and x 10 to 20 maps to 30 to 50, while row 20, from y 5, stays empty.
TEST(Replay, StretchedReplayScalesCoordinates) {
    TMyMetaFile mf;
    mf.BeginRecord(0, 0, 40, 40);
    mf.Pen = TPenRec{0x000000, PenSolid, 1};
    mf.MoveTo(10, 10);
    mf.LineTo(20, 10);
    mf.EndRecord();

    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        mf.Draw(painter, QRectF(10, 10, 80, 80)); // twice the size, shifted by 10
    }
    EXPECT_GT(InkOnRow(image, 30, 30, 50) + InkOnRow(image, 31, 30, 50), 15);
    EXPECT_EQ(InkOnRow(image, 30, 0, 29) + InkOnRow(image, 30, 51, 100), 0);
    EXPECT_EQ(InkOnRow(image, 20, 0, 100), 0);
}

// RenderImage must equal a replay onto a white 480 x 300 image; (320, 240) is the centre of
// Ellipse(300, 220, 340, 260).
TEST(Replay, BitmapHasThePictureSizeAndMatchesAPanelReplay) {
    const TPicture picture = SampleGraph();
    const QImage bitmap = picture.RenderImage();
    ASSERT_EQ(bitmap.size(), QSize(480, 300));

    QImage panel(480, 300, QImage::Format_RGB32);
    panel.fill(Qt::white);
    {
        QPainter painter(&panel);
        picture.Draw(painter, QRectF(0, 0, 480, 300));
    }
    EXPECT_EQ(bitmap, panel);
    EXPECT_TRUE(IsColor(bitmap, 320, 240, qRgb(0, 128, 0))) << "inside the green ellipse";
}

// Each file read back must match the rendered bitmap, and the BMP must start with BM.
TEST(Replay, BmpAndPngFilesReadBackAsTheBitmap) {
    QTemporaryDir dir;
    const TPicture picture = SampleGraph();
    const QImage expected = picture.RenderImage().convertToFormat(QImage::Format_RGB32);
    for (const char* name : {"g.bmp", "g.png"}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        if (path.endsWith(QLatin1String(".bmp")))
            picture.SaveBmp(path);
        else
            picture.SavePng(path);
        QImage back(path);
        ASSERT_FALSE(back.isNull()) << name;
        EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), expected) << name;
    }
    QFile bmp(dir.filePath(QStringLiteral("g.bmp")));
    ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
    EXPECT_EQ(bmp.read(2), QByteArray("BM"));
}

// Each saver throws std::runtime_error for a path in a folder that does not exist, and the PNG
// error names the file. An empty TPicture throws even when saved into an existing folder.
TEST(Replay, WritingToAMissingFolderThrowsAReadableError) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("no/such/folder/g.png"));
    const TPicture picture = SampleGraph();
    try {
        picture.SavePng(path);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("g.png"), std::string::npos) << e.what();
    }
    EXPECT_THROW(picture.SaveWmf(path), std::runtime_error);
    EXPECT_THROW(picture.SaveSvg(path), std::runtime_error);
    EXPECT_THROW(picture.SaveBmp(path), std::runtime_error);
    EXPECT_THROW(TPicture().SaveBmp(dir.filePath(QStringLiteral("empty.bmp"))), std::runtime_error);
}

// Writes the sample as PNG, SVG and WMF into SampleDir, plus a replay at twice the size, for
// looking at by eye; only the last save is checked.
TEST(Replay, KeepsSamplesForALookByEye) {
    const TPicture picture = SampleGraph();
    const QString dir = SampleDir();
    picture.SavePng(dir + QStringLiteral("/sample.png"));
    picture.SaveSvg(dir + QStringLiteral("/sample.svg"));
    picture.SaveWmf(dir + QStringLiteral("/sample.wmf"));
    QImage big(960, 600, QImage::Format_RGB32);
    big.fill(Qt::white);
    {
        QPainter painter(&big);
        picture.Draw(painter, QRectF(0, 0, 960, 600));
    }
    EXPECT_TRUE(big.save(dir + QStringLiteral("/sample_x2.png")));
}

// Each marker drawn by Ellipse must give the same pixels as QPainter::drawEllipse with the pen and
// brush set up as in the loop below. The second marker repeats the first exactly.
TEST(Replay, StampedMarkersMatchEllipsesDrawnOneByOne) {
    struct Marker {
        QRect box;
        TPenRec pen;
        TBrushRec brush;
    };
    const std::vector<Marker> markers = {
        {QRect(3, 4, 7, 7), {0x000000, PenSolid, 1}, {0x0000FF, BrushSolid}},
        {QRect(20, 4, 7, 7), {0x000000, PenSolid, 1}, {0x0000FF, BrushSolid}}, // same sprite again
        {QRect(40, 10, 9, 5), {0x008000, PenSolid, 3}, {0xFFFF00, BrushSolid}},
        {QRect(5, 30, 12, 12), {0x800000, PenSolid, 0}, {0, BrushClear}},
        {QRect(30, 30, 4, 4), {0, PenClear, 1}, {0x808080, BrushSolid}},
    };
    TMyMetaFile mf;
    mf.BeginRecord(0, 0, 64, 48);
    for (const Marker& m : markers) {
        mf.Pen = m.pen;
        mf.Brush = m.brush;
        // Ellipse takes right and bottom as excluded, so the 7 x 7 QRect at (3, 4) becomes
        // Ellipse(3, 4, 10, 11).
        mf.Ellipse(m.box.left(), m.box.top(), m.box.right() + 1, m.box.bottom() + 1);
    }
    mf.EndRecord();
    const QImage stamped = mf.RenderImage().convertToFormat(QImage::Format_RGB32);

    QImage expected(64, 48, QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    for (const Marker& m : markers) {
        QPen pen(ColorRefToQColor(m.pen.Color));
        // Pen width 0 or less gives a cosmetic pen of width 1; widths up to 1 get flat caps and
        // thicker ones round caps.
        pen.setWidthF(m.pen.Width <= 0 ? 1 : m.pen.Width);
        pen.setCosmetic(m.pen.Width <= 0);
        pen.setCapStyle(m.pen.Width <= 1 ? Qt::FlatCap : Qt::RoundCap);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(m.pen.Style == PenClear ? QPen(Qt::NoPen) : pen);
        painter.setBrush(m.brush.Style == BrushClear ? QBrush(Qt::NoBrush)
                                                     : QBrush(ColorRefToQColor(m.brush.Color)));
        // drawEllipse spans width - 1 and height - 1, so a 7 x 7 box becomes a 6 x 6 ellipse,
        // matching the excluded edges.
        painter.drawEllipse(
            QRectF(m.box.left(), m.box.top(), m.box.width() - 1, m.box.height() - 1));
    }
    // Releases the image from the painter before it is compared.
    painter.end();
    EXPECT_EQ(stamped, expected);
}
