/*
 * Names picture files and draws a result window into them. A caption becomes a slug of lower-case
 * letters and digits joined by single hyphens, and the file name puts a zero-padded position in
 * front of it. WriteWindowPicture picks its route by format. For png and bmp it paints on a white
 * RGB32 image whose resolution comes from the screen's pixels per inch. For svg and wmf it records
 * the drawing on a picture canvas and saves it through that picture's writers.
 */
#include "cli/picture_files.h"

#include "graphs/picture/picture_canvas.h"
#include "shell/menu_merge.h"

#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include <stdexcept>

namespace marv::cli {

QString CaptionSlug(const QString& caption) {
    QString slug;
    bool gap = false;
    for (const QChar ch : caption.toLower()) {
        if (ch.isLetterOrNumber()) {
            // A gap becomes a hyphen only when a letter follows and the slug is not empty, so
            // leading and trailing separators vanish and a run gives one: "--X..y " gives "x-y".
            if (gap && !slug.isEmpty()) slug += QLatin1Char('-');
            slug += ch;
            gap = false;
        } else {
            gap = true;
        }
    }
    return slug;
}

QString PictureFileName(int position, const QString& caption, const QString& format) {
    // Position 5, caption "Eigenvectors" and format "png" give "05-eigenvectors.png"; a position
    // above 99 keeps all its digits.
    return QStringLiteral("%1-%2.%3")
        .arg(position, 2, 10, QLatin1Char('0'))
        .arg(CaptionSlug(caption), format);
}

namespace {

void WriteBitmap(IDrawInRect& window, QSize size, const char* format, const QString& path) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    // 39.37007874 inches per metre turns pixels per inch into the dots per metre QImage stores,
    // rounded to nearest: 96 ppi gives 3780.
    const int dotsPerMeter = int(ScreenPpi() * 39.37007874 + 0.5);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    {
        QPainter painter(&image);
        window.DrawInRect(painter, image.rect());
    }
    QImageWriter writer(path, format);
    // QImageWriter reports failure through its return value; it is turned into a runtime_error
    // carrying the path and the writer's reason.
    if (!writer.write(image))
        throw std::runtime_error(QStringLiteral("Cannot write the file %1: %2")
                                     .arg(path, writer.errorString())
                                     .toStdString());
}

TPicture RecordPicture(IDrawInRect& window, QSize size) {
    TPictureCanvas canvas(size);
    {
        QPainter painter(&canvas);
        window.DrawInRect(painter, QRect(QPoint(0, 0), size));
    }
    return canvas.Finish();
}

} // namespace

void WriteWindowPicture(IDrawInRect& window, QSize size, const QString& format,
                        const QString& path) {
    // Formats must match exactly in lower case, so "PNG" reaches the invalid_argument branch.
    if (format == QLatin1String("png"))
        WriteBitmap(window, size, "PNG", path);
    else if (format == QLatin1String("bmp"))
        WriteBitmap(window, size, "BMP", path);
    else if (format == QLatin1String("svg"))
        RecordPicture(window, size).SaveSvg(path);
    else if (format == QLatin1String("wmf"))
        RecordPicture(window, size).SaveWmf(path);
    else
        throw std::invalid_argument(
            QStringLiteral("Unknown picture format %1").arg(format).toStdString());
}

} // namespace marv::cli
