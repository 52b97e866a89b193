#pragma once
// A paint device that records the pictures painted on it into one new picture. Whatever draws
// itself from recorded pictures through a QPainter (a result window's DrawInRect) can so be
// written by our own metafile and SVG writers, with its texts and lines intact instead of as a
// bitmap. Only recorded pictures are taken (TPicture::Draw hands them over); any other painting
// on this device draws nothing. The picture starts as a white sheet.
#include "graphs/picture/my_metafile.h"

#include <QPaintDevice>
#include <QSize>

#include <memory>

class QPaintEngine;

namespace marv {

class TPictureCanvas : public QPaintDevice {
public:
    explicit TPictureCanvas(QSize size);
    ~TPictureCanvas() override;
    TPictureCanvas(const TPictureCanvas&) = delete;
    TPictureCanvas& operator=(const TPictureCanvas&) = delete;

    QPaintEngine* paintEngine() const override;

    // A picture painted on the canvas, stretched into target (device pixels).
    void Add(const TPicture& picture, const QRectF& target);
    // Everything painted so far as one picture of the canvas' size; later painting is not
    // recorded.
    TPicture Finish();

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize size_;
    std::unique_ptr<QPaintEngine> engine_;
    TMyMetaFile recorder_;
};

} // namespace marv
