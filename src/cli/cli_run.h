#pragma once
// The whole run of marvolenti-cli: read the data file, decompose, reconstruct and forecast,
// write the report lines to out and the result files to the output folder.
#include <QStringList>

#include <cstdio>

namespace marv::cli {

// args without the program name. Returns the exit status: 0 success, 1 a failed read or
// computation, 2 bad arguments.
int RunCli(const QStringList& args, std::FILE* out, std::FILE* err);

} // namespace marv::cli
