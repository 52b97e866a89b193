// Program start: settings, texts, the long-lived objects and windows, then the message loop.
#include "graphs/panels/graph_panel.h"
#include "input/form_choice_var.h"
#include "input/form_source_dat.h"
#include "report/editor/form_editor.h"
#include "shell/application.h"
#include "shell/core/settings.h"
#include "shell/core/ui_services.h"
#include "shell/dialogs/about_box.h"
#include "shell/dialogs/dialog_box.h"
#include "shell/dialogs/help_window.h"
#include "shell/dialogs/program_icons.h"
#include "shell/dialogs/show_process.h"
#include "shell/main_window.h"
#include "shell/program_arguments.h"
#include "shell/qt_file_dialogs.h"
#include "shell/qt_translations.h"
#include "stages/dialogs/form_prm_constrn.h"
#include "stages/dialogs/form_prm_forecast.h"
#include "stages/dialogs/form_prm_rebuild.h"
#include "stages/dialogs/form_prm_reconst.h"
#include "stages/dialogs/stage_dialogs_qt.h"
#include "windows/data/data_commands.h"
#include "windows/dialogs/form_enter_dbl.h"
#include "windows/dialogs/graph_options_dialogs.h"
#include "windows/model/window_services.h"
#include "windows/printing/print_dialogs.h"
#include "windows/printing/print_service.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

