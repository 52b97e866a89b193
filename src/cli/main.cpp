// marvolenti-cli: the numerical engine on a data file, for batch runs and for checking numbers.
#include "cli/cli_run.h"

#include <QApplication>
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
    // Drawing a picture measures texts, which needs a GUI application, and the pictures of the
    // results are drawn by the program's windows, which need a widget application. Both run
    // offscreen unless a platform is chosen: the windows are never shown, and the pictures do
    // not depend on the display. A run without pictures starts neither.
    const auto given = [argc, argv](const char* option) {
        const std::size_t length = std::strlen(option);
        for (int i = 1; i < argc; ++i)
            if (std::strncmp(argv[i], option, length) == 0 &&
                (argv[i][length] == '\0' || argv[i][length] == '='))
                return true;
        return false;
    };
    // Data files and PDF pages come from the same windows.
    const bool pictures = given("--pictures") || given("--data") || given("--pdf");
    const bool image = given("--image");
    if ((image || pictures) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app;
    if (pictures)
        app = std::make_unique<QApplication>(argc, argv);
    else if (image)
        app = std::make_unique<QGuiApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    return marv::cli::RunCli(args, stdout, stderr);
}
