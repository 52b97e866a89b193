// The metafile file: its headers, a valid record stream, and what a metafile player makes of it.
#include "graphs/picture/wmf_writer.h"
#include "picture_fixtures.h"
#include "shell/core/codepage.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <map>

using namespace marv;
using namespace marv::test;

namespace {

// Reads the little-endian 16-bit word at a byte offset, whatever the host byte order; at + 1 must
// lie inside the array.
std::uint16_t U16(const QByteArray& b, qsizetype at) {
    return std::uint16_t(std::uint8_t(b[at]) | (std::uint8_t(b[at + 1]) << 8));
}
// Joins two little-endian words, low word first, into a 32-bit value.
std::uint32_t U32(const QByteArray& b, qsizetype at) {
    return U16(b, at) | (std::uint32_t(U16(b, at + 2)) << 16);
}

// One record: its function word, the words after its three-word prefix, and the byte offset where
// it starts, used in failure messages and to find text bytes.
struct WmfRecord {
    std::uint16_t Function;
    std::vector<std::uint16_t> Params;
    qsizetype Offset;
};

struct ParsedWmf {
    std::vector<WmfRecord> Records;
    std::uint32_t MaxRecord = 0;
    bool EndsAtEof = false;
};

// Walks the records after the two headers, as a player does.
ParsedWmf Parse(const QByteArray& file) {
    ParsedWmf parsed;
    // Records start after the 22-byte placeable header and the 18-byte, nine-word metafile header.
    qsizetype at = 22 + 18;
    while (at + 6 <= file.size()) {
        const std::uint32_t size = U32(file, at);
        const std::uint16_t function = U16(file, at + 4);
        // Sizes count 16-bit words including the three-word prefix, so a size below 3 is
        // malformed; such a record, or one running past the end, stops the walk with EndsAtEof
        // still false.
        if (size < 3 || at + qsizetype(size) * 2 > file.size()) break;
        WmfRecord record{function, {}, at};
        for (std::uint32_t i = 3; i < size; ++i)
            record.Params.push_back(U16(file, at + qsizetype(i) * 2));
        parsed.MaxRecord = std::max(parsed.MaxRecord, size);
        parsed.Records.push_back(std::move(record));
        at += qsizetype(size) * 2;
        // Function 0 ends the stream, and the file counts as complete only if that record finishes
        // exactly at the last byte.
        if (function == 0) {
            parsed.EndsAtEof = at == file.size();
            break;
        }
    }
    return parsed;
}

} // namespace

TEST(Wmf, PlaceableHeaderCarriesKeySizeResolutionAndChecksum) {
    const QByteArray file = SampleGraph().ToWmf();
    ASSERT_GT(file.size(), 40);
    EXPECT_EQ(U32(file, 0), PlaceableKey);
    // Bytes 6 to 12 hold the bounding box: left and top 0, right 480, bottom 300.
    EXPECT_EQ(U16(file, 4), 0); // handle
    EXPECT_EQ(U16(file, 6), 0);
    EXPECT_EQ(U16(file, 8), 0);
    EXPECT_EQ(U16(file, 10), 480);
    EXPECT_EQ(U16(file, 12), 300);
    EXPECT_EQ(U16(file, 14), ScreenPpi());
    EXPECT_EQ(U32(file, 16), 0u);
    // The checksum word at byte 20 is the XOR of the ten words at bytes 0 to 18.
    std::uint16_t checksum = 0;
    for (int i = 0; i < 10; ++i)
        checksum ^= U16(file, i * 2);
    EXPECT_EQ(U16(file, 20), checksum);
}

TEST(Wmf, MetaHeaderAndRecordStreamAreConsistent) {
    const QByteArray file = SampleGraph().ToWmf();
    const ParsedWmf parsed = Parse(file);
    ASSERT_TRUE(parsed.EndsAtEof);
    EXPECT_EQ(U16(file, 22), 1);      // memory metafile
    EXPECT_EQ(U16(file, 24), 9);      // header words
    EXPECT_EQ(U16(file, 26), 0x0300); // version
    // The size at byte 28 counts the words of the metafile after the placeable header.
    EXPECT_EQ(qsizetype(U32(file, 28)) * 2, file.size() - 22);
    // The header's largest record size, in words, must equal the largest record the walk met.
    EXPECT_EQ(U32(file, 34), parsed.MaxRecord);

    ASSERT_GE(parsed.Records.size(), 4u);
    EXPECT_EQ(parsed.Records[0].Function, 0x0103);
    EXPECT_EQ(parsed.Records[0].Params, std::vector<std::uint16_t>{8});
    EXPECT_EQ(parsed.Records[1].Function, 0x020B);
    EXPECT_EQ(parsed.Records[1].Params, (std::vector<std::uint16_t>{0, 0}));
    EXPECT_EQ(parsed.Records[2].Function, 0x020C);
    // The third record repeats the 480×300 bounding box of the placeable header, height first.
    EXPECT_EQ(parsed.Records[2].Params, (std::vector<std::uint16_t>{300, 480})); // y, x

    // Objects: created into the lowest free slot, selected and deleted only while they exist,
    // and never more at once than the header announces.
    const std::uint16_t tableSize = U16(file, 32);
    EXPECT_LE(tableSize, 4);
    // The three create records each take the lowest free slot; 0x012D and 0x01F0 name a slot by
    // index, and only 0x01F0 frees it.
    std::vector<bool> table(tableSize, false);
    for (const WmfRecord& r : parsed.Records) {
        if (r.Function == 0x02FA || r.Function == 0x02FB || r.Function == 0x02FC) {
            const auto free = std::find(table.begin(), table.end(), false);
            ASSERT_NE(free, table.end()) << "object table overflow at " << r.Offset;
            *free = true;
        } else if (r.Function == 0x012D || r.Function == 0x01F0) {
            ASSERT_LT(r.Params[0], table.size());
            EXPECT_TRUE(table[r.Params[0]]) << "object " << r.Params[0] << " used before it exists";
            if (r.Function == 0x01F0) table[r.Params[0]] = false;
        }
    }
}

