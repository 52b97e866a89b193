#pragma once
// The recorded drawing of a picture: a list of operations in logical units, replayed by
// TPicture::Draw and encoded by the metafile writer.
#include "graphs/picture/my_metafile.h"

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QString>
#include <variant>
#include <vector>

namespace marv {

struct OpBackColor {
    TColorRef Color;
};
// A run of connected lines from Start through every point of To (each end point excluded,
// as a line to it would exclude it).
struct OpLines {
    TPenRec Pen;
    QPoint Start;
    std::vector<QPoint> To;
};
struct OpRectangle {
    TPenRec Pen;
    TBrushRec Brush;
    QRect Box; // left, top, right - left, bottom - top
};
struct OpEllipse {
    TPenRec Pen;
    TBrushRec Brush;
    QRect Box;
};
struct OpPolygon {
    TPenRec Pen;
    TBrushRec Brush;
    std::vector<QPoint> Points;
};
struct OpClip {
    QRect Box;
};
struct OpText {
    TFontRec Font;       // the colour is the text colour
    QString Family;      // the resolved family drawn with
    int PixelHeight = 0; // character height in logical units
    QPoint At;           // top-left of the text cell
    QRect Clip;
    QString Text;
    std::vector<int> Advances; // one per character of Text
};

// A saved drawing state (clip region and background colour); OpRestore brings back the last
// one saved. A picture drawn into another is wrapped in such a pair, so its clipping ends with it.
struct OpSave {};
struct OpRestore {};

// Advance width of every character of text in the record's font on the screen.
std::vector<int> CharAdvancesOf(const TFontRec& rec, const QString& text);

using TPictureOp = std::variant<OpBackColor, OpLines, OpRectangle, OpEllipse, OpPolygon, OpClip,
                                OpText, OpSave, OpRestore>;

struct TPictureData {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int Ppi = 96;
    std::vector<TPictureOp> Ops;
};

// Appends the drawing of `from` stretched into target (logical units of `into`), clipped to
// target and wrapped in OpSave/OpRestore. Coordinates, pen widths, font heights and character
// advances scale with the stretch and are rounded to whole units.
void AppendPicture(TPictureData& into, const TPictureData& from, const QRectF& target);

} // namespace marv
