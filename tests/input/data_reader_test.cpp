/*
 * Tests OpenSeriesFile, which reads a text file holding one number series into the current and
 * source stores, the load-information lines and the report, all passed through an InputContext.
 * The Reader fixture writes each test's bytes into a temporary folder, opens the file with a
 * chosen SourceFormat and a variable chooser, and checks values, titles, captions and the messages
 * collected in messages.shown. The cases cover layouts, separators, the 3 to 8125 length range,
 * faulty lines, code pages, and unreadable files that must leave earlier data untouched. A last
 * test loads the shipped example files with fixed settings.
 */
#include "input/data_reader.h"
#include "report/protocol.h"
#include "shell/core/codepage.h"
#include "shell/core/scripted_services.h"
#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"

#include "qt_print.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <clocale>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <vector>

using namespace marv;

namespace {

// Answers the variable question with a fixed index and remembers what it was offered.
class ScriptedChooser : public IVariableChooser {
public:
    explicit ScriptedChooser(int answer = 0) : answer_(answer) {}
    // Records every list of names it is offered and always returns the fixed index, whatever the
    // list holds, so tests can check both whether the reader asked and which column it then read.
    int ChooseVariable(const QStringList& names) override {
        offered.append(names);
        return answer_;
    }
    QList<QStringList> offered;

private:
    int answer_;
};

// The cases show the positions: the first field selects the column layout, the third chooses a
// decimal point over a decimal comma, and the last is the AnsiCode flag that CodePagesOfTitles
// sets.
SourceFormat Free(bool point = true) {
    return {false, true, point, true};
}
// With names true the first line is read as column names and the chooser picks one; with false the
// first column is read and nothing is asked.
SourceFormat Columns(bool names) {
    return {true, names, true, true};
}

class Reader : public ::testing::Test {
protected:
    void SetUp() override {
        SetLanguage(Language::English);
        ASSERT_TRUE(dir.isValid());
    }

    QString Write(const QByteArray& content, const QString& name = "data.dat") {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        return path;
    }

    bool Open(const QString& path, const SourceFormat& format, IVariableChooser& chooser) {
        // Binds the fixture's stores to a fresh context on every call, so repeated opens in one
        // test keep writing into the same current, source, loadInfo and report.
        InputContext ctx{current, source, loadInfo, report};
        return OpenSeriesFile(path, format, chooser, ctx);
    }
    bool Open(const QString& path, const SourceFormat& format) {
        ScriptedChooser chooser;
        return Open(path, format, chooser);
    }

    std::vector<double> Values() const { return current.Values.StdVector(); }

    // Loads a small valid series, so that tests can see whether a failure touched the stores.
    void PreloadValid() {
        // Gives the stores the known series {1, 2, 3} with the title "old", so a later failure can
        // be seen to have kept or cleared it.
        ASSERT_TRUE(Open(Write("%old\n1 2 3\n", "old.dat"), Free()));
        messages.shown.clear();
    }

