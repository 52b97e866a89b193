// The data views, the precision dialog, the save dialogs and the data commands, offscreen:
// what the grids show, what the dialogs start with and enable, the files written and the
// report lines, and the graph panels' data items.
#include "../shell_dialogs/modal_driver.h"

#include "graphs/panels/line_graph_panel.h"
#include "report/protocol.h"
#include "shell/core/scripted_services.h"
#include "shell/core/texts.h"
#include "windows/container_top_low.h"
#include "windows/data/data_commands.h"
#include "windows/data/data_grid.h"
#include "windows/data/form_ent_exact.h"
#include "windows/data/form_save_data.h"
#include "windows/data/form_view_data.h"
#include "windows/data/form_view_data_graphic.h"
#include "windows/model/container_settings.h"

#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

using namespace marv;
using test::ModalOf;
using test::WhenShown;

namespace {

// Adds the series in the order given, each sharing its values through ShareValues. The prefix is
// what the data view uses for series without a legend.
TSeriesSet MakeSet(const QString& title, const QString& prefix,
                   const std::vector<std::pair<QString, std::vector<double>>>& series) {
    TSeriesSet set;
    for (const auto& [legend, values] : series)
        set.Add(MakeSeriesItem(ShareValues(values), legend));
    set.Title = title;
    set.CaptionPrefix = prefix;
    return set;
}

// A top/bottom window's sets: five and three points above, unnamed residuals below.
std::vector<TSeriesSet> TopBottomSets() {
    // The series lengths 5, 3 and 5 exercise the padding of short columns. 1.5 checks rounding at
    // precision 0, and the empty legend makes the view name the residuals column from the prefix
    // R.
    return {MakeSet("Source and reconstruction", "",
                    {{"Time series", {1.5, 2.25, -3, 4, 5.125}}, {"Reconstruction", {1, 2, 3}}}),
            MakeSet("Residuals", "R", {{"", {0.5, 0.25, -6, 0, 0.125}}})};
}

// A missing file reads as a visible marker rather than as empty bytes, so it cannot match an empty
// expectation.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A save dialog that records what it was asked and writes the given file.
class ScriptedSave : public ISaveDataDialog {
public:
    // Records every request. An empty path acts as a cancel, and a true result from the writer is
    // treated as a failure; both return no path.
    std::optional<QString> RunSave(const TSaveDataRequest& request,
                                   const TDataFileWriter& write) override {
        requests.push_back(request);
        if (path.isEmpty()) return std::nullopt;
        if (write(format, path)) return std::nullopt;
        return path;
    }
    QList<TSaveDataRequest> requests;
    TDataFileFormat format;
    QString path;
};

class ScriptedPrecision : public IPrecisionDialog {
public:
    // Records the value the dialog would start with and returns the scripted answer, where nullopt
    // stands for a cancel.
    std::optional<int> AskPrecision(int current) override {
        asked.push_back(current);
        return answer;
    }
    QList<int> asked;
    std::optional<int> answer;
};

// SHOTS_DIR is a compile-time macro. The folder is created on demand so that saving the picture
// can succeed.
QString ShotPath(const QString& name) {
    QDir().mkpath(QStringLiteral(SHOTS_DIR));
    return QStringLiteral(SHOTS_DIR) + "/" + name;
}

} // namespace

