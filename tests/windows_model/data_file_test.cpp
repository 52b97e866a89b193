// Saved data files byte for byte, the grid cells and the clipboard text, and write failures.
#include "shell/core/texts.h"
#include "windows/model/data_file.h"
#include "windows/model/data_grid_model.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace marv {
namespace {

// Series are added in the given order. An empty legend is replaced by CaptionPrefix plus the
// series' 1-based number within its own set, so the second series of "PC#-" becomes "PC#-2".
TSeriesSet MakeSet(const QString& title, const QString& prefix,
                   const std::vector<std::pair<QString, std::vector<double>>>& series) {
    TSeriesSet set;
    for (const auto& [legend, values] : series)
        set.Add(MakeSeriesItem(ShareValues(values), legend));
    set.Title = title;
    set.CaptionPrefix = prefix;
    return set;
}

// The C library's own printf is the independent reference for the fixed-width fields.
std::string Printf(const char* pattern, const char* text) {
    char buffer[512];
    // Each field fits the 512-byte buffer; snprintf would cut anything longer.
    std::snprintf(buffer, sizeof buffer, pattern, text);
    return buffer;
}
std::string Printf(const char* pattern, int digits, double value) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, pattern, digits, value);
    return buffer;
}
std::string Name(const char* text) {
    // A name is right-aligned in 20 characters and followed by one space.
    return Printf("%20s ", text);
}
std::string Value(double v, int digits) {
    // A set value is right-aligned in 20 characters with no separator. Graph values below add a
    // trailing space.
    return Printf("%20.*f", digits, v);
}
std::string GraphValue(double v, int digits) {
    return Printf("%20.*f ", digits, v);
}

QByteArray Bytes(const std::string& s) {
    return QByteArray::fromStdString(s);
}

// The defaults are code page 1251, three digits and no commentary lines.
TDataFileFormat Format(DataLayout layout, CodePage code = CodePage::Ansi1251, int digits = 3,
                       QStringList commentary = {}) {
    return {layout, code, digits, commentary};
}

TGraphOptions GraphOptions(int curves, const QString& title) {
    TGraphOptions o;
    // NumFunc is the curve count. Only with more than one curve does a graph file get a name line.
    o.NumFunc = static_cast<std::uint8_t>(curves);
    o.Title = title;
    o.Curve(1).LegFunc = QStringLiteral("First curve");
    o.Curve(2).LegFunc = QStringLiteral("Second");
    o.ExactY = 4;
    return o;
}

class DataFileTest : public ::testing::Test {
protected:
    void SetUp() override { SetLanguage(Language::English); }
};

struct FileCase {
    const char* what;
    std::vector<TSeriesSet> sets;
    TDataFileFormat format;
    QByteArray expected;
};