TEST(Wmf, TextIsWindows1251WithRussianCharsetClippingAndWidths) {
    const TPicture picture = SampleGraph();
    const QByteArray file = picture.ToWmf();
    const ParsedWmf parsed = Parse(file);

    const QByteArray expected =
        EncodeCodePage(QStringLiteral("Заголовок Title "), CodePage::Ansi1251);
    const OpText* op = FirstOp<OpText>(picture);
    ASSERT_NE(op, nullptr);
    bool foundText = false;
    bool foundFont = false;
    for (const WmfRecord& r : parsed.Records) {
        if (r.Function == 0x02FB && !foundFont) {
            foundFont = true;
            // The first word of the font record is its height, expected as the negated pixel
            // height; the high byte of its seventh word is the charset.
            EXPECT_EQ(std::int16_t(r.Params[0]), -op->PixelHeight);
            EXPECT_EQ(r.Params[6] >> 8, 204) << "charset";
        }
        if (r.Function == 0x0A32 && !foundText) {
            foundText = true;
            // Text record words: y, x, byte count, options, four clip-rectangle words, the string
            // padded to a whole word, then one width per byte; the 16 one-byte characters of the
            // sample put the widths at word 8 + 8 = 16, for 32 words in all.
            const int count = r.Params[2];
            ASSERT_EQ(count, expected.size());
            EXPECT_EQ(r.Params[0], 10);  // y
            EXPECT_EQ(r.Params[1], 150); // x
            EXPECT_EQ(r.Params[3], 4);   // clipped
            EXPECT_EQ(
                QRect(QPoint(r.Params[4], r.Params[5]), QPoint(r.Params[6] - 1, r.Params[7] - 1)),
                op->Clip);
            // The string follows the 6-byte record prefix and the eight 2-byte words before it.
            const QByteArray text = file.mid(r.Offset + 6 + 16, count);
            EXPECT_EQ(text, expected);
            const std::size_t dxAt = 8 + std::size_t((count + 1) / 2);
            ASSERT_EQ(r.Params.size(), dxAt + std::size_t(count));
            for (int i = 0; i < count; ++i)
                EXPECT_EQ(r.Params[dxAt + std::size_t(i)], op->Advances[std::size_t(i)]);
        }
    }
    EXPECT_TRUE(foundFont);
    EXPECT_TRUE(foundText);
}

TEST(Wmf, AMetafilePlayerDrawsTheLinesAndTexts) {
    // The test needs the external wmf2svg player and is skipped where it is not found.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("wmf2svg"));
    if (tool.isEmpty()) GTEST_SKIP() << "wmf2svg is not installed";
    QTemporaryDir dir;
    const QString wmf = dir.filePath(QStringLiteral("g.wmf"));
    const QString svg = dir.filePath(QStringLiteral("g.svg"));
    SampleGraph().SaveWmf(wmf);

    QProcess run;
    run.start(tool, {QStringLiteral("-o"), svg, wmf});
    // Allows the player up to 30000 ms to finish.
    ASSERT_TRUE(run.waitForFinished(30000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    QFile out(svg);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    const QByteArray bytes = out.readAll();
    const QString text = QString::fromLatin1(bytes);
    // The player places every character on its own (the widths are given), passing the
    // metafile's bytes through: join the characters and read them as Windows-1251.
    QByteArray glyphs;
    // Each captured text is read as Latin-1 and turned back into bytes, which keeps every byte
    // unchanged for decoding as Windows-1251.
    const QRegularExpression element(QStringLiteral(">([^<]*)</text>"));
    for (auto it = element.globalMatch(text); it.hasNext();)
        glyphs += it.next().captured(1).toLatin1();
    const QString shown = DecodeCodePage(glyphs, CodePage::Ansi1251).value_or(QString());
    EXPECT_TRUE(shown.contains(QStringLiteral("Заголовок Title"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QLatin1String("0.25"))) << "a label";
    // Players may draw lines as line, polyline or path elements, so any of them passes.
    EXPECT_TRUE(text.contains(QLatin1String("<line")) ||
                text.contains(QLatin1String("<polyline")) || text.contains(QLatin1String("<path")))
        << "lines";
    EXPECT_TRUE(text.contains(QLatin1String("<ellipse"))) << "the ellipse";
    EXPECT_TRUE(text.contains(QLatin1String("<polygon"))) << "the triangle";
}
