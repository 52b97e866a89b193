/*
 * Turns data into file bytes and writes them. SetsTable or GraphTable gathers named columns.
 * DataFileBytes renders them either as UTF-8 CSV with shortest exact numbers or as fixed-width
 * text in the chosen code page with fixed digits. WriteDataFile stores the bytes through QSaveFile
 * and answers nothing on success, or a user message built by WriteFailure.
 */
#include "data_file.h"

#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace marv {
namespace {

constexpr int kFieldWidth = 20;
const QByteArray kCrLf = QByteArrayLiteral("\r\n");
const QByteArray kUtf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");

// Right-aligned in the field, as "%20s" does; longer texts are kept whole.
QByteArray RightAligned(const QByteArray& text) {
    // Pads to 20 with leading spaces: "1.5" becomes 17 spaces followed by "1.5".
    if (text.size() >= kFieldWidth) return text;
    return QByteArray(kFieldWidth - text.size(), ' ') + text;
}

// The C library's "%.*f" and the shortest exact form, written straight into the file's bytes.
constexpr std::size_t kNumberChars = 400; // the largest double with 15 digits after the point

std::string_view Fixed(std::array<char, kNumberChars>& buffer, double value, int digits) {
    // Digits are clamped to 0..15, and the returned view points into buffer, so it lives only as
    // long as the buffer does.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, std::clamp(digits, 0, 15));
    return {buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data())};
}

std::string_view Shortest(std::array<char, kNumberChars>& buffer, double value) {
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return {buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data())};
}

void AppendRightAligned(QByteArray& out, std::string_view text) {
    const auto size = static_cast<qsizetype>(text.size());
    // Applies the same padding as RightAligned, but appends straight from the buffer without an
    // intermediate QByteArray.
    if (size < kFieldWidth) out.append(kFieldWidth - size, ' ');
    out.append(text.data(), size);
}

// A CSV field, quoted when it holds a separator, a quote or a line break.
QByteArray CsvField(const QString& text) {
    QByteArray bytes = text.toUtf8();
    if (!bytes.contains(',') && !bytes.contains('"') && !bytes.contains('\n') &&
        !bytes.contains('\r'))
        return bytes;
    // Quotes inside are doubled before the field is wrapped: a"b,c becomes "a""b,c".
    bytes.replace("\"", "\"\"");
    return '"' + bytes + '"';
}

QByteArray CsvBytes(const TDataTable& table) {
    // The file starts with a UTF-8 byte order mark and one header line of names. It then has one
    // '\n'-ended line per row, up to the longest column.
    QByteArray out = kUtf8Bom;
    QByteArrayList fields;
    for (const TDataColumn& column : table.Columns)
        fields << CsvField(column.Name);
    out += fields.join(',') + '\n';
    const int rows = table.MaxCount();
    std::array<char, kNumberChars> buffer;
    for (int j = 1; j <= rows; ++j) {
        // A shorter column leaves its cell empty, so the columns stay in line.
        bool first = true;
        for (const TDataColumn& column : table.Columns) {
            if (!first) out += ',';
            first = false;
            if (j <= column.Count()) {
                // Uses the shortest round-trip form, so the value reads back exactly; columns are
                // indexed from 1.
                const std::string_view value = Shortest(buffer, column.At(j));
                out.append(value.data(), static_cast<qsizetype>(value.size()));
            }
        }
        out += '\n';
    }
    return out;
}

QByteArray FixedWidthBytes(const TDataTable& table, const TDataFileFormat& format) {
    const bool graph = table.Source == DataSource::Graph;
    const auto encode = [&format](const QString& text) {
        return EncodeCodePage(text, format.Code);
    };
    QByteArray out;
    // Only the Internal layout gets the '%' title line and the '#' commentary lines, each encoded
    // in the chosen code page.
    if (format.Layout == DataLayout::Internal) {
        out += encode(QLatin1Char('%') + table.Title) + kCrLf;
        for (const QString& line : format.Commentary)
            out += encode(QLatin1Char('#') + line) + kCrLf;
    }
    // A graph of one curve needs no name line: the graph's title names it.
    if (!graph || table.Columns.size() > 1) {
        for (const TDataColumn& column : table.Columns)
            out += RightAligned(encode(FirstWord(column.Name))) + ' ';
        out += kCrLf;
    }
    const int rows = table.MaxCount();
    const int digits = std::clamp(format.Digits, 0, MaxDataDigits);
    std::array<char, kNumberChars> buffer;
    for (int j = 1; j <= rows; ++j) {
        // A set file runs its numbers together (a wide one touches the one before it); a
        // graph file keeps a space after each.
        for (const TDataColumn& column : table.Columns) {
            // A column that has ended adds nothing to this row.
            if (j > column.Count()) continue;
            AppendRightAligned(out, Fixed(buffer, column.At(j), digits));
            if (graph) out += ' ';
        }
        out += kCrLf;
    }
    return out;
}

