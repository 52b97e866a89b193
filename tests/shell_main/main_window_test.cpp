// The main window's enabling rules, Open, the navigation buttons and the close query, with every
// modal interaction scripted.
#include "shell/core/codepage.h"
#include "shell/core/scripted_services.h"
#include "shell/core/settings.h"
#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "shell/dialogs/help_window.h"
#include "shell/main_window.h"
#include "stages/preset_stage_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <deque>

using namespace marv;

namespace {

// Answers each file dialog with the next queued path and records every request, so tests script
// Open and Save without real dialogs.
class ScriptedFiles : public IFileDialogs {
public:
    std::optional<QString> OpenFile(const FileDialogRequest& request) override {
        return Next(request);
    }
    std::optional<QString> SaveFile(const FileDialogRequest& request) override {
        return Next(request);
    }
    // Consumed front first, one answer per OpenFile or SaveFile call.
    std::deque<std::optional<QString>> answers;
    // Holds every request, including ones answered as cancelled, so tests can count how many
    // dialogs were raised.
    QList<FileDialogRequest> asked;

private:
    std::optional<QString> Next(const FileDialogRequest& request) {
        asked.append(request);
        // Running out of answers behaves like a cancelled dialog.
        if (answers.empty()) return std::nullopt;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// Accepts or refuses the source format dialog according to accept, and leaves the format
// untouched.
class ScriptedFormat : public ISourceFormatDialog {
public:
    bool Ask(const QString&, SourceFormat&) override { return accept; }
    bool accept = true;
};

class FirstColumn : public IVariableChooser {
public:
    int ChooseVariable(const QStringList&) override { return 0; }
};

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    struct Fixture {
        // The scripted services are declared before window, so they already exist when Deps()
        // takes their addresses.
        Fixture() : window(session, Deps()) {}
        MainWindowDeps Deps() {
            MainWindowDeps deps;
            deps.files = &files;
            deps.sourceFormat = &format;
            deps.chooser = &chooser;
            // Help and printing are recorded rather than carried out, so tests can check which
            // context or windows were asked for.
            deps.showHelp = [this](int context) { helpContexts.append(context); };
            deps.stageDialogs = &stages;
            deps.print = [this](QList<QWidget*> children) { printed += children; };
            return deps;
        }
        // The open result is not checked; the path is returned either way.
        QString WriteData(const QString& name, const QByteArray& text) {
            const QString path = dir.filePath(name);
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(text);
            return path;
        }
        // Queues the path first, so the file dialog that Open raises returns it.
        void OpenFile(const QString& path) {
            files.answers.push_back(path);
            window.Open();
        }
        // The named action must exist; a wrong name dereferences a null pointer.
        bool Enabled(const char* name) { return window.action(name)->isEnabled(); }

        ScriptedMessages messages;
        ScriptedFiles files;
        ScriptedFormat format;
        FirstColumn chooser;
        TPresetStageDialogs stages;
        QList<int> helpContexts;
        QList<QWidget*> printed;
        TSession session;
        TFormMain window;
        QTemporaryDir dir;
    };

private slots:
    void initTestCase() { SetLanguage(Language::English); }
    // The language is global, so it is reset after each test to keep a language switch from
    // leaking into the next test.
    void cleanup() { SetLanguage(Language::English); }

    void freshStartOffersOnlyTheAlwaysAvailableCommands() {
        Fixture f;
        QCOMPARE(f.window.windowTitle(), LoadText(txt::ProgramName));
        for (const char* name : {"miOpen", "miExit", "miProtocol", "miHelpContents", "miAboutPrg"})
            QVERIFY2(f.Enabled(name), name);
        for (const char* name :
             {"miSaveData", "miSaveImage", "miPreview", "miSetupPrn", "miPrint", "miPrintAll",
              "miInfo", "miData", "miRebuild", "miConstr", "miReconstr", "miForecast", "miCascade",
              "miArrangeIcons", "miMinimazeAll", "miNormalizeAll"})
            QVERIFY2(!f.Enabled(name), name);
        QVERIFY(!f.window.toolButton(TbPrior)->isEnabled());
        QVERIFY(f.window.toolButton(TbNext)->isEnabled()); // Next starts Open
        QVERIFY(!f.window.toolButton(TbDecompose)->isEnabled());
        QCOMPARE(f.window.ActiveResultIndex(), 0);
    }

    // The first Open finds an empty queue and is cancelled; the second gets a file but the format
    // dialog refuses it.
    void cancellingEitherDialogChangesNothing() {
        Fixture f;
        f.window.Open(); // file dialog cancelled
        f.format.accept = false;
        f.OpenFile(f.WriteData("a.dat", "1 2 3 4\n"));
        QCOMPARE(f.window.windowTitle(), LoadText(txt::ProgramName));
        QVERIFY(!f.window.CanDecompose());
        QVERIFY(!f.session.Report.Modified());
        // Both Open calls raised a file dialog, and the first one offered the data file filter.
        QCOMPARE(f.files.asked.size(), 2);
        QCOMPARE(f.files.asked.first().filter, LoadText(txt::DataFileFilter));
    }

    void successfulOpenEnablesTheFirstStages() {
        Fixture f;
        // One header line and four numbers, so the loaded series has length 4.
        f.OpenFile(f.WriteData("co2.dat", "%CO2\n1 2 3 5\n"));
        QCOMPARE(f.window.windowTitle(), LoadText(txt::ProgramName) + " - co2.dat");
        QVERIFY(f.window.CanTransform());
        QVERIFY(f.window.CanDecompose());
        QVERIFY(!f.window.CanReconstruct());
        QVERIFY(f.Enabled("miConstr") && f.window.toolButton(TbDecompose)->isEnabled());
        QVERIFY(!f.Enabled("miReconstr") && !f.Enabled("miForecast"));
        QCOMPARE(f.session.CurrentSeries.Length(), 4);
        QVERIFY(f.session.Report.Modified());
        QVERIFY(!f.session.LoadInfo.isEmpty());
        // The series window is at position 1, so Prior has nothing before it.
        QCOMPARE(f.window.ActiveResultIndex(), 1);
        QVERIFY(!f.window.toolButton(TbPrior)->isEnabled()); // position 1
        QVERIFY(f.Enabled("miSaveImage") && f.Enabled("miInfo"));
    }

    void failedOpenLeavesTheChainEmpty() {
        Fixture f;
        f.OpenFile(f.WriteData("good.dat", "1 2 3 5\n"));
        // A failing open after a good one must clear the good one's state and show exactly one
        // error.
        f.OpenFile(f.WriteData("bad.dat", "1 2 x\n"));
        QCOMPARE(f.window.windowTitle(), LoadText(txt::ProgramName));
        QVERIFY(!f.window.CanTransform() && !f.window.CanDecompose() && !f.window.CanReconstruct());
        QVERIFY(f.window.mdiArea()->subWindowList().isEmpty());
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown.first().kind, int(MsgError));
    }

