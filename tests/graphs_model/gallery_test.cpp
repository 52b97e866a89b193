// Renders line and phase graphs of the example series into PNG files under the build folder,
// so a person can look at them; checks only that each picture is written and not blank.
#include "graphs/model/line_graphic.h"
#include "graphs/model/phase_graphic.h"
#include "graphs/model/series_image.h"
#include "stages/value_bounds.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextStream>
#include <gtest/gtest.h>

using namespace marv;

namespace {

// A tiny reader of the example files: one number per line; "%" and "#" lines are skipped.
std::vector<double> ReadExample(const char* name) {
    const QString path =
        qEnvironmentVariable("MARV_SOURCE_DIR", QStringLiteral(MARV_TEST_SOURCE_DIR)) +
        "/examples/" + name;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    std::vector<double> values;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('%') || line.startsWith('#')) continue;
        bool ok = false;
        const double v = line.toDouble(&ok);
        if (ok) values.push_back(v);
    }
    return values;
}

QString GalleryPath(const QString& name) {
    QDir().mkpath(QStringLiteral(GALLERY_DIR));
    return QStringLiteral(GALLERY_DIR) + "/" + name;
}

// Not blank: the picture holds at least a few hundred non-white pixels.
int InkOf(const QImage& image) {
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += image.pixel(x, y) != qRgb(255, 255, 255);
    return ink;
}

void SavePhase(const std::vector<double>& values, int lag, const QString& name, QSize size) {
    ASSERT_GT(values.size(), static_cast<std::size_t>(lag));
    const std::span<const double> all(values);
    const auto xs = all.first(all.size() - lag);
    const auto ys = all.subspan(lag);
    TGraphOptions o;
    o.NumFunc = 2;
    o.Title = name;
    o.TopLeg = QStringLiteral("x(t) against x(t+%1)").arg(lag);
    o.LowLeg.clear();
    o.Func[0].LegFunc = QStringLiteral("x(t)");
    o.Func[1].LegFunc = QStringLiteral("x(t+%1)").arg(lag);
    o.Func[0].SizePoint = 2;
    const TBounds bx = ScanBounds(xs), by = ScanBounds(ys);
    o.ViewLeftX = bx.Minimum;
    o.ViewRightX = bx.Maximum;
    o.LowY = by.Minimum;
    o.TopY = by.Maximum;
    o.ExactX = o.ExactY = 2;
    o.AutoExactY = 0;
    TGraphic2D graph;
    const TSeriesView view = TSeriesView::Of(xs, ys);
    const TPicture& p = graph.BuildPicture(QRect(QPoint(0, 0), size), o, view);
    const QString path = GalleryPath(name + ".png");
    p.SavePng(path);
    p.SaveSvg(GalleryPath(name + ".svg"));
    EXPECT_GT(InkOf(QImage(path)), 500) << path.toStdString();
}

} // namespace

TEST(Gallery, ExampleSeries) {
    const auto co2 = ReadExample("co2.dat");
    const auto sunspots = ReadExample("sunspots.dat");
    ASSERT_EQ(co2.size(), 468u);
    ASSERT_GT(sunspots.size(), 3000u);
    for (auto [values, name] : {std::pair{&co2, "co2"}, std::pair{&sunspots, "sunspots"}}) {
        const QString path = GalleryPath(QStringLiteral("%1_line.png").arg(name));
        RenderSeriesImage(*values, QString::fromLatin1(name), path, QSize(800, 500));
        const QImage image(path);
        EXPECT_EQ(image.size(), QSize(800, 500));
        EXPECT_GT(InkOf(image), 2000);
    }
    // A window of 100 points of the long series, as the panel's scroll bar shows it.
    {
        TGraphOptions o = SeriesImageOptions(sunspots, QStringLiteral("sunspots 1..100"));
        o.ViewRightX = 100;
        o.Func[0].SizePoint = 2;
        TGraphic1D graph;
        const TSeriesView view = TSeriesView::Of(sunspots);
        graph.BuildPicture(QRect(0, 0, 800, 500), o, view)
            .SavePng(GalleryPath("sunspots_window.png"));
    }
    // Two curves with the legend box.
    {
        std::vector<double> shifted(co2.begin() + 12, co2.end());
        std::vector<double> first(co2.begin(), co2.end() - 12);
        TGraphOptions o = SeriesImageOptions(first, QStringLiteral("co2 and a year later"));
        o.NumFunc = 2;
        o.Func[0].LegFunc = QStringLiteral("co2");
        o.Func[1].LegFunc = QStringLiteral("co2, 12 months on");
        o.Func[1].ClrLine = 0x0000C0;
        o.TopY = ScanBounds(shifted).Maximum;
        o.ViewRightX = 120;
        TGraphic1D graph;
        const TSeriesView view = TSeriesView::Of(first, shifted);
        const TPicture& p = graph.BuildPicture(QRect(0, 0, 800, 500), o, view);
        p.SavePng(GalleryPath("co2_two_curves.png"));
        p.SaveSvg(GalleryPath("co2_two_curves.svg")); // to set beside the PNG
    }
    SavePhase(co2, 3, QStringLiteral("co2_phase"), QSize(800, 500));
    SavePhase(sunspots, 1, QStringLiteral("sunspots_phase"), QSize(500, 700));
}
