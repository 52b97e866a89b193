// The options file byte for byte: fields at their offsets, the checksum, the failures that
// change nothing, what loading keeps, and the default file of the current folder.
#include "windows/model/options_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstring>
#include <limits>

namespace marv {
namespace {

// Reads one byte as a value from 0 to 255. The cast to unsigned char stops bytes of 0x80 and above
// from sign-extending through char.
unsigned At(const QByteArray& r, int i) {
    return static_cast<unsigned char>(r[i]);
}
// Little-endian: the low byte comes first. For example, the bytes 0xFA 0x00 give 250, which is how
// VisibPnt is checked further down.
unsigned U16At(const QByteArray& r, int i) {
    return At(r, i) | At(r, i + 1) << 8;
}
// Builds a 32-bit value from two little-endian halves, low half first. The high half is widened to
// uint32 before the 16-bit shift.
std::uint32_t U32At(const QByteArray& r, int i) {
    return U16At(r, i) | static_cast<std::uint32_t>(U16At(r, i + 2)) << 16;
}
// Assembles eight little-endian bytes into the bit pattern of an IEEE double. The loop runs from k
// = 7 down, so byte i + 7 ends up in the top bits. memcpy then reinterprets those bits without
// breaking aliasing rules.
double RealAt(const QByteArray& r, int i) {
    std::uint64_t bits = 0;
    for (int k = 7; k >= 0; --k)
        bits = bits << 8 | At(r, i + k);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}
// Recomputes the byte sum of a changed record.
void Reseal(QByteArray& r) {
    // The sum covers bytes 21..1505, the data after the 16-byte signature and the 5 spare bytes.
    // It wraps modulo 2^32 and is stored little-endian at 1506..1509. Tests that edit a byte call
    // this so that only the check they aim at can reject the record.
    std::uint32_t sum = 0;
    for (int i = 21; i <= 1505; ++i)
        sum += At(r, i);
    for (int k = 0; k < 4; ++k)
        r[1506 + k] = static_cast<char>(sum >> (8 * k));
}

// A block whose stored fields all differ from the built-in values.
TContainerSettings Sample() {
    TContainerSettings s = BuiltInSettings(TFontRec{QStringLiteral("Arial"), 0x0000FF, 12, 0});
    s.MultiInd.Rows = 4;
    s.MultiInd.Cols = 2;
    s.MultiInd.ShowLegLow = 0;
    // A Cyrillic name makes the record's 8-bit encoding of font names visible at offset 146.
    s.MultiPair.FontTitle = TFontRec{QStringLiteral("Шрифт"), 0x00FF00, 9, FontItalic};
    s.Graph1D.ShowGridY = 0;
    s.Graph1D.ClrZeroLine = 0x123456;
    s.Graph1D.StlGridX = StyleDashDot;
    s.Graph1D.TopY = 2.5;
    s.Graph1D.StepGridY = 0.125;
    s.Graph1D.ExactY = 7;
    s.Graph1D.VisibPnt = 250;
    s.Graph1D.Func[1].ClrPoint = 0xABCDEF;
    s.Graph1D.Func[1].SizePoint = 8;
    s.Graph2D.CommonGapX = 1;
    s.GraphLow.WidthLegBox = 123;
    s.ViewMode = ViewPair2DRunning;
    s.PairCombination = PairsEvenWithOdd;
    // These five settings are ones the loading test expects to keep the window's own values rather
    // than take them from the record.
    s.Graph1D.Title = QStringLiteral("a title");
    s.Graph1D.NumFunc = 2;
    s.Graph1D.Func[0].LegFunc = QStringLiteral("legend");
    s.MultiInd.Title = QStringLiteral("multi title");
    s.MultiInd.WorkRect = TWorkRect{1, 2, 300, 400};
    return s;
}

TEST(OptionsFile, FieldsSitAtTheirOffsets) {
    const QByteArray r = OptionsRecord(Sample());
    // 1510 = 16 signature bytes + 5 spare bytes + 1485 data bytes (21..1505) + 4 checksum bytes.
    // The first byte, 0x0F = 15, is the length of the fifteen letters that follow it.
    ASSERT_EQ(r.size(), 1510);
    EXPECT_EQ(r.left(16), QByteArray("\x0FOPTIONSGRAPHICS"));
    EXPECT_EQ(r.mid(16, 5), QByteArray(5, '\0'));
    // MultiInd at 21: rows, columns, the title font, the three flags.
    EXPECT_EQ(At(r, 21), 4u);
    EXPECT_EQ(At(r, 22), 2u);
    // A font name is stored as a length byte followed by its characters. The font's colour sits 32
    // bytes after the length byte, its size 36 bytes after it, and its style 38 bytes after it
    // (see 145 + 38).
    EXPECT_EQ(At(r, 23), 5u); // "Arial"
    EXPECT_EQ(r.mid(24, 5), QByteArray("Arial"));
    EXPECT_EQ(U32At(r, 23 + 32), 0x0000FFu);
    EXPECT_EQ(U16At(r, 23 + 36), 12u);
    EXPECT_EQ(At(r, 21 + 119), 1u);
    EXPECT_EQ(At(r, 21 + 121), 0u); // ShowLegLow
    // MultiPair at 143: its title font named in CP1251.
    EXPECT_EQ(At(r, 145), 5u);
    EXPECT_EQ(r.mid(146, 5), QByteArray("\xD8\xF0\xE8\xF4\xF2"));
    EXPECT_EQ(At(r, 145 + 38), unsigned(FontItalic));
    // Graph1D at 265.
    const int g = 265;
    EXPECT_EQ(At(r, g + 7), 0u); // ShowGridY
    // Offsets are relative to the start of the Graph1D block. Curve blocks begin at g + 387 and g
    // + 400, so they are 13 bytes apart.
    EXPECT_EQ(U32At(r, g + 261), 0x123456u);
    EXPECT_EQ(At(r, g + 281), unsigned(StyleDashDot));
    EXPECT_EQ(RealAt(r, g + 307), 2.5);   // TopY
    EXPECT_EQ(RealAt(r, g + 371), 0.125); // StepGridY
    EXPECT_EQ(At(r, g + 380), 7u);
    EXPECT_EQ(U16At(r, g + 381), 250u);
    EXPECT_EQ(U32At(r, g + 400 + 5), 0xABCDEFu); // Func[2].ClrPoint
    EXPECT_EQ(At(r, g + 400 + 12), 8u);
    EXPECT_EQ(At(r, 678 + 11), 1u);        // Graph2D.CommonGapX
    EXPECT_EQ(U16At(r, 1091 + 385), 123u); // GraphLow.WidthLegBox
    EXPECT_EQ(At(r, 1504), unsigned(ViewPair2DRunning));
    EXPECT_EQ(At(r, 1505), unsigned(PairsEvenWithOdd));
    // The checksum is recomputed here independently of Reseal, as the plain byte sum of 21..1505.
    std::uint32_t sum = 0;
    for (int i = 21; i <= 1505; ++i)
        sum += At(r, i);
    EXPECT_EQ(U32At(r, 1506), sum);
}

TEST(OptionsFile, LoadingCopiesTheStoredPartsAndKeepsTexts) {
    const QByteArray record = OptionsRecord(Sample());
    TContainerSettings window = BuiltInSettings();
    window.Graph1D.Title = QStringLiteral("window title");
    window.Graph1D.NumFunc = 1;
    window.Graph1D.Func[0].LegFunc = QStringLiteral("window legend");
    window.MultiInd.Title = QStringLiteral("window multi");
    window.MultiInd.WorkRect = TWorkRect{5, 6, 7, 8};
    // The window's title, curve count, legend and work rect all differ from Sample.
    ASSERT_TRUE(ApplyOptionsRecord(record, window));
    EXPECT_EQ(OptionsRecord(window), record) << "every stored byte comes back";
    EXPECT_EQ(window.Graph1D.Title, "window title");
    EXPECT_EQ(window.Graph1D.NumFunc, 1);
    EXPECT_EQ(window.Graph1D.Func[0].LegFunc, "window legend");
    EXPECT_EQ(window.MultiInd.Title, "window multi");
    EXPECT_EQ(window.MultiInd.WorkRect, (TWorkRect{5, 6, 7, 8}));
    EXPECT_EQ(window.MultiPair.FontTitle.Name, "Шрифт");
    EXPECT_EQ(window.ViewMode, ViewPair2DRunning);
}

TEST(OptionsFile, BadRecordsChangeNothing) {
    const QByteArray good = OptionsRecord(Sample());
    struct Case {
        const char* what;
        QByteArray record;
        bool accepted;
    };
    QByteArray dataByte = good;
    // Flipping a data bit without resealing leaves a checksum mismatch.
    dataByte[700] = static_cast<char>(dataByte[700] ^ 1);
    QByteArray spare = good;
    // The spare bytes 16..20 are not validated, so this case is the only one expected to load.
    spare.replace(16, 5, "junk!");
    QByteArray signature = good;
    signature[3] = 'p';
    QByteArray length = good;
    // 14 no longer matches the length of the signature text.
    length[0] = 14;
    QByteArray nan = good;
    const double bad = std::numeric_limits<double>::quiet_NaN();
    // Writes a NaN into LowY and then reseals, so the checksum passes and only the check for
    // finite reals can reject the record.
    std::memcpy(nan.data() + 265 + 299, &bad, sizeof bad); // Graph1D.LowY
    Reseal(nan);
    const Case cases[] = {
        {"a changed data byte", dataByte, false},
        {"1509 bytes", good.left(1509), false},
        {"empty", QByteArray(), false},
        {"other spare signature bytes", spare, true},
        {"another signature", signature, false},
        {"a wrong length byte", length, false},
        {"a non-finite real, sealed", nan, false},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh built-in block. On rejection the block must still equal
        // the built-in one, which proves that no field was partly applied before the failure was
        // found.
        TContainerSettings s = BuiltInSettings();
        EXPECT_EQ(ApplyOptionsRecord(c.record, s), c.accepted) << c.what;
        if (!c.accepted) {
            EXPECT_EQ(s, BuiltInSettings()) << c.what;
        }
    }
}

TEST(OptionsFile, OutOfRangeValuesAreBroughtIntoRange) {
    // Each poke below is expected to be clamped: 200 rows becomes 9, 0 columns becomes 1, style 9
    // becomes StyleDashDotDot, precision 40 becomes 9, VisibPnt 0 becomes 2, marker 7 becomes
    // MarkerTriangle, flag 5 becomes 1, and view 9 becomes ViewGraphs2D.
    QByteArray r = OptionsRecord(BuiltInSettings());
    r[21] = static_cast<char>(200); // MultiInd.Rows
    r[22] = 0;                      // MultiInd.Cols
    r[265 + 281] = 9;               // StlGridX
    r[265 + 379] = 40;              // ExactX
    r[265 + 381] = 0;               // VisibPnt = 0
    r[265 + 382] = 0;
    // g + 387 is the first curve's block; the test reads the result back through Func[0].
    r[265 + 387 + 10] = 7; // Func[1].StlPoint
    r[265 + 0] = 5;        // a flag other than 0 or 1
    r[1504] = 9;           // ViewMode
    // Without resealing, the changed bytes would fail the checksum and nothing would be clamped.
    Reseal(r);
    TContainerSettings s = BuiltInSettings();
    ASSERT_TRUE(ApplyOptionsRecord(r, s));
    EXPECT_EQ(s.MultiInd.Rows, 9);
    EXPECT_EQ(s.MultiInd.Cols, 1);
    EXPECT_EQ(s.Graph1D.StlGridX, StyleDashDotDot);
    EXPECT_EQ(s.Graph1D.ExactX, 9);
    EXPECT_EQ(s.Graph1D.VisibPnt, 2);
    EXPECT_EQ(s.Graph1D.Func[0].StlPoint, MarkerTriangle);
    EXPECT_EQ(s.Graph1D.ShowTitle, 1);
    EXPECT_EQ(s.ViewMode, ViewGraphs2D);
}

TEST(OptionsFile, FilesAndTheDefaultFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("look.opt");
    ASSERT_TRUE(WriteOptionsFile(path, Sample()));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The file holds exactly the 1510-byte record, with nothing added before or after it.
    EXPECT_EQ(written.readAll(), OptionsRecord(Sample()));

    TContainerSettings s = BuiltInSettings();
    EXPECT_EQ(ReadOptionsFile(path, s), OptionsReadResult::Ok);
    EXPECT_EQ(s.MultiInd.Rows, 4);
    EXPECT_EQ(ReadOptionsFile(dir.filePath("missing.opt"), s), OptionsReadResult::CantOpen);
    // Both a missing file and a folder path give CantOpen.
    EXPECT_EQ(ReadOptionsFile(dir.path(), s), OptionsReadResult::CantOpen);
    // A write into a folder that does not exist fails and leaves nothing.
    EXPECT_FALSE(WriteOptionsFile(dir.filePath("no/such/folder/x.opt"), Sample()));

    // The default file is looked up in the current folder; a bad one is passed over.
    const QString previous = QDir::currentPath();
    // The current folder is process-wide state; the previous folder is restored at the end of the
    // test.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const TFontRec font{QStringLiteral("Arial"), 0, 10, 0};
    // There is no default file yet, so the built-in settings for the given font are returned.
    EXPECT_EQ(LoadDefaultSettings(font), BuiltInSettings(font));
    ASSERT_TRUE(WriteOptionsFile(DefaultOptionsFileName, Sample()));
    EXPECT_EQ(LoadDefaultSettings(font).MultiInd.Rows, 4);
    QFile damaged(DefaultOptionsFileName);
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    // Overwrites one byte inside the data range, so the stored checksum should no longer match.
    // The default file is then passed over in favour of the built-in settings.
    damaged.seek(800);
    damaged.write("\x55");
    damaged.close();
    EXPECT_EQ(LoadDefaultSettings(font), BuiltInSettings(font));
    QDir::setCurrent(previous);
}

} // namespace
} // namespace marv

