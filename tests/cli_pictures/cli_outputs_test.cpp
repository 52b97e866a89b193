// marvolenti-cli --data DIR and --pdf FILE: the numbers of every result window saved as Save
// data writes them, and every window printed on a page of its own, as Print all does.
#include "../windows_printing/pdf_pages.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace {

// Exit status and the decoded standard output and error of one run of the command-line tool.
struct Result {
    int status = -1;
    QString out, err;
};

// Runs the built tool with the given arguments and waits up to three minutes; both streams are
// read after the wait and decoded as UTF-8.
Result RunTool(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(MARV_CLI_PATH), args);
    p.waitForFinished(180000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// The example series; MARV_SOURCE_DIR, when set, takes the place of the source folder fixed at
// build time.
QString Co2() {
    return qEnvironmentVariable("MARV_SOURCE_DIR", QStringLiteral(MARV_TEST_SOURCE_DIR)) +
           "/examples/co2.dat";
}

// The numbers of the example file, read plainly.
std::vector<double> Co2Values() {
    QFile f(Co2());
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    std::vector<double> values;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QByteArray t = line.trimmed();
        // Blank lines and lines starting with '%' or '#' carry no numbers.
        if (t.isEmpty() || t.startsWith('%') || t.startsWith('#')) continue;
        // simplified() folds every run of spaces and tabs into one space, so a line of several
        // numbers splits into one word per number; a word that is not a number reads as 0.
        for (const QByteArray& word : t.simplified().split(' '))
            values.push_back(word.toDouble());
    }
    return values;
}

// The chain the tests here run: lag 24, reconstruction of 1-3, with the mean; without a forecast
// it yields the seven windows checked below.
const QStringList Chain = {"--lag", "24", "--reconstruct", "1-3", "--mean"};

