// The command-line tool run as a program: result files, report lines, exit status.
#include "engine_test_support.h"

#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "stages/engine/mathem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace marv {
namespace {

// Holds the exit status and both output streams of one run of the tool, decoded as UTF-8.
struct CliResult {
    int status;
    QString out;
    QString err;
};

// Starts the built tool at the path MARV_CLI_PATH and waits up to 120 seconds. A timeout is
// recorded as a test failure, but the status and any text read so far are still returned.
CliResult RunTool(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(MARV_CLI_PATH), args);
    EXPECT_TRUE(p.waitForFinished(120000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// Reads a result file as rows of numbers split at newlines and single spaces. Empty lines, such as
// the one after a final newline, are skipped, and a cell strtod cannot read becomes 0.
std::vector<std::vector<double>> ReadRows(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<std::vector<double>> rows;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.isEmpty()) continue;
        std::vector<double> row;
        for (const QByteArray& cell : line.split(' '))
            row.push_back(std::strtod(cell.constData(), nullptr));
        rows.push_back(row);
    }
    return rows;
}

// Builds the path of a series shipped in the examples folder of the source tree.
QString Example(const char* name) {
    return QString::fromStdString(test::SourceDir()) + "/examples/" + name;
}

// Loads a text in English whatever language this process has set; the tool's messages are compared
// against these texts.
QString English(int text) {
    return LoadText(text, Language::English);
}

// Writing 17 significant digits lets every double read back exactly, so the tool sees the very
// values generated here.
void WriteSeries(const QString& path, const std::vector<double>& values) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (double v : values)
        f.write(QByteArray::number(v, 'g', 17) + '\n');
}