    QTemporaryDir dir;
    ScriptedMessages messages;
    TInputData current;
    TInputData source;
    QStringList loadInfo;
    TProtocol report;
};

TEST_F(Reader, LayoutsAndSeparators) {
    struct Case {
        const char* name;
        QByteArray content;
        SourceFormat format;
        std::vector<double> values;
    };
    const Case cases[] = {
        {"free, point", "1 2,3\n4;5\t6\n", Free(), {1, 2, 3, 4, 5, 6}},
        {"free, comma", "1,5 2,5\n3,5\n", Free(false), {1.5, 2.5, 3.5}},
        {"free, comma splits a point", "1.5\n2\n", Free(false), {1, 5, 2}},
        {"columns without names", "10 99\n11 98\n12;97\n", Columns(false), {10, 11, 12}},
        {"single named column", "TEMP\n1\n2\n3\n", Columns(true), {1, 2, 3}},
        {"blank lines anywhere", "\n  \t \n1\n\n 2 \n\t\n3\n  \n", Free(), {1, 2, 3}},
        {"CR LF endings", "%t\r\n1\r\n2\r\n3\r\n", Free(), {1, 2, 3}},
        {"signs and exponents", "-1e2 +2.5E-1 .5 7.\n", Free(), {-100, 0.25, 0.5, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.shown.clear();
        EXPECT_TRUE(Open(Write(c.content), c.format));
        EXPECT_TRUE(messages.shown.isEmpty());
        EXPECT_EQ(Values(), c.values);
        // A successful read leaves the same values in both stores.
        EXPECT_EQ(source.Values, current.Values);
    }
}

TEST_F(Reader, FaultyContentFailsWithItsMessage) {
    const QString lineError = LoadText(txt::SourceFileError);
    // The length message ends with the accepted range of series lengths, 3 to 8125 values.
    const QString lengthError = LoadText(txt::LengthOutOfRange) + " [3..8125]";
    struct Case {
        const char* name;
        QByteArray content;
        SourceFormat format;
        QString message;
    };
    const Case cases[] = {
        {"delimiters only, free", "1 2\n;;\n3\n", Free(), lineError},
        {"delimiters only, columns", "1\n;;\n3\n", Columns(false), lineError},
        {"delimiters-only header", ";;\n1\n2\n3\n", Columns(true), lineError},
        {"missing column", "A B C\n1 2 3\n4 5\n", Columns(true), lineError},
        {"nan", "1 nan 3\n", Free(), lineError},
        {"inf", "1 2 inf\n", Free(), lineError},
        {"hex", "1 2 0x1p3\n", Free(), lineError},
        {"overflow", "1 2 1e999\n", Free(), lineError},
        {"trailing garbage", "1 2 3kg\n", Free(), lineError},
        {"two values", "1 2\n", Free(), lengthError},
        {"no values at all", "%title only\n# note\n", Free(), lengthError},
        {"constant", "4 4 4 4\n", Free(), LoadText(txt::SeriesIsConstant)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.shown.clear();
        const QString path = Write(c.content);
        // The chooser is a temporary that lives until the end of this statement, which covers the
        // whole open.
        EXPECT_FALSE(Open(path, c.format, *std::make_unique<ScriptedChooser>(2)));
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.shown[0].text, c.message);
        EXPECT_EQ(messages.shown[0].kind, MsgError);
        // A failed read clears both stores but still records the file and the caption.
        EXPECT_TRUE(current.Values.IsEmpty());
        EXPECT_TRUE(current.Title.isEmpty());
        EXPECT_TRUE(current.Comments.isEmpty());
        EXPECT_TRUE(source.Values.IsEmpty());
        EXPECT_EQ(current.FilePath, path);
        EXPECT_EQ(source.FilePath, path);
        // The caption starts with the file name even though no series part follows it.
        EXPECT_TRUE(report.SourceCaption.startsWith("data.dat"));
        EXPECT_TRUE(loadInfo.isEmpty());
    }
}

TEST_F(Reader, LengthLimitsAndEarlyRefusal) {
    QByteArray exact;
    // Writes exactly the maximum of 8125 values, cycling 0 to 96 so the series is not constant.
    for (int i = 0; i < 8125; ++i)
        exact += QByteArray::number(i % 97) + "\n";
    EXPECT_TRUE(Open(Write(exact), Free()));
    EXPECT_EQ(current.Length(), 8125);

    // One value too many, followed by a faulty line that must never be reached.
    const QByteArray over = exact + "1\nnot-a-number\n";
    messages.shown.clear();
    EXPECT_FALSE(Open(Write(over), Free()));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, LoadText(txt::LengthOutOfRange) + " [3..8125]");
}

TEST_F(Reader, NumbersIgnoreAndKeepTheLocale) {
    const QLocale previousDefault;
    // Under a German default locale the comma is a decimal mark; the reader must follow the format
    // alone and leave the C numeric locale as it was.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::string numeric = std::setlocale(LC_NUMERIC, nullptr);
    const bool ok = Open(Write("1,5 2,25 3\n"), Free(false));
    // The default locale is restored before any ASSERT that could end the test early.
    QLocale::setDefault(previousDefault);
    ASSERT_TRUE(ok);
    EXPECT_EQ(Values(), (std::vector<double>{1.5, 2.25, 3}));
    EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), numeric);
    // The minimum and maximum in the load information keep a decimal point and two places despite
    // the German default.
    EXPECT_TRUE(loadInfo.last().endsWith(LoadText(txt::MinimumWord) + " : 1.50;  " +
                                         LoadText(txt::MaximumWord) + ": 3.00."))
        << loadInfo.last().toStdString();
}

