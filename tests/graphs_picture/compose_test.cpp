// Pictures drawn into a picture: stretched copies of their operations, each clipped to its own
// rectangle, as the replay and both writers see them; and the canvas that collects the pictures
// a painter draws.
#include "graphs/picture/picture_canvas.h"
#include "graphs/picture/picture_data.h"
#include "picture_fixtures.h"

#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace marv;
using namespace marv::test;

namespace {

// The colour at a point given as a share of the image's width and height.
QRgb At(const QImage& image, double x, double y) {
    return image.pixel(int(x * image.width()), int(y * image.height())) & 0xFFFFFF;
}

void ExpectSquaresAndBand(const QImage& image, const char* how) {
    SCOPED_TRACE(how);
    ASSERT_FALSE(image.isNull());
    const QRgb red = 0xFF0000, blue = 0x0000FF, white = 0xFFFFFF;
    EXPECT_EQ(At(image, 0.15, 0.3), red) << "inside the first square's clip";
    EXPECT_EQ(At(image, 0.65, 0.3), red) << "the second square is not cut by the first's clip";
    EXPECT_EQ(At(image, 0.35, 0.7), white) << "outside the first square's clip";
    EXPECT_EQ(At(image, 0.85, 0.7), white) << "outside the second square's clip";
    EXPECT_EQ(At(image, 0.25, 0.95), blue) << "drawing after the squares is not clipped";
    EXPECT_EQ(At(image, 0.75, 0.95), blue);
}

} // namespace

TEST(Compose, StretchingScalesCoordinatesPenWidthsAndTextAdvances) {
    TMyMetaFile inner;
    inner.BeginRecord(0, 0, 100, 50);
    inner.Pen = TPenRec{0x000000, PenSolid, 2};
    inner.MoveTo(0, 0);
    inner.LineTo(99, 49);
    inner.SetFontRec(ArialRec());
    inner.TextOutAt(10, 10, QStringLiteral("ab"));
    inner.EndRecord();

    TMyMetaFile outer;
    outer.BeginRecord(0, 0, 300, 200);
    outer.DrawPicture(inner.Picture(), QRectF(10, 20, 200, 100)); // twice the size
    outer.EndRecord();
    const auto& ops = outer.Picture().Data()->Ops;
    ASSERT_EQ(ops.size(), 5u);
    EXPECT_TRUE(std::holds_alternative<OpSave>(ops.front()));
    EXPECT_EQ(std::get<OpClip>(ops[1]).Box, QRect(10, 20, 200, 100));
    const auto& line = std::get<OpLines>(ops[2]);
    EXPECT_EQ(line.Start, QPoint(10, 20));
    EXPECT_EQ(line.To, std::vector<QPoint>{QPoint(10 + 198, 20 + 98)});
    EXPECT_EQ(line.Pen.Width, 4);
    const auto& text = std::get<OpText>(ops[3]);
    const auto& original = std::get<OpText>(inner.Picture().Data()->Ops[1]);
    EXPECT_EQ(text.At, QPoint(30, 40));
    ASSERT_EQ(text.Advances.size(), original.Advances.size());
    for (std::size_t i = 0; i < text.Advances.size(); ++i)
        EXPECT_EQ(text.Advances[i], 2 * original.Advances[i]);
    EXPECT_EQ(text.PixelHeight, 2 * original.PixelHeight);
    EXPECT_EQ(text.Clip,
              QRect(original.Clip.topLeft() * 2 + QPoint(10, 20), original.Clip.size() * 2));
    EXPECT_TRUE(std::holds_alternative<OpRestore>(ops.back()));
}

// The fault a flat list invites: a picture's clip would cut everything drawn after it (the SVG
// writer's side is in svg_test.cpp).
TEST(Compose, TheClipOfAPictureEndsWithItInTheReplayAndTheMetafile) {
    const TPicture picture = TwoSquaresAndABand();
    ExpectSquaresAndBand(picture.RenderImage(), "bitmap");

    const QString tool = QStandardPaths::findExecutable(QStringLiteral("wmf2gd"));
    if (tool.isEmpty()) GTEST_SKIP() << "wmf2gd is not installed";
    QTemporaryDir dir;
    const QString wmf = dir.filePath(QStringLiteral("p.wmf"));
    const QString png = dir.filePath(QStringLiteral("p.png"));
    picture.SaveWmf(wmf);
    QProcess run;
    run.start(tool, {QStringLiteral("-t"), QStringLiteral("png"), QStringLiteral("-o"), png, wmf});
    ASSERT_TRUE(run.waitForFinished(30000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    ExpectSquaresAndBand(QImage(png).convertToFormat(QImage::Format_RGB32), "metafile player");
}

// A painter on the canvas, with its own transformation, gives the picture the same pixels as
// drawing straight onto a bitmap.
TEST(Compose, TheCanvasRecordsWhatAPainterDrawsAsItWouldBeDrawn) {
    const TPicture sample = SampleGraph();
    QImage direct(600, 400, QImage::Format_RGB32);
    direct.fill(Qt::white);
    {
        QPainter painter(&direct);
        sample.Draw(painter, QRectF(50, 60, 480, 300));
    }
    TPictureCanvas canvas(QSize(600, 400));
    {
        QPainter painter(&canvas);
        painter.translate(20, 10);
        sample.Draw(painter, QRectF(30, 50, 480, 300));
    }
    const TPicture recorded = canvas.Finish();
    EXPECT_EQ(recorded.Width(), 600);
    EXPECT_EQ(recorded.Height(), 400);
    EXPECT_EQ(recorded.RenderImage(), direct);
}