// Every entry of a folder, hidden ones included.
QStringList Entries(const QString& dir) {
    // The names come back sorted, so the expected lists below are given in alphabetical order.
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(Cli, WritesEveryResultAndTheReportLines) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // One run covers the whole pipeline: decomposition at lag 24, reconstruction of components 1
    // to 3 with the mean, and a 3-point forecast, with the report in English.
    const CliResult r = RunTool({Example("co2.dat"), "--lag", "24", "--reconstruct", "1-3",
                                 "--mean", "--forecast", "3", "--out", dir.path(), "--lang", "en"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    for (const char* line :
         {"Decomposition of current series is made.", "  Marvolenti lag : 24", "  Center : yes.",
          "  Normalize : yes.", "  Calculation precision of EVAL&EVEC : 0.000001",
          "  Number of calculated principal components : 24",
          "Reconstruction of current series is made.", "  Average : yes.", "  Components : 1-3.",
          "Forecast of reconstructed series is made."})
        EXPECT_TRUE(r.out.contains(QString::fromUtf8(line))) << line << "\n" << r.out.toStdString();

    const auto x = test::ExampleSeries("co2.dat");
    // co2.dat has N = 468 points (the refusals below name N - 1 = 467). With L = 24 that gives K =
    // 445 lagged vectors, hence 445 component rows of 24 columns and a forecast file of N + 3 =
    // 471 rows.
    const std::size_t n = x.size(), l = 24, k = n - l + 1;
    struct Expect {
        const char* file;
        std::size_t rows, cols;
    } files[] = {
        {"means.txt", l, 1},        {"deviations.txt", l, 1},    {"covfunc.txt", l, 1},
        {"eigenvalues.txt", l, 1},  {"roots.txt", l, 1},         {"logs.txt", l, 1},
        {"percents.txt", l, 1},     {"cumulative.txt", l, 1},    {"eigenvectors.txt", l, l},
        {"components.txt", k, l},   {"reconstructed.txt", n, 1}, {"residuals.txt", n, 1},
        {"forecast.txt", n + 3, 1}, {"pseudo.txt", n, 1}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.file);
        const auto rows = ReadRows(QDir(dir.path()).filePath(f.file));
        ASSERT_EQ(rows.size(), f.rows);
        EXPECT_EQ(rows.front().size(), f.cols);
    }

    // The numbers read back exactly as the engine computed them.
    TMathem engine;
    test::RecordingProgress progress;
    // The same settings as the report lines (lag 24, 24 components, precision 1e-6) run
    // in-process, so the written values can be compared for exact equality instead of within a
    // tolerance.
    engine.Decompose(x, 24, 24, true, 1, 1e-6, progress);
    const auto values = ReadRows(QDir(dir.path()).filePath("eigenvalues.txt"));
    const auto vectors = ReadRows(QDir(dir.path()).filePath("eigenvectors.txt"));
    for (std::size_t i = 0; i < l; ++i) {
        EXPECT_EQ(values[i][0], (*engine.Decomposition()->EigValues)[i]);
        // Eigenvectors are written as columns: row i, column 1 holds element i of the second
        // eigenvector.
        EXPECT_EQ(vectors[i][1], (*engine.Decomposition()->EigVectors[1])[i]);
    }
    const auto rec = ReadRows(QDir(dir.path()).filePath("reconstructed.txt"));
    const auto res = ReadRows(QDir(dir.path()).filePath("residuals.txt"));
    // Point by point, reconstruction plus residuals gives the source back within a few units in
    // the last place.
    for (std::size_t i = 0; i < n; ++i)
        EXPECT_DOUBLE_EQ(rec[i][0] + res[i][0], x[i]);
}

// Arguments are checked before anything is computed or written: no report lines of a stage
// reach the output, and the status says bad arguments.
TEST(Cli, BadArgumentsAndFilesFail) {
    // Status 2 marks bad arguments and 1 a series file that cannot be read. Among the cases, lag
    // 468 equals N for co2.dat, past N - 1, and component 30 lies beyond the 24 components of lag
    // 24.
    struct Case {
        QStringList args;
        int status;
    } cases[] = {
        {{}, 2},
        {{Example("co2.dat")}, 2},
        {{Example("co2.dat"), "--lag"}, 2},
        {{Example("co2.dat"), "--lag", "abc"}, 2},
        {{Example("co2.dat"), "--lag", "468"}, 2},
        {{Example("co2.dat"), "--lag", "24", "--center", "maybe"}, 2},
        {{Example("co2.dat"), "--lag", "24", "--reconstruct", "3-1"}, 2},
        {{Example("co2.dat"), "--lag", "24", "--reconstruct", "30"}, 2},
        {{Example("co2.dat"), "--lag", "24", "--components", "5", "--reconstruct", "1-6"}, 2},
        {{Example("co2.dat"), "--lag", "24", "--center", "no", "--mean"}, 2},
        {{Example("co2.dat"), "--lag", "24", "--unknown"}, 2},
        {{Example("co2.dat"), "--lag", "24", "--forecast", "5"}, 2},
        {{Example("co2.dat"), "--lag", "24", "--reconstruct", "1", "--method", "2"}, 2},
        {{Example("co2.dat"), "--lag", "24", "--out", ""}, 2},
        {{Example("co2.dat"), "--lag", "24", "--out="}, 2},
        {{Example("co2.dat"), "--lag", "24", "--lag", "24"}, 2},
        {{Example("co2.dat"), "--lag", "24", "--mean", "--mean"}, 2},
        {{Example("co2.dat"), "--lag", "24", "--structured", "--column", "2"}, 2},
        {{Example("co2.dat"), "--lag", "24", "--column", "2"}, 2},
        {{Example("co2.dat"), "--lag", "24", "--names"}, 2},
        {{Example("co2.dat"), "--lag", "24", "--size", "640x400"}, 2},
        {{Example("co2.dat"), "--image", "/tmp/g.png", "--reconstruct", "1"}, 2},
        {{Example("no-such-file.dat"), "--lag", "24"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliResult r = RunTool(c.args);
        EXPECT_EQ(r.status, c.status);
        // Each failure writes exactly one line to standard error, prefixed with the tool's name.
        EXPECT_TRUE(r.err.startsWith("marvolenti-cli: ")) << r.err.toStdString();
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
        EXPECT_FALSE(r.out.contains("Decomposition of current series is made."));
    }
}

TEST(Cli, NoForecastUnlessAsked) {
    QTemporaryDir dir;
    const CliResult r =
        RunTool({Example("co2.dat"), "--lag", "24", "--reconstruct", "1-3", "--out", dir.path()});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("Reconstruction of current series is made."));
    // Without --forecast the report has no forecast line and neither forecast.txt nor pseudo.txt
    // is written, while the reconstruction file is.
    EXPECT_FALSE(r.out.contains("Forecast")) << r.out.toStdString();
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath("reconstructed.txt")));
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath("forecast.txt")));
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath("pseudo.txt")));
}

