/*
 * Packs a settings block into one fixed 1,510-byte little-endian record and unpacks it.
 * RecordWriter and RecordReader walk the record with a cursor, and each section moves it with Seek
 * to a fixed offset: signature, two multigraph sections, three graph sections, the view mode and
 * pair combination bytes, then a 32-bit checksum. Writing fills a zeroed record in that order and
 * sums it last. Reading checks the size, signature and checksum before decoding anything, decodes
 * into a copy, and assigns the copy only when every graph section is accepted. The file functions
 * wrap the record with a regular-file check on reading and QSaveFile on writing.
 */
#include "options_file.h"

#include "shell/core/codepage.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace marv {
namespace {

constexpr char Signature[] = "OPTIONSGRAPHICS";
constexpr int SignatureLength = 15;
// The checksum covers the data that starts right after these 21 bytes.
constexpr int SignatureSize = 21; // length byte, 15 characters, 5 spare bytes
constexpr int MultiHeadSize = 122;
constexpr int GraphHeadSize = 413;
constexpr int GraphRecordHead = 387; // the part before the two curve records
constexpr int FuncHeadSize = 13;
constexpr int FontRecordSize = 39;
constexpr int FontNameMax = 31;
constexpr int ChecksumAt = 1506;

// Each section starts at a fixed offset, so a change to one section's size must move every later
// offset.
constexpr int MultiIndAt = 21;
constexpr int MultiPairAt = 143;
constexpr int Graph1DAt = 265;
constexpr int Graph2DAt = 678;
constexpr int GraphLowAt = 1091;
constexpr int ViewModeAt = 1504;
constexpr int PairCombinationAt = 1505;

// The asserts tie offsets to sizes: 21 + 122 = 143, 143 + 122 = 265, 1091 + 413 = 1504, 387 + 2 ×
// 13 = 413, 1506 + 4 = 1510; a size changed without its offsets fails to compile.
static_assert(MultiPairAt == MultiIndAt + MultiHeadSize);
static_assert(Graph1DAt == MultiPairAt + MultiHeadSize);
static_assert(GraphLowAt + GraphHeadSize == ViewModeAt);
static_assert(GraphHeadSize == GraphRecordHead + 2 * FuncHeadSize);
static_assert(ChecksumAt + 4 == OptionsRecordSize);

// Little-endian writing into a record of fixed size.
class RecordWriter {
public:
    explicit RecordWriter(QByteArray& record) : r_(record) {}
    void Seek(int at) { at_ = at; }
    // Writes the low byte at the cursor and advances; operator[] writes in place, so the record
    // must already have its full size.
    void Byte(unsigned v) { r_[at_++] = static_cast<char>(v & 0xFF); }
    void U16(unsigned v) {
        Byte(v);
        Byte(v >> 8);
    }
    void U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            Byte(v >> (8 * i));
    }
    void Real(double v) {
        // The double's bit pattern is copied out and sent low byte first, so the file holds the
        // same bytes whatever the host's byte order.
        std::uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        for (int i = 0; i < 8; ++i)
            Byte(static_cast<unsigned>(bits >> (8 * i)));
    }
    void Font(const TFontRec& f) {
        // A font takes 1 length byte + 31 name bytes + 4 colour + 2 size + 1 style = 39 bytes
        // (FontRecordSize); names longer than 31 bytes in code page 1251 are cut.
        const QByteArray name = EncodeCodePage(f.Name, CodePage::Ansi1251).left(FontNameMax);
        const int start = at_;
        Byte(static_cast<unsigned>(name.size()));
        for (char c : name)
            Byte(static_cast<unsigned char>(c));
        at_ = start + 1 + FontNameMax; // the rest of the name field stays zero
        U32(f.Color);
        U16(static_cast<std::uint16_t>(f.Size));
        Byte(f.Style);
    }

private:
    QByteArray& r_;
    int at_ = 0;
};

