// marvolenti-cli: the numerical engine on a data file, for batch runs and for checking numbers.
#include "cli/cli_run.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    return marv::cli::RunCli(args, stdout, stderr);
}