// A failure leaves nothing in the output folder, and nothing beside it: a missing folder is not
// created, an existing one keeps its files as they were, the files of an earlier run included.
TEST(Cli, FailureLeavesNoResults) {
    QTemporaryDir parent;
    const QString fresh = QDir(parent.path()).filePath("fresh");
    const QString kept = QDir(parent.path()).filePath("kept");
    ASSERT_TRUE(QDir().mkpath(kept));
    // The kept folder starts with a file of its own and with means.txt, a name the tool writes,
    // both holding "old". Any write or removal by a failing run would show up in them.
    for (const char* name : {"notes.txt", "means.txt"}) {
        QFile f(QDir(kept).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old\n");
    }
    const QString huge = QDir(parent.path()).filePath("huge.dat");
    std::vector<double> values(200);
    for (int t = 0; t < 200; ++t)
        values[t] = 1e160 * (1.5 + std::sin(0.3 * t));
    WriteSeries(huge, values);

    struct Case {
        const char* what;
        QStringList args;
        int status;
        QString message;
    } cases[] = {
        {"forecast impossible",
         {Example("co2.dat"), "--lag", "24", "--center", "twice", "--reconstruct", "1-3",
          "--forecast", "3"},
         1,
         English(txt::NoForecast)},
        {"component beyond P", {Example("co2.dat"), "--lag", "24", "--reconstruct", "25"}, 2, {}},
        {"overflow", {huge, "--lag", "20", "--normalize", "no"}, 1, English(txt::ValuesOverflow)},
    };
    for (const auto& c : cases) {
        // Each failure is tried both on a folder that does not exist and on the seeded one.
        for (const QString& out : {fresh, kept}) {
            SCOPED_TRACE(testing::Message() << c.what << " into " << out.toStdString());
            const CliResult r = RunTool(c.args + QStringList{"--out", out});
            EXPECT_EQ(r.status, c.status) << r.err.toStdString();
            if (!c.message.isEmpty()) {
                EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
            }
            // Only the series file and the seeded folder may remain in the parent, which shows the
            // missing folder was not created and nothing was written beside it.
            EXPECT_EQ(Entries(parent.path()), QStringList({"huge.dat", "kept"}));
            EXPECT_EQ(Entries(kept), QStringList({"means.txt", "notes.txt"}));
            QFile means(QDir(kept).filePath("means.txt"));
            ASSERT_TRUE(means.open(QIODevice::ReadOnly));
            EXPECT_EQ(means.readAll(), "old\n");
        }
    }

    // Success replaces the files of this run and leaves the others.
    const CliResult ok = RunTool({Example("co2.dat"), "--lag", "12", "--out", kept});
    ASSERT_EQ(ok.status, 0) << ok.err.toStdString();
    // means.txt now holds one row per lag step, 12 in all, while notes.txt, which the tool does
    // not write, is left in place.
    EXPECT_EQ(ReadRows(QDir(kept).filePath("means.txt")).size(), 12u);
    EXPECT_TRUE(QFile::exists(QDir(kept).filePath("notes.txt")));
    EXPECT_EQ(Entries(parent.path()), QStringList({"huge.dat", "kept"}));
    // A folder several levels down is made at the end.
    const QString deep = QDir(parent.path()).filePath("a/b");
    // Both missing levels, a and b, are created when the run succeeds.
    ASSERT_EQ(RunTool({Example("co2.dat"), "--lag", "12", "--out", deep}).status, 0);
    EXPECT_EQ(ReadRows(QDir(deep).filePath("eigenvalues.txt")).size(), 12u);
}

TEST(Cli, ForecastLengthIsCheckedFirst) {
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath("long.dat");
    std::vector<double> values(8000);
    for (int t = 0; t < 8000; ++t)
        values[t] = std::sin(0.1 * t);
    WriteSeries(file, values);
    // An 8000-point sine at lag 3 with a forecast of 192 points is refused before any report line,
    // with the limit 191 in the message. Nothing is written into the folder, which keeps only the
    // series.
    const CliResult r = RunTool(
        {file, "--lag", "3", "--reconstruct", "1", "--forecast", "192", "--out", dir.path()});
    EXPECT_EQ(r.status, 2);
    const QString expected = English(txt::ForecastTooLong).replace("%d", "191");
    EXPECT_EQ(r.err, "marvolenti-cli: " + expected + "\n");
    EXPECT_FALSE(r.out.contains("Decomposition of current series is made."));
    EXPECT_EQ(Entries(dir.path()), QStringList({"long.dat"}));
    // The same in Russian.
    const CliResult ru =
        RunTool({file, "--lag", "3", "--reconstruct", "1", "--forecast", "192", "--lang", "ru"});
    EXPECT_TRUE(
        ru.err.contains(LoadText(txt::ForecastTooLong, Language::Russian).replace("%d", "191")))
        << ru.err.toStdString();
}

// Method 2 on a full basis warns that the forecast will be bad; with double centring the
// forecast then fails. The warning is shown first.
TEST(Cli, WarningComesBeforeTheFailure) {
    bool seen = false;
    // The lags are tried in order, each reconstructing its full basis 1..L. A lag whose run
    // reports CantForecast is skipped, and the first one that does not must give both messages in
    // this order with status 1. seen fails the test if every lag was skipped.
    for (const char* lag : {"12", "11", "10"}) {
        const CliResult r =
            RunTool({Example("co2.dat"), "--lag", lag, "--center", "twice", "--reconstruct",
                     QStringLiteral("1-") + lag, "--forecast", "1", "--method", "2"});
        if (r.err.contains(English(txt::CantForecast))) continue; // |y|^2 exactly 1
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "marvolenti-cli: " + English(txt::ForecastWillBeBad) +
                             "\nmarvolenti-cli: " + English(txt::NoForecast) + "\n");
        seen = true;
        break;
    }
    EXPECT_TRUE(seen);
}

