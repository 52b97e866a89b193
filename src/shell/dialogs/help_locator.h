#pragma once
// Finding the bundled user guide and the page of a help context, without any window.
#include "shell/core/texts.h"

#include <QString>
#include <QStringList>
#include <map>

namespace marv {

inline constexpr int HelpContents = 10;

// Folders searched for the help, in order: $MARV_HELP_DIR, <exe dir>/../share/marvolenti/help,
// <exe dir>/help, the help folder of the source tree.
QStringList HelpRootCandidates(const QString& exeDir);
// The first candidate that exists as a folder; empty when none does.
QString FindHelpRoot(const QString& exeDir);

// "en" or "ru".
QString HelpLanguageFolder(Language language);

// Parses a context map: lines "<number> <file>[#anchor]"; blank lines, lines starting with '#'
// and malformed lines are skipped; a later line for the same number wins.
std::map<int, QString> ParseHelpContexts(const QString& text);

enum class HelpProblem { None, InvalidEntry, MissingPage };

struct THelpTarget {
    QString file;     // absolute path of the page; empty when it cannot be shown
    QString fragment; // anchor inside the page, may be empty
    HelpProblem problem = HelpProblem::None;
    QString detail; // the refused map entry or the missing path
};

// The page of a context in a language folder: the map's entry, or the contents (context 10,
// else index.html) for unknown numbers. Entries that lead outside the folder are refused.
THelpTarget ResolveHelpContext(const QString& languageDir, const std::map<int, QString>& contexts,
                               int context);

} // namespace marv
