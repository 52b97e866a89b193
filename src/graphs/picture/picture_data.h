#pragma once
// The recorded drawing of a picture: a list of operations in logical units, replayed by
// TPicture::Draw and encoded by the metafile writer.
#include "graphs/picture/my_metafile.h"

#include <QPoint>
#include <QRect>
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

// Advance width of every character of text in the record's font on the screen.
std::vector<int> CharAdvancesOf(const TFontRec& rec, const QString& text);

using TPictureOp =
    std::variant<OpBackColor, OpLines, OpRectangle, OpEllipse, OpPolygon, OpClip, OpText>;

struct TPictureData {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int Ppi = 96;
    std::vector<TPictureOp> Ops;
};

} // namespace marv
