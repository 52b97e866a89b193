// The program's report after a chain run from its command-line options holds the same lines as
// marvolenti-cli prints for the same file and options.
#include "chain_fixture.h"

#include "cli/cli_run.h"
#include "input/data_reader.h"
#include "stages/command_line_chain.h"

#include <QFile>
#include <QTemporaryFile>

namespace marv::test {
namespace {

// The source directory is read from the MARV_SOURCE_DIR environment variable at run time. If it is
// unset, the path starts at "/examples/".
QString Example(const char* name) {
    return QString::fromLocal8Bit(qgetenv("MARV_SOURCE_DIR")) + "/examples/" + name;
}

// The tool's standard output for the arguments.
QStringList CliLines(const QStringList& args) {
    // The tool runs in-process, with its standard output and error going to two temporary files.
    // The files are reopened by name as C streams and closed before reading, so all buffered
    // output is on disk.
    QTemporaryFile out, err;
    EXPECT_TRUE(out.open() && err.open());
    std::FILE* o = std::fopen(out.fileName().toLocal8Bit().constData(), "w");
    std::FILE* e = std::fopen(err.fileName().toLocal8Bit().constData(), "w");
    const int status = cli::RunCli(args, o, e);
    std::fclose(o);
    std::fclose(e);
    EXPECT_EQ(status, 0) << QFile(err.fileName()).readAll().toStdString();
    QFile f(out.fileName());
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    // Only the empty piece left by the final newline is dropped.
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    return lines;
}

using CliReportTest = ChainFixture;

// The tool's lines are expected to match the program's report lines. The program side parses the
// same options and opens the file the way the program does. The language is set with SetLanguage,
// because --lang goes only to the tool.
TEST_F(CliReportTest, ReportLinesEqualTheToolsForTheSameOptions) {
    const std::vector<QStringList> cases = {
        {"--lag", "24", "--reconstruct", "1-3", "--mean", "--forecast", "24"},
        {"--lag", "12", "--center", "no", "--normalize", "no", "--precision", "9", "--components",
         "5", "--reconstruct", "1,2,4", "--forecast", "3", "--method", "2"},
        {"--lag", "30", "--center", "twice", "--components", "8", "--reconstruct", "2-5"},
    };
    for (Language language : {Language::English, Language::Russian}) {
        for (const QStringList& options : cases) {
            const QString file = Example("co2.dat");
            QStringList cliArgs = QStringList{file} + options;
            if (language == Language::Russian)
                cliArgs << "--lang"
                        << "ru";
            const QStringList expected = CliLines(cliArgs);

            SetLanguage(language);
            QString error;
            const std::optional<cli::CliOptions> o =
                cli::ParseProgramArguments(QStringList{file} + options, error);
            ASSERT_TRUE(o) << error.toStdString();
            chain->PrepareLoad();
            QStringList loadInfo;
            InputContext ctx{current, source, loadInfo, report};
            FixedVariableChooser chooser(o->column);
            ASSERT_TRUE(OpenSeriesFile(o->file, o->format, chooser, ctx));
            chain->SeriesLoaded();
            // The compared slice starts loadInfo.size() lines back from the end of the report as
            // it stands after loading. Everything the chain appends afterwards is included.
            const int before = static_cast<int>(report.Lines().size()) - loadInfo.size();
            ASSERT_TRUE(RunChainFromOptions(*chain, *o, current.Length(), error))
                << error.toStdString();

            QStringList got = report.Lines().mid(before);
            for (QString& line : got)
                line.remove(0, 3); // the report's indent
            EXPECT_EQ(got, expected) << options.join(' ').toStdString();
            // A run ends with 9 result windows when it includes a forecast and 7 when it does not.
            EXPECT_EQ(chain->Results().Count(), o->forecast > 0 ? 9 : 7);
        }
    }
}

// The program must refuse the same option sets as the tool, with exactly the same error text. An
// empty expected error means the options are accepted.
TEST_F(CliReportTest, ProgramOptionsAreCheckedAsTheToolChecksThem) {
    struct Case {
        QStringList args;
        const char* error; // empty: accepted
    };
    const std::vector<Case> cases = {
        {{"--lag", "12"}, "no data file given"},
        {{"f.dat", "--lag", "12", "--lag", "13"}, "--lag is given twice"},
        {{"f.dat", "--lag", "12", "--out", "dir"}, "unknown option --out"},
        {{"f.dat", "--center", "no"}, "--center needs --lag"},
        {{"f.dat", "--lag", "12", "--center", "no", "--mean"},
         "--mean needs centring (--center yes or twice)"},
        {{"f.dat", "--lag", "12", "--forecast", "5"},
         "--forecast needs a reconstruction (--reconstruct or --mean)"},
        {{"f.dat", "--lag", "12", "--method", "2"}, "--method needs --forecast"},
        {{"f.dat", "--lag", "12", "--reconstruct", "1-3", "--forecast", "5", "--method", "2"}, ""},
    };
    for (const Case& c : cases) {
        QString error;
        const auto o = cli::ParseProgramArguments(c.args, error);
        EXPECT_EQ(o.has_value(), QString(c.error).isEmpty()) << c.args.join(' ').toStdString();
        EXPECT_EQ(error, c.error) << c.args.join(' ').toStdString();
    }
}

// These options parse, but they conflict with the 100-point series: the lag may be at most 99, L =
// 90 gives K = 11, and only 4 components exist. The run is refused, and only the series window
// remains.
TEST_F(CliReportTest, OptionsThatDoNotFitTheSeriesStopBeforeAnyStage) {
    struct Case {
        QStringList args;
        const char* error;
    };
    const std::vector<Case> cases = {
        {{"--lag", "100"}, "--lag must not exceed N - 1 = 99"},
        {{"--lag", "90", "--components", "12"}, "--components must not exceed min(L, K) = 11"},
        {{"--lag", "10", "--components", "4", "--reconstruct", "5"},
         "--reconstruct names component 5, but only 4 are computed"},
    };
    for (const Case& c : cases) {
        Load(WavySeries(100));
        QString error;
        const auto o = cli::ParseProgramArguments(QStringList{"f.dat"} + c.args, error);
        ASSERT_TRUE(o) << error.toStdString();
        EXPECT_FALSE(RunChainFromOptions(*chain, *o, current.Length(), error));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(chain->Results().Count(), 1);
    }
}

} // namespace
} // namespace marv::test