// The grouping aid on the CO2 series: the trend and the yearly pair are found, the files hold
// the matrix, the periods and the groups, and the words of --reconstruct pick the groups.
TEST(Cli, GroupingOfTheCo2Series) {
    QTemporaryDir dir;
    const QString out = dir.path() + "/out";
    const CliResult r =
        RunTool({Example("co2.dat"), "--lag", "36", "--wcorr", "--suggest", "--out", out});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("  Suggested groups: Trend: 1; period 12.0: 2-3; period 6."))
        << r.out.toStdString();
    const auto w = ReadRows(out + "/wcorr.txt");
    ASSERT_EQ(w.size(), 36u);
    for (size_t i = 0; i < 36; ++i) {
        ASSERT_EQ(w[i].size(), 36u);
        // The matrix is 36 by 36 for lag 36, with exact ones on the diagonal and exact symmetry.
        EXPECT_EQ(w[i][i], 1.0);
        for (size_t j = 0; j < 36; ++j)
            EXPECT_EQ(w[i][j], w[j][i]);
    }
    EXPECT_GT(std::abs(w[1][2]), 0.9); // the yearly pair
    EXPECT_LT(std::abs(w[0][1]), 0.1); // separable from the trend
    const auto periods = ReadRows(out + "/periods.txt");
    ASSERT_EQ(periods.size(), 36u);
    // The first component is the trend, with period 0, and the second lies within 0.5 of the
    // yearly period 12.
    EXPECT_EQ(periods[0][0], 0.0);
    EXPECT_NEAR(periods[1][0], 12.0, 0.5);
    QFile groups(out + "/groups.txt");
    ASSERT_TRUE(groups.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = groups.readAll().split('\n');
    EXPECT_EQ(lines[0], "trend 1");
    EXPECT_TRUE(lines[1].startsWith("harmonic 12.") && lines[1].endsWith(" 2-3"));
    // groups.txt ends with a newline, so the last element of the split is empty and the one before
    // it is the final group line.
    EXPECT_EQ(lines[lines.size() - 2], "noise 6-36");

    // trend,season is the trend and both pairs, in the direct run and through the windows.
    const QString words = dir.path() + "/words", numbers = dir.path() + "/numbers";
    const CliResult byWords = RunTool(
        {Example("co2.dat"), "--lag", "36", "--reconstruct", "trend,season", "--out", words});
    ASSERT_EQ(byWords.status, 0) << byWords.err.toStdString();
    EXPECT_TRUE(byWords.out.contains("  Components : 1-5."));
    ASSERT_EQ(RunTool({Example("co2.dat"), "--lag", "36", "--reconstruct", "1-5", "--out", numbers})
                  .status,
              0);
    QFile a(words + "/reconstructed.txt"), b(numbers + "/reconstructed.txt");
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
    // A run that draws pictures instead of writing files must print the same report text first.
    const CliResult drawn = RunTool({Example("co2.dat"), "--lag", "36", "--reconstruct",
                                     "trend,season", "--pictures", dir.path() + "/pictures"});
    ASSERT_EQ(drawn.status, 0) << drawn.err.toStdString();
    EXPECT_TRUE(drawn.out.startsWith(byWords.out)) << drawn.out.toStdString();
}

