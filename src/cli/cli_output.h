#pragma once
// Result files of the command-line tool: numbers written with 17 significant digits, so that
// they read back exactly.
#include "stages/engine/grouping_aid.h"
#include "stages/engine/mathem.h"

#include <QString>

#include <vector>

namespace marv::cli {

// One number per line. Throws std::runtime_error when the file cannot be written.
void WriteVector(const QString& path, const std::vector<double>& values);
// Row i holds element i of every vector, separated by spaces.
void WriteColumns(const QString& path, const std::vector<TSharedValues>& columns);
// One group per line: "trend 1-2", "harmonic 12.04 3-4", "period2 2 7", "noise 8-36".
void WriteGroups(const QString& path, const std::vector<TComponentGroup>& groups);
// A number as written into the files.
QByteArray FormatNumber(double v);

} // namespace marv::cli
