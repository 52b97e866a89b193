/*
 * Checks TProtocol, a report kept as lines: its opening lines, the three-space indent, event
 * sentences and %s filling, line replacement, saving as CP1251 with CRLF, and the save error; the
 * last test checks TInfoProcess joining line sources. Expected strings come from the
 * language-dependent LoadText table, so the fixture fixes English first.
 */
#include "report/protocol.h"
#include "shell/core/codepage.h"
#include "shell/core/texts.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace marv;

namespace {

class Report : public ::testing::Test {
protected:
    void SetUp() override { SetLanguage(Language::English); }
};

TEST_F(Report, FreshReportHoldsStartLineAndIsNotModified) {
    TProtocol report;
    ASSERT_EQ(report.Lines().size(), 2);
    // Only the start is compared; text 380 is framed by three spaces on each side.
    EXPECT_TRUE(report.Lines()[0].startsWith("   " + LoadText(380) + "   "));
    EXPECT_EQ(report.Lines()[1], "   ");
    EXPECT_FALSE(report.Modified());
}

TEST_F(Report, AddIndentsKeepsInnerIndentAndSetsModified) {
    TProtocol report;
    // Three spaces go in front of whatever indent a line has, so two leading spaces become five.
    report.AddLines({"", "  Size : 10  bytes."});
    EXPECT_TRUE(report.Modified());
    EXPECT_EQ(report.Lines().last(), "     Size : 10  bytes.");
}

TEST_F(Report, EventLinesAreFormatted) {
    TProtocol report;
    report.ReportGraphSaved("Caption1,Caption2", "/tmp/G.WMF");
    report.ReportClipboardCopy("A", "MetaFile");
    report.ReportDataSaved("D", "/tmp/d.txt");
    const QStringList& lines = report.Lines();
    // Two opening lines, then each event adds a blank separator and its sentence: 2 + 3 × 2 = 8.
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[2], "   ");
    EXPECT_EQ(lines[3], "   The graphic 'Caption1,Caption2' is saved to the file : /tmp/G.WMF.");
    EXPECT_EQ(lines[5], "   The graph 'A' is copied to the ClipBoard as MetaFile.");
    EXPECT_EQ(lines[7], "   Data 'D' are saved to the file : /tmp/d.txt.");
}

// A placeholder that a name brings in is part of the name, not a place for the next argument.
TEST_F(Report, NamesHoldingPlaceholdersAreNotSubstitutedAgain) {
    TProtocol report;
    report.ReportGraphSaved("Sales%s", "/tmp/Sales%s.dat");
    EXPECT_EQ(report.Lines().last(),
              "   The graphic 'Sales%s' is saved to the file : /tmp/Sales%s.dat.");
    // Placeholders fill left to right; any left without an argument stay as '%s', and arguments
    // without a placeholder are dropped.
    EXPECT_EQ(FormatS("%s and %s", {"only"}), "only and %s");
    EXPECT_EQ(FormatS("no place", {"x"}), "no place");
}

TEST_F(Report, ReplaceLinesKeepsTextAsGiven) {
    TProtocol report;
    QStringList edited = report.Lines();
    edited.append("   edited");
    report.ReplaceLines(edited);
    // Passing its own lines back must not re-indent or duplicate them.
    report.ReplaceLines(report.Lines());
    EXPECT_EQ(report.Lines(), edited);
    EXPECT_TRUE(report.Modified());
}

TEST_F(Report, SavedFileIsAnsiWithCrLfAndEndsWithCloseLine) {
    SetLanguage(Language::Russian);
    TProtocol report;
    report.Add("Ряд");
    report.AppendCloseLine();
    QTemporaryDir dir;
    const QString path = dir.filePath("run.prt");
    report.SaveToFile(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.contains(QByteArray("   \xD0\xFF\xE4\r\n"))); // "Ряд" in Windows-1251
    // Splitting on '\n' leaves '\r' on each line and an empty piece after the final CRLF.
    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines.last().isEmpty()); // the last line is ended too
    const QString close = *DecodeCodePage(lines[lines.size() - 2], CodePage::Ansi1251);
    EXPECT_TRUE(close.startsWith("   " + LoadText(63))) << close.toStdString();
    EXPECT_EQ(lines[lines.size() - 3], "   \r");
}

TEST_F(Report, SaveIntoMissingFolderFailsWithTheTableText) {
    for (Language language : {Language::English, Language::Russian}) {
        SetLanguage(language);
        TProtocol report;
        try {
            // The folder is not created, so the save throws; the message is text 1001 of the
            // current language plus the path, read back as UTF-8.
            report.SaveToFile("/nonexistent-folder/x/run.prt");
            FAIL();
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      LoadText(1001) + "/nonexistent-folder/x/run.prt");
        }
    }
}

TEST_F(Report, StateInfoJoinsSourcesInOrder) {
    TInfoProcess info;
    const QStringList load{"a", "b"}, stage{"c"}, empty;
    // Null and empty sources add nothing; the others append in argument order.
    info.BuildInfo({&load, &empty, &stage, nullptr});
    EXPECT_EQ(info.Lines(), QStringList({"a", "b", "c"}));
    // A new build replaces the earlier result.
    info.BuildInfo({&empty});
    EXPECT_TRUE(info.Lines().isEmpty());
}

} // namespace
