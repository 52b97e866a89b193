/*
 * Checks help lookup: ParseHelpContexts reads a text map from context numbers to pages,
 * ResolveHelpContext turns a number into a page file and anchor under a language folder or reports
 * why it cannot, FindHelpRoot picks the help folder, and HelpLanguageFolder names the per-language
 * subfolder. A number missing from the map gives index.html, a mapped but absent page is reported
 * rather than opened, and entries reaching outside the language folder are refused. EnvGuard
 * restores MARV_HELP_DIR after the tests that change it.
 */
#include "shell/dialogs/help_locator.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace marv;

namespace {

void WriteFile(const QString& path, const QByteArray& text) {
    // The parent folders are made first, since opening the file does not create them.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Restores an environment variable when the test ends.
class EnvGuard {
public:
    // Whether the variable was set is kept apart from its value, so a set but empty variable is
    // restored rather than removed.
    explicit EnvGuard(const char* name) : name_(name), had_(qEnvironmentVariableIsSet(name)) {
        if (had_) value_ = qgetenv(name);
    }
    // The destructor restores it even when an ASSERT ends the test early.
    ~EnvGuard() { had_ ? qputenv(name_, value_) : qunsetenv(name_); }

private:
    const char* name_;
    bool had_;
    QByteArray value_;
};

} // namespace

TEST(HelpContexts, ParsesNumbersFilesAndAnchors) {
    const auto map = ParseHelpContexts(QStringLiteral("# contexts of the guide\n"
                                                      "10 index.html\n"
                                                      "\n"
                                                      "  20   open.html#format  \r\n"
                                                      "thirty three.html\n"
                                                      "40\n"
                                                      "50 a.html extra\n"
                                                      "20 open2.html\n"));
    // The comment, the blank line, the non-numeric number, the line without a page and the one
    // with an extra field are all skipped; spaces and CR are trimmed.
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at(10), QStringLiteral("index.html"));
    EXPECT_EQ(map.at(20), QStringLiteral("open2.html")); // the later line wins
}

class HelpResolve : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        lang_ = dir_.path() + QStringLiteral("/en");
        WriteFile(lang_ + QStringLiteral("/index.html"), "<h1>Contents</h1>");
        WriteFile(lang_ + QStringLiteral("/open.html"), "<h1>Open</h1>");
        // A page one level above the language folder, reachable only by leaving it.
        WriteFile(dir_.path() + QStringLiteral("/secret.html"), "outside");
        // 30 names an absent page, 40 climbs out with '..', 50 is an absolute path to the same
        // outside page.
        contexts_ = {{10, QStringLiteral("index.html")},
                     {20, QStringLiteral("open.html#format")},
                     {30, QStringLiteral("gone.html")},
                     {40, QStringLiteral("../secret.html")},
                     {50, dir_.path() + QStringLiteral("/secret.html")}};
    }
    QTemporaryDir dir_;
    QString lang_;
    std::map<int, QString> contexts_;
};

TEST_F(HelpResolve, MappedContextGivesItsPageAndAnchor) {
    const THelpTarget t = ResolveHelpContext(lang_, contexts_, 20);
    EXPECT_EQ(t.problem, HelpProblem::None);
    // The anchor after '#' is split off; only the file name is compared since a path is returned.
    EXPECT_EQ(QFileInfo(t.file).fileName(), QStringLiteral("open.html"));
    EXPECT_EQ(t.fragment, QStringLiteral("format"));
}

TEST_F(HelpResolve, UnknownContextGivesTheContents) {
    const THelpTarget t = ResolveHelpContext(lang_, contexts_, 12345);
    EXPECT_EQ(t.problem, HelpProblem::None);
    EXPECT_EQ(QFileInfo(t.file).fileName(), QStringLiteral("index.html"));
    // Without any map the contents are index.html.
    EXPECT_EQ(QFileInfo(ResolveHelpContext(lang_, {}, 20).file).fileName(),
              QStringLiteral("index.html"));
}

TEST_F(HelpResolve, MissingPageIsReportedNotShownBlank) {
    const THelpTarget t = ResolveHelpContext(lang_, contexts_, 30);
    EXPECT_EQ(t.problem, HelpProblem::MissingPage);
    // On a problem the file is empty, so a caller has nothing to open; detail carries the path
    // that was sought.
    EXPECT_TRUE(t.file.isEmpty());
    EXPECT_TRUE(t.detail.endsWith(QStringLiteral("gone.html")));
}

TEST_F(HelpResolve, EntriesLeavingTheFolderAreRefused) {
    for (int context : {40, 50}) {
        const THelpTarget t = ResolveHelpContext(lang_, contexts_, context);
        EXPECT_EQ(t.problem, HelpProblem::InvalidEntry) << context;
        EXPECT_TRUE(t.file.isEmpty()) << context;
    }
}

TEST(HelpRoot, EnvironmentComesFirstThenTheProgramFolders) {
    EnvGuard guard("MARV_HELP_DIR");
    QTemporaryDir exe, envDir;
    // The installed folder lies under bin's parent, while the other candidate is the help folder
    // inside bin itself.
    const QString installed = exe.path() + QStringLiteral("/share/marvolenti/help");
    const QString bin = exe.path() + QStringLiteral("/bin");
    QDir().mkpath(installed);
    QDir().mkpath(bin + QStringLiteral("/help"));

    qputenv("MARV_HELP_DIR", envDir.path().toUtf8());
    // A variable naming an existing folder wins over both program folders.
    EXPECT_EQ(FindHelpRoot(bin), QFileInfo(envDir.path()).absoluteFilePath());

    qunsetenv("MARV_HELP_DIR");
    EXPECT_EQ(FindHelpRoot(bin), QFileInfo(installed).absoluteFilePath());

    // With the installed folder gone, bin/help is the last candidate left.
    QDir(installed).removeRecursively();
    EXPECT_EQ(FindHelpRoot(bin), QFileInfo(bin + QStringLiteral("/help")).absoluteFilePath());

    // A variable naming a missing folder falls through to the next candidate.
    qputenv("MARV_HELP_DIR", QByteArray("/nonexistent/marv/help"));
    EXPECT_EQ(FindHelpRoot(bin), QFileInfo(bin + QStringLiteral("/help")).absoluteFilePath());
}

TEST(HelpRoot, LanguageFolders) {
    // These names match the folder the fixture builds under the root, such as '/en'.
    EXPECT_EQ(HelpLanguageFolder(Language::English), QStringLiteral("en"));
    EXPECT_EQ(HelpLanguageFolder(Language::Russian), QStringLiteral("ru"));
}
