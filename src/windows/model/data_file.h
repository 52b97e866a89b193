#pragma once
// The numbers behind a result window or one graph as a table of named columns, and the text
// files they are saved to: the fixed-width layouts ("Values itself", "Internal") in the ANSI or
// OEM code page with CR LF, and comma-separated UTF-8 for spreadsheets. No widgets: the data
// view, the save dialogs and the command-line tool all write through here.
#include "graphs/model/graph_options.h"
#include "graphs/model/series_view.h"
#include "shell/core/codepage.h"
#include "stages/series_set.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace marv {

// The layouts of a saved data file, in the order the save dialogs offer them.
enum class DataLayout : std::uint8_t {
    ValuesItself = 0, // the name line and the values
    Internal = 1,     // a "%" title line and "#" commentary lines first
    Csv = 2,          // comma-separated UTF-8: full names, shortest exact values
};

inline constexpr int MaxDataDigits = 15;

struct TDataFileFormat {
    DataLayout Layout = DataLayout::ValuesItself;
    CodePage Code = CodePage::Ansi1251; // the CSV layout is always UTF-8
    int Digits = 3;                     // after the point, 0..15; the CSV layout needs none
    QStringList Commentary;             // the "#" lines of the internal layout
};

// One named column of numbers. The column shares the values, so a table stays valid however
// long it is kept.
struct TDataColumn {
    QString Name; // the whole name, as the grids head the column
    TSharedValues Values;

    int Count() const { return Values ? static_cast<int>(Values->size()) : 0; }
    // Value j, 1 <= j <= Count().
    double At(int j) const { return (*Values)[static_cast<std::size_t>(j - 1)]; }
};

// Whose numbers a table holds: the file layouts of the two differ in small ways.
enum class DataSource : std::uint8_t {
    Sets,  // a window's series sets: a name line always, values not separated
    Graph, // one graph's curves: a name line only for several curves, a space after each value
};

struct TDataTable {
    DataSource Source = DataSource::Sets;
    QString Title; // the "%" line of the internal layout
    std::vector<TDataColumn> Columns;

    // The largest count among the columns (0 without any).
    int MaxCount() const;
};

// The name of series `number` (from 1) of a set: its legend, or the set's caption prefix and
// the number when the legend is empty.
QString SeriesName(const TSeriesSet& set, int number);

// The columns of up to two series sets: the series of the first set, then of the second.
// The title is the first set's.
TDataTable SetsTable(std::span<const TSeriesSet> sets);
// The curves 1..NumFunc of a graph with their legend texts; the title is the graph's.
TDataTable GraphTable(const TGraphOptions& options, const TSeriesView& data);

// "%.*f" in the C locale (a point, whatever the user's locale), digits clamped to 0..15.
QString FixedValue(double value, int digits);
// The shortest text that reads back as exactly the same double ("0.1", "-2.5e-07").
QString ShortestValue(double value);
// A name up to its first space, leading spaces skipped.
QString FirstWord(const QString& name);

// The bytes of the file: lines ended by CR LF in the chosen code page, or the CSV layout.
QByteArray DataFileBytes(const TDataTable& table, const TDataFileFormat& format);

// Writes the file in one piece: the file appears complete or not at all, and an existing file
// is kept when writing fails. Returns nothing on success, else the message to show (in the
// language in force).
std::optional<QString> WriteDataFile(const TDataTable& table, const TDataFileFormat& format,
                                     const QString& path);
// The sets of a result window (as DataSets gives them), as Save data writes them.
std::optional<QString> WriteDataFile(std::span<const TSeriesSet> sets,
                                     const TDataFileFormat& format, const QString& path);

} // namespace marv
