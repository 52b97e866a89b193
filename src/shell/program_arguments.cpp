#include "shell/program_arguments.h"

#include <QFileInfo>

namespace marv {
namespace {

// The data file of arguments that did not parse: the first one, when it is not an option.
QString LeadingFile(const QStringList& args) {
    return args.first().startsWith(QLatin1String("--")) ? QString() : args.first();
}

} // namespace

void StartWithArguments(const QStringList& args, const TProgramStart& start) {
    if (args.isEmpty()) return;
    if (args.size() == 1 && !LeadingFile(args).isEmpty()) {
        start.open(QFileInfo(args.first()).absoluteFilePath());
        return;
    }
    QString error;
    const std::optional<cli::CliOptions> options = cli::ParseProgramArguments(args, error);
    const QString file = options ? options->file : LeadingFile(args);
    const bool loaded = !file.isEmpty() && start.open(QFileInfo(file).absoluteFilePath());
    if (!options) {
        start.showError(error);
        return;
    }
    if (!loaded) return;
    if (!start.runChain(*options, error) && !error.isEmpty()) start.showError(error);
}

} // namespace marv