TEST_F(DataFileTest, SetFilesAreByteExact) {
    const std::vector<double> five{1, -2.5, 3.14159, 4, 5};
    const std::vector<double> three{10, 20, 30};
    // Cyrillic "Ряд" in the two code pages, written out byte by byte.
    const std::string ryadAnsi = "\xD0\xFF\xE4";
    const std::string ryadOem = "\x90\xEF\xA4";
    // The value has 18 integer digits. The nearest double prints as 123456789012345680, so with
    // three decimals it takes 22 characters, more than the 20-character field.
    const double wide = 123456789012345678.0;

    const std::vector<FileCase> cases = {
        {"a series of 5 next to one of 3: lines 4 and 5 hold one number",
         {MakeSet("Two", "PC#-", {{"Alpha beta", five}, {"", three}})},
         Format(DataLayout::ValuesItself, CodePage::Ansi1251, 2),
         Bytes(Name("Alpha") + Name("PC#-2") + "\r\n" + Value(1, 2) + Value(10, 2) + "\r\n" +
               Value(-2.5, 2) + Value(20, 2) + "\r\n" + Value(3.14159, 2) + Value(30, 2) + "\r\n" +
               Value(4, 2) + "\r\n" + Value(5, 2) + "\r\n")},
        {"the same lines written out literally",
         {MakeSet("Two", "", {{"a", {1.5, 2}}, {"b", {-3}}})},
         Format(DataLayout::ValuesItself, CodePage::Ansi1251, 1),
         QByteArray("                   a                    b \r\n"
                    "                 1.5                -3.0\r\n"
                    "                 2.0\r\n")},
        {"internal layout: title, commentary lines, then names; Cyrillic in ANSI",
         {MakeSet("Ряд данных", "", {{"Ряд данных", {0.25}}})},
         Format(DataLayout::Internal, CodePage::Ansi1251, 3, {"Ряд", "second line"}),
         Bytes("%" + ryadAnsi + " \xE4\xE0\xED\xED\xFB\xF5\r\n#" + ryadAnsi +
               "\r\n#second line\r\n" + std::string(17, ' ') + ryadAnsi + " \r\n" + Value(0.25, 3) +
               "\r\n")},
        {"OEM turns Cyrillic into the DOS page; digits and Latin letters stay",
         {MakeSet("T", "", {{"Ряд данных", {7}}, {"X1 y", {8}}})},
         Format(DataLayout::Internal, CodePage::Oem866, 0, {"Ряд 1"}),
         Bytes("%T\r\n#" + ryadOem + " 1\r\n" + std::string(17, ' ') + ryadOem + " " + Name("X1") +
               "\r\n" + Value(7, 0) + Value(8, 0) + "\r\n")},
        {"internal layout with an empty memo: the title line, then the name line",
         {MakeSet("Title", "", {{"s", {1}}})},
         Format(DataLayout::Internal),
         Bytes("%Title\r\n" + Name("s") + "\r\n" + Value(1, 3) + "\r\n")},
        {"a value wider than 20 characters runs into the number before it",
         {MakeSet("W", "", {{"a", {1}}, {"b", {wide}}})},
         Format(DataLayout::ValuesItself),
         Bytes(Name("a") + Name("b") + "\r\n" + "               1.000123456789012345680.000\r\n")},
        {"names are cut at the first space after leading spaces; top and bottom sets in order",
         {MakeSet("Top", "", {{"  lead word", {1}}}), MakeSet("Bottom", "EV", {{"", {2}}})},
         Format(DataLayout::ValuesItself, CodePage::Ansi1251, 1),
         Bytes(Name("lead") + Name("EV1") + "\r\n" + Value(1, 1) + Value(2, 1) + "\r\n")},
        {"series without values: the name line only",
         {MakeSet("E", "", {{"empty", {}}})},
         Format(DataLayout::ValuesItself),
         Bytes(Name("empty") + "\r\n")},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A name line holds each name only up to its first space, after any leading spaces. In the
        // internal layout, "%" plus the title comes first, then "#" plus each commentary line. The
        // Cyrillic name takes 3 bytes, so it gets 17 spaces of padding.
        EXPECT_EQ(DataFileBytes(SetsTable(c.sets), c.format), c.expected);
    }
}

TEST_F(DataFileTest, GraphFilesSeparateValuesAndNameOnlySeveralCurves) {
    const std::vector<double> x{1, 2, 3};
    const std::vector<double> y{-0.5, 123456789012345678.0};
    struct Case {
        const char* what;
        int curves;
        DataLayout layout;
        QByteArray expected;
    };
    const Case cases[] = {
        {"one curve: no name line", 1, DataLayout::ValuesItself,
         Bytes(GraphValue(1, 4) + "\r\n" + GraphValue(2, 4) + "\r\n" + GraphValue(3, 4) + "\r\n")},
        {"two curves of unequal length; the wide value stays separated", 2,
         DataLayout::ValuesItself,
         Bytes(Name("First") + Name("Second") + "\r\n" + GraphValue(1, 4) + GraphValue(-0.5, 4) +
               "\r\n" + GraphValue(2, 4) + GraphValue(123456789012345678.0, 4) + "\r\n" +
               GraphValue(3, 4) + "\r\n")},
        {"internal: the graph's title", 1, DataLayout::Internal,
         Bytes("%Graph title\r\n" + GraphValue(1, 4) + "\r\n" + GraphValue(2, 4) + "\r\n" +
               GraphValue(3, 4) + "\r\n")},
    };
    // Graph values always carry a trailing space, so the wide value in the second curve stays
    // separated from the first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TGraphOptions options = GraphOptions(c.curves, "Graph title");
        const TSeriesView view = TSeriesView::Of(x, y);
        EXPECT_EQ(DataFileBytes(GraphTable(options, view), Format(c.layout, CodePage::Ansi1251, 4)),
                  c.expected);
    }
}