TEST(Cli, GroupingRefusals) {
    QTemporaryDir dir;
    const QString line = dir.path() + "/line.dat";
    std::vector<double> ramp(60);
    for (int t = 0; t < 60; ++t)
        ramp[t] = 1.0 + 0.5 * t + 0.001 * t * t;
    WriteSeries(line, ramp);
    struct Case {
        QStringList args;
        int status;
        QString error;
    };
    const std::vector<Case> cases = {
        {{Example("co2.dat"), "--lag", "24", "--components", "1", "--reconstruct", "trend"},
         2,
         "needs at least two components"},
        {{Example("co2.dat"), "--lag", "24", "--reconstruct", "trend,1-x"}, 2, "--reconstruct"},
        {{line, "--lag", "10", "--center", "no", "--reconstruct", "season"}, 1, English(1318)},
    };
    // Each case must fail without creating the output folder. A trend needs at least two
    // components, a malformed range is blamed on --reconstruct, and "season" on a smooth quadratic
    // ramp fails with status 1 and text 1318.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const QString out = dir.path() + "/out";
        const CliResult r = RunTool(c.args + QStringList{"--out", out});
        EXPECT_EQ(r.status, c.status);
        EXPECT_TRUE(r.err.contains(c.error)) << r.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(out));
    }
    // --wcorr without --out is refused as a bad argument.
    const CliResult noOut = RunTool({Example("co2.dat"), "--lag", "24", "--wcorr"});
    EXPECT_EQ(noOut.status, 2);
    EXPECT_TRUE(noOut.err.contains("--wcorr needs --out")) << noOut.err.toStdString();
}

