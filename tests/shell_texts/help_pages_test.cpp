// The bundled user guide: every help context the program opens leads to an existing page and
// anchor in both languages, pages are self-contained UTF-8 HTML, and their links resolve.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

#include <map>

namespace {

// The root is joined to a build-defined path by string literal concatenation.
const QString kHelpRoot = QStringLiteral(MARV_TEXTS_SOURCE_ROOT "/help");

// Contexts the windows open: contents, preview and margins, the result windows, the source
// format dialog, the pages of the four options dialogs, the save dialogs and the data view.
QList<int> ProgramContexts() {
    // Fifteen fixed contexts; the loop adds three per options page, for example page 2 adds 120,
    // 170 and 220, for 30 in all.
    QList<int> contexts{10, 20, 21, 30, 40, 50, 60, 250, 260, 270, 300, 310, 311, 320, 330};
    for (int page = 0; page < 5; ++page)
        contexts << 100 + 10 * page << 150 + 10 * page << 200 + 10 * page;
    return contexts;
}

// Returns an empty string if the file cannot be opened, and then leaves *valid as the caller set
// it.
QString ReadUtf8(const QString& path, bool* valid = nullptr) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    const QString text = QString::fromUtf8(bytes);
    // Bad UTF-8 is replaced during decoding, so re-encoding gives back the same bytes only for
    // valid input.
    if (valid) *valid = text.toUtf8() == bytes;
    return text;
}

// A missing file reads as empty, which gives an empty map; for a duplicated number, the later line
// wins.
std::map<int, QString> ReadContextMap(const QString& language) {
    std::map<int, QString> map;
    const QStringList lines =
        ReadUtf8(kHelpRoot + QLatin1Char('/') + language + QStringLiteral("/contexts.txt"))
            .split(QLatin1Char('\n'));
    // A line is a number, whitespace and one target with no spaces; anything else is reported and
    // skipped.
    static const QRegularExpression entry(QStringLiteral(R"(^(\d+)\s+(\S+)$)"));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const auto m = entry.match(line);
        EXPECT_TRUE(m.hasMatch()) << language.toStdString() << ": bad map line "
                                  << line.toStdString();
        if (m.hasMatch()) map[m.captured(1).toInt()] = m.captured(2);
    }
    return map;
}

// The anchors the help viewer can scroll to, as its own rich-text engine sees them.
QSet<QString> AnchorsOf(const QString& html) {
    // Anchors are collected from the fragments' character formats, so only anchors that the
    // rich-text engine keeps are counted.
    QTextDocument document;
    document.setHtml(html);
    QSet<QString> anchors;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            for (const QString& name : it.fragment().charFormat().anchorNames())
                anchors.insert(name);
    return anchors;
}

class HelpPages : public ::testing::TestWithParam<const char*> {
protected:
    QString Language() const { return QString::fromLatin1(GetParam()); }
    QString Dir() const { return kHelpRoot + QLatin1Char('/') + Language(); }

    // Checks "page.html#anchor" (or "#anchor" inside `from`) against the pages on disk.
    void ExpectTargetExists(const QString& target, const QString& from) {
        // Splits at the first '#': "index.html#top" gives page index.html and anchor top, while
        // "#top" stays on the page named by from.
        const qsizetype hash = target.indexOf(QLatin1Char('#'));
        const QString file = hash < 0 ? target : target.left(hash);
        const QString anchor = hash < 0 ? QString() : target.mid(hash + 1);
        const QString page = file.isEmpty() ? from : file;
        const QString path = Dir() + QLatin1Char('/') + page;
        // ASSERT_TRUE returns only from this helper, so the calling loop goes on with the next
        // target.
        ASSERT_TRUE(QFileInfo::exists(path))
            << Language().toStdString() << ": " << target.toStdString() << " (from "
            << from.toStdString() << ")";
        if (!anchor.isEmpty()) {
            EXPECT_TRUE(AnchorsOf(ReadUtf8(path)).contains(anchor))
                << Language().toStdString() << ": no anchor " << target.toStdString() << " (from "
                << from.toStdString() << ")";
        }
    }
};

TEST_P(HelpPages, EveryProgramContextLeadsToAPageAndAnchor) {
    const auto map = ReadContextMap(Language());
    // Context 10, the contents, must be present and open index.html.
    ASSERT_TRUE(map.count(10));
    EXPECT_EQ(map.at(10), QStringLiteral("index.html"));
    for (int context : ProgramContexts()) {
        ASSERT_TRUE(map.count(context))
            << Language().toStdString() << ": context " << context << " is not mapped";
        ExpectTargetExists(map.at(context), QStringLiteral("contexts.txt"));
    }
    // Every mapped entry is checked, including contexts the program itself does not open.
    for (const auto& [context, target] : map)
        ExpectTargetExists(target, QStringLiteral("contexts.txt"));
}

TEST_P(HelpPages, PagesAreSelfContainedUtf8Html) {
    const QStringList pages = QDir(Dir()).entryList({QStringLiteral("*.html")}, QDir::Files);
    ASSERT_TRUE(pages.contains(QStringLiteral("index.html")));
    // The pattern is case-insensitive, so any script, embedded object, image, stylesheet link, src
    // attribute, CSS url() or import fails the page.
    static const QRegularExpression forbidden(
        QStringLiteral(R"(<script|<link|<img|<iframe|\bsrc\s*=|url\(|@import)"),
        QRegularExpression::CaseInsensitiveOption);
    // Only double-quoted href values are found.
    static const QRegularExpression href(QStringLiteral(R"re(href="([^"]*)")re"));
    for (const QString& page : pages) {
        bool valid = false;
        const QString html = ReadUtf8(Dir() + QLatin1Char('/') + page, &valid);
        const std::string name = (Language() + QLatin1Char('/') + page).toStdString();
        EXPECT_TRUE(valid) << name << " is not UTF-8";
        EXPECT_TRUE(html.startsWith(QStringLiteral("<!DOCTYPE html>"))) << name;
        EXPECT_TRUE(html.contains(QStringLiteral("<meta charset=\"utf-8\">"))) << name;
        EXPECT_TRUE(html.contains(QStringLiteral("<html lang=\"") + Language() + QLatin1Char('"')))
            << name;
        EXPECT_FALSE(forbidden.match(html).hasMatch())
            << name << " loads outside resources or runs scripts";
        auto it = href.globalMatch(html);
        while (it.hasNext()) {
            const QString target = it.next().captured(1);
            EXPECT_FALSE(target.contains(QStringLiteral("://")))
                << name << " links outside: " << target.toStdString();
            // Outside links have already failed above and are not looked up on disk.
            if (!target.contains(QStringLiteral("://"))) ExpectTargetExists(target, page);
        }
    }
}

TEST(HelpPagesBothLanguages, OfferTheSamePagesAndContexts) {
    const QStringList en =
        QDir(kHelpRoot + QStringLiteral("/en")).entryList({QStringLiteral("*.html")}, QDir::Files);
    const QStringList ru =
        QDir(kHelpRoot + QStringLiteral("/ru")).entryList({QStringLiteral("*.html")}, QDir::Files);
    // Both directories must list the same page names in the same order.
    EXPECT_EQ(en, ru);
    const auto enMap = ReadContextMap(QStringLiteral("en"));
    const auto ruMap = ReadContextMap(QStringLiteral("ru"));
    // The maps must match exactly, so each context opens the same page and anchor in both
    // languages.
    EXPECT_EQ(enMap, ruMap);
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpPages, ::testing::Values("en", "ru"));

} // namespace