int main(int argc, char* argv[]) {
    marv::TApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("marvolenti"));
    QApplication::setApplicationVersion(QStringLiteral(MARV_VERSION));
    QApplication::setWindowIcon(marv::ProgramIcon());
    QApplication::setDesktopFileName(QStringLiteral("marvolenti"));

    // The settings choose the language before any text is loaded; written back at exit.
    marv::TIniWork settings;
    marv::QtTranslations qtTranslations;
    qtTranslations.Use(settings.language());
    marv::TSession session;

    marv::QtFileDialogs files;
    marv::TFormSourceDat sourceFormat;
    marv::TFormChoiceVar chooser;
    marv::THelpWindow help;
    marv::TAboutBox about;
    marv::TDialogBox messages;
    marv::TFormShowProcess progress;
    marv::TGraphOptionsDialogs graphOptions;
    marv::TFormEnterDbl pairDialog;
    // Parentless until the main window takes them over (and deletes them with itself).
    marv::TStageDialogsQt stageDialogs(nullptr);
    // Printing and the report editor: one of each for the run, so margins and orientation are
    // kept between previews and prints.
    marv::TQtPrintDialogs printDialogs(files);
    marv::TPrintService printing(printDialogs);
    marv::TFormEditor editor(&files, &printing);

    marv::MainWindowDeps deps;
    deps.files = &files;
    deps.sourceFormat = &sourceFormat;
    deps.chooser = &chooser;
    deps.showHelp = [&help](int context) { help.ShowHelpContext(context); };
    app.SetHelpHandler(deps.showHelp); // F1 that no window takes, anywhere
    deps.showAbout = [&about] { about.exec(); };
    deps.showText = [&editor](const QString& title, const QStringList& lines) {
        editor.ShowReadOnly(title, lines);
    };
    deps.editReport = [&editor](marv::TProtocol& report) { editor.EditReport(report); };
    deps.preview = [&printing](QWidget* child) { printing.PreviewWindow(child); };
    deps.print = [&printing](QList<QWidget*> children) { printing.PrintWindows(children); };
    deps.stageDialogs = &stageDialogs;
    // The data commands describe the processing from the main window's state information.
    marv::TFormMain* frame = nullptr;
    marv::TDataCommands data(files, session.Report,
                             [&frame] { return frame ? frame->StateInfoLines() : QStringList(); });
    deps.showData = [&data](QWidget* child) { data.ShowData(marv::DataSetsOf(child)); };
    deps.saveData = [&data](QWidget* child) { data.SaveData(marv::DataSetsOf(child)); };
    deps.printerSetup = [&printing] { printing.SetupPrinter(); };
    marv::TFormMain mainWindow(session, deps);
    frame = &mainWindow;

    // Every dialog belongs to the main window from here on and speaks the chosen language.
    files.SetParent(&mainWindow);
    const std::initializer_list<QWidget*> dialogs{&sourceFormat, &chooser, &about,     &messages,
                                                  &progress,     &editor,  &pairDialog};
    for (QWidget* dialog : dialogs)
        dialog->setParent(&mainWindow, dialog->windowFlags());
    graphOptions.SetParent(&mainWindow);
    data.SetParent(&mainWindow);
    printDialogs.SetParent(&mainWindow);
    printing.SetParent(&mainWindow);
    for (QWidget* dialog :
         std::initializer_list<QWidget*>{&stageDialogs.Rebuild(), &stageDialogs.Constrn(),
                                         &stageDialogs.Reconst(), &stageDialogs.Forecast()})
        dialog->setParent(&mainWindow, dialog->windowFlags());
    QObject::connect(&messages, &marv::TDialogBox::helpRequested, &help,
                     [&help] { help.ShowHelpContext(10); });
    sourceFormat.HelpHook = deps.showHelp;
    chooser.HelpHook = deps.showHelp;
    for (auto apply : {std::function<void()>([&] { sourceFormat.ApplyTexts(); }),
                       std::function<void()>([&] { chooser.ApplyTexts(); }),
                       std::function<void()>([&] { help.ApplyTexts(); }),
                       std::function<void()>([&] { about.ApplyTexts(); }),
                       std::function<void()>([&] { messages.ApplyTexts(); }),
                       std::function<void()>([&] { progress.ApplyTexts(); }),
                       std::function<void()>([&] { graphOptions.ApplyTexts(); }),
                       std::function<void()>([&] { pairDialog.ApplyTexts(); }),
                       std::function<void()>([&] { stageDialogs.ApplyTexts(); }),
                       std::function<void()>([&] { data.ApplyTexts(); }),
                       std::function<void()>([&] { printing.ApplyTexts(); }),
                       std::function<void()>([&] { editor.ApplyTexts(); })})
        apply();
    const marv::TFontRec& font = marv::InterfaceFont();
    sourceFormat.SetInterfaceFont(font);
    chooser.SetInterfaceFont(font);
    help.SetInterfaceFont(font);
    about.SetInterfaceFont(font);
    messages.SetInterfaceFont(font);
    progress.SetInterfaceFont(font);
    graphOptions.SetInterfaceFont(font);
    pairDialog.SetInterfaceFont(font);
    stageDialogs.SetInterfaceFont(font);
    data.SetInterfaceFont(font);
    printing.SetInterfaceFont(font);
    editor.SetInterfaceFont(font);

    // The graph panels' image commands ask for files here and report into the run's report.
    marv::SetDefaultPanelServices({&files, &session.Report, &data});
    printing.InstallPanelCommands(); // the graph panels' preview and print
    marv::SetMessageService(&messages);
    marv::SetProgressRunner(&progress);
    // The result windows ask for options files, edit their looks and ask for pairs here.
    marv::SetWindowServices({&files, &graphOptions, &pairDialog});
    mainWindow.show();

    // A file named on the command line goes through the Open command once the window is up,
    // and the chain's options after it run as if their dialogs had been confirmed.
    const QStringList args = QApplication::arguments().mid(1);
    if (!args.isEmpty()) {
        QTimer::singleShot(0, &mainWindow, [&mainWindow, args] {
            marv::StartWithArguments(
                args, {[&mainWindow](const QString& path) { return mainWindow.OpenPath(path); },
                       [&mainWindow](const marv::cli::CliOptions& options, QString& error) {
                           return mainWindow.RunChainOptions(options, error);
                       },
                       [](const QString& error) { marv::ShowError(error); }});
        });
    }

    const int result = QApplication::exec();
    marv::SetMessageService(nullptr);
    marv::SetProgressRunner(nullptr);
    marv::SetWindowServices({});
    // The dialogs live on this stack: take them back before the main window would delete them.
    for (QWidget* dialog : dialogs)
        dialog->setParent(nullptr);
    graphOptions.SetParent(nullptr);
    data.SetParent(nullptr);
    printing.SetParent(nullptr);
    marv::SetDefaultPanelServices({});
    return result;
}