// Why a file could not be written, in the user's words.
QString WriteFailure(const QString& path, const QSaveFile& file) {
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    QString reason;
    // The checks run from the most specific: the path is a folder, its folder is missing, or
    // writing is not permitted. Only after these does QSaveFile's own error text serve as the
    // reason.
    if (info.isDir())
        reason = LoadText(txt::PathIsFolder);
    else if (!folder.isDir())
        reason = LoadText(txt::FolderDoesNotExist) + QDir::toNativeSeparators(folder.filePath());
    else if (!folder.isWritable() || (info.exists() && !info.isWritable()))
        reason = LoadText(txt::WriteNotPermitted);
    else
        reason = file.errorString();
    return LoadText(txt::CantWriteFile) + QDir::toNativeSeparators(path) + QLatin1Char('\n') +
           reason;
}

} // namespace

int TDataTable::MaxCount() const {
    // No columns give 0, so the writers emit no rows.
    int most = 0;
    for (const TDataColumn& column : Columns)
        most = std::max(most, column.Count());
    return most;
}

QString SeriesName(const TSeriesSet& set, int number) {
    const QString& legend = set.Series(number).Legend;
    // An empty legend falls back to the set's prefix and the number: prefix X with number 3 gives
    // X3.
    return legend.isEmpty() ? set.CaptionPrefix + QString::number(number) : legend;
}

TDataTable SetsTable(std::span<const TSeriesSet> sets) {
    TDataTable table;
    table.Source = DataSource::Sets;
    // The title comes from the first set. Columns follow set order, then series order within each
    // set.
    if (!sets.empty()) table.Title = sets.front().Title;
    for (const TSeriesSet& set : sets)
        for (int number = 1; number <= set.Count(); ++number)
            table.Columns.push_back({SeriesName(set, number), set.Series(number).Values});
    return table;
}

TDataTable GraphTable(const TGraphOptions& options, const TSeriesView& data) {
    TDataTable table;
    table.Source = DataSource::Graph;
    table.Title = options.Title;
    // Only one or two curves are taken, whatever NumFunc says: 0 gives one curve and 3 gives two.
    const int curves = std::clamp<int>(options.NumFunc, 1, 2);
    for (int i = 1; i <= curves; ++i)
        table.Columns.push_back({options.Curve(i).LegFunc, ShareValues(data.Curve(i))});
    return table;
}

QString FixedValue(double value, int digits) {
    std::array<char, kNumberChars> buffer;
    const std::string_view text = Fixed(buffer, value, digits);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString ShortestValue(double value) {
    std::array<char, kNumberChars> buffer;
    const std::string_view text = Shortest(buffer, value);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString FirstWord(const QString& name) {
    qsizetype from = 0;
    while (from < name.size() && name.at(from) == QLatin1Char(' '))
        ++from;
    const qsizetype space = name.indexOf(QLatin1Char(' '), from);
    // Leading spaces are skipped and the text up to the next space is kept: "  Sales total" gives
    // "Sales". With no later space, mid(from, -1) takes the rest, and a name of only spaces gives
    // empty.
    return name.mid(from, space < 0 ? -1 : space - from);
}

QByteArray DataFileBytes(const TDataTable& table, const TDataFileFormat& format) {
    return format.Layout == DataLayout::Csv ? CsvBytes(table) : FixedWidthBytes(table, format);
}

std::optional<QString> WriteDataFile(const TDataTable& table, const TDataFileFormat& format,
                                     const QString& path) {
    const QByteArray bytes = DataFileBytes(table, format);
    QSaveFile file(path);
    // A folder path is refused before opening, so WriteFailure's folder message is what gets
    // shown.
    if (QFileInfo(path).isDir() || !file.open(QIODevice::WriteOnly))
        return WriteFailure(path, file);
    // A short write takes its message first, then cancelWriting discards the temporary file so the
    // target is left as it was.
    if (file.write(bytes) != bytes.size()) {
        const QString failure = WriteFailure(path, file);
        file.cancelWriting();
        return failure;
    }
    // Only commit replaces the target, and a failed commit is reported like a failed open.
    if (!file.commit()) return WriteFailure(path, file);
    return std::nullopt;
}

std::optional<QString> WriteDataFile(std::span<const TSeriesSet> sets,
                                     const TDataFileFormat& format, const QString& path) {
    // The sets are gathered into one table first, so both overloads share the same rendering and
    // failure handling.
    return WriteDataFile(SetsTable(sets), format, path);
}

} // namespace marv
