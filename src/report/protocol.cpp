/*
 * Keeps a run's report as indented lines. The constructor opens it with a dated start line, Add
 * and the Report methods append indented lines and mark the report changed, ReplaceLines takes
 * edited text back unchanged, and SaveToFile writes it in Windows-1251. TInfoProcess separately
 * concatenates lists of lines on request.
 */
#include "protocol.h"

#include "shell/core/codepage.h"
#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <stdexcept>

namespace marv {
namespace {
constexpr int kTextStartLine = 380;
constexpr int kTextCloseLine = 63;
constexpr int kTextCantAdd = 376;
constexpr int kTextClipboardCopy = 377;
constexpr int kTextGraphSaved = 378;
constexpr int kTextDataSaved = 379;
// Add puts this in front of every appended line, empty ones included, so a blank line is stored as
// three spaces.
const QString kIndent = QStringLiteral("   ");
} // namespace

QString TProtocol::Timestamp() {
    const QLocale locale;
    const QDateTime now = QDateTime::currentDateTime();
    return locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(now.time(), QLocale::LongFormat);
}

TProtocol::TProtocol() {
    // The start line gets the indent from Add and a second indent before the timestamp.
    Add(LoadText(kTextStartLine) + kIndent + Timestamp());
    Add(QString());
    // Cleared after the two Adds so a freshly started report counts as unchanged.
    modified_ = false;
}

int TProtocol::Add(const QString& line) {
    try {
        lines_.append(kIndent + line);
    } catch (const std::exception&) {
        throw std::runtime_error(LoadText(kTextCantAdd).toStdString());
    }
    modified_ = true;
    // The index is taken after the append, so right after construction the first Add returns 2.
    return static_cast<int>(lines_.size() - 1);
}

void TProtocol::AddLines(const QStringList& lines) {
    for (const QString& line : lines)
        Add(line);
}

void TProtocol::ReplaceLines(const QStringList& lines) {
    // No indent is added here, so lines that come back from the editor with their indent are not
    // indented twice.
    lines_ = lines;
    modified_ = true;
}

void TProtocol::ReportClipboardCopy(const QString& name, const QString& form) {
    Add(QString());
    Add(FormatS(LoadText(kTextClipboardCopy), {name, form}));
}

void TProtocol::ReportGraphSaved(const QString& name, const QString& file) {
    Add(QString());
    Add(FormatS(LoadText(kTextGraphSaved), {name, file}));
}

void TProtocol::ReportDataSaved(const QString& name, const QString& file) {
    Add(QString());
    Add(FormatS(LoadText(kTextDataSaved), {name, file}));
}

void TProtocol::AppendCloseLine() {
    Add(QString());
    Add(LoadText(kTextCloseLine) + Timestamp());
}

void TProtocol::SaveToFile(const QString& path) const {
    QByteArray bytes;
    for (const QString& line : lines_) {
        bytes += EncodeCodePage(line, CodePage::Ansi1251);
        bytes += "\r\n";
    }
    QSaveFile file(path);
    // A short write also counts as failure, and without a successful commit QSaveFile discards its
    // temporary file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(
            (LoadText(txt::CantWriteFile) + QDir::toNativeSeparators(path)).toStdString());
}

void TInfoProcess::BuildInfo(const QList<const QStringList*>& sources) {
    // Cleared first so that rebuilding does not pile up lines; null list pointers are skipped.
    lines_.clear();
    for (const QStringList* list : sources)
        if (list) lines_ += *list;
}

} // namespace marv