TEST(CliData, EveryWindowSavedAsSaveDataWritesIt) {
    QTemporaryDir dir;
    const QString out = dir.path() + "/data";
    const Result r =
        RunTool(QStringList{Co2()} + Chain + QStringList{"--data", out, "--digits", "2"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // Sorted by name, so the two-digit prefixes give the windows' order.
    const QStringList names = QDir(out).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(names.size(), 7);
    EXPECT_EQ(names.first(), "01-time-series.txt");
    EXPECT_EQ(names.last(), "07-source-reconstructed-series.txt");
    EXPECT_TRUE(r.out.contains("Data 'Time series' are saved to the file : " + out +
                               "/01-time-series.txt."))
        << r.out.toStdString();

    // The series window: the name line, then every value as "%20.2f" with CR LF.
    QFile series(out + "/01-time-series.txt");
    ASSERT_TRUE(series.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = series.readAll().split('\n');
    const std::vector<double> values = Co2Values();
    // Splitting on LF leaves the CR on every piece and an empty piece after the last CR LF; with 3
    // values the file splits into 5 pieces.
    ASSERT_EQ(static_cast<size_t>(lines.size()), values.size() + 2); // names, values, final ""
    for (size_t i = 0; i < values.size(); ++i) {
        char expected[64];
        // For example 315.42 becomes 14 spaces, then "315.42", then the CR kept by the split: 21
        // bytes.
        std::snprintf(expected, sizeof expected, "%20.2f\r", values[i]);
        ASSERT_EQ(lines[static_cast<qsizetype>(i) + 1], QByteArray(expected)) << i;
    }
}

TEST(CliData, CsvHoldsExactValuesAndTheInternalLayoutItsCommentary) {
    QTemporaryDir dir;
    const QString csv = dir.path() + "/csv", internal = dir.path() + "/internal";
    ASSERT_EQ(
        RunTool(QStringList{Co2()} + Chain + QStringList{"--data", csv, "--layout", "csv"}).status,
        0);
    QFile f(csv + "/01-time-series.csv");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QList<QByteArray> rows = f.readAll().split('\n');
    const std::vector<double> values = Co2Values();
    // At least a header row and one row per value; more rows are allowed.
    ASSERT_GE(static_cast<size_t>(rows.size()), values.size() + 1);
    // Rows end in a bare LF here, unlike the CR LF of the text layout.
    EXPECT_FALSE(rows[0].contains('\r'));
    for (size_t i = 0; i < values.size(); ++i)
        ASSERT_EQ(rows[static_cast<qsizetype>(i) + 1].toDouble(), values[i]) << i;

    const Result r =
        RunTool(QStringList{Co2()} + Chain +
                QStringList{"--data", internal, "--layout", "internal", "--code", "oem"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    QFile g(internal + "/04-eigenvalues.txt");
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    const QByteArray text = g.readAll();
    // The internal layout opens with a '%' line.
    EXPECT_TRUE(text.startsWith('%'));
    EXPECT_TRUE(text.contains("\r\n#")); // the state information as commentary
}

TEST(CliPdf, OnePagePerWindowInsideTheMargins) {
    QTemporaryDir dir;
    // The data files and the PDF in one folder that does not exist yet.
    const QString out = dir.path() + "/out", pdf = out + "/all.pdf";
    const Result r =
        RunTool(QStringList{Co2()} + Chain +
                QStringList{"--data", out, "--pdf", pdf, "--landscape", "--margins", "2,1,1,1"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    QProcess info;
    // pdfinfo is taken from the PATH; the test asserts it ran within a minute.
    info.start("pdfinfo", {pdf});
    ASSERT_TRUE(info.waitForFinished(60000));
    const QString meta = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(meta.contains(QRegularExpression("Pages:\\s+7\\n"))) << meta.toStdString();
    // A landscape page 595 points high; the width pattern accepts 841 or 842 with any fraction.
    EXPECT_TRUE(meta.contains(QRegularExpression("Page size:\\s+84[12].* x 595")))
        << meta.toStdString();

    // Every page at 20 dpi: ink inside the margins only (2 inches on the left, 1 elsewhere).
    const QList<QImage> pages = marv::test::PdfPages(pdf, 20);
    ASSERT_EQ(pages.size(), 7);
    for (const QImage& page : pages) {
        const QRect ink = marv::test::InkBounds(page);
        ASSERT_FALSE(ink.isEmpty()) << "an empty page";
        // At 20 dpi an inch is 20 pixels, so ink may start no sooner than pixel 40 on the left and
        // 20 from the other edges; each bound allows one pixel of rounding. On a page 234 pixels
        // wide, ink may reach column 215 at most.
        EXPECT_GE(ink.left(), 2 * 20 - 1);
        EXPECT_LE(ink.right(), page.width() - 20 + 1);
        EXPECT_GE(ink.top(), 20 - 1);
        EXPECT_LE(ink.bottom(), page.height() - 20 + 1);
    }
}

TEST(CliOutputs, BadRequestsFailBeforeComputingAndLeaveNothing) {
    QTemporaryDir dir;
    const QString out = dir.path() + "/x";
    // Each request is wrong before any result exists: an unknown layout or code, 16 digits,
    // --layout without --data, three margins or a negative one, and --landscape without --pdf.
    const QList<QStringList> bad = {
        {"--data", out, "--layout", "tsv"},
        {"--data", out, "--code", "utf8"},
        {"--data", out, "--digits", "16"},
        {"--layout", "csv"},
        {"--pdf", out + ".pdf", "--margins", "1,1,1"},
        {"--pdf", out + ".pdf", "--margins", "1,1,-1,1"},
        {"--landscape"},
    };
    for (const QStringList& args : bad) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Result r = RunTool(QStringList{Co2()} + Chain + args);
        // Status 2 marks a refused request, with a message on standard error.
        EXPECT_EQ(r.status, 2);
        EXPECT_FALSE(r.err.isEmpty());
        // Neither the --data folder nor the PDF may appear; each case is checked on a folder the
        // case before left empty.
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }
    // A PDF whose folder is a file fails before anything is computed.
    QFile blocker(dir.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const Result r =
        RunTool(QStringList{Co2()} + Chain + QStringList{"--pdf", dir.path() + "/file/a.pdf"});
    // Only a nonzero status is required here; the missing "Decomposition" line shows the run
    // stopped before the decomposition was reported.
    EXPECT_NE(r.status, 0);
    EXPECT_FALSE(r.out.contains("Decomposition")) << r.out.toStdString();
}

} // namespace
