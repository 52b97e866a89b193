/*
 * Converts the pipe-separated description and pattern filters into the form Qt file dialogs take.
 */
#include "file_dialogs.h"

#include <QStringList>

namespace marv {

QString ToQtFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    // Parts are read in pairs, so a trailing description with no pattern is dropped and an empty
    // filter gives an empty string.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        QString pattern = parts[i + 1].trimmed();
        pattern.replace(QLatin1String("*.*"), QLatin1String("*"));
        pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        // Drop a pattern list the description already shows, then state the real one.
        const qsizetype open = description.lastIndexOf(QLatin1Char('('));
        // For example, "Text - (*.txt)|*.txt;*.log" becomes "Text (*.txt *.log)".
        if (open >= 0 && description.endsWith(QLatin1Char(')')))
            description = description.left(open).trimmed();
        while (description.endsWith(QLatin1Char('-')))
            description.chop(1);
        entries << description.trimmed() + QStringLiteral(" (") + pattern + QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}

} // namespace marv
