#pragma once
// The program's own command line: a data file, opened as the Open command opens it, and
// optionally the options of the chain, run on the loaded series as if each stage dialog had
// been confirmed with them.
#include "cli/cli_options.h"

#include <QStringList>
#include <functional>

namespace marv {

struct TProgramStart {
    // The Open command for a file; true when a series was loaded.
    std::function<bool(const QString& path)> open;
    // Runs the chain on the loaded series; false with error set when an option does not fit
    // it, false with error empty when a stage failed or was stopped (it said so itself).
    std::function<bool(const cli::CliOptions& options, QString& error)> runChain;
    std::function<void(const QString& error)> showError;
};

// Dispatches the arguments after the program name. A bad option is shown as an error; the file
// is opened all the same, so the user can go on from the dialogs.
void StartWithArguments(const QStringList& args, const TProgramStart& start);

} // namespace marv
