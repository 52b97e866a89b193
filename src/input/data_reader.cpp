/*
 * Loads one data file into the series stores. OpenChecked rejects missing, folder, non-regular,
 * unopenable, empty or NUL-bearing files before either store is touched. ReadSeries then feeds
 * each line to TOwnFormat and hands the collected values to ctx.current. OpenSeriesFile builds the
 * report caption whether or not the read succeeds, and it adds LoadInformation's lines to the
 * report only on success.
 */
#include "data_reader.h"

#include "input/line_reader.h"
#include "input/own_format.h"
#include "report/protocol.h"
#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "shell/core/ui_services.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace marv {
namespace {

// How much of the file is searched for NUL bytes before anything is changed; a NUL met later
// while reading still fails the load.
constexpr qint64 BinaryProbeBytes = 1024 * 1024;

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Reads 64 KiB chunks from the current position until it finds a NUL, the read returns 0 or -1, or
// 1 MiB has been scanned. It moves the file position, so the caller must seek back.
bool HoldsNul(QFile& file) {
    QByteArray chunk(64 * 1024, '\0');
    qint64 seen = 0;
    while (seen < BinaryProbeBytes) {
        const qint64 n = file.read(chunk.data(), chunk.size());
        if (n <= 0) break;
        // Only the first n bytes count, because the rest of the buffer holds zero fill or stale
        // bytes from an earlier chunk.
        if (QByteArrayView(chunk.constData(), n).contains('\0')) return true;
        seen += n;
    }
    return false;
}

// The checks that need no reading of the content; false (message shown) when the file is
// not a readable, non-empty text file. Leaves the file open at its start on success.
bool OpenChecked(const QString& path, QFile& file) {
    const QFileInfo info(path);
    if (!info.exists()) {
        ShowError(LoadText(txt::FileDoesNotExist) + Shown(path));
        return false;
    }
    if (info.isDir()) {
        ShowError(LoadText(txt::FileIsFolder) + Shown(path));
        return false;
    }
    // A pipe would block the program until something writes into it, a device may never end.
    if (!info.isFile()) {
        ShowError(LoadText(txt::FileCannotBeRead) + Shown(path));
        return false;
    }
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowError(LoadText(txt::CantOpenFile) + info.fileName());
        return false;
    }
    if (file.size() == 0 && file.atEnd()) {
        ShowError(LoadText(txt::FileIsEmpty) + Shown(path));
        return false;
    }
    // A failed probe read shows up as file.error(). The seek back to 0 is required because the
    // line reader must start at the first byte, not after the probed chunks.
    const bool binary = HoldsNul(file);
    if (binary || file.error() != QFileDevice::NoError || !file.seek(0)) {
        ShowError(LoadText(binary ? txt::FileIsBinary : txt::FileCannotBeRead) + Shown(path));
        return false;
    }
    return true;
}

// Reads every line; false when a line failed or the series did not pass the checks.
bool ReadSeries(QFile& file, const QString& path, const SourceFormat& format,
                IVariableChooser& chooser, TInputData& current, QString& varName) {
    TOwnFormat own(format, current, chooser);
    TLineReader reader(file, format.AnsiCode);
    QByteArray line;
    bool ok = true;
    while (ok && reader.ReadLine(line)) {
        // This catches NUL bytes beyond the probed first megabyte.
        if (reader.SawNul()) {
            ShowError(LoadText(txt::FileIsBinary) + Shown(path));
            ok = false;
            break;
        }
        ok = own.InterpretLine(line);
    }
    // A read error ends ReadLine the same way the end of the file does, so it is checked after the
    // loop, and only if no message was shown yet.
    if (ok && reader.ReadError()) {
        ShowError(LoadText(txt::FileCannotBeRead) + Shown(path));
        ok = false;
    }
    // varName is passed out even on failure, because the caller builds the caption in every case.
    varName = own.VarName;
    // The values are handed over only after every line has passed, limited by MaxLength. A refusal
    // fails the whole load.
    if (ok) ok = current.TakeCollected(own.Collected, format.MaxLength);
    return ok;
}

QString Fixed(double value, int digits) {
    return QString::number(value, 'f', digits);
}