TEST_F(DataFileTest, CsvHasFullNamesShortestExactValuesAndEmptyCells) {
    const std::vector<TSeriesSet> sets = {
        MakeSet("C", "PC#-",
                {{"Series, \"one\"", {0.1, 1e-7, 0.30000000000000004}},
                 {"", {-3}},
                 {"Ряд данных", {1e21, 2.5}}})};
    // The code page and the digits are set aside.
    const QByteArray bytes =
        DataFileBytes(SetsTable(sets), Format(DataLayout::Csv, CodePage::Oem866, 0, {"memo"}));
    // The name with a comma and quotes is wrapped in quotes, with its inner quotes doubled. Lines
    // end in LF only, and a missing value leaves an empty cell. Names are written as UTF-8 despite
    // the OEM page, the memo is not written, and values use the shortest form such as 1e-07 and
    // 1e+21.
    EXPECT_EQ(bytes, QByteArray("\xEF\xBB\xBF\"Series, \"\"one\"\"\",PC#-2,") +
                         QStringLiteral("Ряд данных").toUtf8() +
                         "\n0.1,-3,1e+21\n1e-07,,2.5\n0.30000000000000004,,\n");
}

TEST_F(DataFileTest, ShortestValuesReadBackExactly) {
    // Each text must read back through strtod to the same double, from subnormal 5e-324 to 1e23.
    // It must use a point, never a comma.
    for (double v : {0.1, 1.0 / 3.0, -2.5e-300, 6.02214076e23, 123456.789, 5e-324, -0.0}) {
        const QString text = ShortestValue(v);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(std::strtod(text.toLatin1().constData(), nullptr), v);
        EXPECT_FALSE(text.contains(QLatin1Char(',')));
    }
    EXPECT_EQ(ShortestValue(0.1), "0.1");
}

TEST_F(DataFileTest, FixedValuesFollowPrintf) {
    for (int digits : {0, 3, 15})
        for (double v : {0.0, -0.0, 2.5, -1234.5678, 1e-9, 0.125, 1e300}) {
            char buffer[512];
            std::snprintf(buffer, sizeof buffer, "%.*f", digits, v);
            EXPECT_EQ(FixedValue(v, digits).toStdString(), buffer) << v << " " << digits;
        }
}