    void printAllSkipsMinimisedWindows() {
        Fixture f;
        f.window.show();
        f.OpenFile(f.WriteData("a.dat", "1 2 3 5 4 6 5 7 6 8 7 9\n"));
        f.stages.Decomposition = TDecompParams{0, 3, 3, 1, true, 6};
        f.window.Decomposition();
        // The decomposition leaves its first window open and every other one as an icon.
        const QList<QMdiSubWindow*> subs =
            f.window.mdiArea()->subWindowList(QMdiArea::CreationOrder);
        // Six windows: the series window from Open, plus five from the decomposition.
        QCOMPARE(subs.size(), 6);
        f.window.action("miPrintAll")->trigger();
        // Only subs.at(1), the first decomposition window, is not minimised, so it alone is
        // printed; the series window at index 0 is not printed either.
        QCOMPARE(f.printed, QList<QWidget*>{subs.at(1)->widget()});
        f.window.MinimizeAll();
        for (QMdiSubWindow* sub : f.window.mdiArea()->subWindowList())
            QVERIFY(sub->isMinimized());
        f.window.RestoreAll();
        for (QMdiSubWindow* sub : f.window.mdiArea()->subWindowList())
            QVERIFY(!sub->isMinimized());
    }

    void closeWithoutActivityDoesNotAsk() {
        Fixture f;
        // Nothing was opened, so the report is unmodified and close needs no question.
        QVERIFY(f.window.close());
        QVERIFY(f.messages.shown.isEmpty());
    }

