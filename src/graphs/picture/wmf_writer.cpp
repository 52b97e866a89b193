// Our writer of Windows metafiles: the recorded operations become the records a metafile
// player expects, behind a placeable header that tells the picture's size in inches.
#include "graphs/picture/wmf_writer.h"

#include "graphs/picture/picture_data.h"
#include "shell/core/codepage.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace marv {

namespace {

// Record functions.
enum : std::uint16_t {
    MetaEof = 0x0000,
    MetaSaveDc = 0x001E,
    MetaRestoreDc = 0x0127,
    MetaSetBkColor = 0x0201,
    MetaSetBkMode = 0x0102,
    MetaSetMapMode = 0x0103,
    MetaSetTextColor = 0x0209,
    MetaSetWindowOrg = 0x020B,
    MetaSetWindowExt = 0x020C,
    MetaLineTo = 0x0213,
    MetaMoveTo = 0x0214,
    MetaIntersectClipRect = 0x0416,
    MetaEllipse = 0x0418,
    MetaRectangle = 0x041B,
    MetaPolygon = 0x0324,
    MetaExtTextOut = 0x0A32,
    MetaSelectObject = 0x012D,
    MetaDeleteObject = 0x01F0,
    MetaCreatePenIndirect = 0x02FA,
    MetaCreateFontIndirect = 0x02FB,
    MetaCreateBrushIndirect = 0x02FC,
};

constexpr std::uint16_t MapModeAnisotropic = 8;
constexpr std::uint16_t BkModeOpaque = 2;
constexpr std::uint16_t EtoClipped = 4;
constexpr std::uint8_t RussianCharset = 204;
constexpr std::uint8_t SwissVariablePitch = 0x22;
constexpr std::uint16_t PsSolid = 0, PsNull = 5;
constexpr std::uint16_t BsSolid = 0, BsNull = 1;

// Clamps to the signed 16-bit range and keeps the bit pattern. For example, -1 becomes 0xFFFF and
// 40000 becomes 32767.
std::uint16_t W16(int v) {
    return std::uint16_t(std::int16_t(std::clamp(v, -32768, 32767)));
}

// A colour reference as a metafile stores it: plain RGB, system colours resolved.
std::uint32_t PlainColor(TColorRef color) {
    // A colour with the system flag goes through QColor and back to get its RGB; otherwise only
    // the low 24 bits are kept.
    return (color & SystemColorFlag) ? QColorToColorRef(ColorRefToQColor(color))
                                     : (color & 0xFFFFFF);
}

// The fields that decide whether a new font object is needed. Text colour is not among them,
// because it goes into its own record.
struct TFontKey {
    QString Family;
    int PixelHeight;
    int Style;
    friend bool operator==(const TFontKey&, const TFontKey&) = default;
};

// Records are added to records_ while their total size and the largest one are counted. The
// headers need these totals, so Encode builds them last and puts them in front.
class TWmfEncoder {
public:
    explicit TWmfEncoder(const TPictureData& picture) : pic_(picture) {}

    QByteArray Encode() {
        Record(MetaSetMapMode, {MapModeAnisotropic});
        // Window origin and extent span the picture's logical rectangle. Like the other coordinate
        // pairs here, the parameters go y first.
        Record(MetaSetWindowOrg, {W16(pic_.Top), W16(pic_.Left)});
        Record(MetaSetWindowExt, {W16(pic_.Height), W16(pic_.Width)});
        // Opaque background mode, so text cells show the background colour, as the replay fills
        // them.
        Record(MetaSetBkMode, {BkModeOpaque});
        for (const TPictureOp& op : pic_.Ops)
            std::visit([this](const auto& o) { Emit(o); }, op);
        Record(MetaEof, {});
        return PlaceableHeader() + MetaHeader() + records_;
    }

private:
    void Emit(const OpBackColor& op) {
        const std::uint32_t color = PlainColor(op.Color);
        // A colour equal to the tracked one writes nothing.
        if (color == backColor_) return;
        backColor_ = color;
        // A colour is written as its low 16 bits, then its high 16 bits.
        Record(MetaSetBkColor, {std::uint16_t(color & 0xFFFF), std::uint16_t(color >> 16)});
    }

    void Emit(const OpLines& op) {
        SelectPen(op.Pen);
        // MoveTo is left out when the current position is already at Start, as it is for lines
        // that continue one another.
        if (!position_ || *position_ != op.Start)
            Record(MetaMoveTo, {W16(op.Start.y()), W16(op.Start.x())});
        for (const QPoint& pt : op.To)
            Record(MetaLineTo, {W16(pt.y()), W16(pt.x())});
        // The current position becomes the last point, because LineTo moves it there.
        position_ = op.To.back();
    }