TEST_F(DataFileTest, WritingReplacesTheFileOrLeavesNothing) {
    QTemporaryDir dir;
    const std::vector<TSeriesSet> sets = {MakeSet("T", "", {{"a", {1, 2}}})};
    const TDataFileFormat format = Format(DataLayout::ValuesItself);
    const QByteArray expected = DataFileBytes(SetsTable(sets), format);

    const QString path = dir.filePath("out.dat");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // The old content is longer than the new, so comparing the whole read-back proves that no
        // tail of it survived.
        old.write("an older and much longer content that must disappear entirely");
    }
    // WriteDataFile returns nullopt on success and an English message on failure.
    EXPECT_EQ(WriteDataFile(sets, format, path), std::nullopt);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), expected);

    // A folder that does not exist, and a folder in place of a file.
    const QString missing = dir.filePath("no/such/folder/out.dat");
    const std::optional<QString> noFolder = WriteDataFile(sets, format, missing);
    ASSERT_TRUE(noFolder.has_value());
    EXPECT_TRUE(noFolder->startsWith("Can't write the file ")) << noFolder->toStdString();
    EXPECT_TRUE(noFolder->contains("The folder does not exist")) << noFolder->toStdString();
    // A failed write into a missing folder must not create the file or the folders.
    EXPECT_FALSE(QFile::exists(missing));

    QDir(dir.path()).mkdir("sub");
    const std::optional<QString> folder = WriteDataFile(sets, format, dir.filePath("sub"));
    ASSERT_TRUE(folder.has_value());
    EXPECT_TRUE(folder->contains("This is a folder")) << folder->toStdString();

    // A folder that takes no files even from the superuser.
    if (QFileInfo("/proc/self").exists()) {
        const std::optional<QString> proc = WriteDataFile(sets, format, "/proc/out.dat");
        ASSERT_TRUE(proc.has_value());
        EXPECT_TRUE(proc->startsWith("Can't write the file ")) << proc->toStdString();
        EXPECT_FALSE(QFile::exists("/proc/out.dat"));
    }

    // A read-only folder (the full disk of a user): no file, no temporary left behind. The
    // superuser may write anywhere, so the case needs an ordinary account.
    const QString locked = dir.filePath("locked");
    QDir(dir.path()).mkdir("locked");
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    QFile probe(locked + "/probe");
    // If the probe can be created, the account ignores the folder's permissions, so the probe is
    // removed and the rest is skipped.
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        GTEST_SKIP() << "running as the superuser: a read-only folder stays writable";
    }
    const std::optional<QString> refused = WriteDataFile(sets, format, locked + "/out.dat");
    ASSERT_TRUE(refused.has_value());
    EXPECT_TRUE(refused->contains("read-only")) << refused->toStdString();
    // Hidden entries are listed too, so a leftover temporary file would also be caught.
    EXPECT_TRUE(QDir(locked).entryList(QDir::Files | QDir::Hidden).isEmpty());
    // Gives the owner back write permission on the folder before the temporary directory is
    // removed.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(DataFileTest, GridCellsAndClipboardText) {
    const std::vector<TSeriesSet> sets = {
        MakeSet("T", "PC#-", {{"", {1.25, 2}}, {"Second", {-3, 4, 5.5}}})};
    TDataGridModel grid(TDataGridModel::Numbers::InHeader);
    // One digit. Rows follow the longest series (3), and columns follow the series (2).
    grid.SetTable(SetsTable(sets), 1);
    ASSERT_EQ(grid.rowCount(), 3);
    ASSERT_EQ(grid.columnCount(), 2);
    EXPECT_EQ(grid.headerData(0, Qt::Horizontal).toString(), "PC#-1");
    EXPECT_EQ(grid.headerData(1, Qt::Horizontal).toString(), "Second");
    // Vertical headers number rows from 1.
    EXPECT_EQ(grid.headerData(2, Qt::Vertical).toString(), "3");
    EXPECT_EQ(grid.index(0, 0).data().toString(), "1.2"); // printf rounds 1.25 to even
    // A series shorter than the grid leaves its later cells empty.
    EXPECT_EQ(grid.index(2, 0).data().toString(), "");
    EXPECT_EQ(grid.index(2, 1).data().toString(), "5.5");
    // Changing the digits reformats the cells without changing the row count.
    grid.SetDigits(0);
    EXPECT_EQ(grid.index(0, 1).data().toString(), "-3");
    EXPECT_EQ(grid.rowCount(), 3);

    // A block of cells; then whole columns bring their names along.
    QItemSelection block(grid.index(1, 0), grid.index(2, 1));
    // A missing cell still keeps its tab, so "\t6" stands for the empty cell beside 5.5 shown with
    // no decimals. Each row ends in LF.
    EXPECT_EQ(SelectionText(grid, block), "2\t4\n\t6\n");
    QItemSelection columns(grid.index(0, 1), grid.index(2, 1));
    // A selection spanning a whole column puts its name above its values.
    EXPECT_EQ(SelectionText(grid, columns), "Second\n-3\n4\n6\n");

    // The graph grid numbers its rows in its first column.
    TDataGridModel graph(TDataGridModel::Numbers::InFirstColumn);
    const std::vector<double> x{0.5};
    // Two digits give 0.50. The first column numbers the rows from 1 under the "# : " header.
    graph.SetTable(GraphTable(GraphOptions(1, "G"), TSeriesView::Of(x)), 2);
    ASSERT_EQ(graph.columnCount(), 2);
    EXPECT_EQ(graph.headerData(0, Qt::Horizontal).toString(), "# : ");
    EXPECT_EQ(graph.headerData(1, Qt::Horizontal).toString(), "First curve");
    EXPECT_EQ(graph.index(0, 0).data().toString(), "1");
    EXPECT_EQ(graph.index(0, 1).data().toString(), "0.50");
}

} // namespace
} // namespace marv