class RecordReader {
public:
    explicit RecordReader(const QByteArray& record) : r_(record) {}
    void Seek(int at) { at_ = at; }
    unsigned Byte() { return static_cast<unsigned char>(r_[at_++]); }
    // Any nonzero byte reads as 1, so flags are always 0 or 1.
    std::uint8_t Flag() { return Byte() != 0 ? 1 : 0; }
    // Bytes outside the range are clamped: a rows byte of 200 against 1..9 gives 9.
    std::uint8_t InRange(unsigned lo, unsigned hi) {
        return static_cast<std::uint8_t>(std::clamp(Byte(), lo, hi));
    }
    std::int16_t I16() {
        const unsigned lo = Byte(), hi = Byte();
        // Two's complement: the bytes FF FF read as -1, which the callers' clamps then raise to
        // their lower bound.
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | hi << 8));
    }
    std::uint32_t U32() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= static_cast<std::uint32_t>(Byte()) << (8 * i);
        return v;
    }
    double Real() {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i)
            bits |= static_cast<std::uint64_t>(Byte()) << (8 * i);
        double v = 0;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    TFontRec Font() {
        const int start = at_;
        // A length byte above 31 is limited to 31 so the name cannot run into the colour; the
        // cursor then jumps to the fixed end of the name field whatever the length.
        const int length = std::min<int>(Byte(), FontNameMax);
        TFontRec f;
        // A name that fails to decode becomes empty instead of refusing the record.
        f.Name = DecodeCodePage(r_.mid(at_, length), CodePage::Ansi1251).value_or(QString());
        at_ = start + 1 + FontNameMax;
        f.Color = U32();
        // The size is kept in 1..500 and the style keeps only its low four bits.
        f.Size = std::clamp<std::int16_t>(I16(), 1, 500);
        f.Style = static_cast<std::uint8_t>(Byte() & 0x0F);
        return f;
    }

private:
    const QByteArray& r_;
    int at_ = 0;
};

// A multigraph section is 2 count bytes + 3 fonts × 39 + 3 flags = 122 bytes, MultiHeadSize.
void WriteMulti(RecordWriter& w, int at, const TMultiOptions& m) {
    w.Seek(at);
    w.Byte(m.Rows);
    w.Byte(m.Cols);
    w.Font(m.FontTitle);
    w.Font(m.FontLegTop);
    w.Font(m.FontLegLow);
    w.Byte(m.ShowTitle);
    w.Byte(m.ShowLegTop);
    w.Byte(m.ShowLegLow);
}

void ReadMulti(RecordReader& r, int at, TMultiOptions& m) {
    r.Seek(at);
    m.Rows = r.InRange(1, 9);
    m.Cols = r.InRange(1, 9);
    m.FontTitle = r.Font();
    m.FontLegTop = r.Font();
    m.FontLegLow = r.Font();
    m.ShowTitle = r.Flag();
    m.ShowLegTop = r.Flag();
    m.ShowLegLow = r.Flag();
}

// The 19 flags in their stored order.
std::array<std::uint8_t*, 19> Flags(TGraphOptions& g) {
    // Writer and reader walk these same pointer lists, so each list's order is the file's order;
    // moving an entry moves its bytes in every file.
    return {&g.ShowTitle, &g.ShowLegLow, &g.ShowLegTop,     &g.ShowLegBox,   &g.ShowLegX,
            &g.ShowLegY,  &g.ShowGridX,  &g.ShowGridY,      &g.ShowZeroLine, &g.AutoGapX,
            &g.AutoGapY,  &g.CommonGapX, &g.CommonGapY,     &g.AutoExactX,   &g.AutoExactY,
            &g.AutoGridX, &g.AutoGridY,  &g.AutoSizeLegBox, &g.AutoWidthLegY};
}
std::array<TFontRec*, 6> Fonts(TGraphOptions& g) {
    return {&g.FontTitle, &g.FontLegLow, &g.FontLegTop, &g.FontLegX, &g.FontLegY, &g.FontLegBox};
}
std::array<std::uint32_t*, 7> Colors(TGraphOptions& g) {
    return {&g.ClrExtBorder, &g.ClrIntBorder, &g.ClrZeroLine, &g.ClrExtFon,
            &g.ClrIntFon,    &g.ClrGridX,     &g.ClrGridY};
}
// The reals take 12 × 8 = 96 bytes. With 19 flags, 6 × 39 font bytes, 7 × 4 colour bytes, 2 style
// bytes, 2 exactness bytes and 3 × 2 size bytes, they make up the 387 bytes of GraphRecordHead.
std::array<double*, 12> Reals(TGraphOptions& g) {
    return {&g.ViewLeftX, &g.ViewRightX, &g.LowY,       &g.TopY,      &g.LeftX,      &g.RightX,
            &g.CommonLow, &g.CommonHigh, &g.StartGridX, &g.StepGridX, &g.StartGridY, &g.StepGridY};
}