    void Emit(const OpRectangle& op) { Shape(MetaRectangle, op.Pen, op.Brush, op.Box); }
    void Emit(const OpEllipse& op) { Shape(MetaEllipse, op.Pen, op.Brush, op.Box); }

    void Emit(const OpPolygon& op) {
        SelectPen(op.Pen);
        SelectBrush(op.Brush);
        // At most 16000 points are written; the rest are dropped. The count comes first, then x
        // and y for each point.
        const std::size_t count = std::min<std::size_t>(op.Points.size(), 16000);
        std::vector<std::uint16_t> words{std::uint16_t(count)};
        for (std::size_t i = 0; i < count; ++i) {
            words.push_back(W16(op.Points[i].x()));
            words.push_back(W16(op.Points[i].y()));
        }
        Record(MetaPolygon, words);
    }

    void Emit(const OpClip& op) {
        const QRect& b = op.Box;
        // Parameters are bottom, right, top, left, with right and bottom one past the box.
        Record(MetaIntersectClipRect,
               {W16(b.top() + b.height()), W16(b.left() + b.width()), W16(b.top()), W16(b.left())});
    }

    // The player saves the selected objects, colours, position and clip region with the device
    // context. An object selected at a save is not deleted before the restore selects it again.
    void Emit(const OpSave&) {
        // Snapshots the selections, tracked colours and position, so the restore can bring back
        // what the player brings back.
        Record(MetaSaveDc, {});
        saved_.push_back(State());
    }

    void Emit(const OpRestore&) {
        if (saved_.empty()) return;
        // -1 restores the most recent save.
        Record(MetaRestoreDc, {W16(-1)});
        const TState outer = saved_.back();
        saved_.pop_back();
        // Objects made since the save are no longer selected: their slots are freed.
        for (const auto& [now, then] :
             {std::pair{penSlot_, outer.PenSlot}, std::pair{brushSlot_, outer.BrushSlot},
              std::pair{fontSlot_, outer.FontSlot}})
            if (now >= 0 && now != then && !Pinned(now)) DeleteSlot(now);
        penSlot_ = outer.PenSlot;
        brushSlot_ = outer.BrushSlot;
        fontSlot_ = outer.FontSlot;
        pen_ = outer.Pen;
        brush_ = outer.Brush;
        font_ = outer.Font;
        position_ = outer.Position;
        backColor_ = outer.BackColor;
        textColor_ = outer.TextColor;
    }

    void Emit(const OpText& op) {
        const std::uint32_t color = PlainColor(op.Font.Color);
        if (color != textColor_) {
            textColor_ = color;
            Record(MetaSetTextColor, {std::uint16_t(color & 0xFFFF), std::uint16_t(color >> 16)});
        }
        SelectFont(op);

        // Text is written in code page 1251. If the text does not take exactly one byte per
        // character, each character is encoded alone, and any that does not fit one byte becomes
        // '?'.
        QByteArray bytes = EncodeCodePage(op.Text, CodePage::Ansi1251);
        if (bytes.size() != op.Text.size()) {
            // One byte per character, so the width array stays aligned with the text.
            bytes.clear();
            for (const QChar ch : op.Text) {
                const QByteArray one = EncodeCodePage(QString(ch), CodePage::Ansi1251);
                bytes.append(one.size() == 1 ? one.at(0) : '?');
            }
        }
        // At most 8000 bytes; the width array below follows the same count.
        const int count = std::min<int>(int(bytes.size()), 8000);
        bytes.truncate(count);
        // Position y then x, byte count, the clipped option, and the clip rectangle as left, top,
        // right, bottom.
        std::vector<std::uint16_t> words{W16(op.At.y()),
                                         W16(op.At.x()),
                                         std::uint16_t(count),
                                         EtoClipped,
                                         W16(op.Clip.left()),
                                         W16(op.Clip.top()),
                                         W16(op.Clip.left() + std::max(0, op.Clip.width())),
                                         W16(op.Clip.top() + std::max(0, op.Clip.height()))};
        // Bytes are packed two to a word, so an odd count gets a zero byte. The count above does
        // not include it.
        if (bytes.size() % 2 != 0) bytes.append('\0');
        for (qsizetype i = 0; i < bytes.size(); i += 2)
            words.push_back(
                std::uint16_t(std::uint8_t(bytes[i]) | (std::uint8_t(bytes[i + 1]) << 8)));
        // One advance for each written byte; missing advances are written as 0.
        for (int i = 0; i < count; ++i)
            words.push_back(
                W16(std::size_t(i) < op.Advances.size() ? op.Advances[std::size_t(i)] : 0));
        Record(MetaExtTextOut, words);
    }