TEST_F(Reader, TitleAndCommentsAnywhere) {
    // A % line sets the title and a later one replaces it, so the last title wins; # lines collect
    // as comments in file order, each keeping the text after its marker, leading space included.
    ASSERT_TRUE(Open(Write("# first\n1 2\n% Old\n3\n% New title\n4\n#last\n"), Free()));
    EXPECT_EQ(current.Title, " New title");
    EXPECT_EQ(current.Comments, QStringList({" first", "last"}));
    EXPECT_EQ(Values(), (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(source.Title, current.Title);
}

TEST_F(Reader, LongLineContributesItsFirst255Bytes) {
    QByteArray line = "1 2";
    // "1 2" plus 247 spaces fills bytes 1 to 250, so the following digits occupy bytes 251 to 257
    // and only the first five of them are read.
    line += QByteArray(250 - line.size(), ' ');
    line += "4567890"; // bytes 251..257: only "45678" stays within 255
    ASSERT_TRUE(Open(Write(line + "\n3\n"), Free()));
    EXPECT_EQ(Values(), (std::vector<double>{1, 2, 45678, 3}));
}

TEST_F(Reader, NamedColumnsAskForTheVariable) {
    // Index 1 of TIME, TEMP, PRESS selects TEMP.
    ScriptedChooser chooser(1);
    ASSERT_TRUE(Open(Write("TIME TEMP PRESS\n1 20.5 1000\n2 21.5 990\n3 19 1010\n"), Columns(true),
                     chooser));
    ASSERT_EQ(chooser.offered.size(), 1);
    EXPECT_EQ(chooser.offered[0], QStringList({"TIME", "TEMP", "PRESS"}));
    EXPECT_EQ(Values(), (std::vector<double>{20.5, 21.5, 19}));
    // A chosen variable adds its name in quotes to the caption after the file name.
    EXPECT_EQ(report.SourceCaption, "data.dat - " + LoadText(txt::SeriesWord) + " :  \"TEMP\".");
    EXPECT_TRUE(loadInfo.contains("  " + LoadText(txt::ChosenVariable) + " \"TEMP\""));
}

TEST_F(Reader, SingleNameAndUnnamedColumnsDoNotAsk) {
    ScriptedChooser chooser(1);
    ASSERT_TRUE(Open(Write("TEMP\n1\n2\n3\n"), Columns(true), chooser));
    EXPECT_TRUE(chooser.offered.isEmpty());
    ASSERT_TRUE(Open(Write("1 5\n2 5\n3 5\n"), Columns(false), chooser));
    EXPECT_TRUE(chooser.offered.isEmpty());
    // Without a chosen name the caption is the file name with a closing period.
    EXPECT_EQ(report.SourceCaption, "data.dat.");
}

TEST_F(Reader, FixedChooserPicksByNameOrNumber) {
    const QString path = Write("TIME TEMP PRESS\n1 20 1000\n2 21 990\n3 19 1010\n");
    struct Case {
        const char* wanted;
        bool ok;
        double first;
    };
    // Names match without regard to case, so "temp" finds TEMP, and a number picks a column
    // counting from 1, so "1" finds TIME; "4" is past the three columns and WIND matches none.
    for (const Case c : {Case{"PRESS", true, 1000}, Case{"temp", true, 20}, Case{"1", true, 1},
                         Case{"4", false, 0}, Case{"WIND", false, 0}}) {
        SCOPED_TRACE(c.wanted);
        messages.shown.clear();
        FixedVariableChooser chooser{QString(c.wanted)};
        EXPECT_EQ(Open(path, Columns(true), chooser), c.ok);
        if (c.ok) {
            // The stored values are indexed from 1 here, so Values(1) is the first value of the
            // chosen column.
            EXPECT_EQ(current.Values(1), c.first);
        } else {
            ASSERT_EQ(messages.shown.size(), 1);
            EXPECT_TRUE(messages.shown[0].text.contains(c.wanted));
            // A refused choice names the wanted column and lists every available name, separated
            // by commas.
            EXPECT_TRUE(messages.shown[0].text.contains("TIME, TEMP, PRESS"));
        }
    }
}

TEST_F(Reader, CodePagesOfTitles) {
    const QString title = QString::fromUtf8(" Температура воздуха");
    const QByteArray body = "\n1\n2\n3\n";
    struct Case {
        const char* name;
        QByteArray titleBytes;
        bool ansi;
    };
    const Case cases[] = {
        {"OEM", EncodeCodePage(title, CodePage::Oem866), false},
        {"ANSI", EncodeCodePage(title, CodePage::Ansi1251), true},
        {"UTF-8 under ANSI", title.toUtf8(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SourceFormat format = Free();
        format.AnsiCode = c.ansi;
        ASSERT_TRUE(Open(Write("%" + c.titleBytes + body), format));
        EXPECT_EQ(current.Title, title);
        EXPECT_TRUE(report.Lines().contains("     " + LoadText(txt::SourceTitleLabel) + " \"" +
                                            title + "\""));
    }
}

TEST_F(Reader, LoadInformationLines) {
    const QString path = Write("%Demo\n#made by hand\n#second\n1.25 2 3.5 10\n");
    ASSERT_TRUE(Open(path, Free()));
    const QFileInfo info(path);
    // The file is 6 + 14 + 8 + 14 = 42 bytes, one count per line including its newline.
    ASSERT_EQ(info.size(), 42);
    const QDateTime modified = info.lastModified();
    const QStringList expected = {
        "",
        LoadText(txt::LoadFromFile) + "  " + path,
        "  " + LoadText(txt::SizeLabel) + " 42  " + LoadText(txt::Bytes),
        "  " + LoadText(txt::TimeLabel) + " " +
            QLocale().toString(modified.date(), QLocale::ShortFormat) + "   " +
            modified.time().toString("hh:mm") + ".",
        "",
        LoadText(txt::SourceSeriesInfo),
        "  " + LoadText(txt::SourceTitleLabel) + " \"Demo\"",
        "  " + LoadText(txt::LengthWord) + " : 4 " + LoadText(txt::PointsWord) + " ;" + "  " +
            LoadText(txt::MinimumWord) + " : 1.25;" + "  " + LoadText(txt::MaximumWord) +
            ": 10.00.",
        "  " + LoadText(txt::Commentaries) + " :",
        "    made by hand",
        "    second",
    };
    EXPECT_EQ(loadInfo, expected);
    // The report holds the same lines behind its own indent, after its two start lines.
    const QStringList& lines = report.Lines();
    ASSERT_EQ(lines.size(), 2 + expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines[lines.size() - expected.size() + i], "   " + expected[i]);
    EXPECT_EQ(report.SourceCaption, "data.dat.");
}

TEST_F(Reader, UnreadableFilesLeaveTheStoresAlone) {
    PreloadValid();
    const int reportLines = report.Lines().size();
    const QString caption = report.SourceCaption;
    const QString missing = dir.filePath("missing.dat");
    const QString empty = Write("", "empty.dat");
    // Nine bytes, including NUL and control bytes just after a valid line, mark the file as
    // binary.
    const QString binary = Write(QByteArray("1 2 3\n\0\x01\x02", 9), "binary.dat");
    const QString pipe = dir.filePath("pipe.dat");
    // A named pipe, created with the POSIX mkfifo call, stands for a file that cannot be read as a
    // regular file.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    struct Case {
        const char* name;
        QString path;
        QString message;
    };
    const Case cases[] = {
        {"missing", missing, LoadText(txt::FileDoesNotExist) + QDir::toNativeSeparators(missing)},
        {"folder", dir.path(), LoadText(txt::FileIsFolder) + QDir::toNativeSeparators(dir.path())},
        {"empty", empty, LoadText(txt::FileIsEmpty) + QDir::toNativeSeparators(empty)},
        {"binary", binary, LoadText(txt::FileIsBinary) + QDir::toNativeSeparators(binary)},
        {"pipe", pipe, LoadText(txt::FileCannotBeRead) + QDir::toNativeSeparators(pipe)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.shown.clear();
        // Starting from a stale line shows that even a refused file clears the load information.
        loadInfo = QStringList{"stale"};
        EXPECT_FALSE(Open(c.path, Free()));
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.shown[0].text, c.message);
        EXPECT_EQ(messages.shown[0].kind, MsgError);
        // The values, title, report lines and caption of the preloaded series all survive each
        // refusal.
        EXPECT_EQ(Values(), (std::vector<double>{1, 2, 3}));
        EXPECT_EQ(source.Values, current.Values);
        EXPECT_EQ(current.Title, "old");
        EXPECT_EQ(report.Lines().size(), reportLines);
        EXPECT_EQ(report.SourceCaption, caption);
        EXPECT_TRUE(loadInfo.isEmpty());
    }
}

TEST_F(Reader, UnopenableFileNamesTheFile) {
    PreloadValid();
    const QString path = Write("1 2 3\n", "locked.dat");
    QFile::setPermissions(path, QFileDevice::Permissions());
    // Skips where removing every permission still lets the file be opened, so the refusal could
    // not happen.
    if (QFile probe(path); probe.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "permissions not enforced";
    EXPECT_FALSE(Open(path, Free()));
    ASSERT_EQ(messages.shown.size(), 1);
    // This message names only the file, not its folder, unlike the messages in the previous test.
    EXPECT_EQ(messages.shown[0].text, LoadText(txt::CantOpenFile) + "locked.dat");
    EXPECT_EQ(Values(), (std::vector<double>{1, 2, 3}));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(Reader, NulBytesBeyondTheProbeFailTheRead) {
    QByteArray content;
    content += "1\n2\n3\n";
    // A comment of 1100 KiB places the NUL byte far from the start of the file.
    content += "#" + QByteArray(1100 * 1024, 'c') + "\n"; // a huge comment pushes the NUL far
    content += QByteArray("4\0\n", 3);
    EXPECT_FALSE(Open(Write(content), Free()));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].text.startsWith(LoadText(txt::FileIsBinary)));
    // Unlike the early refusals in UnreadableFilesLeaveTheStoresAlone, a binary byte found during
    // the read leaves the current store empty.
    EXPECT_TRUE(current.Values.IsEmpty());
}

} // namespace

namespace {

// The example files load with the settings their description gives.
TEST(Examples, LoadWithTheirDocumentedSettings) {
    SetLanguage(Language::English);
    // MARV_EXAMPLES_DIR is a string literal joined with "/" at compile time.
    const QString examples = QStringLiteral(MARV_EXAMPLES_DIR "/");
    struct Case {
        const char* file;
        SourceFormat format;
        int points;
        const char* titleStart;
    };
    const Case cases[] = {
        {"co2.dat", {false, true, true, true}, 468, ""},
        {"sunspots.dat", {false, true, true, true}, 3177, ""},
        {"free_comma.dat", {false, true, false, true}, 60, " Monthly index"},
        {"columns_plain.dat", {true, false, true, true}, 80, " Damped oscillation"},
        {"weather.dat", {true, true, true, true}, 72, " Weather station"},
        {"oem_russian.dat", {false, true, true, false}, 31, " Суточная температура"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ScriptedMessages messages;
        TInputData current, source;
        QStringList loadInfo;
        TProtocol report;
        InputContext ctx{current, source, loadInfo, report};
        // Only the named-column example consults the chooser; TEMP is asked for by name.
        FixedVariableChooser chooser("TEMP");
        EXPECT_TRUE(OpenSeriesFile(examples + c.file, c.format, chooser, ctx));
        EXPECT_TRUE(messages.shown.isEmpty());
        EXPECT_EQ(current.Length(), c.points);
        // Each expected title start keeps the space that follows the % sign in the file.
        EXPECT_TRUE(current.Title.startsWith(QString::fromUtf8(c.titleStart)));
    }
}

} // namespace