#include "shell/core/scripted_services.h"
#include "shell/core/texts.h"
#include "windows/model/options_commands.h"
#include "windows/model/window_services.h"

namespace marv {
namespace {

// The window commands: the proposed name, the messages, and a block left alone on failure.
TEST(OptionsCommands, SaveAndLoadThroughTheDialogs) {
    // Messages are compared as English text, so the language is fixed first.
    SetLanguage(Language::English);
    QTemporaryDir dir;
    ScriptedMessages messages;
    ScriptedFileDialogs files;
    // Only the file dialogs are scripted here. The previous services are put back at the end of
    // the test.
    const TWindowServices previous = SetWindowServices(TWindowServices{&files, nullptr, nullptr});

    const QString good = dir.filePath("good.opt");
    // The answers are consumed in order: a writable path, a cancel, then a path inside a folder
    // that does not exist.
    files.Answers = {good, std::nullopt, dir.filePath("none/x.opt")};
    EXPECT_TRUE(SaveOptionsCommand(Sample()));
    EXPECT_EQ(files.Requests.back().initialPath, "VEVEVORO.OPT");
    EXPECT_EQ(files.Requests.back().defaultSuffix, "opt");
    EXPECT_FALSE(SaveOptionsCommand(Sample())); // cancelled: no message
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_FALSE(SaveOptionsCommand(Sample()));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].text.startsWith("Can't write to file :"));

    QFile junk(dir.filePath("junk.opt"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // The file has the right size but a wrong signature, so it is rejected as a bad format.
    junk.write(QByteArray(1510, 'x'));
    junk.close();
    TContainerSettings window = BuiltInSettings();
    // The first load picks the junk file and fails. The second load picks the file written above.
    files.Answers = {junk.fileName(), good};
    EXPECT_FALSE(LoadOptionsCommand(window));
    EXPECT_EQ(messages.shown.back().text, "Bad format of options file");
    EXPECT_EQ(window, BuiltInSettings());
    EXPECT_TRUE(LoadOptionsCommand(window));
    EXPECT_EQ(window.MultiInd.Rows, 4);
    SetWindowServices(previous);
}

} // namespace
} // namespace marv
