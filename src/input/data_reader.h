#pragma once
// Reading a data file into the series stores, with the load information for the report.
#include "input/series_store.h"
#include "input/source_format.h"

#include <QString>
#include <QStringList>

namespace marv {

class TProtocol;

// What a load works on: the two series stores, the load information list and the report.
struct InputContext {
    TInputData& current; // the series under analysis
    TInputData& source;  // the series as loaded
    QStringList& loadInfo;
    TProtocol& report;
};

// Opens, reads and reports one data file. Empties loadInfo first. A file that is missing, a
// folder, unreadable, empty or binary gives an error message and leaves both stores as they
// were. Otherwise the stores are cleared and filled; on success the load information is
// written to loadInfo and added to the report. The report's source caption is set whenever
// the file was read. Returns true when ctx.current holds a valid new series.
bool OpenSeriesFile(const QString& path, const SourceFormat& format, IVariableChooser& chooser,
                    InputContext& ctx);

// The report's source caption for a file and the chosen variable.
QString MakeSourceCaption(const QString& path, const SourceFormat& format, const QString& varName);

} // namespace marv
