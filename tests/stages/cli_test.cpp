// The command-line tool run as a program: result files, report lines, exit status.
#include "engine_test_support.h"

#include "stages/mathem.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace marv {
namespace {

struct CliResult {
    int status;
    QString out;
    QString err;
};

// Starts the executable at the compile-time path MARV_CLI_PATH and waits up to 120000 ms. A
// timeout only records a failed expectation, so the exit code and whatever output was captured are
// still returned.
CliResult RunTool(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(MARV_CLI_PATH), args);
    EXPECT_TRUE(p.waitForFinished(120000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// Reads a result file as rows of numbers. Empty lines are skipped, so a trailing newline adds no
// row. Each line is split on single spaces, and every cell goes through strtod with its end
// pointer ignored, so an empty cell from a double space reads as an extra 0.0 column.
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

QString Example(const char* name) {
    return QString::fromStdString(test::SourceDir()) + "/examples/" + name;
}

TEST(Cli, WritesEveryResultAndTheReportLines) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The options ask for lag 24, components 1-3 and the mean, with results written into the
    // temporary directory and English report lines.
    const CliResult r = RunTool({Example("co2.dat"), "--lag", "24", "--reconstruct", "1-3",
                                 "--mean", "--out", dir.path(), "--lang", "en"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // Each expected line only has to appear somewhere in standard output, so the order of the
    // lines is not checked.
    for (const char* line :
         {"Decomposition of current series is made.", "  Marvolenti lag : 24", "  Center : yes.",
          "  Normalize : yes.", "  Calculation precision of EVAL&EVEC : 0.000001",
          "  Number of calculated principal components : 24",
          "Reconstruction of current series is made.", "  Average : yes.", "  Components : 1-3.",
          "Forecast of reconstructed series is made."})
        EXPECT_TRUE(r.out.contains(QString::fromUtf8(line))) << line << "\n" << r.out.toStdString();

    const auto x = test::ExampleSeries("co2.dat");
    // k is the count of lagged vectors: with n = 100 and l = 24 it would be 77, the row count of
    // components.txt.
    const std::size_t n = x.size(), l = 24, k = n - l + 1;
    // Expected shape of each result file. With no --forecast option the table expects one point
    // beyond the n series values.
    struct Expect {
        const char* file;
        std::size_t rows, cols;
    } files[] = {
        {"means.txt", l, 1},        {"deviations.txt", l, 1},    {"covfunc.txt", l, 1},
        {"eigenvalues.txt", l, 1},  {"roots.txt", l, 1},         {"logs.txt", l, 1},
        {"percents.txt", l, 1},     {"cumulative.txt", l, 1},    {"eigenvectors.txt", l, l},
        {"components.txt", k, l},   {"reconstructed.txt", n, 1}, {"residuals.txt", n, 1},
        {"forecast.txt", n + 1, 1}, {"pseudo.txt", n, 1}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.file);
        const auto rows = ReadRows(QDir(dir.path()).filePath(f.file));
        // The row count is asserted first, so rows.front() below is never taken on an empty
        // result.
        ASSERT_EQ(rows.size(), f.rows);
        EXPECT_EQ(rows.front().size(), f.cols);
    }

    // The numbers read back exactly as the engine computed them.
    TMathem engine;
    test::RecordingProgress progress;
    // The parameters repeat what the report lines above show: lag 24, 24 components, normalisation
    // on, centring once, precision 1e-6.
    engine.Decompose(x, 24, 24, true, 1, 1e-6, progress);
    const auto values = ReadRows(QDir(dir.path()).filePath("eigenvalues.txt"));
    const auto vectors = ReadRows(QDir(dir.path()).filePath("eigenvectors.txt"));
    for (std::size_t i = 0; i < l; ++i) {
        // Exact equality requires the files to hold enough digits to give back the same doubles.
        EXPECT_EQ(values[i][0], (*engine.Decomposition()->EigValues)[i]);
        // Row i, column 1 is element i of eigenvector 1, so each eigenvector is written as a
        // column of the file.
        EXPECT_EQ(vectors[i][1], (*engine.Decomposition()->EigVectors[1])[i]);
    }
    const auto rec = ReadRows(QDir(dir.path()).filePath("reconstructed.txt"));
    const auto res = ReadRows(QDir(dir.path()).filePath("residuals.txt"));
    // Reconstruction and residual must add back to the source series within a few units in the
    // last place.
    for (std::size_t i = 0; i < n; ++i)
        EXPECT_DOUBLE_EQ(rec[i][0] + res[i][0], x[i]);
}

// Each argument list must fail. The cases are: no arguments, no lag, a lag without a value, a
// non-numeric lag, a lag too large, a bad centring word, a reversed range, component 30 beyond the
// 24 computed, the mean without centring, an unknown option, a forecast without a reconstruction,
// and a missing file.
TEST(Cli, BadArgumentsAndFilesFail) {
    const QStringList cases[] = {
        {},
        {Example("co2.dat")},
        {Example("co2.dat"), "--lag"},
        {Example("co2.dat"), "--lag", "abc"},
        {Example("co2.dat"), "--lag", "468"},
        {Example("co2.dat"), "--lag", "24", "--center", "maybe"},
        {Example("co2.dat"), "--lag", "24", "--reconstruct", "3-1"},
        {Example("co2.dat"), "--lag", "24", "--reconstruct", "30"},
        {Example("co2.dat"), "--lag", "24", "--center", "no", "--mean"},
        {Example("co2.dat"), "--lag", "24", "--unknown"},
        {Example("co2.dat"), "--lag", "24", "--forecast", "5"},
        {Example("no-such-file.dat"), "--lag", "24"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const CliResult r = RunTool(args);
        EXPECT_NE(r.status, 0);
        EXPECT_TRUE(r.err.startsWith("marvolenti-cli: ")) << r.err.toStdString();
        // The error must be a single line that ends in a newline, with no further report text.
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
    }
}

// With double centring there is no forecast. If none was asked for, the run still succeeds and
// simply writes no forecast.txt, but an explicit --forecast makes the exit status 1.
TEST(Cli, ForecastFailureIsAnErrorOnlyWhenAskedFor) {
    QTemporaryDir dir;
    const QStringList base = {Example("co2.dat"), "--lag", "24",    "--center", "twice",
                              "--reconstruct",    "1-3",   "--out", dir.path()};
    const CliResult implicit = RunTool(base);
    EXPECT_EQ(implicit.status, 0);
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath("forecast.txt")));
    const CliResult asked = RunTool(base + QStringList{"--forecast", "3"});
    EXPECT_EQ(asked.status, 1);
}

} // namespace
} // namespace marv