    // Shape records take bottom, right, top, left, with right and bottom one past the box.
    void Shape(std::uint16_t function, const TPenRec& pen, const TBrushRec& brush, const QRect& b) {
        SelectPen(pen);
        SelectBrush(brush);
        Record(function,
               {W16(b.top() + b.height()), W16(b.left() + b.width()), W16(b.top()), W16(b.left())});
    }

    void SelectPen(const TPenRec& pen) {
        // An unchanged pen selects nothing new.
        if (pen_ && *pen_ == pen) return;
        std::uint16_t style = PsSolid;
        // A clear pen becomes the null style and an inside-frame pen becomes style 6. A thin
        // dashed pen writes its own style value, and every other pen writes solid, so wide styled
        // pens draw solid, as IsStyledThin decides.
        if (pen.Style == PenClear)
            style = PsNull;
        else if (pen.Style == PenInsideFrame)
            style = 6;
        else if (pen.Width <= 1 && pen.Style >= PenDash && pen.Style <= PenDashDotDot)
            style = std::uint16_t(pen.Style);
        const std::uint32_t color = PlainColor(pen.Color);
        penSlot_ = Replace(penSlot_, MetaCreatePenIndirect,
                           {style, W16(std::max(0, pen.Width)), 0, std::uint16_t(color & 0xFFFF),
                            std::uint16_t(color >> 16)});
        pen_ = pen;
    }

    void SelectBrush(const TBrushRec& brush) {
        if (brush_ && *brush_ == brush) return;
        const std::uint32_t color = PlainColor(brush.Color);
        brushSlot_ = Replace(brushSlot_, MetaCreateBrushIndirect,
                             {brush.Style == BrushClear ? BsNull : BsSolid,
                              std::uint16_t(color & 0xFFFF), std::uint16_t(color >> 16), 0});
        brush_ = brush;
    }

    void SelectFont(const OpText& op) {
        const TFontKey key{op.Family, op.PixelHeight, op.Font.Style};
        // An unchanged family, height and style select nothing new.
        if (font_ && *font_ == key) return;
        auto bytePair = [](std::uint8_t lo, std::uint8_t hi) {
            return std::uint16_t(lo | (hi << 8));
        };
        const std::uint8_t style = op.Font.Style;
        // A negative height asks for that character height. Width, escapement and orientation are
        // 0, and weight is 700 for bold, otherwise 400.
        std::vector<std::uint16_t> words{
            W16(-op.PixelHeight),
            0,
            0,
            0,
            std::uint16_t((style & FontBold) ? 700 : 400),
            bytePair((style & FontItalic) ? 1 : 0, (style & FontUnderline) ? 1 : 0),
            bytePair((style & FontStrikeOut) ? 1 : 0, RussianCharset),
            bytePair(0, 0),                  // output and clipping precision
            bytePair(0, SwissVariablePitch), // quality, pitch and family
        };
        // The face name is cut to 31 bytes and padded with zeros to 32, so it always ends in a
        // zero byte.
        QByteArray face = EncodeCodePage(op.Family, CodePage::Ansi1251).left(31);
        face.resize(32, '\0');
        for (int i = 0; i < 32; i += 2)
            words.push_back(bytePair(std::uint8_t(face[i]), std::uint8_t(face[i + 1])));
        fontSlot_ = Replace(fontSlot_, MetaCreateFontIndirect, words);
        font_ = key;
    }

    // Creates an object in the lowest free slot (as the player does), selects it and deletes
    // the object it replaces, so the table never holds more than the three selected objects
    // and the one being created.
    int Replace(int oldSlot, std::uint16_t createFunction,
                const std::vector<std::uint16_t>& words) {
        // The create record comes before the slot search, which takes the lowest free slot.
        // Example: with slots {used, free, used} the new object gets slot 1.
        Record(createFunction, words);
        const auto free = std::find(slots_.begin(), slots_.end(), false);
        const int slot = int(free - slots_.begin());
        if (free == slots_.end())
            slots_.push_back(true);
        else
            *free = true;
        Record(MetaSelectObject, {std::uint16_t(slot)});
        // The old object is deleted only after the new one is selected, and not at all while a
        // saved state still needs it.
        if (oldSlot >= 0 && !Pinned(oldSlot)) DeleteSlot(oldSlot);
        return slot;
    }

