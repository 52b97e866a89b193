#pragma once
// Reading printed PDF files back: their pages as pictures (pdftoppm) or text (pdftotext).
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStringList>

namespace marv::test {

// The pages of a PDF file rasterised at dpi; empty when the tool failed.
inline QList<QImage> PdfPages(const QString& pdf, int dpi) {
    const QString prefix = pdf + QStringLiteral(".page");
    QProcess tool;
    tool.start(QStringLiteral("pdftoppm"),
               {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), pdf, prefix});
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0) return {};
    const QFileInfo info(prefix);
    QStringList names =
        info.dir().entryList({info.fileName() + QStringLiteral("-*.png")}, QDir::Files, QDir::Name);
    QList<QImage> pages;
    for (const QString& name : names)
        pages.append(QImage(info.dir().filePath(name)).convertToFormat(QImage::Format_RGB32));
    return pages;
}

// The text of a PDF file, pages apart by form feeds.
inline QString PdfText(const QString& pdf) {
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0) return {};
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// The smallest rectangle holding every pixel that is not (nearly) white.
inline QRect InkBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() < 230 || c.green() < 230 || c.blue() < 230) bounds |= QRect(x, y, 1, 1);
        }
    return bounds;
}

} // namespace marv::test
