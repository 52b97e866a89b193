// marvolenti-cli FILE --image OUT [--size WxH]: the line graph of the file's series drawn
// straight into a picture file, without a window.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct CliResult {
    int status = -1;
    QString out, err;
};

CliResult RunCli(const QStringList& args,
                 const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(MARV_CLI_PATH), args);
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

QString Example(const char* name) {
    return qEnvironmentVariable("MARV_SOURCE_DIR", QStringLiteral(MARV_TEST_SOURCE_DIR)) +
           "/examples/" + name;
}

} // namespace

TEST(CliImage, DrawsTheSeriesWithoutAWindow) {
    QTemporaryDir dir;
    const QString png = dir.filePath("co2.png");
    const CliResult r = RunCli({Example("co2.dat"), "--image", png, "--size", "640x400"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QImage image(png);
    EXPECT_EQ(image.size(), QSize(640, 400));
    EXPECT_TRUE(r.out.contains(png)) << r.out.toStdString();
    // The default size, and the format chosen by the extension.
    const QString svg = dir.filePath("co2.svg");
    ASSERT_EQ(RunCli({Example("co2.dat"), "--image=" + svg}).status, 0);
    QFile f(svg);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_TRUE(text.contains("<svg"));
    EXPECT_TRUE(text.contains("800"));
}

TEST(CliImage, BadRequestsFailWithAMessage) {
    QTemporaryDir dir;
    const CliResult badSize =
        RunCli({Example("co2.dat"), "--image", dir.filePath("g.png"), "--size", "12"});
    EXPECT_EQ(badSize.status, 2);
    EXPECT_TRUE(badSize.err.contains("--size")) << badSize.err.toStdString();
    const CliResult badType = RunCli({Example("co2.dat"), "--image", dir.filePath("g.jpg")});
    EXPECT_EQ(badType.status, 2);
    EXPECT_TRUE(badType.err.contains("g.jpg")) << badType.err.toStdString();
    const CliResult badDir = RunCli({Example("co2.dat"), "--image", dir.filePath("no/such/g.png")});
    EXPECT_EQ(badDir.status, 1);
    EXPECT_FALSE(badDir.err.isEmpty());
}

// Qt's own remarks (here the one about a missing XDG_RUNTIME_DIR) stay off standard error; the
// tool's messages still reach it.
TEST(CliImage, StandardErrorHoldsOnlyTheToolsMessages) {
    QTemporaryDir dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("XDG_RUNTIME_DIR");
    const CliResult r = RunCli({Example("co2.dat"), "--image", dir.filePath("g.svg")}, env);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, QString());
    const CliResult bad = RunCli({Example("co2.dat"), "--image", dir.filePath("g.jpg")}, env);
    EXPECT_TRUE(bad.err.startsWith("marvolenti-cli: ")) << bad.err.toStdString();
}

// The picture is a result like the others: a run that fails later leaves none, and none of its
// temporary files either.
TEST(CliImage, FailedRunLeavesNoPicture) {
    QTemporaryDir dir;
    const CliResult r = RunCli({Example("co2.dat"), "--image", dir.filePath("g.png"), "--lag", "24",
                                "--center", "twice", "--reconstruct", "1-3", "--forecast", "3"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(QDir(dir.path())
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                    .isEmpty());
}