    void DeleteSlot(int slot) {
        Record(MetaDeleteObject, {std::uint16_t(slot)});
        slots_[std::size_t(slot)] = false;
    }

    // True when a saved state will select the object of that slot again.
    bool Pinned(int slot) const {
        // Checks every saved state, not only the innermost one.
        return std::any_of(saved_.begin(), saved_.end(), [slot](const TState& s) {
            return s.PenSlot == slot || s.BrushSlot == slot || s.FontSlot == slot;
        });
    }

    struct TState {
        int PenSlot, BrushSlot, FontSlot;
        std::optional<TPenRec> Pen;
        std::optional<TBrushRec> Brush;
        std::optional<TFontKey> Font;
        std::optional<QPoint> Position;
        std::uint32_t BackColor, TextColor;
    };

    TState State() const {
        return {penSlot_, brushSlot_, fontSlot_,  pen_,      brush_,
                font_,    position_,  backColor_, textColor_};
    }

    void Record(std::uint16_t function, const std::vector<std::uint16_t>& params) {
        // The size counts words, including the three words of the size and the function. For
        // example, SelectObject with one parameter is 4 words.
        const std::uint32_t size = std::uint32_t(3 + params.size());
        maxRecord_ = std::max(maxRecord_, size);
        totalWords_ += size;
        Put32(records_, size);
        Put16(records_, function);
        for (std::uint16_t w : params)
            Put16(records_, w);
    }

    static void Put16(QByteArray& out, std::uint16_t v) {
        out.append(char(v & 0xFF));
        out.append(char(v >> 8));
    }
    static void Put32(QByteArray& out, std::uint32_t v) {
        Put16(out, std::uint16_t(v & 0xFFFF));
        Put16(out, std::uint16_t(v >> 16));
    }

    QByteArray MetaHeader() const {
        QByteArray out;
        Put16(out, 1);      // memory metafile
        Put16(out, 9);      // header size in words
        Put16(out, 0x0300); // version
        // The file size in words: the nine header words plus every record, including the final
        // Eof.
        Put32(out, 9 + totalWords_);
        // The object count is the size of the slot table, which is the most slots ever in use at
        // once.
        Put16(out, std::uint16_t(slots_.size()));
        // The largest record, in words.
        Put32(out, maxRecord_);
        Put16(out, 0);
        return out;
    }

    QByteArray PlaceableHeader() const {
        // Key, handle, bounding box, units per inch and reserved words. The checksum below is
        // these ten words combined with XOR.
        const std::uint16_t words[10] = {
            std::uint16_t(PlaceableKey & 0xFFFF),
            std::uint16_t(PlaceableKey >> 16),
            0, // handle
            W16(pic_.Left),
            W16(pic_.Top),
            W16(pic_.Left + pic_.Width),
            W16(pic_.Top + pic_.Height),
            std::uint16_t(pic_.Ppi > 0 ? pic_.Ppi : 96), // logical units per inch
            0,
            0, // reserved
        };
        QByteArray out;
        std::uint16_t checksum = 0;
        for (std::uint16_t w : words) {
            Put16(out, w);
            checksum ^= w;
        }
        Put16(out, checksum);
        return out;
    }

    const TPictureData& pic_;
    QByteArray records_;
    std::uint32_t totalWords_ = 0;
    std::uint32_t maxRecord_ = 0;
    // True marks an occupied slot. The table grows only when no slot is free.
    std::vector<bool> slots_;
    // -1 means no object of that kind has been selected yet.
    int penSlot_ = -1;
    int brushSlot_ = -1;
    int fontSlot_ = -1;
    std::optional<TPenRec> pen_;
    std::optional<TBrushRec> brush_;
    std::optional<TFontKey> font_;
    std::optional<QPoint> position_;
    // The first colours are compared with these start values, so a first colour equal to one of
    // them writes no record.
    std::uint32_t backColor_ = 0xFFFFFF;
    std::uint32_t textColor_ = 0x000000;
    std::vector<TState> saved_;
};

} // namespace

// Metafile bytes: placeable header, metafile header, then the records.
QByteArray EncodeWmf(const TPictureData& picture) {
    return TWmfEncoder(picture).Encode();
}

} // namespace marv
