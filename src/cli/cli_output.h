#pragma once
// Result files of the command-line tool: numbers written with 17 significant digits, so that
// they read back exactly.
#include "stages/engine/mathem.h"

#include <QString>

#include <vector>

namespace marv::cli {

// One number per line. Throws std::runtime_error when the file cannot be written.
void WriteVector(const QString& path, const std::vector<double>& values);
// Row i holds element i of every vector, separated by spaces.
void WriteColumns(const QString& path, const std::vector<TSharedValues>& columns);
// A number as written into the files.
QByteArray FormatNumber(double v);

} // namespace marv::cli