void WriteGraph(RecordWriter& w, int at, TGraphOptions g) { // a copy: the accessors want it mutable
    w.Seek(at);
    for (std::uint8_t* f : Flags(g))
        w.Byte(*f);
    for (TFontRec* f : Fonts(g))
        w.Font(*f);
    for (std::uint32_t* c : Colors(g))
        w.U32(*c);
    w.Byte(g.StlGridX);
    w.Byte(g.StlGridY);
    for (double* v : Reals(g))
        w.Real(*v);
    w.Byte(g.ExactX);
    w.Byte(g.ExactY);
    w.U16(g.VisibPnt);
    w.U16(g.WidthLegY);
    w.U16(g.WidthLegBox);
    // Each curve record is 1 + 4 + 4 + 1 + 1 + 1 + 1 = 13 bytes, FuncHeadSize; the section size of
    // 413 leaves room for two of them.
    for (const TFuncOptions& f : g.Func) {
        w.Byte(f.ShowFunc);
        w.U32(f.ClrLine);
        w.U32(f.ClrPoint);
        w.Byte(f.StlLine);
        w.Byte(f.StlPoint);
        w.Byte(f.SizeLine);
        w.Byte(f.SizePoint);
    }
}

// Reads into a copy first: a record with a non-finite real is refused whole.
bool ReadGraph(RecordReader& r, int at, TGraphOptions& out) {
    // Starting from out keeps every field the loop does not assign, and out is replaced only at
    // the end.
    TGraphOptions g = out;
    r.Seek(at);
    for (std::uint8_t* f : Flags(g))
        *f = r.Flag();
    for (TFontRec* f : Fonts(g))
        *f = r.Font();
    for (std::uint32_t* c : Colors(g))
        *c = r.U32();
    g.StlGridX = r.InRange(StyleSolid, StyleDashDotDot);
    g.StlGridY = r.InRange(StyleSolid, StyleDashDotDot);
    for (double* v : Reals(g)) {
        *v = r.Real();
        // Returning here leaves out untouched; the reader's cursor needs no restoring because
        // every section seeks first.
        if (!std::isfinite(*v)) return false;
    }
    g.ExactX = r.InRange(0, 9);
    g.ExactY = r.InRange(0, 10);
    // Read signed, then clamped: a stored 40000 reads as -25536 and becomes 2.
    g.VisibPnt = static_cast<std::uint16_t>(std::clamp<int>(r.I16(), 2, 30000));
    g.WidthLegY = static_cast<std::uint16_t>(std::clamp<int>(r.I16(), 0, 300));
    g.WidthLegBox = static_cast<std::uint16_t>(std::clamp<int>(r.I16(), 0, 300));
    for (TFuncOptions& f : g.Func) {
        f.ShowFunc = r.Flag();
        f.ClrLine = r.U32();
        f.ClrPoint = r.U32();
        f.StlLine = r.InRange(StyleSolid, StyleDashDotDot);
        f.StlPoint = r.InRange(MarkerNone, MarkerTriangle);
        f.SizeLine = r.InRange(1, 9);
        f.SizePoint = r.InRange(1, 9);
    }
    out = g;
    return true;
}

std::uint32_t Checksum(const QByteArray& record) {
    std::uint32_t sum = 0;
    // Sums bytes 21 to 1505 modulo 2^32: all the data after the signature area and before the
    // checksum itself; the signature is checked separately.
    for (int i = SignatureSize; i < ChecksumAt; ++i)
        sum += static_cast<unsigned char>(record[i]);
    return sum;
}

} // namespace

