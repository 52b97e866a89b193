/*
 * Provides a paint device whose painting is collected as a new recorded picture instead of pixels.
 * Its paint engine accepts every call and draws nothing; pictures arrive through Add, which
 * stretches each one into the open recorder. The constructor opens the recording over the canvas
 * size and lays down a white rectangle first, and Finish closes the recording and returns the
 * picture. metric reports the canvas size at the screen's ppi, so painters lay out as they would
 * on the screen.
 */
#include "graphs/picture/picture_canvas.h"

#include <QPaintEngine>

namespace marv {
namespace {

// An engine that draws nothing: the pictures reach the canvas through TPicture::Draw. It
// claims every feature so that the painter does not emulate any on its own.
class TSilentEngine : public QPaintEngine {
public:
    TSilentEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawTextItem(const QPointF&, const QTextItem&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
    }
    Type type() const override { return QPaintEngine::User; }
};

} // namespace

TPictureCanvas::TPictureCanvas(QSize size)
    : size_(size), engine_(std::make_unique<TSilentEngine>()) {
    recorder_.BeginRecord(0, 0, size.width(), size.height());
    // A white sheet, as a bitmap starts: gaps between the pictures are not transparent.
    recorder_.Pen.Style = PenClear;
    recorder_.Brush = TBrushRec{0xFFFFFF, BrushSolid};
    // One unit wider and taller than the canvas, since Rectangle excludes its right and bottom
    // edges; the clear pen keeps an outline out.
    recorder_.Rectangle(0, 0, size.width() + 1, size.height() + 1);
}

TPictureCanvas::~TPictureCanvas() = default;

QPaintEngine* TPictureCanvas::paintEngine() const {
    return engine_.get();
}

void TPictureCanvas::Add(const TPicture& picture, const QRectF& target) {
    recorder_.DrawPicture(picture, target);
}

TPicture TPictureCanvas::Finish() {
    // After EndRecord the recorder is closed, so later Add calls record nothing and a second
    // Finish returns the same picture.
    recorder_.EndRecord();
    return recorder_.Picture();
}

int TPictureCanvas::metric(PaintDeviceMetric metric) const {
    const int ppi = ScreenPpi();
    switch (metric) {
    case PdmWidth:
        return size_.width();
    case PdmHeight:
        return size_.height();
    case PdmWidthMM:
        // Millimetres come from pixels in integer arithmetic: 960 pixels at 96 ppi give 960 × 254
        // / 960 = 254.
        return size_.width() * 254 / (10 * ppi);
    case PdmHeightMM:
        return size_.height() * 254 / (10 * ppi);
    case PdmNumColors:
        return 0x7fffffff;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return ppi;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(metric);
    }
}

} // namespace marv