class TestDataViews : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs init before each test function. Tests that switch to Russian would otherwise
    // leave the next test's expected English strings wrong.
    void init() { SetLanguage(Language::English); }

    // Columns: the first set's series, then the second's; a missing legend is the prefix and
    // the number; rows up to the longest series, the rest empty.
    void setViewShowsBothSetsInBothLanguages() {
        struct Case {
            Language language;
            QString caption;
            QString corner;
        };
        const Case cases[] = {
            {Language::English, "Data view : Source and reconstruction", "# : "},
            {Language::Russian, "Просмотр данных : Source and reconstruction", "№ : "},
        };
        for (const Case& c : cases) {
            SetLanguage(c.language);
            TFormViewData view;
            view.SetSets(TopBottomSets());
            QCOMPARE(view.windowTitle(), c.caption);
            QCOMPARE(view.DataGrid->CornerText(), c.corner);
            const QAbstractItemModel& m = *view.DataGrid->model();
            // There are three columns (two series from the first set, one from the second) and
            // five rows, the length of the longest series.
            QCOMPARE(m.columnCount(), 3);
            QCOMPARE(m.rowCount(), 5);
            QCOMPARE(m.headerData(0, Qt::Horizontal).toString(), "Time series");
            QCOMPARE(m.headerData(1, Qt::Horizontal).toString(), "Reconstruction");
            // The unnamed residuals column is named from the prefix R plus its number, 1.
            QCOMPARE(m.headerData(2, Qt::Horizontal).toString(), "R1");
            // Row headers are one-based, so row index 4 shows "5".
            QCOMPARE(m.headerData(4, Qt::Vertical).toString(), "5");
            // The default precision is three decimals: 2.25 shows as "2.250" and -6 as "-6.000".
            QCOMPARE(m.index(1, 0).data().toString(), "2.250");
            QCOMPARE(m.index(4, 0).data().toString(), "5.125");
            // The reconstruction has only three values, so its cell in row 3 is empty.
            QCOMPARE(m.index(3, 1).data().toString(), "");
            QCOMPARE(m.index(2, 2).data().toString(), "-6.000");
            QCOMPARE(view.DataGrid->horizontalHeader()->defaultSectionSize(), 100);
        }
    }

    void precisionDialogTakesArrowsOnly() {
        // The spin box's line edit is read-only, so the value changes only through the arrows or
        // steps. The upper limit is 15.
        TFormEntExact dialog;
        QCOMPARE(dialog.windowTitle(), "Enter precision");
        QVERIFY(dialog.SEd_Exact->findChild<QLineEdit*>()->isReadOnly());
        QCOMPARE(dialog.SEd_Exact->maximum(), 15);
        int shown = -1;
        // The callback drives the modal dialog while AskPrecision is blocked in it. The returned
        // handle is checked afterwards to confirm the callback ran.
        auto ok = WhenShown(ModalOf<TFormEntExact>(), [&](QWidget* w) {
            auto* d = static_cast<TFormEntExact*>(w);
            shown = d->SEd_Exact->value();
            d->SEd_Exact->stepDown();
            d->bOk->click();
        });
        // Traced: the dialog opens at 3, one step down gives 2, and OK returns 2.
        QCOMPARE(dialog.AskPrecision(3), std::optional<int>(2));
        QVERIFY(*ok);
        QCOMPARE(shown, 3);
        auto cancel = WhenShown(ModalOf<TFormEntExact>(), [](QWidget* w) {
            static_cast<TFormEntExact*>(w)->bCancel->click();
        });
        // Cancel returns nullopt whatever the starting value was.
        QCOMPARE(dialog.AskPrecision(7), std::nullopt);
        QVERIFY(*cancel);
    }

    // Precision 0 shows whole numbers and is the precision the next save starts with.
    void viewPrecisionReachesTheNextSave() {
        ScriptedFileDialogs files;
        TProtocol report;
        // The third argument supplies the state lines, which reach each save request as StateInfo.
        TDataCommands commands(files, report, [] { return QStringList{"state"}; });
        ScriptedPrecision precision;
        ScriptedSave save;
        // The same scripted save object fills both save-dialog slots.
        commands.SetDialogs(&precision, &save, &save);
        QVERIFY(!commands.SaveData({TSeriesSet{}})); // a window without series: no dialog
        QVERIFY(save.requests.isEmpty());
        TFormViewData& view = commands.View();
        // A fresh view starts with three digits.
        QCOMPARE(view.Digits(), 3);
        view.SetSets(TopBottomSets());
        precision.answer = 0;
        view.miExact->trigger();
        QCOMPARE(precision.asked, QList<int>{3});
        QCOMPARE(view.Digits(), 0);
        QCOMPARE(view.DataGrid->model()->index(0, 0).data().toString(), "2"); // 1.5 to even
        QCOMPARE(view.DataGrid->model()->rowCount(), 5);

        precision.answer = std::nullopt; // cancelled: the digits stay
        view.miExact->trigger();
        QCOMPARE(view.Digits(), 0);

        view.miSave->trigger();
        QCOMPARE(save.requests.size(), 1);
        // The request carries the view's current digits, 0, set through the precision command
        // above.
        QCOMPARE(save.requests[0].Digits, std::optional<int>(0));
        QCOMPARE(save.requests[0].StateInfo, QStringList{"state"});
        // ScriptedSave has no path set here, so RunSave returns nullopt and the save counts as
        // cancelled.
        QCOMPARE(report.Lines().size(), 2); // cancelled: no report line
    }

    // Opening: the commentary is the state information, the code ANSI, the layout as last
    // chosen. The commentary is open for the internal layout only; CSV sets the code and the
    // precision aside.
    void saveDialogStartsAndEnablesAsTheLayoutNeeds() {
        ScriptedFileDialogs files;
        TFormSaveData dialog(files);
        QCOMPARE(dialog.windowTitle(), "Parameters for saving to a file");
        // The dialog opens on the values layout. GroupBox1 is enabled only for the internal
        // layout.
        QVERIFY(dialog.RbValues->isChecked());
        QVERIFY(!dialog.GroupBox1->isEnabled());
        dialog.RbInternal->click();
        QVERIFY(dialog.GroupBox1->isEnabled());
        QVERIFY(dialog.RGrp_Code->isEnabled() && dialog.GrBox_Exact->isEnabled());
        dialog.RbCsv->click();
        QVERIFY(!dialog.GroupBox1->isEnabled());
        QVERIFY(!dialog.RGrp_Code->isEnabled() && !dialog.GrBox_Exact->isEnabled());
        QCOMPARE(dialog.RbCsv->text(), "CSV (UTF-8)");

        dialog.RbInternal->click();
        dialog.RbOem->click();
        dialog.SpEd_Exact->setValue(9);
        // Prepare is given no digits and two state lines. The earlier OEM choice falls back to
        // ANSI, while the internal layout and the 9 digits stay.
        dialog.Prepare({std::nullopt, {"Load from file x.dat", "  Size : 12"}});
        QVERIFY(dialog.RbAnsi->isChecked());
        QVERIFY(dialog.RbInternal->isChecked());
        QCOMPARE(dialog.SpEd_Exact->value(), 9); // kept when no digits are given
        QCOMPARE(dialog.Memo->toPlainText(), "Load from file x.dat\n  Size : 12");
        QCOMPARE(dialog.Format().Commentary, (QStringList{"Load from file x.dat", "  Size : 12"}));
        // With no state lines both the memo and the Format's commentary become empty.
        dialog.Prepare({4, {}});
        QCOMPARE(dialog.SpEd_Exact->value(), 4);
        QCOMPARE(dialog.Format().Commentary, QStringList{});
        // Splits on newlines, keeping inner empty lines and dropping the trailing one: "a\n\nb\n"
        // gives "a", "", "b".
        QCOMPARE(CommentaryLines("a\n\nb\n"), (QStringList{"a", "", "b"}));
    }

    // The whole road of Save data: a cancelled file dialog keeps the dialog open, a failed
    // write says why and keeps it open, a good one writes the file and two empty lines and
    // the data line to the report.
    void saveDataWritesTheFileAndTheReport() {
        QTemporaryDir dir;
        ScriptedFileDialogs files;
        ScriptedMessages messages;
        TProtocol report;
        TDataCommands commands(files, report, [] { return QStringList{"Current state"}; });
        const std::vector<TSeriesSet> sets = TopBottomSets();
        // The subfolder does not exist, so writing to this path fails.
        const QString bad = dir.filePath("missing/out.dat");
        const QString good = dir.filePath("out.dat");
        // The three OK clicks below take one answer each: a cancelled file dialog, the failing
        // path, then the good one.
        files.Answers = {std::nullopt, bad, good};

        QStringList steps;
        auto done = WhenShown(ModalOf<TFormSaveData>(), [&](QWidget* w) {
            auto* d = static_cast<TFormSaveData*>(w);
            d->RbInternal->click();
            d->SpEd_Exact->setValue(2);
            d->bOk->click(); // file dialog cancelled
            // The dialog's visibility after each click records whether the save closed it.
            steps << (d->isVisible() ? "open" : "closed");
            d->bOk->click(); // a folder that does not exist
            steps << (d->isVisible() ? "open" : "closed");
            d->bOk->click();
            steps << (d->isVisible() ? "open" : "closed");
        });
        QVERIFY(commands.SaveData(sets));
        QVERIFY(*done);
        QCOMPARE(steps, (QStringList{"open", "open", "closed"}));
        // Only the failed write shows a message. The cancelled file dialog shows nothing.
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(messages.shown[0].text.startsWith("Can't write the file "));
        QVERIFY(messages.shown[0].text.contains("The folder does not exist"));
        QCOMPARE(messages.shown[0].kind, int(MsgError));
        QVERIFY(!QFile::exists(bad));
        // For a non-CSV layout the file dialog gets the text LoadText(64) as its filter and "dat"
        // as its default suffix.
        QCOMPARE(files.Requests[0].filter, LoadText(64));
        QCOMPARE(files.Requests[0].defaultSuffix, "dat");

        // The expected format mirrors the dialog's state: internal layout, the default ANSI code
        // page, the 2 digits chosen, and the state lines as commentary.
        TDataFileFormat format{DataLayout::Internal, CodePage::Ansi1251, 2, {"Current state"}};
        QCOMPARE(ReadFile(good), DataFileBytes(SetsTable(sets), format));
        // In the internal layout the first line is "%" plus the title and the next is "#" plus a
        // commentary line, each ending in CR LF.
        QVERIFY(ReadFile(good).startsWith("%Source and reconstruction\r\n#Current state\r\n"));
        const QStringList lines = report.Lines();
        QCOMPARE(lines.size(), 5);
        // The two separating lines consist of three spaces each, not nothing.
        QCOMPARE(lines[2], "   ");
        QCOMPARE(lines[3], "   ");
        QCOMPARE(lines[4],
                 "   Data 'Source and reconstruction' are saved to the file : " + good + ".");

        // Cancel writes nothing and reports nothing.
        files.Answers = {dir.filePath("never.dat")};
        auto cancelled = WhenShown(ModalOf<TFormSaveData>(), [](QWidget* w) {
            static_cast<TFormSaveData*>(w)->bCancel->click();
        });
        QVERIFY(!commands.SaveData(sets));
        QVERIFY(*cancelled);
        QCOMPARE(report.Lines().size(), 5);
        QVERIFY(!QFile::exists(dir.filePath("never.dat")));

        // CSV asks for a .csv file.
        files.Answers = {dir.filePath("out.csv")};
        auto csv = WhenShown(ModalOf<TFormSaveData>(), [](QWidget* w) {
            auto* d = static_cast<TFormSaveData*>(w);
            d->RbCsv->click();
            d->bOk->click();
        });
        QVERIFY(commands.SaveData(sets));
        QVERIFY(*csv);
        QCOMPARE(files.Requests.last().defaultSuffix, "csv");
        QVERIFY(ReadFile(dir.filePath("out.csv"))
                    .startsWith("\xEF\xBB\xBFTime series,Reconstruction,R1\n1.5,1,0.5\n"));
    }

    // The panel's data items go to the data commands installed as its services: the graph
    // view shows the curves, the save writes the graph layout and names the graph by its
    // legends in the report. The graph's save dialog keeps its own precision.
    void panelDataItemsViewAndSaveTheCurves() {
        QTemporaryDir dir;
        ScriptedFileDialogs files;
        TProtocol report;
        TDataCommands commands(files, report, [] { return QStringList(); });
        const std::vector<double> first{0.5, 1.5, 2.5};
        const std::vector<double> second{-1, -2};
        TGraphOptions options;
        // Curves are numbered from 1 in Curve(). Each legend becomes a column header in the graph
        // view.
        options.NumFunc = 2;
        options.Title = "Source and reconstruction";
        options.Curve(1).LegFunc = "Source";
        options.Curve(2).LegFunc = "Reconstruction of it";
        // ExactY 1 gives the graph view one decimal, as in "-1.0".
        options.ExactY = 1;
        // The X range 1..3 becomes the index column shown as "1" to "3".
        options.LeftX = options.ViewLeftX = 1;
        options.RightX = options.ViewRightX = 3;
        options.LowY = -2;
        options.TopY = 3;
        // The second curve has two points against the first's three, so the last row's second cell
        // is empty.
        TSeriesView data = TSeriesView::Of(first, second);

        QWidget owner;
        owner.resize(400, 300);
        TGraphicControl1D panel(&owner);
        panel.resize(400, 300);
        panel.SetGraph(&options, &data);
        // Emitting aboutToShow makes the panel update its menu items. Without data commands
        // ActData stays disabled.
        emit panel.PopupMenu().aboutToShow();
        QVERIFY(!panel.ActData->isEnabled()); // no data commands yet
        // The services are given in order: the file dialogs, the report, then the data commands.
        panel.SetServices({&files, &report, &commands});
        emit panel.PopupMenu().aboutToShow();
        QVERIFY(panel.ActData->isEnabled() && panel.ActSaveData->isEnabled());

        QStringList headers, firstRow, lastRow;
        QPoint centreGap;
        auto viewed = WhenShown(ModalOf<TFormViewDataGraphic>(), [&](QWidget* w) {
            auto* v = static_cast<TFormViewDataGraphic*>(w);
            const QAbstractItemModel& m = *v->StringGrid->model();
            for (int c = 0; c < m.columnCount(); ++c) {
                headers << m.headerData(c, Qt::Horizontal).toString();
                firstRow << m.index(0, c).data().toString();
                lastRow << m.index(m.rowCount() - 1, c).data().toString();
            }
            // Measures how far the view sits from a centred position on the available screen area.
            // A tolerance of 1 allows for the integer halving.
            const QRect area = v->screen()->availableGeometry();
            centreGap = QPoint(v->x() - area.left() - (area.width() - v->width()) / 2,
                               v->y() - area.top() - (area.height() - v->height()) / 2);
            v->close();
        });
        panel.ActData->trigger();
        QVERIFY(*viewed);
        QCOMPARE(headers, (QStringList{"# : ", "Source", "Reconstruction of it"}));
        // The first column is the X value starting at LeftX 1, and the values use ExactY's single
        // decimal.
        QCOMPARE(firstRow, (QStringList{"1", "0.5", "-1.0"}));
        QCOMPARE(lastRow, (QStringList{"3", "2.5", ""}));
        QVERIFY(std::abs(centreGap.x()) <= 1 && std::abs(centreGap.y()) <= 1);

        const QString path = dir.filePath("graph.dat");
        files.Answers = {path};
        auto saved = WhenShown(ModalOf<TFormSaveData>(), [](QWidget* w) {
            auto* d = static_cast<TFormSaveData*>(w);
            // In the values layout with 5 digits each field is 20 characters wide and followed by
            // a space, and each line ends in CR LF. The header shows only each legend's first
            // word, so "Reconstruction of it" appears as "Reconstruction".
            d->RbValues->click();
            d->SpEd_Exact->setValue(5);
            d->bOk->click();
        });
        panel.ActSaveData->trigger();
        QVERIFY(*saved);
        QCOMPARE(ReadFile(path), QByteArray("              Source       Reconstruction \r\n"
                                            "             0.50000             -1.00000 \r\n"
                                            "             1.50000             -2.00000 \r\n"
                                            "             2.50000 \r\n"));
        QCOMPARE(report.Lines().size(), 4);
        // The report names the graph by its full legends joined with a comma.
        QCOMPARE(report.Lines()[3],
                 "   Data 'Source,Reconstruction of it' are saved to the file : " + path + ".");

        int kept = -1;
        // Reopening after the save shows the 5 digits chosen last time. The cancel below adds no
        // report line.
        auto again = WhenShown(ModalOf<TFormSaveData>(), [&](QWidget* w) {
            auto* d = static_cast<TFormSaveData*>(w);
            kept = d->SpEd_Exact->value();
            d->bCancel->click();
        });
        panel.ActSaveData->trigger();
        QVERIFY(*again);
        QCOMPARE(kept, 5);
        QCOMPARE(report.Lines().size(), 4);
    }

    // A result window's panels reach the data commands installed for every panel, and the
    // window's sets are what the Data command shows.
    void resultWindowPanelsAndSetsReachTheCommands() {
        QTemporaryDir dir;
        ScriptedFileDialogs files;
        TProtocol report;
        TDataCommands commands(files, report, [] { return QStringList(); });
        ScriptedSave save;
        // Digits 3 make each residual written as "%20.3f" followed by CR LF.
        save.format.Digits = 3;
        save.path = dir.filePath("residuals.dat");
        // Only the third dialog slot is filled; the first two are left null.
        commands.SetDialogs(nullptr, nullptr, &save);
        // The defaults are global to every panel, so the earlier ones are saved here and restored
        // at the end.
        const TPanelServices previous = DefaultPanelServices();
        // Installed before the window is constructed, so the window's panels exist only after
        // these defaults are in place.
        SetDefaultPanelServices({&files, &report, &commands});

        TFormContainerTopLow window(InitialWindowState::Normal);
        const std::vector<TSeriesSet> sets = TopBottomSets();
        window.TopSet = sets[0];
        window.BottomSet = sets[1];
        window.Settings = BuiltInSettings();
        window.resize(600, 400);
        window.show();
        window.AttachResult();
        // The test waits until the window is exposed so its panels are shown and laid out before
        // their menus are used.
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The bottom panel shows the residuals set, so its save writes a single curve.
        TGrphControl& bottom = window.BottomPanel();
        emit bottom.PopupMenu().aboutToShow();
        QVERIFY(bottom.ActData->isEnabled() && bottom.ActSaveData->isEnabled());
        bottom.ActSaveData->trigger();
        QCOMPARE(save.requests.size(), 1);
        QByteArray expected; // one curve: no name line, "%20.*f " per value
        for (double v : {0.5, 0.25, -6.0, 0.0, 0.125}) {
            char field[64];
            // snprintf builds each expected line the way the writer lays it out: 20 characters
            // wide, 3 decimals, a trailing space, then CR LF.
            std::snprintf(field, sizeof field, "%20.*f \r\n", 3, v);
            expected += field;
        }
        QCOMPARE(ReadFile(save.path), expected);
        QVERIFY(report.Lines().last().endsWith(" are saved to the file : " + save.path + "."));

        int columns = 0;
        auto shown = WhenShown(ModalOf<TFormViewData>(), [&](QWidget* w) {
            auto* v = static_cast<TFormViewData*>(w);
            columns = v->DataGrid->model()->columnCount();
            v->miExit->trigger();
        });
        QVERIFY(DataSetsOf(&bottom).empty()); // a panel is not a result window
        // The window's two sets give three columns: two series on top and one below.
        commands.ShowData(DataSetsOf(&window));
        QVERIFY(*shown);
        QCOMPARE(columns, 3);
        SetDefaultPanelServices(previous);
    }

    void gridCopiesTheSelectedRange() {
        TFormViewData view;
        view.SetSets(TopBottomSets());
        TDataGrid& grid = *view.DataGrid;
        QCOMPARE(grid.ActCopy->shortcut(), QKeySequence(QKeySequence::Copy));
        // Selects rows 2 to 3 and columns 0 to 1 inclusive.
        grid.selectionModel()->select(
            QItemSelection(grid.model()->index(2, 0), grid.model()->index(3, 1)),
            QItemSelectionModel::Select);
        // Cells are joined by tabs and each row ends in a newline. The reconstruction has no
        // fourth value, so its cell is empty.
        QCOMPARE(grid.SelectedText(), "-3.000\t3.000\n4.000\t\n");
        grid.ActCopy->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), "-3.000\t3.000\n4.000\t\n");
    }

    // Pictures of the data view for a person to look at.
    void shootTheDataView() {
        for (const auto& [language, name] : {std::pair{Language::English, "data-view-en.png"},
                                             std::pair{Language::Russian, "data-view-ru.png"}}) {
            SetLanguage(language);
            std::vector<double> series, smooth, residuals;
            for (int i = 1; i <= 40; ++i) {
                // Forty synthetic points: a smooth sine, the same sine with a small cosine added,
                // and their difference as the residuals.
                series.push_back(10 + 3 * std::sin(i / 3.0) + 0.4 * std::cos(i * 1.7));
                smooth.push_back(10 + 3 * std::sin(i / 3.0));
                residuals.push_back(series.back() - smooth.back());
            }
            const bool en = language == Language::English;
            std::vector<TSeriesSet> sets = {
                MakeSet(en ? "Source and reconstructed series" : "Исходный и восстановленный ряды",
                        "",
                        {{en ? "Time series" : "Временной ряд", series},
                         {en ? "Reconstructed" : "Восстановленный", smooth}}),
                MakeSet(en ? "Residuals" : "Остатки", "",
                        {{en ? "Residuals" : "Остатки", residuals}})};
            TFormViewData view;
            view.SetSets(std::move(sets));
            view.resize(460, 300);
            view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&view));
            QVERIFY(view.grab().save(ShotPath(name)));

            ScriptedFileDialogs files;
            TFormSaveData save(files);
            save.Prepare({3,
                          {en ? "Load from file : co2.dat" : "Загрузка из файла : co2.dat",
                           en ? "  Length : 40 points" : "  Длина : 40 точек"}});
            save.RbInternal->click();
            save.show();
            QVERIFY(QTest::qWaitForWindowExposed(&save));
            // Each picture's name comes from replacing "data-view" in the base name, giving three
            // pictures per language.
            QVERIFY(save.grab().save(ShotPath(QString(name).replace("data-view", "save-data"))));

            TGraphOptions options;
            options.NumFunc = 2;
            options.Curve(1).LegFunc = en ? "Time series" : "Временной ряд";
            options.Curve(2).LegFunc = en ? "Reconstructed" : "Восстановленный";
            options.ExactY = 2;
            TFormViewDataGraphic graph;
            graph.SetGraph(options, TSeriesView::Of(series, smooth));
            graph.show();
            QVERIFY(QTest::qWaitForWindowExposed(&graph));
            QVERIFY(graph.grab().save(ShotPath(QString(name).replace("data-view", "graph-data"))));
        }
    }
};

// QTEST_MAIN creates the application and runs the private slots in order. The moc include is
// needed because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TestDataViews)
#include "tst_data_views.moc"
