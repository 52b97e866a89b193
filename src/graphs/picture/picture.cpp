// The finished picture: its size, rendering into bitmaps and SVG, files and the clipboard.
#include "graphs/picture/my_metafile.h"

#include "graphs/picture/picture_data.h"
#include "graphs/picture/svg_writer.h"
#include "graphs/picture/wmf_writer.h"

#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMimeData>
#include <QPainter>
#include <QSaveFile>

#include <stdexcept>

namespace marv {

TPicture::TPicture(std::shared_ptr<const TPictureData> data) : data_(std::move(data)) {}

int TPicture::Width() const {
    return data_ ? data_->Width : 0;
}
int TPicture::Height() const {
    return data_ ? data_->Height : 0;
}
// An empty picture reports the current screen's ppi instead of a recorded one.
int TPicture::Ppi() const {
    return data_ ? data_->Ppi : ScreenPpi();
}

QImage TPicture::RenderImage() const {
    // An empty or zero-sized picture renders as a null image, which the bitmap and PNG writers
    // reject with an error.
    if (Width() <= 0 || Height() <= 0) return QImage();
    QImage image(Width(), Height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    // The resolution is stored in dots per metre: at 96 ppi, 96 × 39.37 + 0.5 truncates to 3780.
    const double metersPerInch = 39.37007874;
    image.setDotsPerMeterX(int(Ppi() * metersPerInch + 0.5));
    image.setDotsPerMeterY(int(Ppi() * metersPerInch + 0.5));
    QPainter painter(&image);
    // Drawn at its own logical size, so one logical unit becomes one pixel.
    Draw(painter, QRectF(0, 0, Width(), Height()));
    painter.end();
    return image;
}

QByteArray TPicture::ToWmf() const {
    // An empty picture still encodes, as default data: zero size, 96 ppi and no operations.
    return data_ ? EncodeWmf(*data_) : EncodeWmf(TPictureData{});
}

QByteArray TPicture::ToSvg() const {
    return data_ ? EncodeSvg(*data_) : EncodeSvg(TPictureData{});
}

namespace {

[[noreturn]] void ThrowWriteError(const QString& path, const QString& reason) {
    throw std::runtime_error(
        QStringLiteral("Cannot write the file %1: %2").arg(path, reason).toStdString());
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces path only at commit, so a failed write
    // leaves an existing file as it was; each failing step throws with the file's error text.
    if (!file.open(QIODevice::WriteOnly)) ThrowWriteError(path, file.errorString());
    if (file.write(bytes) != bytes.size()) ThrowWriteError(path, file.errorString());
    if (!file.commit()) ThrowWriteError(path, file.errorString());
}

void WriteImage(const QString& path, const QImage& image, const char* format) {
    // The image is encoded into memory first, so an encoder failure throws before the file is
    // touched.
    if (image.isNull()) ThrowWriteError(path, QStringLiteral("the picture is empty"));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image)) ThrowWriteError(path, writer.errorString());
    WriteBytes(path, bytes);
}

} // namespace

void TPicture::SaveWmf(const QString& path) const {
    WriteBytes(path, ToWmf());
}
void TPicture::SaveBmp(const QString& path) const {
    WriteImage(path, RenderImage(), "bmp");
}
void TPicture::SavePng(const QString& path) const {
    WriteImage(path, RenderImage(), "png");
}
void TPicture::SaveSvg(const QString& path) const {
    WriteBytes(path, ToSvg());
}

std::unique_ptr<QMimeData> TPicture::ToMimeData() const {
    // All three forms are produced in full here from the same picture, so a paste application can
    // choose among them.
    auto mime = std::make_unique<QMimeData>();
    mime->setData(QStringLiteral("image/x-wmf"), ToWmf());
    mime->setData(QStringLiteral("image/svg+xml"), ToSvg());
    mime->setImageData(RenderImage());
    return mime;
}

void TPicture::CopyToClipboard() const {
    // The clipboard takes ownership of the data.
    QGuiApplication::clipboard()->setMimeData(ToMimeData().release());
}

void TPicture::CopyBitmapToClipboard() const {
    // Only the bitmap goes to the clipboard, replacing whatever it held.
    QGuiApplication::clipboard()->setImage(RenderImage());
}

} // namespace marv
