// marvolenti-cli: the numerical engine on a data file, for batch runs and for checking numbers.
#include "cli/cli_run.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Qt's own remarks (such as the one about XDG_RUNTIME_DIR when running as root) are no
// messages of the tool: standard error is kept for those. Only Qt's critical and fatal
// messages pass.
void FilterQtMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtCriticalMsg && type != QtFatalMsg) return;
    std::fprintf(stderr, "marvolenti-cli: %s\n", text.toUtf8().constData());
}

} // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(FilterQtMessages);
    // Drawing a picture measures texts, which needs a GUI application; it runs offscreen
    // unless a platform is chosen.
    bool image = false;
    for (int i = 1; i < argc; ++i)
        image = image || std::strcmp(argv[i], "--image") == 0 ||
                std::strncmp(argv[i], "--image=", 8) == 0;
    if (image && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> app =
        image ? std::make_unique<QGuiApplication>(argc, argv)
              : std::make_unique<QCoreApplication>(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    return marv::cli::RunCli(args, stdout, stderr);
}