    void closeQueryAfterOpen() {
        Fixture f;
        f.OpenFile(f.WriteData("a.dat", "1 2 3 5\n"));
        f.messages.Answer(ResultCancel);
        // Cancel on the save question keeps the window open.
        QVERIFY(!f.window.close());
        QCOMPARE(f.messages.shown.last().text, LoadText(txt::SaveReportQuery));
        QCOMPARE(f.messages.shown.last().buttons, ButtonsYesNoCancel);

        f.messages.Answer(ResultYes); // and the save dialog is cancelled
        // No save path is queued, so the save dialog is cancelled and the close is refused again.
        QVERIFY(!f.window.close());

        const QString report = f.dir.filePath("run.prt");
        f.messages.Answer(ResultYes);
        f.files.answers.push_back(report);
        // With a path queued, the report is saved and the close goes ahead.
        QVERIFY(f.window.close());
        QFile saved(report);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = saved.readAll().split('\n');
        // The report ends with a line break, so split leaves an empty last element and the
        // close-session line is second to last.
        QVERIFY(
            lines.at(lines.size() - 2).startsWith("   " + LoadText(txt::CloseSession).toLatin1()));
    }

    void closeAnsweredNoDoesNotSave() {
        Fixture f;
        f.OpenFile(f.WriteData("a.dat", "1 2 3 5\n"));
        f.messages.Answer(ResultNo);
        const auto asked = f.files.asked.size();
        QVERIFY(f.window.close());
        // Answering No must not raise a save dialog.
        QCOMPARE(f.files.asked.size(), asked);
    }

    void nextOnTheSeriesWindowAsksForTheDecomposition() {
        Fixture f;
        f.OpenFile(f.WriteData("a.dat", "1 2 3 5\n"));
        QCOMPARE(f.window.ActiveResultIndex(), 1);
        f.window.toolButton(TbNext)->click(); // its dialog is cancelled
        QVERIFY(f.stages.LastDecompShown.has_value());
        // The preset stage dialogs record what they were shown; the series length comes from the
        // four values in the file.
        QCOMPARE(f.stages.LastDecompShown->SeriesLength, 4);
        // The cancelled dialog adds no window beside the series window.
        QCOMPARE(f.window.mdiArea()->subWindowList().size(), 1);
        QVERIFY(!f.window.CanReconstruct());
        QVERIFY(f.messages.shown.isEmpty());
    }

    void captionsFollowTheLanguage() {
        Fixture f;
        for (Language language : {Language::Russian, Language::English}) {
            SetLanguage(language);
            f.window.ApplyTexts();
            QCOMPARE(f.window.windowTitle(), LoadText(txt::ProgramName, language));
            QCOMPARE(f.window.action("miOpen")->text(), LoadText(txt::MenuOpen, language));
            QCOMPARE(f.window.action("miConstr")->text(),
                     "&" + LoadText(txt::MenuDecomposition, language));
            // The decomposition menu caption carries an accelerator prefix that the text table
            // itself lacks.
            QCOMPARE(f.window.toolButton(TbOpen)->statusTip(), LoadText(txt::HintOpen, language));
        }
        // The loop ends on English, so the tooltip is compared with the English word.
        QCOMPARE(f.window.toolButton(TbOpen)->toolTip(), QStringLiteral("Open"));
    }

    void nextStartsOpenWithoutWindowsAndHelpKeysOpenContents() {
        Fixture f;
        f.files.answers.push_back(std::nullopt);
        // With no windows open, Next starts Open, and the queued nullopt cancels it.
        f.window.toolButton(TbNext)->click();
        QCOMPARE(f.files.asked.size(), 1);
        f.window.action("miHelpContents")->trigger();
        // Help contents asks for context 10.
        QCOMPARE(f.helpContexts, QList<int>{10});
    }

