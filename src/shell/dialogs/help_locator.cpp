/*
 * Turns the help setup into data: candidate folders in search order, the first existing one, a
 * parsed context map, and for one context a checked page path and anchor inside a language folder,
 * with problems reported in the result.
 */
#include "help_locator.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#ifndef MARV_SOURCE_HELP_DIR
// Empty by default, and an empty source folder is left out of the candidates.
#define MARV_SOURCE_HELP_DIR ""
#endif

namespace marv {

QStringList HelpRootCandidates(const QString& exeDir) {
    QStringList dirs;
    const QString fromEnv = qEnvironmentVariable("MARV_HELP_DIR");
    if (!fromEnv.isEmpty()) dirs << fromEnv;
    if (!exeDir.isEmpty()) {
        // cleanPath folds the '..' segment into a plain path.
        dirs << QDir::cleanPath(exeDir + QStringLiteral("/../share/marvolenti/help"));
        dirs << QDir::cleanPath(exeDir + QStringLiteral("/help"));
    }
    const QString source = QStringLiteral(MARV_SOURCE_HELP_DIR);
    if (!source.isEmpty()) dirs << source;
    return dirs;
}

QString FindHelpRoot(const QString& exeDir) {
    for (const QString& dir : HelpRootCandidates(exeDir))
        if (QFileInfo(dir).isDir()) return QFileInfo(dir).absoluteFilePath();
    return {};
}

QString HelpLanguageFolder(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("ru");
}

std::map<int, QString> ParseHelpContexts(const QString& text) {
    std::map<int, QString> contexts;
    static const QRegularExpression line(QStringLiteral(R"(^\s*(\d+)\s+(\S+)\s*$)"));
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString trimmed = raw.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) continue;
        // The line "  12 page.html#top" yields 12 with page.html#top; "12 a b" has a third field
        // and is skipped.
        const auto match = line.match(trimmed);
        if (!match.hasMatch()) continue;
        bool ok = false;
        const int number = match.captured(1).toInt(&ok);
        // A number too large for int fails toInt and the line is dropped.
        if (ok) contexts[number] = match.captured(2);
    }
    return contexts;
}

THelpTarget ResolveHelpContext(const QString& languageDir, const std::map<int, QString>& contexts,
                               int context) {
    THelpTarget target;
    auto it = contexts.find(context);
    // Unknown numbers fall back to context 10, then to index.html when the map lacks that too.
    if (it == contexts.end()) it = contexts.find(HelpContents);
    const QString entry = it != contexts.end() ? it->second : QStringLiteral("index.html");

    const qsizetype hash = entry.indexOf(QLatin1Char('#'));
    // Split at the first '#': "guide.html#print" gives file guide.html and fragment print;
    // "#print" leaves the file empty and is refused.
    const QString file = hash < 0 ? entry : entry.left(hash);
    target.fragment = hash < 0 ? QString() : entry.mid(hash + 1);

    const QString base = QDir::cleanPath(QFileInfo(languageDir).absoluteFilePath());
    const QString path = QDir::cleanPath(base + QLatin1Char('/') + file);
    // The trailing '/' keeps a sibling such as /h/english from passing for base /h/en; "../x.html"
    // under /h/en cleans to /h/x.html and is refused.
    if (file.isEmpty() || QDir::isAbsolutePath(file) || !path.startsWith(base + QLatin1Char('/'))) {
        target.problem = HelpProblem::InvalidEntry;
        target.detail = entry;
        target.fragment.clear();
        return target;
    }
    // A folder at that path counts as missing too.
    if (!QFileInfo(path).isFile()) {
        target.problem = HelpProblem::MissingPage;
        target.detail = path;
        target.fragment.clear();
        return target;
    }
    target.file = path;
    return target;
}

} // namespace marv