QByteArray OptionsRecord(const TContainerSettings& s) {
    // Zero-filled first: spare bytes and unused name bytes stay zero, and RecordWriter writes into
    // this fixed size.
    QByteArray record(OptionsRecordSize, '\0');
    RecordWriter w(record);
    w.Byte(SignatureLength);
    for (int i = 0; i < SignatureLength; ++i)
        w.Byte(static_cast<unsigned char>(Signature[i]));
    WriteMulti(w, MultiIndAt, s.MultiInd);
    WriteMulti(w, MultiPairAt, s.MultiPair);
    WriteGraph(w, Graph1DAt, s.Graph1D);
    WriteGraph(w, Graph2DAt, s.Graph2D);
    WriteGraph(w, GraphLowAt, s.GraphLow);
    w.Seek(ViewModeAt);
    w.Byte(s.ViewMode);
    w.Byte(s.PairCombination);
    // The checksum goes last because it sums every data byte written before it; the cursor is
    // already at ChecksumAt, since the pair combination byte ends at offset 1506.
    w.U32(Checksum(record));
    return record;
}

bool ApplyOptionsRecord(const QByteArray& record, TContainerSettings& settings) {
    // Every check comes before any decoding; a file shorter than the record gives a short array
    // that fails here.
    if (record.size() != OptionsRecordSize) return false;
    if (static_cast<unsigned char>(record[0]) != SignatureLength ||
        std::memcmp(record.constData() + 1, Signature, SignatureLength) != 0)
        return false;
    RecordReader r(record);
    r.Seek(ChecksumAt);
    if (r.U32() != Checksum(record)) return false;

    // Decoding into a copy means a graph section refused midway leaves the settings as they were.
    TContainerSettings s = settings;
    ReadMulti(r, MultiIndAt, s.MultiInd);
    ReadMulti(r, MultiPairAt, s.MultiPair);
    if (!ReadGraph(r, Graph1DAt, s.Graph1D) || !ReadGraph(r, Graph2DAt, s.Graph2D) ||
        !ReadGraph(r, GraphLowAt, s.GraphLow))
        return false;
    r.Seek(ViewModeAt);
    // Out-of-range view modes and pair rules are clamped to the first or last known value.
    s.ViewMode = r.InRange(ViewIndividual, ViewGraphs2D);
    s.PairCombination = r.InRange(PairsAll, PairsEvenWithOdd);
    settings = s;
    return true;
}

OptionsReadResult ReadOptionsFile(const QString& path, TContainerSettings& settings) {
    // A pipe or a device could block the program or never end.
    if (!QFileInfo(path).isFile()) return OptionsReadResult::CantOpen;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return OptionsReadResult::CantOpen;
    // read returns at most 1,510 bytes: a shorter file gives a short array that is refused later,
    // and bytes beyond the record are ignored.
    const QByteArray record = file.read(OptionsRecordSize);
    // A read error counts as CantOpen, not BadFormat.
    if (file.error() != QFileDevice::NoError) return OptionsReadResult::CantOpen;
    return ApplyOptionsRecord(record, settings) ? OptionsReadResult::Ok
                                                : OptionsReadResult::BadFormat;
}

bool WriteOptionsFile(const QString& path, const TContainerSettings& settings) {
    const QByteArray record = OptionsRecord(settings);
    QSaveFile file(path);
    // commit renames the temporary file over path only after a full write; when open or write
    // fails, commit is never called and QSaveFile discards the temporary file on destruction.
    return file.open(QIODevice::WriteOnly) && file.write(record) == record.size() && file.commit();
}

TContainerSettings LoadDefaultSettings(const TFontRec& font) {
    TContainerSettings settings = BuiltInSettings(font);
    // The result is ignored: on CantOpen or BadFormat the built-in settings stay as they are. The
    // bare name is resolved against the current folder.
    ReadOptionsFile(QString::fromLatin1(DefaultOptionsFileName), settings);
    return settings;
}

} // namespace marv
