// The main window drives the analysis chain: the typical road through the real result windows
// with every dialog scripted, the enabling of the stage commands and of Previous/Next at every
// position, a closed window kept as an icon, the state information, and the command line.
#include "shell/core/scripted_services.h"
#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "shell/main_window.h"
#include "shell/program_arguments.h"
#include "stages/analysis_chain.h"
#include "stages/preset_stage_dialogs.h"

#include <QAction>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

using namespace marv;

namespace {

class AcceptFormat : public ISourceFormatDialog {
public:
    bool Ask(const QString&, SourceFormat&) override { return true; }
};

QString Co2Path() {
    return qEnvironmentVariable("MARV_SOURCE_DIR") + QStringLiteral("/examples/co2.dat");
}

// The reconstruction flags of components 1..3 and the mean out of p.
TSelectionFlags FirstThreeAndMean(int p) {
    TSelectionFlags flags(static_cast<size_t>(p) + 1, 0);
    flags[0] = flags[1] = flags[2] = flags[3] = 1;
    return flags;
}

struct Fixture {
    Fixture() : window(session, Deps()) {
        window.resize(900, 620);
        window.show();
        QCoreApplication::processEvents();
    }
    MainWindowDeps Deps() {
        MainWindowDeps deps;
        deps.files = &files;
        deps.sourceFormat = &format;
        deps.chooser = &chooser;
        deps.stageDialogs = &stages;
        deps.showText = [this](const QString& title, const QStringList& lines) {
            shownTitle = title;
            shownLines = lines;
        };
        return deps;
    }
    void OpenCo2() {
        files.Answers.push_back(Co2Path());
        window.Open();
    }
    // The captions of the child windows, oldest first.
    QStringList Captions() const {
        QStringList captions;
        for (QMdiSubWindow* sub : window.mdiArea()->subWindowList(QMdiArea::CreationOrder))
            captions << sub->windowTitle();
        return captions;
    }
    QMdiSubWindow* Current() const { return window.mdiArea()->currentSubWindow(); }
    // "TDRF" for the enabled stage commands, "<" and ">" for Previous and Next, "-" for off.
    QString Commands() const {
        QString s;
        for (auto [name, letter] : {std::pair{"miRebuild", 'T'},
                                    {"miConstr", 'D'},
                                    {"miReconstr", 'R'},
                                    {"miForecast", 'F'}})
            s += window.action(name)->isEnabled() ? QLatin1Char(letter) : QLatin1Char('-');
        s += window.toolButton(TbPrior)->isEnabled() ? '<' : '-';
        s += window.toolButton(TbNext)->isEnabled() ? '>' : '-';
        return s;
    }

    ScriptedMessages messages;
    ScriptedFileDialogs files;
    AcceptFormat format;
    FixedVariableChooser chooser{QStringLiteral("1")};
    TPresetStageDialogs stages;
    TSession session;
    QString shownTitle;
    QStringList shownLines;
    TFormMain window;
};

const QStringList kCaptions{"Time series",
                            "Second moments",
                            "EVAL in percents",
                            "Eigenvalues",
                            "Eigenvectors",
                            "Principal components",
                            "Source&reconstructed series",
                            "Forecast of reconstructed series",
                            "Pseudo-reconstruction"};

} // namespace

class MainChainTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetLanguage(Language::English); }

    // Open, then Next runs the decomposition, walks positions 2 to 6, runs the reconstruction
    // at 6 and the forecast at 7; Previous walks back to 1. Commands and buttons are checked at
    // every step against the rules written out by hand.
    void typicalRoadByNextAndPrevious() {
        Fixture f;
        QCOMPARE(f.Commands(), QString("----->")); // Next starts Open
        f.OpenCo2();
        QCOMPARE(f.Captions(), kCaptions.mid(0, 1));
        QVERIFY(f.Current()->isMaximized());
        QCOMPARE(f.window.ActiveResultIndex(), 1);
        QCOMPARE(f.Commands(), QString("TD--->"));

        f.stages.Decomposition = TDecompParams{0, 24, 24, 1, true, 6};
        f.stages.Reconstruction = FirstThreeAndMean(24);
        f.stages.Forecast = TForecastParams{24, 0};
        struct Step {
            int position;
            QString commands;
        };
        const Step forward[] = {
            {2, "TDR-<>"}, {3, "TDR-<>"}, {4, "TDR-<>"}, {5, "TDR-<>"},
            {6, "TDR-<>"}, {7, "TDRF<>"}, // the reconstruction ran: Next leads on to the forecast
            {8, "TDRF<>"},                // the forecast ran, Next reaches position 9
            {9, "TDRF<-"},
        };
        for (const Step& step : forward) {
            f.window.toolButton(TbNext)->click();
            QCOMPARE(f.window.ActiveResultIndex(), step.position);
            QCOMPARE(f.Current()->windowTitle(), kCaptions[step.position - 1]);
            QCOMPARE(f.Commands(), step.commands);
            QVERIFY(!f.Current()->isMinimized());
        }
        QCOMPARE(f.Captions(), kCaptions);
        QVERIFY(f.messages.shown.isEmpty());
        for (int position = 8; position >= 1; --position) {
            QTest::keyClick(&f.window, Qt::Key_Left, Qt::AltModifier);
            QCOMPARE(f.window.ActiveResultIndex(), position);
            QCOMPARE(f.Commands(), QString(position == 1 ? "TDRF->" : "TDRF<>"));
        }
        QCOMPARE(f.Captions().size(), 9);
    }

    // The stage commands in the order of a run, with what each leaves enabled and shown.
    void stageCommandsDriveTheChain() {
        Fixture f;
        f.OpenCo2();
        f.stages.Decomposition = TDecompParams{0, 12, 12, 1, true, 6};
        f.window.action("miConstr")->trigger();
        QCOMPARE(f.Captions(), kCaptions.mid(0, 6));
        QCOMPARE(f.window.ActiveResultIndex(), 2);
        // Positions 3 to 6 start as icons.
        for (QMdiSubWindow* sub : f.window.mdiArea()->subWindowList(QMdiArea::CreationOrder).mid(2))
            QVERIFY(sub->isMinimized());

        f.window.action("miRebuild")->trigger(); // the transformation dialog is cancelled
        QCOMPARE(f.Commands().left(4), QString("TDR-"));
        QCOMPARE(f.Captions().size(), 6);

        f.stages.Reconstruction = FirstThreeAndMean(12);
        f.window.action("miReconstr")->trigger();
        QCOMPARE(f.Captions(), kCaptions.mid(0, 7));
        QCOMPARE(f.Commands().left(4), QString("TDRF"));

        f.stages.Transformation =
            TTransformRequest{TTransformRequest::Transform, 1, 468, 2, 1.0, 0.0};
        f.window.action("miRebuild")->trigger();
        QCOMPARE(f.Captions(), kCaptions.mid(0, 1));
        QCOMPARE(f.Commands(), QString("TD--->"));
        QCOMPARE(f.session.CurrentSeries.Length(), 234);
    }

    // Closing a result window (its close button, Ctrl+F4) only minimises it: the entry stays
    // and Previous/Next bring it back.
    void closedResultWindowIsMinimisedAndReachedAgain() {
        Fixture f;
        f.OpenCo2();
        f.stages.Decomposition = TDecompParams{0, 12, 12, 1, true, 6};
        f.window.Decomposition();
        f.window.NextResult();
        QCOMPARE(f.window.ActiveResultIndex(), 3);
        QPointer<QMdiSubWindow> closed = f.Current();
        QVERIFY(closed->close() == false);
        QCoreApplication::processEvents();
        QVERIFY(closed);
        QVERIFY(closed->isMinimized());
        QCOMPARE(f.Captions(), kCaptions.mid(0, 6));
        QCOMPARE(f.window.Chain().Results().Count(), 6);

        f.window.mdiArea()->setActiveSubWindow(f.window.mdiArea()->subWindowList().at(1));
        QCOMPARE(f.window.ActiveResultIndex(), 2);
        f.window.NextResult();
        QCOMPARE(f.Current(), closed.data());
        QVERIFY(!closed->isMinimized());

        // The keyboard's close of the window in front does the same.
        QTest::keyClick(f.Current()->widget(), Qt::Key_F4, Qt::ControlModifier);
        QVERIFY(closed);
        QVERIFY(closed->isMinimized());
        QCOMPARE(f.window.Chain().Results().Count(), 6);
    }

    void infoShowsTheLoadAndStageLines() {
        Fixture f;
        f.OpenCo2();
        f.stages.Decomposition = TDecompParams{0, 12, 12, 1, true, 6};
        f.window.Decomposition();
        f.window.action("miInfo")->trigger();
        QCOMPARE(f.shownTitle, LoadText(txt::StateInfoTitle));
        const QStringList& decomposition = f.window.Chain().Constrn().ReportLines;
        QVERIFY(!decomposition.isEmpty());
        QVERIFY(!f.session.LoadInfo.isEmpty());
        // The load information, then the stages in chain order (the untransformed series has
        // no transformation lines).
        QCOMPARE(f.shownLines, f.session.LoadInfo + decomposition);
    }

    // A stopped decomposition leaves the chain where it was before: no new windows, no
    // reconstruction, nothing to say.
    void stoppedDecompositionKeepsTheReconstructionOff() {
        Fixture f;
        f.OpenCo2();
        f.stages.Decomposition = TDecompParams{0, 24, 24, 1, true, 6};
        {
            ScriptedProgressRunner stopping(1);
            f.window.Decomposition();
        }
        QCOMPARE(f.Captions(), kCaptions.mid(0, 1));
        QCOMPARE(f.Commands().left(4), QString("TD--"));
        QVERIFY(f.messages.shown.isEmpty());
    }

    // Grouping: enabled after a decomposition, opens its window beside the chain (no step leads
    // from it), hands a choice to the reconstruction, and goes when its decomposition goes.
    void groupingWindowBesideTheChain() {
        Fixture f;
        QVERIFY(!f.window.action("miGrouping")->isEnabled());
        f.OpenCo2();
        QVERIFY(!f.window.action("miGrouping")->isEnabled());
        f.stages.Decomposition = TDecompParams{0, 36, 36, 1, true, 6};
        f.window.Decomposition();
        QVERIFY(f.window.action("miGrouping")->isEnabled());
        QVERIFY(f.window.toolButton(TbGrouping)->isEnabled());
        f.window.action("miGrouping")->trigger();
        QCOMPARE(f.Captions().size(), 7);
        QCOMPARE(f.Current()->windowTitle(), QStringLiteral("Grouping - L = 36, P = 36"));
        QVERIFY(f.session.Report.Lines().last().contains("Trend: 1; period 12.0: 2-3"));
        QVERIFY(!f.window.toolButton(TbPrior)->isEnabled());
        QVERIFY(!f.window.toolButton(TbNext)->isEnabled());
        f.window.NextResult(); // nothing from here, not Open
        QCOMPARE(f.Captions().size(), 7);

        auto* form = qobject_cast<QWidget*>(f.Current()->widget());
        auto* table = form->findChild<QTableWidget*>();
        auto* button = form->findChild<QPushButton*>();
        QVERIFY(table && button);
        table->setSelectionMode(QAbstractItemView::MultiSelection);
        table->selectRow(1);
        table->selectRow(2);
        f.stages.Reconstruction = TSelectionFlags{0, 0, 1, 1};
        button->click();
        QVERIFY(f.stages.LastOffer);
        QCOMPARE(f.stages.LastOffer->Chosen, (std::vector<int>{2, 3}));
        QCOMPARE(f.Captions().last(), kCaptions[6]);

        // A new decomposition drops the grouping window of the old one.
        f.window.Decomposition();
        QVERIFY(!f.Captions().join('|').contains("Grouping"));
    }

    void commandLineRunsTheChain_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("windows");
        QTest::addColumn<QString>("error");
        QTest::newRow("file only") << QStringList{} << 1 << QString();
        QTest::newRow("decomposition") << QStringList{"--lag", "24"} << 6 << QString();
        QTest::newRow("whole chain")
            << QStringList{"--lag", "24", "--reconstruct", "1-3", "--mean", "--forecast", "24"} << 9
            << QString();
        QTest::newRow("fast solver with the grouping's words")
            << QStringList{"--lag",        "36", "--solver",      "fast",
                           "--components", "8",  "--reconstruct", "trend,season"}
            << 7 << QString();
        QTest::newRow("unknown option")
            << QStringList{"--lag", "24", "--out", "x"} << 1 << "unknown option --out";
        QTest::newRow("lag beyond the series")
            << QStringList{"--lag", "500"} << 1 << "--lag must not exceed N - 1 = 467";
        QTest::newRow("component not computed")
            << QStringList{"--lag", "24", "--components", "2", "--reconstruct", "3"} << 1
            << "--reconstruct names component 3, but only 2 are computed";
    }

    // The options run the chain through the main window; a bad one is the program's error
    // message, with the file opened all the same.
    void commandLineRunsTheChain() {
        QFETCH(QStringList, options);
        QFETCH(int, windows);
        QFETCH(QString, error);
        Fixture f;
        StartWithArguments(
            QStringList{Co2Path()} + options,
            {[&f](const QString& path) { return f.window.OpenPath(path); },
             [&f](const cli::CliOptions& o, QString& e) { return f.window.RunChainOptions(o, e); },
             [](const QString& e) { ShowError(e); }});
        QCOMPARE(f.Captions(), kCaptions.mid(0, windows));
        if (error.isEmpty()) {
            QVERIFY(f.messages.shown.isEmpty());
        } else {
            QCOMPARE(f.messages.shown.size(), 1);
            QCOMPARE(f.messages.shown.first().text, error);
            QCOMPARE(f.messages.shown.first().kind, int(MsgError));
        }
    }

    // What the dispatch does without a window: which file it opens, whether the chain runs,
    // which error it shows.
    void commandLineDispatch_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<QString>("calls");
        QTest::newRow("nothing") << QStringList{} << true << QString();
        QTest::newRow("file") << QStringList{"a.dat"} << true << "open a.dat";
        QTest::newRow("options") << QStringList{"a.dat", "--lag", "3"} << true
                                 << "open a.dat; run 3";
        QTest::newRow("load failed") << QStringList{"a.dat", "--lag", "3"} << false << "open a.dat";
        QTest::newRow("no file") << QStringList{"--lag", "3"} << true << "error no data file given";
        QTest::newRow("lag missing")
            << QStringList{"a.dat", "--mean"} << true << "open a.dat; error --mean needs --lag";
        QTest::newRow("cli-only option") << QStringList{"a.dat", "--lag", "3", "--image", "x.png"}
                                         << false << "open a.dat; error unknown option --image";
        QTest::newRow("bad value")
            << QStringList{"a.dat", "--lag", "x"} << true
            << "open a.dat; error --lag expects a whole number from 2 to 8190, not \"x\"";
    }

    void commandLineDispatch() {
        QFETCH(QStringList, args);
        QFETCH(bool, loads);
        QFETCH(QString, calls);
        QStringList done;
        StartWithArguments(args, {[&](const QString& path) {
                                      done << (QFileInfo(path).isAbsolute() ? "open "
                                                                            : "open relative ") +
                                                  QFileInfo(path).fileName();
                                      return loads;
                                  },
                                  [&](const cli::CliOptions& o, QString&) {
                                      done << QStringLiteral("run %1").arg(o.lag);
                                      return true;
                                  },
                                  [&](const QString& e) { done << "error " + e; }});
        QCOMPARE(done.join("; "), calls);
    }
};

QTEST_MAIN(MainChainTest)
#include "main_chain_test.moc"
