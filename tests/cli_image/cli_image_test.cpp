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

#include "windows/model/options_file.h"

namespace {

// The share of the picture's pixels in one colour.
double Share(const QImage& image, QRgb colour) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    qint64 hits = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            hits += (rgb.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return double(hits) / (double(rgb.width()) * rgb.height());
}

QString YellowLook(const QTemporaryDir& dir, const QString& name) {
    marv::TContainerSettings look = marv::BuiltInSettings();
    look.Graph1D.ClrIntFon = 0x0000FFFF; // red and green: yellow
    const QString path = dir.filePath(name);
    EXPECT_TRUE(marv::WriteOptionsFile(path, look));
    return path;
}

} // namespace

// A look saved in the program reaches the batch picture: named with --options, or as the
// default file of the current folder; a bad file ends the run before anything is drawn.
TEST(CliImage, OptionsFilesGiveThePictureItsLook) {
    QTemporaryDir dir;
    const QString plain = dir.filePath("plain.png");
    ASSERT_EQ(RunCli({Example("co2.dat"), "--image", plain}).status, 0);
    EXPECT_LT(Share(QImage(plain), qRgb(255, 255, 0)), 0.01);

    const QString named = dir.filePath("named.png");
    const CliResult r =
        RunCli({Example("co2.dat"), "--image", named, "--options", YellowLook(dir, "y.opt")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_GT(Share(QImage(named), qRgb(255, 255, 0)), 0.3);

    QTemporaryDir work;
    YellowLook(work, marv::DefaultOptionsFileName);
    QProcess p;
    p.setWorkingDirectory(work.path());
    p.start(QStringLiteral(MARV_CLI_PATH), {Example("co2.dat"), "--image", "d.png"});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0);
    EXPECT_GT(Share(QImage(work.filePath("d.png")), qRgb(255, 255, 0)), 0.3);

    QFile bad(dir.filePath("bad.opt"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(QByteArray(1510, 'x'));
    bad.close();
    const QString none = dir.filePath("none.png");
    const CliResult refused =
        RunCli({Example("co2.dat"), "--image", none, "--options", bad.fileName()});
    EXPECT_EQ(refused.status, 2);
    EXPECT_TRUE(refused.err.contains("Bad format of options file")) << refused.err.toStdString();
    EXPECT_EQ(refused.err.count('\n'), 1);
    EXPECT_FALSE(QFile::exists(none));
}

// --save-options writes the block a new result window would get: the default file's stored
// parts when there is one, the built-in values otherwise.
TEST(CliImage, SavesTheOptionsOfANewWindow) {
    QTemporaryDir work;
    QProcess p;
    p.setWorkingDirectory(work.path());
    p.start(QStringLiteral(MARV_CLI_PATH), {"--save-options", "builtin.opt"});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0);
    QFile builtin(work.filePath("builtin.opt"));
    ASSERT_TRUE(builtin.open(QIODevice::ReadOnly));
    EXPECT_EQ(builtin.readAll(), marv::OptionsRecord(marv::BuiltInSettings()));

    const QString yellow = YellowLook(work, marv::DefaultOptionsFileName);
    p.start(QStringLiteral(MARV_CLI_PATH), {"--save-options", "copy.opt"});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0);
    QFile copy(work.filePath("copy.opt")), original(yellow);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), original.readAll());
}