    // The report-save failure names the file in the text table's words, in the language in
    // force; the failed attempt leaves the report as it was, so the next one saves it once.
    void failedReportSaveSaysSoAndTheNextAttemptSavesOnce() {
        // The language is set before the window is built, so the window is created in Russian.
        SetLanguage(Language::Russian);
        Fixture f;
        f.OpenFile(f.WriteData("a.dat", "1 2 3 5\n"));
        // The missing subdirectory does not exist in the fresh temporary directory, so this write
        // fails.
        const QString unwritable = f.dir.filePath("missing/run.prt");
        f.messages.Answer(ResultYes);
        f.files.answers.push_back(unwritable);
        QVERIFY(!f.window.close());
        QCOMPARE(f.messages.shown.last().text,
                 LoadText(txt::CantWriteFile) + QDir::toNativeSeparators(unwritable));
        QCOMPARE(f.messages.shown.last().kind, int(MsgError));

        const QString report = f.dir.filePath("run.prt");
        f.messages.Answer(ResultYes);
        f.files.answers.push_back(report);
        QVERIFY(f.window.close());
        QFile saved(report);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray closeLine =
            "   " + EncodeCodePage(LoadText(txt::CloseSession), CodePage::Ansi1251);
        // Lines are written with CRLF in code page 1251, and the close-session line must appear
        // exactly once after the retried save.
        QCOMPARE(saved.readAll().count("\r\n" + closeLine), 1);
    }

    // The guide is a companion window: Exit ends the run (and so writes the settings) while it
    // is open; the report question still comes first, and Cancel keeps the program running.
    void exitEndsTheProgramWhileHelpIsOpen() {
        Fixture f;
        f.OpenFile(f.WriteData("a.dat", "1 2 3 5\n"));
        THelpWindow help;
        f.window.show();
        help.ShowHelpContext(10);
        // Two answers are queued: Cancel for the first Exit and No for the second.
        f.messages.Answer(ResultCancel);
        f.messages.Answer(ResultNo);
        bool keptAfterCancel = false;
        // The exits are driven from timers, so they run inside the event loop that
        // QApplication::exec starts below.
        QTimer::singleShot(0, &f.window, [&] {
            f.window.action("miExit")->trigger(); // Cancel
            // The 50 ms delay lets the cancelled Exit settle before visibility is checked and Exit
            // is tried again.
            QTimer::singleShot(50, &f.window, [&] {
                keptAfterCancel = f.window.isVisible() && help.isVisible();
                f.window.action("miExit")->trigger(); // No
            });
        });
        // If the program never ends, the watchdog stops the loop with 99 after five seconds, so
        // the comparison with 0 fails instead of hanging.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, [] { QApplication::exit(99); });
        watchdog.start(5000);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(keptAfterCancel);
        // Only the two save questions were shown, one for each Exit.
        QCOMPARE(f.messages.shown.size(), 2);
        QCOMPARE(f.messages.shown[0].text, LoadText(txt::SaveReportQuery));
    }

    void statusLineTakesTheInterfaceColour() {
        const TFontRec saved = InterfaceFont();
        TFontRec navy = saved;
        navy.Color = 0x800000; // 0x00BBGGRR
        SetInterfaceFont(navy);
        // The window is built while navy is in force; the global font is restored at once, and the
        // status bar keeps what it took at construction.
        Fixture f;
        SetInterfaceFont(saved);
        const QPalette palette = f.window.statusBar()->palette();
        // Colour 0x800000 puts 0x80 in the blue byte, so the active text colour is QColor(0, 0,
        // 0x80).
        QCOMPARE(palette.color(QPalette::Active, QPalette::WindowText), QColor(0, 0, 0x80));
        // Only the active text colour changes; the disabled one must stay different.
        QVERIFY(palette.color(QPalette::Disabled, QPalette::WindowText) != QColor(0, 0, 0x80));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
