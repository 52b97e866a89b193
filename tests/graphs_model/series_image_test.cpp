// Batch images: the line graph of a series written as SVG, PNG, BMP or WMF by extension.
#include "graphs/model/series_image.h"
#include "model_test_support.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace marv;

// The format is chosen from the file extension, without regard to case. Each file is then checked
// by its leading bytes, by its SVG tag or by the size of the decoded image.
TEST(SeriesImage, WritesEachFormatByExtension) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::vector<double> v;
    for (int i = 0; i < 300; ++i)
        v.push_back(std::sin(i / 10.0));
    for (const char* name : {"g.svg", "g.PNG", "g.bmp", "g.wmf"}) {
        const QString path = dir.filePath(name);
        RenderSeriesImage(v, QStringLiteral("Sine"), path, QSize(640, 400));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        // Reading four bytes moves the file position, so readAll below searches from the fifth
        // byte on.
        const QByteArray head = f.read(4);
        const QByteArray n(name);
        if (n.endsWith("svg")) {
            EXPECT_TRUE(f.readAll().contains("<svg")) << name;
        } else if (n.endsWith("wmf")) {
            EXPECT_EQ(head, QByteArray("\xD7\xCD\xC6\x9A", 4)); // placeable metafile key
        } else if (n.endsWith("bmp")) {
            EXPECT_TRUE(head.startsWith("BM"));
        }
    }
    // The raster files decode to exactly the requested pixel size.
    EXPECT_EQ(QImage(dir.filePath("g.PNG")).size(), QSize(640, 400));
    EXPECT_EQ(QImage(dir.filePath("g.bmp")).size(), QSize(640, 400));
}

// With no saved look given, the options frame the whole series: X from 1 to the point count, and Y
// from the minimum to the maximum value.
TEST(SeriesImage, OptionsShowTheWholeSeries) {
    const std::vector<double> v = {3, -1, 4, 1, 5};
    const TGraphOptions o = SeriesImageOptions(v, QStringLiteral("T"));
    EXPECT_EQ(o.ViewLeftX, 1.0);
    EXPECT_EQ(o.ViewRightX, 5.0);
    EXPECT_EQ(o.LowY, -1.0);
    EXPECT_EQ(o.TopY, 5.0);
    EXPECT_EQ(o.Title, "T");
    EXPECT_EQ(o.NumFunc, 1);
}

// A saved look keeps its manual ranges and digits; automatic ones follow the series.
TEST(SeriesImage, AGivenLookKeepsItsManualChoices) {
    // A saved look keeps its manual Y range, digits and colours. The title, the drawn state of the
    // series and any automatic ranges still come from the call.
    const std::vector<double> v = {3, -1, 4, 1, 5};
    TGraphOptions look = BuiltInGraphOptions();
    look.AutoGapY = 0;
    look.LowY = -10;
    look.TopY = 10;
    look.AutoExactX = 0;
    look.ExactX = 3;
    look.ClrIntFon = 0x00FFFF;
    look.Func[0].ShowFunc = 0;
    look.Title = QStringLiteral("not this");
    const TGraphOptions o = SeriesImageOptions(v, QStringLiteral("T"), look);
    EXPECT_EQ(o.LowY, -10.0);
    EXPECT_EQ(o.TopY, 10.0);
    EXPECT_EQ(o.ExactX, 3);
    EXPECT_EQ(o.ClrIntFon, 0x00FFFFu);
    EXPECT_EQ(o.ViewRightX, 5.0) << "the X range is still automatic";
    EXPECT_EQ(o.Func[0].ShowFunc, 1) << "the series is always drawn";
    EXPECT_EQ(o.Title, "T");
    // Once AutoGapX is off, LeftX and RightX become the view's X range.
    look.AutoGapX = 0;
    look.LeftX = 2;
    look.RightX = 4;
    const TGraphOptions narrow = SeriesImageOptions(v, QStringLiteral("T"), look);
    EXPECT_EQ(narrow.ViewLeftX, 2.0);
    EXPECT_EQ(narrow.ViewRightX, 4.0);
}

TEST(SeriesImage, MarkersOnlyWhereThePointsStandApart) {
    // 468 points across an 800-pixel picture lie about 1.5 pixels apart: a line without the
    // band of overlapping circles. 40 points lie about 18 pixels apart and keep theirs.
    std::vector<double> v;
    for (int i = 0; i < 468; ++i)
        v.push_back(315 + i * 0.1 + 3 * std::sin(i * 0.52));
    const TPicture dense = RenderSeriesPicture(v, QStringLiteral("co2"), QSize(800, 500));
    EXPECT_TRUE(test::OpsOf<OpEllipse>(dense).empty());
    std::size_t longestRun = 0;
    // The longest lines run is the curve itself, which keeps all 468 points even without markers.
    for (const OpLines& run : test::OpsOf<OpLines>(dense))
        longestRun = std::max(longestRun, run.To.size());
    EXPECT_EQ(longestRun, 468u) << "the curve is still drawn";
    v.resize(40);
    const TPicture sparse = RenderSeriesPicture(v, QStringLiteral("co2"), QSize(800, 500));
    EXPECT_EQ(test::OpsOf<OpEllipse>(sparse).size(), 40u);
}

// An unknown or missing extension, an empty series and a zero-sized image are refused with
// invalid_argument. A file that cannot be written throws runtime_error instead.
TEST(SeriesImage, BadRequestsAreRefused) {
    QTemporaryDir dir;
    const std::vector<double> v = {1, 2, 3};
    EXPECT_THROW(RenderSeriesImage(v, "t", dir.filePath("g.jpg")), std::invalid_argument);
    EXPECT_THROW(RenderSeriesImage(v, "t", dir.filePath("noext")), std::invalid_argument);
    EXPECT_THROW(RenderSeriesImage({}, "t", dir.filePath("g.png")), std::invalid_argument);
    EXPECT_THROW(RenderSeriesImage(v, "t", dir.filePath("g.png"), QSize(0, 10)),
                 std::invalid_argument);
    EXPECT_THROW(RenderSeriesImage(v, "t", dir.filePath("missing/dir/g.png")), std::runtime_error);
    // A constant series still draws (its range is widened to -1..1 around nothing).
    EXPECT_NO_THROW(RenderSeriesImage(std::vector<double>{2, 2, 2}, "c", dir.filePath("c.png")));
}
