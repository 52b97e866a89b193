#pragma once
// The recording picture every graph is drawn into once and then replayed anywhere: on the
// screen, into bitmaps, on printers, into SVG and into Windows metafile files.
//
// Coordinates are logical units of the recording (pixels of the panel the graph was laid out
// for). Fonts are measured with the screen's metrics whatever device the picture is replayed
// on; every text carries the advance widths measured at recording time, so a scaled replay
// keeps the text in exactly the space the layout gave it.
#include "shell/core/font_convert.h" // TColorRef, FontFromRec, ColorRefToQColor
#include "shell/core/font_rec.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>
#include <span>

class QPainter;
class QMimeData;

namespace marv {

// Pen styles, numbered as in the options records.
enum TPenStyle : int {
    PenSolid = 0,
    PenDash = 1,
    PenDot = 2,
    PenDashDot = 3,
    PenDashDotDot = 4,
    PenClear = 5,
    PenInsideFrame = 6,
};

enum TBrushStyle : int {
    BrushSolid = 0,
    BrushClear = 1,
};

// Colours are TColorRef values (0x00BBGGRR or a system colour, font_convert.h).
// Width 0 is one device pixel on every device; any other width is in logical units and
// scales with the picture.
struct TPenRec {
    TColorRef Color = 0x000000;
    int Style = PenSolid;
    int Width = 1;
    friend bool operator==(const TPenRec&, const TPenRec&) = default;
};

struct TBrushRec {
    TColorRef Color = 0xFFFFFF;
    int Style = BrushSolid;
    friend bool operator==(const TBrushRec&, const TBrushRec&) = default;
};

// The screen's logical pixels per inch (96 when no screen is known).
int ScreenPpi();

// The family a font record names: "System" stands for the platform's general interface font.
// (FontFromRec of font_convert.h gives the point-sized font for widgets.)
QString FontFamilyOf(const TFontRec& rec);
// Character height in pixels of a record's font on the screen (size in points at ScreenPpi()).
int FontPixelHeight(const TFontRec& rec);
// The font a picture measures and draws a record with: pixel-sized, so measuring and replaying
// agree on every device.
QFont PictureFontFromRec(const TFontRec& rec);

// Height and width of a text in a record's font, measured on the screen.
int TextHeightOf(const TFontRec& rec, const QString& text);
int TextWidthOf(const TFontRec& rec, const QString& text);

struct TPictureData; // the recorded drawing (picture_data.h)

// A finished picture: an immutable shared value, cheap to copy. Empty until something has
// been recorded into it.
class TPicture {
public:
    TPicture() = default;
    explicit TPicture(std::shared_ptr<const TPictureData> data);

    bool IsEmpty() const { return !data_; }
    int Width() const;
    int Height() const;
    // Pixels per inch of the screen the picture was recorded on.
    int Ppi() const;
    const TPictureData* Data() const { return data_.get(); }

    // Replays the picture stretched into target (the logical size maps onto the rectangle).
    void Draw(QPainter& painter, const QRectF& target) const;

    // A bitmap of the picture's own size on a white background, drawn without scaling.
    QImage RenderImage() const;
    // A placeable Windows metafile of the picture.
    QByteArray ToWmf() const;
    // An SVG document of the picture; each string is one text element with the recorded
    // position of every character.
    QByteArray ToSvg() const;

    // Writers; each throws std::runtime_error with a readable message when the file cannot
    // be written.
    void SaveWmf(const QString& path) const;
    void SaveBmp(const QString& path) const;
    void SavePng(const QString& path) const;
    void SaveSvg(const QString& path) const;

    // The clipboard form: the metafile ("image/x-wmf"), an SVG rendering ("image/svg+xml")
    // and the bitmap.
    std::unique_ptr<QMimeData> ToMimeData() const;
    // Replaces the clipboard's content by ToMimeData().
    void CopyToClipboard() const;
    // Replaces the clipboard's content by the bitmap alone.
    void CopyBitmapToClipboard() const;

    friend bool operator==(const TPicture& a, const TPicture& b) { return a.data_ == b.data_; }

private:
    std::shared_ptr<const TPictureData> data_;
};

// The recorder. Between BeginRecord and EndRecord the drawing operations add to a new
// recording; the finished picture (Picture()) keeps showing the previous content until
// EndRecord replaces it. Outside a recording every drawing operation does nothing.
class TMyMetaFile {
public:
    TMyMetaFile();
    ~TMyMetaFile();
    // A copy shares the finished picture and the current pen, brush, font and background;
    // an open recording is not copied (the copy is closed).
    TMyMetaFile(const TMyMetaFile& other);
    TMyMetaFile& operator=(const TMyMetaFile& other);
    TMyMetaFile(TMyMetaFile&&) noexcept;
    TMyMetaFile& operator=(TMyMetaFile&&) noexcept;

    // Current pen and brush: set their fields directly; the drawing operations use them.
    TPenRec Pen;
    TBrushRec Brush;

    // Starts a recording of the logical rectangle (an open recording is discarded).
    void BeginRecord(int left, int top, int right, int bottom);
    // Finishes the recording: it becomes the picture. Nothing happens when none is open.
    void EndRecord();
    bool Closed() const { return !recording_; }

    // Drawing operations (ignored while closed).
    void SetBackColor(TColorRef color);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);                                // end point excluded
    void Rectangle(int left, int top, int right, int bottom); // right and bottom excluded
    void Ellipse(int left, int top, int right, int bottom);
    void Polygon(std::span<const QPoint> points);
    void IntersectClip(int left, int top, int right, int bottom);
    // Text at (x, y) (top-left), one space appended, clipped to its own measured cell.
    void TextOutAt(int x, int y, const QString& text);
    // Text at (x, y), one space appended, clipped to rect.
    void TextOutClipped(const QRect& rect, int x, int y, const QString& text);
    // Another finished picture stretched into target and clipped to it; its own clipping ends
    // with it.
    void DrawPicture(const TPicture& picture, const QRectF& target);

    // The current text font. The "System" font always records its text in black (and
    // keeps that colour afterwards).
    void SetFontRec(const TFontRec& rec);
    TFontRec GetFontRec() const { return font_; }

    // Screen measurements; like the recorder's own measuring they make rec the current font.
    int TextHeightOf(const TFontRec& rec, const QString& text);
    int TextWidthOf(const TFontRec& rec, const QString& text);

    // The finished picture and its size (0 x 0 before the first recording).
    const TPicture& Picture() const { return picture_; }
    int Width() const { return picture_.Width(); }
    int Height() const { return picture_.Height(); }

    void Draw(QPainter& painter, const QRectF& target) const { picture_.Draw(painter, target); }
    QImage RenderImage() const { return picture_.RenderImage(); }
    QByteArray ToWmf() const { return picture_.ToWmf(); }
    void SaveWmf(const QString& path) const { picture_.SaveWmf(path); }
    void SaveBmp(const QString& path) const { picture_.SaveBmp(path); }
    void SavePng(const QString& path) const { picture_.SavePng(path); }
    void SaveSvg(const QString& path) const { picture_.SaveSvg(path); }
    void CopyToClipboard() const { picture_.CopyToClipboard(); }

private:
    void TextOut(const QRect& clip, int x, int y, const QString& text, bool ownCell);

    TPicture picture_;
    std::unique_ptr<TPictureData> recording_;
    TFontRec font_;
    QPoint position_;
};

} // namespace marv