// A series longer than the exact solver takes, through the fast one: a sine of period 50 over a
// constant lies in the span of two eigenvectors, so those two carry the whole trace and give
// the series back.
TEST(Cli, FastSolverTakesALongSeries) {
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath("long.dat");
    const int n = 12000;
    std::vector<double> x(n);
    for (int t = 0; t < n; ++t)
        x[t] = 5 + 2 * std::sin(2 * M_PI * t / 50);
    WriteSeries(file, x);
    const QString out = QDir(dir.path()).filePath("out");
    // The run uses lag 500 with four fast components and no normalizing; only the first two
    // components plus the mean are reconstructed.
    const CliResult r =
        RunTool({file, "--lag", "500", "--solver", "fast", "--components", "4", "--normalize", "no",
                 "--reconstruct", "1-2", "--mean", "--out", out});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("  Method : fast, the first 4 components.")) << r.out.toStdString();
    EXPECT_FALSE(r.out.contains("Precision"));
    const auto values = ReadRows(QDir(out).filePath("eigenvalues.txt"));
    // The fast solver writes only the 4 requested eigenvalues, and the report names the method
    // without a precision line.
    ASSERT_EQ(values.size(), 4u);
    // Each column of 11501 points of the sine has nearly the variance 2 of the whole sine.
    const auto cumulative = ReadRows(QDir(out).filePath("cumulative.txt"));
    // After two components the cumulative share is 100%, and their eigenvalues sum to about 500 *
    // 2 = 1000.
    EXPECT_NEAR(cumulative[1][0], 100.0, 1e-7);
    EXPECT_NEAR(values[0][0] + values[1][0], 500 * 2.0, 0.5);
    EXPECT_EQ(ReadRows(QDir(out).filePath("eigenvectors.txt")).size(), 500u);
    // There are K = 12000 - 500 + 1 = 11501 component rows.
    EXPECT_EQ(ReadRows(QDir(out).filePath("components.txt")).size(), std::size_t{n - 500 + 1});
    const auto rec = ReadRows(QDir(out).filePath("reconstructed.txt"));
    ASSERT_EQ(rec.size(), std::size_t{n});
    // Every 7th point is checked, each within 7e-7 of the source.
    for (int t = 0; t < n; t += 7)
        ASSERT_NEAR(rec[t][0], x[t], 1e-7 * 7) << t;

    // The exact solver keeps its limit.
    const CliResult exact = RunTool({file, "--lag", "500"});
    EXPECT_EQ(exact.status, 1);
    EXPECT_TRUE(exact.err.contains("[3..8125]")) << exact.err.toStdString();
}

TEST(Cli, FastSolverRefusals) {
    struct Case {
        QStringList args;
        QString message;
    } cases[] = {
        {{"--lag", "24", "--solver", "fast", "--components", "23"},
         "The fast method finds fewer than L - 1 components: at most 22 at this lag."},
        {{"--lag", "24", "--solver", "fast", "--components", "22", "--precision", "6"},
         "--precision belongs to the exact solver"},
        {{"--lag", "24", "--solver", "quick"}, "--solver expects exact or fast"},
        {{"--lag", "9000"}, "--lag expects a whole number from 2 to 8190"},
        {{"--lag", "9000", "--solver", "fast"}, "--lag must not exceed N - 1 = 467"},
    };
    // At lag 24 the fast method takes at most L - 2 = 22 components, and --precision belongs only
    // to the exact solver. Lag 9000 meets a fixed range under the exact solver and the series
    // bound N - 1 = 467 under the fast one. Every case exits with status 2 before the
    // decomposition.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliResult r = RunTool(QStringList{Example("co2.dat")} + c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
        EXPECT_FALSE(r.out.contains("Decomposition of current series is made."));
    }
}

} // namespace
} // namespace marv
