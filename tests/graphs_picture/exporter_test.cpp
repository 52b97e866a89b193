// The export commands: what they write, where, and the report lines they leave.
#include "graphs/picture/picture_exporter.h"
#include "picture_fixtures.h"
#include "report/protocol.h"
#include "shell/core/texts.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>

#include <deque>
#include <gtest/gtest.h>

using namespace marv;
using namespace marv::test;

namespace {

// Answers save dialogs from the answers queue the test fills. Each SaveFile call keeps its request
// in asked and takes the next queued answer; an empty queue returns nullopt, as a cancelled dialog
// would. OpenFile always returns nullopt.
class ScriptedSaveDialogs : public IFileDialogs {
public:
    std::optional<QString> OpenFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> SaveFile(const FileDialogRequest& request) override {
        asked.push_back(request);
        if (answers.empty()) return std::nullopt;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<std::optional<QString>> answers;
    std::vector<FileDialogRequest> asked;
};

// Runs each test in English so the report lines can be compared with English texts, and sets
// Russian in TearDown. Members are built in declaration order, so dialogs and report exist before
// exporter takes them.
class Exporter : public ::testing::Test {
protected:
    void SetUp() override { SetLanguage(Language::English); }
    void TearDown() override { SetLanguage(Language::Russian); }

    // Returns the report lines added after the first before lines, so a check sees only what one
    // command wrote.
    QStringList NewLines(qsizetype before) const { return report.Lines().mid(before); }

    QTemporaryDir dir;
    ScriptedSaveDialogs dialogs;
    TProtocol report;
    TPictureExporter exporter{dialogs, report};
    TPicture picture = SampleGraph();
    QStringList legends{QStringLiteral("Caption1"), QStringLiteral("Caption2")};
};

} // namespace

TEST_F(Exporter, SavingWritesTheFileAndReportsItUnderTheLegendNames) {
    struct Case {
        TImageFormat format;
        const char* suffix;
        QByteArray magic;
    };
    // Each format comes with the suffix the dialog must propose and the bytes its file must begin
    // with. The chosen path uses the upper-case suffix, such as G.WMF, while defaultSuffix is
    // expected in lower case.
    const Case cases[] = {
        {TImageFormat::Wmf, "wmf", QByteArray("\xD7\xCD\xC6\x9A", 4)},
        {TImageFormat::Bmp, "bmp", QByteArray("BM")},
        {TImageFormat::Png, "png", QByteArray("\x89PNG")},
        {TImageFormat::Svg, "svg", QByteArray("<?xml")},
    };
    for (const Case& c : cases) {
        const QString path =
            dir.filePath(QStringLiteral("G.") + QString::fromLatin1(c.suffix).toUpper());
        // Queued before SaveAs so that its dialog returns this path.
        dialogs.answers.push_back(path);
        const qsizetype before = report.Lines().size();
        ASSERT_TRUE(exporter.SaveAs(c.format, picture, legends)) << c.suffix;
        EXPECT_EQ(dialogs.asked.back().defaultSuffix, QString::fromLatin1(c.suffix));
        EXPECT_FALSE(dialogs.asked.back().filter.isEmpty()) << c.suffix;

        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.suffix;
        EXPECT_TRUE(file.read(c.magic.size()).startsWith(c.magic)) << c.suffix;
        // Exactly two new lines are expected: a line of three spaces, then the message naming the
        // legends joined by a comma.
        EXPECT_EQ(NewLines(before),
                  (QStringList{QStringLiteral("   "),
                               QStringLiteral(
                                   "   The graphic 'Caption1,Caption2' is saved to the file : %1.")
                                   .arg(path)}))
            << c.suffix;
    }
}

// Nothing is queued, so both dialogs return nullopt; both commands return false without writing a
// file or a report line.
TEST_F(Exporter, CancelledDialogWritesNothingAndReportsNothing) {
    const qsizetype before = report.Lines().size();
    EXPECT_FALSE(exporter.SaveAsMetafile(picture, legends));
    EXPECT_FALSE(exporter.SaveAsBitmap(picture, legends));
    EXPECT_EQ(report.Lines().size(), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0);
}

// The folder missing does not exist, so the write throws, and the unchanged line count shows no
// report line is left when the write fails.
TEST_F(Exporter, AFailedWriteLeavesNoReportLine) {
    dialogs.answers.push_back(dir.filePath(QStringLiteral("missing/G.WMF")));
    const qsizetype before = report.Lines().size();
    EXPECT_THROW(exporter.SaveAsMetafile(picture, legends), std::runtime_error);
    EXPECT_EQ(report.Lines().size(), before);
}

// The clipboard gets three forms of one picture: the WMF bytes of ToWmf, an SVG document, and an
// image of the picture's 480 x 300 size.
TEST_F(Exporter, CopyAsMetafileOffersMetafileSvgAndBitmap) {
    const qsizetype before = report.Lines().size();
    exporter.CopyAsMetafile(picture, legends);
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    EXPECT_EQ(mime->data(QStringLiteral("image/x-wmf")), picture.ToWmf());
    EXPECT_TRUE(mime->data(QStringLiteral("image/svg+xml")).contains("<svg"));
    EXPECT_EQ(qvariant_cast<QImage>(mime->imageData()).size(), QSize(480, 300));
    EXPECT_EQ(
        NewLines(before),
        (QStringList{
            QStringLiteral("   "),
            QStringLiteral(
                "   The graph 'Caption1,Caption2' is copied to the ClipBoard as MetaFile.")}));
}

TEST_F(Exporter, CopyAsBitmapPlacesTheBitmapAlone) {
    const qsizetype before = report.Lines().size();
    exporter.CopyAsBitmap(picture, {QStringLiteral("Only")});
    const QImage image = QGuiApplication::clipboard()->image();
    EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32),
              picture.RenderImage().convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(
        QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("image/x-wmf")).isEmpty());
    // value(1) returns an empty string when fewer lines were added, so a missing message fails the
    // comparison instead of reading past the list.
    EXPECT_EQ(NewLines(before).value(1),
              QStringLiteral("   The graph 'Only' is copied to the ClipBoard as BitMap."));
}
