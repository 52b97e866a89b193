// marvolenti-cli FILE --lag L ... --pictures DIR: every result window of the chain drawn into a
// picture file, as the program's windows show the results.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "windows/model/options_file.h"

#include <gtest/gtest.h>

namespace {

// Exit status and the decoded standard output and error of one run of the tool.
struct CliResult {
    int status = -1;
    QString out, err;
};

// Runs the built tool and waits up to two minutes before reading both streams as UTF-8.
CliResult RunCli(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(MARV_CLI_PATH), args);
    p.waitForFinished(120000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

QString Co2() {
    return qEnvironmentVariable("MARV_SOURCE_DIR", QStringLiteral(MARV_TEST_SOURCE_DIR)) +
           "/examples/co2.dat";
}

// Every entry of a folder, hidden ones too, sorted.
QStringList Entries(const QString& dir) {
    // Hidden entries count too, so a leftover dot-named staging folder would show up in the
    // comparisons.
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Appends a dot and the extension to each name: "04-eigenvalues" and "png" give
// "04-eigenvalues.png".
QStringList WithExtension(const QStringList& names, const QString& ext) {
    QStringList out;
    for (const QString& n : names)
        out << n + "." + ext;
    return out;
}

// The chain with a 24-step forecast as well, which adds the eighth and ninth windows.
const QStringList FullChain = {"--lag", "24", "--reconstruct", "1-3", "--mean", "--forecast", "24"};
// The picture names in window order; tests take the first six or seven when their chain stops
// earlier.
const QStringList NinePositions = {"01-time-series",
                                   "02-second-moments",
                                   "03-eval-in-percents",
                                   "04-eigenvalues",
                                   "05-eigenvectors",
                                   "06-principal-components",
                                   "07-source-reconstructed-series",
                                   "08-forecast-of-reconstructed-series",
                                   "09-pseudo-reconstruction"};

// How many colours a picture uses (a blank or one-colour picture is no drawing).
int Colours(const QImage& image) {
    QSet<QRgb> seen;
    // Samples every second pixel in each direction and drops the alpha byte; a 900 by 600 picture
    // gives 450 x 300 = 135000 samples.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); y += 2)
        for (int x = 0; x < rgb.width(); x += 2)
            seen.insert(rgb.pixel(x, y) & 0xFFFFFF);
    return int(seen.size());
}

// Two bytes at the given offset read as a little-endian 16-bit word.
std::uint16_t U16(const QByteArray& b, qsizetype at) {
    return std::uint16_t(std::uint8_t(b[at]) | (std::uint8_t(b[at + 1]) << 8));
}

// A placeable metafile read as a player reads it: the header's key and checksum, the bounding
// box, the size the metafile header states, and a record chain that ends in the end record
// exactly at the end of the file with every saved state restored. Empty when valid.
QString MetafileFault(const QByteArray& b, QSize size) {
    // The placeable header is 22 bytes and the metafile header 18 more, so 40 bytes is the least a
    // file can hold before any record.
    if (b.size() < 40) return "too short";
    if (U16(b, 0) != 0xCDD7 || U16(b, 2) != 0x9AC6) return "no placeable key";
    std::uint16_t sum = 0;
    // The checksum is the XOR of the first ten 16-bit words of the placeable header, stored in the
    // eleventh at offset 20.
    for (int i = 0; i < 10; ++i)
        sum ^= U16(b, 2 * i);
    if (sum != U16(b, 20)) return "bad checksum";
    // The words at offsets 10 and 12 are compared directly with the requested width and height.
    if (U16(b, 10) != size.width() || U16(b, 12) != size.height()) return "bad bounding box";
    // The metafile header's size in 16-bit words is a 32-bit value at its offsets 6 and 8, counted
    // from its start; 1000 words need a file of 22 + 2000 = 2022 bytes.
    const qsizetype words = U16(b, 22 + 6) | (qsizetype(U16(b, 22 + 8)) << 16);
    if (22 + 2 * words != b.size()) return "the stated size is not the file's";
    int depth = 0;
    // Each record opens with its size in words as 32 bits and a 16-bit function, six bytes in all;
    // records start right after the metafile header.
    for (qsizetype at = 22 + 18; at + 6 <= b.size();) {
        const qsizetype recordWords = U16(b, at) | (qsizetype(U16(b, at + 2)) << 16);
        const std::uint16_t function = U16(b, at + 4);
        // Three words is the smallest record; a stated size past the end of the file stops the
        // walk.
        if (recordWords < 3 || at + 2 * recordWords > b.size()) return "a record runs over";
        // Function 0x001E raises the count of saved states and 0x0127 lowers it; the count may
        // never fall below zero.
        if (function == 0x001E) ++depth;
        if (function == 0x0127 && --depth < 0) return "a restore without a save";
        at += 2 * recordWords;
        // Function 0 is the end record: valid only when it ends exactly at the file's end with
        // every save matched by a restore.
        if (function == 0)
            return at == b.size() && depth == 0 ? QString() : "the end record is misplaced";
    }
    return "no end record";
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    // An unreadable file gives an empty array, which MetafileFault reports as too short.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(CliPictures, TheFullChainDrawsNinePicturesNamedByPositionAndCaption) {
    QTemporaryDir dir;
    const QString out = dir.filePath("pictures"); // made by the run
    const CliResult r = RunCli(QStringList{Co2()} + FullChain + QStringList{"--pictures", out});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // A run that succeeds writes nothing on standard error.
    EXPECT_EQ(r.err, QString());
    ASSERT_EQ(Entries(out), WithExtension(NinePositions, "png"));
    for (const QString& name : Entries(out)) {
        const QImage image(QDir(out).filePath(name));
        // Without --size the pictures come out 900 by 600 pixels.
        EXPECT_EQ(image.size(), QSize(900, 600)) << name.toStdString();
        // More than three colours in the samples tells a drawing from a blank or single-colour
        // picture.
        EXPECT_GT(Colours(image), 3) << name.toStdString();
    }
    EXPECT_EQ(Entries(dir.path()), QStringList{"pictures"}) << "no staging folder is left";

    // The report lines are those of the run without pictures; a line per picture follows.
    const CliResult plain = RunCli(QStringList{Co2()} + FullChain);
    ASSERT_EQ(plain.status, 0);
    // The run with pictures must print the plain run's report unchanged, so the picture lines can
    // only follow it.
    ASSERT_TRUE(r.out.startsWith(plain.out)) << r.out.toStdString();
    // What follows the plain report, split into non-empty lines, is one line per picture in window
    // order; index 4 is the fifth, the eigenvectors.
    const QStringList saved = r.out.mid(plain.out.size()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(saved.size(), 9);
    EXPECT_EQ(saved[4], "The graphic 'Eigenvectors' is saved to the file : " +
                            QDir(out).filePath("05-eigenvectors.png") + ".");
}

// The fast solver's chain draws the same positions, with its own report lines.
TEST(CliPictures, TheFastSolverDrawsItsResultsToo) {
    QTemporaryDir dir;
    const QString out = dir.filePath("fast");
    // The fast solver keeps the first six components; without a forecast the chain stops at the
    // seventh window.
    const QStringList chain = {"--lag",         "24",  "--solver", "fast", "--components", "6",
                               "--reconstruct", "1-3", "--mean"};
    const CliResult r = RunCli(QStringList{Co2()} + chain + QStringList{"--pictures", out});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(Entries(out), WithExtension(NinePositions.mid(0, 7), "png"));
    EXPECT_TRUE(r.out.contains("Method : fast, the first 6 components.")) << r.out.toStdString();
    const CliResult plain = RunCli(QStringList{Co2()} + chain);
    ASSERT_EQ(plain.status, 0);
    EXPECT_TRUE(r.out.startsWith(plain.out)) << r.out.toStdString();
}

// Without a reconstruction only the decomposition's positions are drawn; each format gives files
// a reader of that format takes.
TEST(CliPictures, EachFormatWritesValidFilesOfTheComputedPositions) {
    // A decomposition alone gives the first six windows.
    const QStringList six = NinePositions.mid(0, 6);
    const QSize size(640, 400);
    QTemporaryDir dir;
    // Runs the tool into a folder named after the format, checks the status and the six names, and
    // returns the folder for the checks below.
    const auto run = [&](const QString& format) {
        const QString out = dir.filePath(format);
        const CliResult r = RunCli(
            {Co2(), "--lag", "12", "--pictures", out, "--format", format, "--size", "640x400"});
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(Entries(out), WithExtension(six, format));
        return out;
    };
    const QString png = run("png"), bmp = run("bmp"), svg = run("svg"), wmf = run("wmf");
    const QString wmf2svg = QStandardPaths::findExecutable("wmf2svg");
    for (const QString& name : six) {
        SCOPED_TRACE(name.toStdString());
        // The bitmap formats hold the same drawing.
        const QImage fromPng(QDir(png).filePath(name + ".png"));
        const QImage fromBmp(QDir(bmp).filePath(name + ".bmp"));
        EXPECT_EQ(fromBmp.size(), size);
        EXPECT_GT(Colours(fromBmp), 3);
        // The BMP must match the PNG pixel for pixel once both are RGB32.
        EXPECT_EQ(fromBmp.convertToFormat(QImage::Format_RGB32),
                  fromPng.convertToFormat(QImage::Format_RGB32));

        const QByteArray svgBytes = ReadAll(QDir(svg).filePath(name + ".svg"));
        QXmlStreamReader xml(svgBytes);
        // Walks the whole document counting text elements; an XML error ends the walk and is
        // reported below.
        int texts = 0;
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text") ++texts;
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_GT(texts, 5) << "the texts stay texts";
        EXPECT_TRUE(QSvgRenderer(svgBytes).isValid());

        const QString wmfPath = QDir(wmf).filePath(name + ".wmf");
        // The WMF header's bounding box must match the 640 by 400 passed with --size.
        EXPECT_EQ(MetafileFault(ReadAll(wmfPath), size), QString());
        // wmf2svg plays each file only when found on the PATH; otherwise the structural check
        // above is all. Every file is played into the same played.svg, overwriting the one before.
        if (!wmf2svg.isEmpty()) {
            QProcess player;
            player.start(wmf2svg, {"-o", dir.filePath("played.svg"), wmfPath});
            ASSERT_TRUE(player.waitForFinished(30000));
            EXPECT_EQ(player.exitCode(), 0) << player.readAllStandardError().toStdString();
            EXPECT_TRUE(ReadAll(dir.filePath("played.svg")).contains("<svg"));
        }
    }
    // The page header of a multigraphics window is drawn with its graphs.
    EXPECT_TRUE(
        ReadAll(QDir(svg).filePath("05-eigenvectors.svg")).contains(">Eigenvectors</text>"));
}

TEST(CliPictures, RussianTextsGiveRussianCaptionsAndNames) {
    QTemporaryDir dir;
    const QString out = dir.filePath("ru");
    const CliResult r =
        RunCli({Co2(), "--lag", "12", "--lang", "ru", "--pictures", out, "--format", "svg"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QStringList expected = {QString::fromUtf8("01-временной-ряд.svg"),
                                  QString::fromUtf8("02-вторые-моменты.svg"),
                                  QString::fromUtf8("03-соб-ч-в-процентах.svg"),
                                  QString::fromUtf8("04-собственные-числа.svg"),
                                  QString::fromUtf8("05-собственные-вектора.svg"),
                                  QString::fromUtf8("06-главные-компоненты.svg")};
    EXPECT_EQ(Entries(out), expected);
    // The fifth picture's page header appears as its own text element.
    EXPECT_TRUE(QString::fromUtf8(ReadAll(QDir(out).filePath(expected[4])))
                    .contains(QString::fromUtf8(">Собственные вектора</text>")));
}

// The share of a picture's pixels in one colour.
double Share(const QImage& image, QRgb colour) {
    // Counts every pixel whose RGB matches the colour, alpha ignored, over the whole picture;
    // 30000 matches in a 300 by 200 picture give 0.5.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    qint64 hits = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            hits += (rgb.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return double(hits) / (double(rgb.width()) * rgb.height());
}

// An options file saved in the program gives every window its look.
TEST(CliPictures, AnOptionsFileGivesEveryWindowItsLook) {
    QTemporaryDir dir;
    // Starts from the built-in settings so only the two inner background colours differ from the
    // plain run.
    marv::TContainerSettings look = marv::BuiltInSettings();
    look.Graph1D.ClrIntFon = 0x0000FFFF; // the inside of the line graphs: yellow
    look.GraphLow.ClrIntFon = 0x0000FFFF;
    const QString options = dir.filePath("yellow.opt");
    // The options file must exist before the run that reads it.
    ASSERT_TRUE(marv::WriteOptionsFile(options, look));
    const QString plain = dir.filePath("plain"), yellow = dir.filePath("yellow");
    ASSERT_EQ(RunCli({Co2(), "--lag", "12", "--pictures", plain}).status, 0);
    const CliResult r = RunCli({Co2(), "--lag", "12", "--pictures", yellow, "--options", options});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    for (const char* name :
         {"01-time-series.png", "02-second-moments.png", "05-eigenvectors.png"}) {
        SCOPED_TRACE(name);
        // Under 1% yellow without the options file and over 20% with it, so the colour came from
        // the file; for 900 by 600 pixels 20% is 108000.
        EXPECT_LT(Share(QImage(QDir(plain).filePath(name)), qRgb(255, 255, 0)), 0.01);
        EXPECT_GT(Share(QImage(QDir(yellow).filePath(name)), qRgb(255, 255, 0)), 0.2);
    }
}

TEST(CliPictures, PicturesAndResultFilesMayShareAFolder) {
    QTemporaryDir dir;
    const QString out = dir.filePath("results");
    // --out and --pictures name the same folder.
    const CliResult r =
        RunCli(QStringList{Co2()} + FullChain + QStringList{"--out", out, "--pictures", out});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QStringList entries = Entries(out);
    EXPECT_EQ(entries.filter(".png").size(), 9);
    // 14 result text files beside the 9 pictures, and nothing else in the folder.
    EXPECT_EQ(entries.filter(".txt").size(), 14);
    EXPECT_EQ(entries.size(), 23);
}

// Requests that cannot be met fail before anything is computed or written.
TEST(CliPictures, BadRequestsFailAndLeaveNothing) {
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    // Each case gives the arguments, the expected status and a piece of the expected error
    // message.
    const struct {
        QStringList args;
        int status;
        const char* error;
    } cases[] = {
        {{"--lag", "12", "--pictures", out, "--format", "jpg"}, 2, "--format expects"},
        {{"--lag", "12", "--pictures", out, "--size", "10x10"}, 2, "--size expects"},
        {{"--lag", "12", "--pictures", out, "--size", "wide"}, 2, "--size expects"},
        {{"--pictures", out}, 2, "--pictures needs --lag"},
        {{"--lag", "12", "--format", "svg"}, 2, "--format needs --pictures"},
        {{"--lag", "12", "--size", "640x400"}, 2, "--size needs --image or --pictures"},
        // The forecast fails after the decomposition: no picture of the decomposition stays.
        {{"--lag", "24", "--center", "twice", "--reconstruct", "1-3", "--forecast", "3",
          "--pictures", out},
         1,
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliResult r = RunCli(QStringList{Co2()} + c.args);
        // 2 marks a refused request; 1 marks a failure once computing has begun.
        EXPECT_EQ(r.status, c.status);
        // An empty expected message matches any standard error.
        EXPECT_TRUE(r.err.contains(c.error)) << r.err.toStdString();
        // Refused requests print nothing at all on standard output.
        if (c.status == 2) {
            EXPECT_EQ(r.out, QString()) << "nothing is read";
        }
        // The test folder must stay empty after every case, the forecast failure after the
        // decomposition included.
        EXPECT_EQ(Entries(dir.path()), QStringList());
    }
}

TEST(CliPictures, AFileInPlaceOfTheFolderFailsBeforeComputing) {
    QTemporaryDir dir;
    const QString file = dir.filePath("taken");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // One byte written so the end can tell whether the file was touched.
    f.write("x");
    f.close();
    const CliResult r = RunCli({Co2(), "--lag", "12", "--pictures", file});
    // A file in place of the folder gives status 1, not the 2 of a refused request, yet still
    // before the decomposition is reported.
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains("is not a folder")) << r.err.toStdString();
    EXPECT_FALSE(r.out.contains("Decomposition")) << r.out.toStdString();
    EXPECT_EQ(Entries(dir.path()), QStringList{"taken"});
    // The file keeps its single byte: the run neither replaced it with a folder nor wrote into it.
    EXPECT_EQ(ReadAll(file), QByteArray("x"));
}
