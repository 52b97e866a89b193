/*
 * Turns one series into a line-graph picture or an image file without a window. SeriesImageOptions
 * derives a one-curve options record from a given look. RenderSeriesPicture checks the inputs,
 * wraps the series in a view and has a fresh TGraphic1D build the picture. RenderSeriesImage
 * checks the file extension first, then renders and saves in the matching format.
 */
#include "graphs/model/series_image.h"

#include "graphs/model/line_graphic.h"
#include "graphs/model/series_view.h"
#include "stages/value_bounds.h"

#include <QFileInfo>
#include <stdexcept>

namespace marv {

TGraphOptions SeriesImageOptions(std::span<const double> values, const QString& title,
                                 const TGraphOptions& look) {
    // The look is taken by value here, so the caller's record is not changed.
    TGraphOptions o = look;
    o.NumFunc = 1;
    o.Title = title;
    o.TopLeg.clear();
    o.LowLeg.clear();
    o.Func[0].LegFunc = title;
    o.Func[0].ShowFunc = 1; // a picture of the series always shows it
    if (o.AutoGapX) {
        // The automatic X range covers the indices 1..count: 500 values give 1..500, and a single
        // value gives 1..1.
        o.LeftX = 1.0;
        o.RightX = static_cast<double>(values.size());
    }
    o.ViewLeftX = o.LeftX;
    o.ViewRightX = o.RightX;
    if (o.AutoGapY) {
        // ScanBounds starts from the first value, so the Y range is the series' true minimum and
        // maximum.
        const TBounds b = ScanBounds(values);
        o.LowY = b.Minimum;
        o.TopY = b.Maximum;
    }
    // Indices are whole numbers, so automatic X labels get no decimals.
    if (o.AutoExactX) o.ExactX = 0;
    return o;
}

TPicture RenderSeriesPicture(std::span<const double> values, const QString& title, QSize size,
                             const TGraphOptions& look) {
    if (values.empty()) throw std::invalid_argument("The series holds no values.");
    if (size.width() < 1 || size.height() < 1)
        throw std::invalid_argument("The image size must be at least 1 x 1 pixels.");
    // The view holds its last index in 16 bits, so a longer series is refused rather than cut
    // short.
    if (values.size() > 65535) throw std::invalid_argument("The series is too long to draw.");
    TGraphOptions options = SeriesImageOptions(values, title, look);
    const TSeriesView view = TSeriesView::Of(values);
    TGraphic1D graph;
    // With this set, TGraphic1D draws a curve's markers only when neighbouring points lie at least
    // a marker apart.
    graph.MarkersOnlyWhenApart = true; // a long series would be a band of overlapping markers
    return graph.BuildPicture(QRect(QPoint(0, 0), size), options, view);
}

void RenderSeriesImage(std::span<const double> values, const QString& title, const QString& outPath,
                       QSize size, const TGraphOptions& look) {
    // The extension is checked before anything is drawn, so an unknown type fails without the cost
    // of rendering.
    const QString ext = QFileInfo(outPath).suffix().toLower();
    if (ext != QLatin1String("svg") && ext != QLatin1String("png") && ext != QLatin1String("bmp") &&
        ext != QLatin1String("wmf"))
        throw std::invalid_argument(
            QStringLiteral("Unknown image type '%1': use .svg, .png, .bmp or .wmf.")
                .arg(QFileInfo(outPath).fileName())
                .toStdString());
    const TPicture picture = RenderSeriesPicture(values, title, size, look);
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
