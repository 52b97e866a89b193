/*
 * Records the shared test pictures on TMyMetaFile. Each builder opens a recording with
 * BeginRecord, sets Pen and Brush before the shapes that use them, draws, and closes it with
 * EndRecord before taking Picture(). TwoSquaresAndABand draws ClippedRedSquare into two boxes
 * through DrawPicture, so tests can check that each nested clip stays inside its own copy and
 * misses the band drawn afterwards. SampleDir creates the folder named by MARV_SAMPLE_DIR and
 * returns it.
 */
#include "picture_fixtures.h"

#include <QDir>

namespace marv::test {

TFontRec ArialRec(TColorRef color, int size) {
    TFontRec rec;
    rec.Name = QStringLiteral("Arial");
    rec.Color = color;
    rec.Size = std::int16_t(size);
    return rec;
}

// 100 x 100: everything red, but clipped to the box (10, 10)-(50, 50).
static TPicture ClippedRedSquare() {
    TMyMetaFile mf;
    mf.BeginRecord(0, 0, 100, 100);
    mf.IntersectClip(10, 10, 50, 50);
    mf.Pen = TPenRec{0x0000FF, PenClear, 1};
    mf.Brush = TBrushRec{0x0000FF, BrushSolid};
    // The rectangle reaches past the 100 x 100 box because right and bottom edges are excluded, so
    // only the clip bounds the red.
    mf.Rectangle(0, 0, 101, 101);
    mf.EndRecord();
    return mf.Picture();
}

TPicture TwoSquaresAndABand() {
    TMyMetaFile mf;
    mf.BeginRecord(0, 0, 200, 100);
    mf.DrawPicture(ClippedRedSquare(), QRectF(0, 0, 100, 100));
    mf.DrawPicture(ClippedRedSquare(), QRectF(100, 0, 100, 100));
    mf.Pen = TPenRec{0xFF0000, PenClear, 1};
    mf.Brush = TBrushRec{0xFF0000, BrushSolid};
    mf.Rectangle(0, 90, 201, 101);
    mf.EndRecord();
    return mf.Picture();
}

TPicture SampleGraph() {
    TMyMetaFile mf;
    mf.BeginRecord(0, 0, 480, 300);
    mf.SetBackColor(0xFFFFFF);
    mf.Pen = TPenRec{0x000000, PenSolid, 1};
    mf.Brush = TBrushRec{0xFFFFFF, BrushSolid};
    mf.Rectangle(1, 1, 480, 300);

    mf.Pen = TPenRec{0x0000FF, PenSolid, 2};
    mf.MoveTo(40, 260);
    mf.LineTo(200, 60);
    mf.LineTo(440, 200);

    mf.Pen = TPenRec{0xFF0000, PenDash, 0};
    mf.MoveTo(40, 150);
    mf.LineTo(440, 150);

    mf.Pen = TPenRec{0x000000, PenSolid, 1};
    mf.Brush = TBrushRec{0x008000, BrushSolid};
    mf.Ellipse(300, 220, 340, 260);
    const QPoint triangle[] = {{100, 200}, {120, 240}, {80, 240}};
    mf.Polygon(triangle);

    mf.SetFontRec(ArialRec(0x000000, 14));
    mf.TextOutAt(150, 10, QStringLiteral("Заголовок Title"));
    mf.SetFontRec(ArialRec(0x800000, 10));
    mf.TextOutAt(40, 270, QStringLiteral("0.25"));
    mf.TextOutClipped(QRect(380, 270, 40, 20), 380, 270, QStringLiteral("Clipped label"));
    mf.EndRecord();
    return mf.Picture();
}

QString SampleDir() {
    const QString dir = QStringLiteral(MARV_SAMPLE_DIR);
    QDir().mkpath(dir);
    return dir;
}

} // namespace marv::test
