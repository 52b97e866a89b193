#include "graphs/model/series_image.h"

#include "graphs/model/line_graphic.h"
#include "graphs/model/series_view.h"
#include "stages/value_bounds.h"

#include <QFileInfo>
#include <stdexcept>

namespace marv {

TGraphOptions SeriesImageOptions(std::span<const double> values, const QString& title) {
    TGraphOptions o = BuiltInGraphOptions();
    o.NumFunc = 1;
    o.Title = title;
    o.TopLeg.clear();
    o.LowLeg.clear();
    o.Func[0].LegFunc = title;
    o.LeftX = o.ViewLeftX = 1.0;
    o.RightX = o.ViewRightX = static_cast<double>(values.size());
    const TBounds b = ScanBounds(values);
    o.LowY = b.Minimum;
    o.TopY = b.Maximum;
    o.ExactX = 0;
    return o;
}

TPicture RenderSeriesPicture(std::span<const double> values, const QString& title, QSize size) {
    if (values.empty()) throw std::invalid_argument("The series holds no values.");
    if (size.width() < 1 || size.height() < 1)
        throw std::invalid_argument("The image size must be at least 1 x 1 pixels.");
    if (values.size() > 65535) throw std::invalid_argument("The series is too long to draw.");
    TGraphOptions options = SeriesImageOptions(values, title);
    const TSeriesView view = TSeriesView::Of(values);
    TGraphic1D graph;
    graph.MarkersOnlyWhenApart = true; // a long series would be a band of overlapping markers
    return graph.BuildPicture(QRect(QPoint(0, 0), size), options, view);
}

void RenderSeriesImage(std::span<const double> values, const QString& title, const QString& outPath,
                       QSize size) {
    const QString ext = QFileInfo(outPath).suffix().toLower();
    if (ext != QLatin1String("svg") && ext != QLatin1String("png") && ext != QLatin1String("bmp") &&
        ext != QLatin1String("wmf"))
        throw std::invalid_argument(
            QStringLiteral("Unknown image type '%1': use .svg, .png, .bmp or .wmf.")
                .arg(QFileInfo(outPath).fileName())
                .toStdString());
    const TPicture picture = RenderSeriesPicture(values, title, size);
    if (ext == QLatin1String("svg"))
        picture.SaveSvg(outPath);
    else if (ext == QLatin1String("png"))
        picture.SavePng(outPath);
    else if (ext == QLatin1String("bmp"))
        picture.SaveBmp(outPath);
    else
        picture.SaveWmf(outPath);
}

} // namespace marv
