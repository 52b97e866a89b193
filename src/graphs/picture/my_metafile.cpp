// The recorder: turns the drawing calls of a graph into the recorded operation list.
#include "graphs/picture/my_metafile.h"

#include "graphs/picture/picture_data.h"

#include <algorithm>

namespace marv {

TMyMetaFile::TMyMetaFile() = default;
TMyMetaFile::~TMyMetaFile() = default;
TMyMetaFile::TMyMetaFile(TMyMetaFile&&) noexcept = default;
TMyMetaFile& TMyMetaFile::operator=(TMyMetaFile&&) noexcept = default;

// The copy takes the finished picture, whose immutable data is shared, plus pen, brush and font;
// recording_ and position_ keep their defaults, so the copy starts closed at (0, 0).
TMyMetaFile::TMyMetaFile(const TMyMetaFile& other)
    : Pen(other.Pen), Brush(other.Brush), picture_(other.picture_), font_(other.font_) {}

TMyMetaFile& TMyMetaFile::operator=(const TMyMetaFile& other) {
    // Self-assignment leaves everything as it is, including an open recording.
    if (this != &other) {
        Pen = other.Pen;
        Brush = other.Brush;
        picture_ = other.picture_;
        font_ = other.font_;
        // The target's own open recording is discarded, so an assigned object is closed just like
        // a copy-constructed one.
        recording_.reset();
        position_ = QPoint();
    }
    return *this;
}

namespace {

// Logical coordinates of a metafile are 16-bit.
int Clamp16(int v) {
    return std::clamp(v, -32768, 32767);
}

// Negative extents become zero instead of flipping the box: BoxOf(10, 10, 5, 20) gives x 10, y 10,
// width 0, height 10.
QRect BoxOf(int left, int top, int right, int bottom) {
    return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

} // namespace

void TMyMetaFile::BeginRecord(int left, int top, int right, int bottom) {
    // A recording still open is dropped; the finished picture stays as it is.
    recording_ = std::make_unique<TPictureData>();
    // The origin is clamped to 16 bits and the size to 0..32767, e.g. left 0 and right 40000 give
    // Width 32767, and a right below left gives Width 0.
    recording_->Left = Clamp16(left);
    recording_->Top = Clamp16(top);
    recording_->Width = std::clamp(right - left, 0, 32767);
    recording_->Height = std::clamp(bottom - top, 0, 32767);
    recording_->Ppi = ScreenPpi();
    // Each recording starts the pen position at (0, 0), so a LineTo before any MoveTo starts from
    // the origin.
    position_ = QPoint(0, 0);
}

void TMyMetaFile::EndRecord() {
    if (!recording_) return;
    // The data moves into a pointer to const, so it cannot change any more and every copy of the
    // picture shares it.
    picture_ = TPicture(std::shared_ptr<const TPictureData>(std::move(recording_)));
    recording_.reset();
}

void TMyMetaFile::SetBackColor(TColorRef color) {
    // Only the low 24 bits are recorded, e.g. 0x01123456 becomes 0x123456.
    if (recording_) recording_->Ops.emplace_back(OpBackColor{color & 0xFFFFFF});
}

void TMyMetaFile::DrawPicture(const TPicture& picture, const QRectF& target) {
    // An empty picture adds nothing; otherwise AppendPicture copies its operations in, stretched
    // to target.
    if (recording_ && picture.Data()) AppendPicture(*recording_, *picture.Data(), target);
}

void TMyMetaFile::MoveTo(int x, int y) {
    if (recording_) position_ = QPoint(x, y);
}

void TMyMetaFile::LineTo(int x, int y) {
    if (!recording_) return;
    const QPoint to(x, y);
    auto& ops = recording_->Ops;
    // Consecutive lines with one pen form a single run, as a curve of thousands of points does.
    if (!ops.empty()) {
        // A line joins the last run only when that run has the same pen and ended at the current
        // position: MoveTo(0, 0), LineTo(10, 0), LineTo(10, 10) gives one OpLines from (0, 0) with
        // To (10, 0), (10, 10). A pen change or a MoveTo elsewhere starts a new run. To is never
        // empty, since every run is created with one point.
        if (auto* run = std::get_if<OpLines>(&ops.back());
            run && run->Pen == Pen && run->To.back() == position_) {
            run->To.push_back(to);
            position_ = to;
            return;
        }
    }
    ops.emplace_back(OpLines{Pen, position_, {to}});
    position_ = to;
}

void TMyMetaFile::Rectangle(int left, int top, int right, int bottom) {
    if (recording_)
        recording_->Ops.emplace_back(OpRectangle{Pen, Brush, BoxOf(left, top, right, bottom)});
}

void TMyMetaFile::Ellipse(int left, int top, int right, int bottom) {
    if (recording_)
        recording_->Ops.emplace_back(OpEllipse{Pen, Brush, BoxOf(left, top, right, bottom)});
}

void TMyMetaFile::Polygon(std::span<const QPoint> points) {
    // Fewer than two points record nothing.
    if (recording_ && points.size() >= 2)
        recording_->Ops.emplace_back(
            OpPolygon{Pen, Brush, std::vector<QPoint>(points.begin(), points.end())});
}

void TMyMetaFile::IntersectClip(int left, int top, int right, int bottom) {
    if (recording_) recording_->Ops.emplace_back(OpClip{BoxOf(left, top, right, bottom)});
}

void TMyMetaFile::SetFontRec(const TFontRec& rec) {
    font_ = rec;
}

int TMyMetaFile::TextHeightOf(const TFontRec& rec, const QString& text) {
    // Measuring also makes rec the current font, so a following TextOut draws in the font measured
    // last.
    font_ = rec;
    return marv::TextHeightOf(rec, text);
}

int TMyMetaFile::TextWidthOf(const TFontRec& rec, const QString& text) {
    font_ = rec;
    return marv::TextWidthOf(rec, text);
}

void TMyMetaFile::TextOutAt(int x, int y, const QString& text) {
    TextOut(QRect(), x, y, text, true);
}

void TMyMetaFile::TextOutClipped(const QRect& rect, int x, int y, const QString& text) {
    TextOut(rect, x, y, text, false);
}

void TMyMetaFile::TextOut(const QRect& clip, int x, int y, const QString& text, bool ownCell) {
    if (!recording_) return;
    // The space is appended before measuring, so the clip cell and the advances both include it.
    const QString s = text + QLatin1Char(' ');
    // The system font is a raster font that is always recorded in black.
    if (font_.Name.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0) font_.Color = 0;
    OpText op;
    op.Font = font_;
    op.Family = FontFamilyOf(font_);
    op.PixelHeight = FontPixelHeight(font_);
    op.At = QPoint(x, y);
    // TextOutAt clips to the cell its own text measures at (x, y), the width of text plus space by
    // the font's height; TextOutClipped uses the caller's rect as given.
    op.Clip =
        ownCell ? QRect(x, y, marv::TextWidthOf(font_, s), marv::TextHeightOf(font_, s)) : clip;
    op.Text = s;
    // The advances are measured now with the screen metrics and stored with the text, so a replay
    // on another device can place each character at its recorded offset.
    op.Advances = CharAdvancesOf(font_, s);
    recording_->Ops.emplace_back(std::move(op));
}

} // namespace marv
