#pragma once
// Batch images: the line graph of a series drawn with a graph options record (the built-in one
// unless given) straight into an image file, without a window. Text measurement needs a
// QGuiApplication (the offscreen platform will do).
#include "graphs/model/graph_options.h"
#include "graphs/picture/my_metafile.h"

#include <QSize>
#include <QString>
#include <span>

namespace marv {

// A look prepared for the line graph of one whole series as a single-graph window prepares it:
// title and legend from the title, no caption texts, the curve shown; with automatic ranges the
// indices 1..count and the values' minimum..maximum, with automatic digits none for X; the view
// is the whole X range.
TGraphOptions SeriesImageOptions(std::span<const double> values, const QString& title,
                                 const TGraphOptions& look = BuiltInGraphOptions());

// The picture of the line graph of a series for a target of the given size; its points get
// markers only when they lie at least a marker apart.
TPicture RenderSeriesPicture(std::span<const double> values, const QString& title,
                             QSize size = QSize(800, 500),
                             const TGraphOptions& look = BuiltInGraphOptions());

// Draws the line graph and writes it as SVG, PNG, BMP or WMF chosen by the extension of
// outPath (case-insensitive). Throws std::invalid_argument for an empty series, a size below
// 1 x 1 or an unknown extension, std::runtime_error when the file cannot be written.
void RenderSeriesImage(std::span<const double> values, const QString& title, const QString& outPath,
                       QSize size = QSize(800, 500),
                       const TGraphOptions& look = BuiltInGraphOptions());

} // namespace marv