// Lists a path, the size in bytes, and the modification date in the locale's short format with an
// hh:mm time. The title and variable lines are added only when they apply. Length, minimum and
// maximum share one line, with DisplayDigits() decimals, so 2 digits turns 3.1 into 3.10.
QStringList LoadInformation(const QString& path, const SourceFormat& format,
                            const TInputData& series, const QString& varName) {
    const QFileInfo info(path);
    const QDateTime modified = info.lastModified();
    const QString q = QStringLiteral("\"");
    QStringList lines;
    lines << QString();
    lines << LoadText(txt::LoadFromFile) + QStringLiteral("  ") + path;
    lines << QStringLiteral("  %1 %2  %3")
                 .arg(LoadText(txt::SizeLabel))
                 .arg(info.size())
                 .arg(LoadText(txt::Bytes));
    lines << QStringLiteral("  %1 %2   %3.")
                 .arg(LoadText(txt::TimeLabel),
                      QLocale().toString(modified.date(), QLocale::ShortFormat),
                      modified.time().toString(QStringLiteral("hh:mm")));
    lines << QString();
    lines << LoadText(txt::SourceSeriesInfo);
    if (!series.Title.isEmpty())
        lines << QStringLiteral("  ") + LoadText(txt::SourceTitleLabel) + QStringLiteral(" ") + q +
                     series.Title + q;
    if (format.Structured && format.NamesPresent)
        lines << QStringLiteral("  ") + LoadText(txt::ChosenVariable) + QStringLiteral(" ") + q +
                     varName + q;
    const int digits = series.DisplayDigits();
    lines << QStringLiteral("  %1 : %2 %3 ;")
                     .arg(LoadText(txt::LengthWord))
                     .arg(series.Length())
                     .arg(LoadText(txt::PointsWord)) +
                 QStringLiteral("  %1 : %2;")
                     .arg(LoadText(txt::MinimumWord), Fixed(series.MinValue, digits)) +
                 QStringLiteral("  %1: %2.")
                     .arg(LoadText(txt::MaximumWord), Fixed(series.MaxValue, digits));
    if (!series.Comments.isEmpty()) {
        lines << QStringLiteral("  ") + LoadText(txt::Commentaries) + QStringLiteral(" :");
        for (const QString& comment : series.Comments)
            lines << QStringLiteral("    ") + comment;
    }
    return lines;
}

} // namespace

// Uses the bare file name. A structured file with names gets the quoted variable, so data.txt with
// T becomes data.txt - <series word> :  "T"; any other file just gets a closing period.
QString MakeSourceCaption(const QString& path, const SourceFormat& format, const QString& varName) {
    QString caption = QFileInfo(path).fileName();
    if (format.Structured && format.NamesPresent)
        caption += QStringLiteral(" - ") + LoadText(txt::SeriesWord) + QStringLiteral(" :  \"") +
                   varName + QStringLiteral("\".");
    else
        caption += QLatin1Char('.');
    return caption;
}

bool OpenSeriesFile(const QString& path, const SourceFormat& format, IVariableChooser& chooser,
                    InputContext& ctx) {
    // loadInfo is emptied before the checks, so a rejected file leaves no stale load information.
    ctx.loadInfo.clear();
    QFile file;
    if (!OpenChecked(path, file)) return false;

    // The stores are cleared only after the checks pass, so a rejected file keeps the previous
    // series in both.
    ctx.current.Clear();
    ctx.source.Clear();
    QString varName;
    const bool ok = ReadSeries(file, path, format, chooser, ctx.current, varName);
    // A failed read may leave partial values in current, so it is cleared again. The caption and
    // FilePath are still set afterwards.
    if (!ok) ctx.current.Clear();
    ctx.report.SourceCaption = MakeSourceCaption(path, format, varName);
    ctx.current.FilePath = path;
    file.close();
    // source is assigned from current in both outcomes.
    ctx.source.Assign(ctx.current);
    if (ok) {
        ctx.loadInfo = LoadInformation(path, format, ctx.current, varName);
        ctx.report.AddLines(ctx.loadInfo);
    }
    return ok;
}

} // namespace marv
