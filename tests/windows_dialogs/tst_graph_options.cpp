// The three graph options dialogs: which controls each has, what each control writes, the
// enabled states, the curve selection, number fields, font buttons, pages and help topics, and
// the modal use through TGraphOptionsDialogs.
#include "../shell_dialogs/modal_driver.h"
#include "scripted_fonts.h"

#include "graphs/pickers/color_style_boxes.h"
#include "shell/core/scripted_services.h"
#include "shell/core/texts.h"
#include "shell/dialogs/help_context.h"
#include "windows/dialogs/graph_options_dialogs.h"
#include "windows/dialogs/graph_options_form.h"
#include "windows/dialogs/real_text.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>
#include <memory>

using namespace marv;
using marv::test::ScriptedFonts;
using G = TGraphOptions;
using Kind = GraphDialogKind;

// Registers the dialog kind with Qt's meta-type system, so it can be a QTest data column and be
// read back by QFETCH.
Q_DECLARE_METATYPE(GraphDialogKind)

namespace {

// Builds a fresh dialog of the given kind. All three dialog classes share the one font chooser
// passed in, so a test can script and inspect every font request.
std::unique_ptr<TGraphOptionsForm> MakeDialog(Kind kind, IFontChooser& fonts) {
    switch (kind) {
    case Kind::Single:
        return std::make_unique<TFormOptSingleGr>(fonts);
    case Kind::Lines:
        return std::make_unique<TFormOptGrph1D>(fonts);
    case Kind::Phases:
        break;
    }
    // Phases breaks out of the switch to reach this return. Any kind other than Single or Lines
    // therefore gets the phase-graph dialog.
    return std::make_unique<TFormOptGrph2D>(fonts);
}

// Gives the row name used in data tags, for example "lines Ed_TopY".
const char* KindName(Kind kind) {
    return kind == Kind::Single ? "single" : kind == Kind::Lines ? "lines" : "phases";
}

// The letter of a dialog in the presence columns: single graph, line graphs, phase graphs.
char Presence(const char* columns, Kind kind) {
    // Picks one of the three letters of a presence string. For example, "x-h" gives 'x' for
    // Single, '-' for Lines and 'h' for Phases.
    return columns[kind == Kind::Single ? 0 : kind == Kind::Lines ? 1 : 2];
}

// Two curves, so the single-graph dialog shows its legend group.
G TwoCurves() {
    // Copies the built-in record and raises the curve count to two. Every other field keeps its
    // built-in value, so tests can compare against TwoCurves() plus their own changes.
    G g = BuiltInGraphOptions();
    g.NumFunc = 2;
    return g;
}

// findChild searches all descendants by object name and returns null when no widget has that name.
// The presence checks rely on that null.
QWidget* Find(QWidget& dialog, const QString& name) {
    return dialog.findChild<QWidget*>(name);
}

// Whether a control shows when its page is turned to.
bool ShownOnItsPage(const TGraphOptionsForm& dialog, const QWidget* control) {
    // Looks for the notebook page that contains the control and asks whether the control is
    // visible relative to that page. The answer does not depend on which page is current or
    // whether the dialog is on screen. A control outside every page counts as not shown.
    for (int page = 0; page < dialog.Notebook->count(); ++page)
        if (dialog.Notebook->widget(page)->isAncestorOf(control))
            return control->isVisibleTo(dialog.Notebook->widget(page));
    return false;
}

// Changes a control as a user would: a check box or radio item is clicked, a field typed in,
// a spin edit or list set.
void SetControl(QWidget* control, const QVariant& value) {
    // A check box is clicked only when its state differs from the wanted one. The click then runs
    // the same handlers a user's click would, and it never toggles the box back by mistake.
    if (auto* check = qobject_cast<QCheckBox*>(control)) {
        if (check->isChecked() != value.toBool()) check->click();
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        // setText fills the field without a user's typing. The typed-in value is checked when OK
        // is pressed, as the tests with bad numbers show.
        edit->setText(value.toString());
    } else if (auto* spin = qobject_cast<QSpinBox*>(control)) {
        spin->setValue(value.toInt());
    } else if (auto* color = qobject_cast<TColorBox*>(control)) {
        // The colour and style boxes are tested ahead of the plain combo-box branch. A box that is
        // also a combo box therefore takes its value through SetClr or SetStl rather than as an
        // item index.
        color->SetClr(value.toUInt());
    } else if (auto* style = qobject_cast<TStyleBox*>(control)) {
        style->SetStl(value.toInt());
    } else if (auto* list = qobject_cast<QComboBox*>(control)) {
        list->setCurrentIndex(value.toInt());
    } else if (auto* radio = qobject_cast<QGroupBox*>(control)) {
        // For a group box the value is a position among its radio buttons, in findChildren order.
        // A value of 1, as for RGrp_CommonGapX, clicks the second button.
        radio->findChildren<QRadioButton*>().at(value.toInt())->click();
    }
}

// One control: where it is (columns single, lines, phases: x present, h present but never
// shown, - absent), a new value for it, and what that value makes of the record.
struct ControlCase {
    // The object name by which Find locates the control in the dialog.
    const char* name;
    // Always three letters, indexed by Presence.
    const char* columns;
    // An empty value, as for the font buttons and SEd_NumFunc, goes with a null expect; such cases
    // get only presence and visibility checks.
    QVariant value;
    // Applies to a copy of TwoCurves() exactly the change the new value should cause. The kind is
    // passed because a phase dialog's X range fields write other fields.
    std::function<void(G&, Kind)> expect;
};

const std::vector<ControlCase>& ControlCases() {
    // Built once as a static, so its indices stay valid between the _data functions that store
    // them and the tests that fetch them. The texts exercise the parser, with padded blanks, a
    // comma for the decimal point, an exponent and a leading point. Stl_PointFunc's 3 becomes
    // MarkerTriangle, which matches the fourth point item, "Triangle".
    static const std::vector<ControlCase> cases = {
        {"RGrp_CommonGapX", "--x", 1, [](G& g, Kind) { g.CommonGapX = 1; }},
        {"ChBox_AutoGapX", "xxx", false, [](G& g, Kind) { g.AutoGapX = 0; }},
        // A phase graph's X fields are the drawn range.
        {"Ed_LeftX", "xxx", "12.5",
         [](G& g, Kind k) { (k == Kind::Phases ? g.ViewLeftX : g.LeftX) = 12.5; }},
        {"Ed_RightX", "xxx", "-7",
         [](G& g, Kind k) { (k == Kind::Phases ? g.ViewRightX : g.RightX) = -7.0; }},
        {"ChBox_ShowLegX", "xxx", false, [](G& g, Kind) { g.ShowLegX = 0; }},
        {"sb_FontLegX", "xxx", {}, nullptr},
        {"ChBox_AutoGridX", "xx-", false, [](G& g, Kind) { g.AutoGridX = 0; }},
        {"Ed_StartGridX", "xx-", "0.25", [](G& g, Kind) { g.StartGridX = 0.25; }},
        {"Ed_StepGridX", "xx-", "1e3", [](G& g, Kind) { g.StepGridX = 1000.0; }},
        {"ChBox_AutoExactX", "xxx", false, [](G& g, Kind) { g.AutoExactX = 0; }},
        {"SEd_ExactX", "xxx", 7, [](G& g, Kind) { g.ExactX = 7; }},
        {"SEd_VisibPnt", "xx-", 2500, [](G& g, Kind) { g.VisibPnt = 2500; }},
        {"ChBox_ShowGridX", "xx-", false, [](G& g, Kind) { g.ShowGridX = 0; }},
        {"Clr_GridX", "xx-", 0x0000FFu, [](G& g, Kind) { g.ClrGridX = 0x0000FF; }},
        {"Stl_GridX", "xx-", 3, [](G& g, Kind) { g.StlGridX = 3; }},
        {"RGrp_CommonGapY", "-xx", 1, [](G& g, Kind) { g.CommonGapY = 1; }},
        {"ChBox_AutoGapY", "xxx", false, [](G& g, Kind) { g.AutoGapY = 0; }},
        {"Ed_LowY", "xxx", " -0.125 ", [](G& g, Kind) { g.LowY = -0.125; }},
        {"Ed_TopY", "xxx", "1,5", [](G& g, Kind) { g.TopY = 1.5; }},
        {"ChBox_ShowLegY", "xxx", false, [](G& g, Kind) { g.ShowLegY = 0; }},
        {"sb_FontLegY", "xxx", {}, nullptr},
        {"ChBox_AutoGridY", "xx-", false, [](G& g, Kind) { g.AutoGridY = 0; }},
        {"Ed_StartGridY", "xx-", "3", [](G& g, Kind) { g.StartGridY = 3.0; }},
        {"Ed_StepGridY", "xx-", ".5", [](G& g, Kind) { g.StepGridY = 0.5; }},
        {"ChBox_AutoExactY", "xxx", false, [](G& g, Kind) { g.AutoExactY = 0; }},
        {"SEd_ExactY", "xxx", 9, [](G& g, Kind) { g.ExactY = 9; }},
        {"ChBox_AutoWidthLegY", "xx-", false, [](G& g, Kind) { g.AutoWidthLegY = 0; }},
        {"SEd_WidthLegY", "xx-", 300, [](G& g, Kind) { g.WidthLegY = 300; }},
        {"ChBox_ShowGridY", "xx-", false, [](G& g, Kind) { g.ShowGridY = 0; }},
        {"Clr_GridY", "xx-", 0x00FF00u, [](G& g, Kind) { g.ClrGridY = 0x00FF00; }},
        {"Stl_GridY", "xx-", 4, [](G& g, Kind) { g.StlGridY = 4; }},
        {"ChBox_ShowTitle", "xxx", false, [](G& g, Kind) { g.ShowTitle = 0; }},
        {"sb_FontTitle", "xxx", {}, nullptr},
        {"Ed_Title", "x--", "New title", [](G& g, Kind) { g.Title = "New title"; }},
        {"ChBox_ShowLegBox", "x-h", false, [](G& g, Kind) { g.ShowLegBox = 0; }},
        {"sb_FontLegBox", "x-h", {}, nullptr},
        {"ChBox_AutoSizeLegBox", "x-h", false, [](G& g, Kind) { g.AutoSizeLegBox = 0; }},
        {"SEd_WidthLegBox", "x-h", 120, [](G& g, Kind) { g.WidthLegBox = 120; }},
        {"ChBox_ShowLegTop", "xxx", false, [](G& g, Kind) { g.ShowLegTop = 0; }},
        {"sb_FontLegTop", "xxx", {}, nullptr},
        {"Ed_TopLeg", "x--", "Top", [](G& g, Kind) { g.TopLeg = "Top"; }},
        {"ChBox_ShowLegLow", "xxx", false, [](G& g, Kind) { g.ShowLegLow = 0; }},
        {"sb_FontLegLow", "xxx", {}, nullptr},
        {"Ed_LowLeg", "x--", "Low", [](G& g, Kind) { g.LowLeg = "Low"; }},
        {"Clr_IntBorder", "xxx", 0x808000u, [](G& g, Kind) { g.ClrIntBorder = 0x808000; }},
        {"Clr_IntFon", "xxx", 0xC0C0C0u, [](G& g, Kind) { g.ClrIntFon = 0xC0C0C0; }},
        {"Clr_ExtBorder", "xxx", 0x800080u, [](G& g, Kind) { g.ClrExtBorder = 0x800080; }},
        {"Clr_ExtFon", "xxx", 0x00FFFFu, [](G& g, Kind) { g.ClrExtFon = 0x00FFFF; }},
        {"ChBox_ShowZeroLine", "xxx", false, [](G& g, Kind) { g.ShowZeroLine = 0; }},
        {"Clr_ZeroLine", "xxx", 0x008080u, [](G& g, Kind) { g.ClrZeroLine = 0x008080; }},
        {"SEd_NumFunc", "x--", {}, nullptr},
        {"ChBox_ShowLegFunc", "x--", false, [](G& g, Kind) { g.Func[0].ShowFunc = 0; }},
        {"Ed_LegFunc", "x--", "Curve A", [](G& g, Kind) { g.Func[0].LegFunc = "Curve A"; }},
        {"Clr_LineFunc", "xxx", 0xFF00FFu, [](G& g, Kind) { g.Func[0].ClrLine = 0xFF00FF; }},
        {"Stl_LineFunc", "xxx", 1, [](G& g, Kind) { g.Func[0].StlLine = 1; }},
        {"SEd_SizeLine", "xxx", 9, [](G& g, Kind) { g.Func[0].SizeLine = 9; }},
        {"Clr_PointFunc", "xxx", 0xFFFF00u, [](G& g, Kind) { g.Func[0].ClrPoint = 0xFFFF00; }},
        {"Stl_PointFunc", "xxx", 3, [](G& g, Kind) { g.Func[0].StlPoint = MarkerTriangle; }},
        {"SEd_SizePoint", "xxx", 7, [](G& g, Kind) { g.Func[0].SizePoint = 7; }},
    };
    // Returned by reference. Callers iterate it and index it, and never copy it.
    return cases;
}

// A record in which every field differs from the built-in one, with values the controls cannot
// show exactly: reals with more digits than shown, a colour outside the 16, a pen style
// without an item, digits and sizes beyond the spin edits' ranges.
G Awkward() {
    // Starts from two curves, so the second curve record is also loaded and must come back
    // unchanged.
    G g = TwoCurves();
    // Turns every Show and Auto flag off, the opposite of the built-in record, through pointers to
    // the byte fields.
    for (std::uint8_t* flag :
         {&g.ShowTitle, &g.ShowLegLow, &g.ShowLegTop, &g.ShowLegBox, &g.ShowLegX, &g.ShowLegY,
          &g.ShowGridX, &g.ShowGridY, &g.ShowZeroLine, &g.AutoGapX, &g.AutoGapY, &g.AutoExactX,
          &g.AutoExactY, &g.AutoGridX, &g.AutoGridY, &g.AutoSizeLegBox, &g.AutoWidthLegY})
        *flag = 0;
    // Both gap groups are set to their second radio item.
    g.CommonGapX = g.CommonGapY = 1;
    g.FontTitle.Name = "Serif";
    g.FontLegBox.Size = 14;
    g.ClrExtBorder = 0x123456; // no item
    g.ClrIntBorder = 0x800000;
    g.ClrZeroLine = 0x00FF00;
    g.ClrExtFon = 0xC0C0C0;
    g.ClrIntFon = 0xFFFF00;
    g.ClrGridX = 0x0000FF;
    g.ClrGridY = 0x008000;
    g.StlGridX = 5; // clear: no item
    g.StlGridY = StyleDashDot;
    // One third has more digits than the X fields display. OK must hand back the loaded value, not
    // the rounded text.
    g.ViewLeftX = 1.0 / 3.0;
    g.ViewRightX = 2.0e7;
    g.LowY = -1.23456789;
    g.TopY = 9.87654321e-5;
    g.LeftX = 1.05;
    g.RightX = 8125.0;
    // No control in the case table writes these two fields, yet they must still pass through OK
    // unchanged.
    g.CommonLow = -5.0;
    g.CommonHigh = 5.0;
    g.StartGridX = 0.1;
    g.StepGridX = 1.0e-9;
    g.StartGridY = -0.3333;
    g.StepGridY = 0.0625;
    g.ExactX = 1;
    g.ExactY = 10;  // beyond the spin edit's 9
    g.VisibPnt = 1; // below the spin edit's 2
    g.WidthLegY = 301;
    g.WidthLegBox = 77;
    // The curve records are filled positionally, so these braces follow the member order of the
    // curve type. Both curves use colours and sizes unlike the built-in ones, and the second
    // curve's colour 0x000001 has no colour item.
    g.Func[0] = {0, 0x008080, 0x0000FF, StyleDash, MarkerRectangle, 4, 12, "First"};
    g.Func[1] = {1, 0x800080, 0x000001, StyleDot, MarkerTriangle, 2, 5, "Second"};
    g.Title = "T";
    g.TopLeg = "Top";
    g.LowLeg = "Low";
    return g;
}

} // namespace

// Each private slot is run by QtTest. A slot with a _data companion runs once per row that the
// companion adds.
class TestGraphOptions : public QObject {
    Q_OBJECT

    void AddKindRows(std::function<void(Kind)> rows) {
        // Calls the row builder for Single, Lines and Phases in that order, so every per-kind
        // table has rows for all three dialogs unless the builder skips some.
        for (Kind kind : {Kind::Single, Kind::Lines, Kind::Phases})
            rows(kind);
    }

private slots:
    // Sets English before any slot runs, because the tests compare English texts. The one slot
    // that switches to Russian switches back itself.
    void initTestCase() { SetLanguage(Language::English); }

    void controlsOfEachDialog_data() {
        QTest::addColumn<Kind>("kind");
        // One row per dialog kind, tagged "single", "lines" or "phases".
        AddKindRows([](Kind k) { QTest::newRow(KindName(k)) << k; });
    }
    void controlsOfEachDialog() {
        QFETCH(Kind, kind);
        ScriptedFonts fonts;
        auto dialog = MakeDialog(kind, fonts);
        // Loads two curves, so the single-graph dialog shows its legend group and its visibility
        // matches the 'x' column.
        dialog->Load(TwoCurves());
        for (const ControlCase& c : ControlCases()) {
            QWidget* control = Find(*dialog, c.name);
            const char presence = Presence(c.columns, kind);
            // A control must exist exactly when its letter is not '-'.
            QVERIFY2((control != nullptr) == (presence != '-'), c.name);
            // An existing control must be visible on its page only for 'x'. An 'h' control, such
            // as the phase dialog's legend box, exists but stays hidden.
            if (control) QVERIFY2(ShownOnItsPage(*dialog, control) == (presence == 'x'), c.name);
        }
        const QStringList pages = {"Axis X", "Axis Y", "Captions", "Colors", "Function"};
        // All three dialogs have the same five pages in the same order.
        QCOMPARE(dialog->Notebook->count(), pages.size());
        for (int i = 0; i < pages.size(); ++i)
            QCOMPARE(dialog->Notebook->tabText(i), pages[i]);
        QCOMPARE(dialog->windowTitle(),
                 kind == Kind::Phases ? "Graphics 2D options" : "Graphics 1D options");
        // The item order matters: each index equals a marker value, so index 1 is the circle and
        // index 3 the triangle.
        const QStringList points = {"Point", "Circle", "Rectangle", "Triangle"};
        for (int i = 0; i < points.size(); ++i)
            QCOMPARE(dialog->Stl_PointFunc->itemText(i), points[i]);
        // Takes the first label among the descendants of the Y field's parent, which must read
        // "Minimum:".
        QCOMPARE(Find(*dialog, "Ed_LowY")->parentWidget()->findChild<QLabel*>()->text(),
                 "Minimum:");

        // English is restored before the comparisons. A failing QCOMPARE returns from the slot,
        // and it must not leave Russian active for later tests. ApplyTexts has already re-read
        // every text by then.
        SetLanguage(Language::Russian);
        dialog->ApplyTexts();
        SetLanguage(Language::English);
        QCOMPARE(dialog->Notebook->tabText(0), QString::fromUtf8("Ось X"));
        QCOMPARE(dialog->Stl_PointFunc->itemText(1), QString::fromUtf8("Окружность"));
    }

    void everyControlWritesItsField_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("index");
        AddKindRows([](Kind k) {
            for (std::size_t i = 0; i < ControlCases().size(); ++i) {
                const ControlCase& c = ControlCases()[i];
                // Only controls that are shown and have an expected change get a row, stored as an
                // index into ControlCases().
                if (c.expect && Presence(c.columns, k) == 'x')
                    QTest::addRow("%s %s", KindName(k), c.name) << k << int(i);
            }
        });
    }
    void everyControlWritesItsField() {
        QFETCH(Kind, kind);
        QFETCH(int, index);
        // The fetched index selects the case from the static list built by ControlCases().
        const ControlCase& c = ControlCases()[std::size_t(index)];
        ScriptedFonts fonts;
        auto dialog = MakeDialog(kind, fonts);
        dialog->Load(TwoCurves());
        // Exactly one control is changed between Load and OK.
        SetControl(Find(*dialog, c.name), c.value);
        dialog->bOk->click();
        // Accepted means OK passed validation and closed the dialog.
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        G expected = TwoCurves();
        c.expect(expected, kind);
        // The whole record is compared, so a control that also disturbs another field fails. For
        // Ed_LeftX on the phase dialog, only ViewLeftX becomes 12.5 and LeftX keeps its loaded
        // value.
        QVERIFY(dialog->Options() == expected);
    }

    // Opening and pressing OK changes nothing, even where the controls cannot show a value as
    // it is; the legend group of the phase dialog passes its values through.
    void okWithoutEditsKeepsEveryField_data() { controlsOfEachDialog_data(); }
    void okWithoutEditsKeepsEveryField() {
        QFETCH(Kind, kind);
        ScriptedFonts fonts;
        auto dialog = MakeDialog(kind, fonts);
        // The same dialog is reused for the three records, with Awkward() first. Any control state
        // left over from one Load would show up as a difference in a later record.
        for (const G& record : {Awkward(), TwoCurves(), BuiltInGraphOptions()}) {
            dialog->Load(record);
            dialog->bOk->click();
            QCOMPARE(dialog->result(), int(QDialog::Accepted));
            // Even the values that the controls cannot show, such as digit counts beyond the spin
            // ranges, the 0x123456 border colour or the pen style 5, must come back exactly.
            QVERIFY(dialog->Options() == record);
        }
    }

    // Rules of the enabled states: a check box, the record with it on or off (and the other
    // check boxes its controls depend on set so that it alone decides), and the controls
    // enabled while it is on and those disabled while it is on.
    void enabledStatesFollowCheckBoxes_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QStringList>("enabledWhenOn");
        QTest::addColumn<QStringList>("disabledWhenOn");
        // A rule names a check box and the controls that follow it. Those in enabledWhenOn are
        // enabled while it is on, and those in disabledWhenOn are disabled while it is on.
        struct Rule {
            const char* check;
            QStringList enabledWhenOn;
            QStringList disabledWhenOn;
        };
        const std::vector<Rule> rules = {
            {"ChBox_AutoGapX", {}, {"Ed_LeftX", "Ed_RightX"}},
            {"ChBox_ShowLegX", {"sb_FontLegX", "ChBox_AutoExactX", "SEd_ExactX"}, {}},
            {"ChBox_AutoExactX", {}, {"SEd_ExactX"}},
            {"ChBox_AutoGridX", {}, {"Ed_StartGridX", "Ed_StepGridX"}},
            {"ChBox_ShowGridX", {"Clr_GridX", "Stl_GridX"}, {}},
            {"ChBox_AutoGapY", {}, {"Ed_LowY", "Ed_TopY"}},
            {"ChBox_ShowLegY",
             {"sb_FontLegY", "ChBox_AutoExactY", "SEd_ExactY", "ChBox_AutoWidthLegY",
              "SEd_WidthLegY"},
             {}},
            {"ChBox_AutoExactY", {}, {"SEd_ExactY"}},
            {"ChBox_AutoWidthLegY", {}, {"SEd_WidthLegY"}},
            {"ChBox_AutoGridY", {}, {"Ed_StartGridY", "Ed_StepGridY"}},
            {"ChBox_ShowGridY", {"Clr_GridY", "Stl_GridY"}, {}},
            {"ChBox_ShowTitle", {"sb_FontTitle", "Ed_Title"}, {}},
            {"ChBox_ShowLegTop", {"sb_FontLegTop", "Ed_TopLeg"}, {}},
            {"ChBox_ShowLegLow", {"sb_FontLegLow", "Ed_LowLeg"}, {}},
            {"ChBox_ShowLegBox", {"sb_FontLegBox", "ChBox_AutoSizeLegBox", "SEd_WidthLegBox"}, {}},
            {"ChBox_AutoSizeLegBox", {}, {"SEd_WidthLegBox"}},
            {"ChBox_ShowZeroLine", {"Clr_ZeroLine"}, {}},
            {"ChBox_ShowLegFunc", {"Ed_LegFunc", "GrB_Line", "GrB_Point"}, {}},
        };
        AddKindRows([&](Kind k) {
            for (const Rule& rule : rules) {
                // The check box is looked up in the case table only to read its presence letters.
                // Every rule's check box is listed there, so the search always finds it.
                const auto it = std::find_if(
                    ControlCases().begin(), ControlCases().end(),
                    [&](const ControlCase& c) { return QLatin1String(c.name) == rule.check; });
                // Only absent check boxes are skipped. 'h' controls keep their rows, so the phase
                // dialog's hidden legend box check still has to drive its controls.
                // ChBox_ShowLegBox yields a phases row, while ChBox_AutoGridX does not.
                if (Presence(it->columns, k) == '-') continue;
                QTest::addRow("%s %s", KindName(k), rule.check)
                    << k << QString(rule.check) << rule.enabledWhenOn << rule.disabledWhenOn;
            }
        });
    }
    void enabledStatesFollowCheckBoxes() {
        QFETCH(Kind, kind);
        QFETCH(QString, check);
        QFETCH(QStringList, enabledWhenOn);
        QFETCH(QStringList, disabledWhenOn);
        ScriptedFonts fonts;
        auto dialog = MakeDialog(kind, fonts);
        // A listed control the dialog lacks is passed over. Enabled controls must match the check
        // box's state, and disabled ones must have the opposite state.
        auto verify = [&](bool on, const char* when) {
            for (const QString& name : enabledWhenOn + disabledWhenOn) {
                QWidget* control = Find(*dialog, name);
                if (!control) continue; // not in this dialog
                const bool expected = enabledWhenOn.contains(name) ? on : !on;
                QVERIFY2(control->isEnabled() == expected, qPrintable(name + " " + when));
            }
        };
        // Each rule is tried from both starting states, and each is then flipped by a click, so
        // both directions are covered at load and while editing.
        for (const bool on : {true, false}) {
            G g = TwoCurves();
            // The deciding check boxes of the combined rules let the rule under test decide.
            g.AutoExactX = g.AutoExactY = g.AutoWidthLegY = g.AutoSizeLegBox = 0;
            g.ShowLegX = g.ShowLegY = g.ShowLegBox = 1;
            // The two lists run in parallel. A check box's name in names is at the same position
            // as its field in fields. For ChBox_AutoExactX with on true, AutoExactX becomes 1
            // while ShowLegX stays 1, so SEd_ExactX must start disabled and become enabled after
            // the click.
            std::uint8_t* fields[] = {&g.AutoGapX,       &g.ShowLegX,     &g.AutoExactX,
                                      &g.AutoGridX,      &g.ShowGridX,    &g.AutoGapY,
                                      &g.ShowLegY,       &g.AutoExactY,   &g.AutoWidthLegY,
                                      &g.AutoGridY,      &g.ShowGridY,    &g.ShowTitle,
                                      &g.ShowLegTop,     &g.ShowLegLow,   &g.ShowLegBox,
                                      &g.AutoSizeLegBox, &g.ShowZeroLine, &g.Func[0].ShowFunc};
            const QStringList names = {
                "ChBox_AutoGapX",       "ChBox_ShowLegX",     "ChBox_AutoExactX",
                "ChBox_AutoGridX",      "ChBox_ShowGridX",    "ChBox_AutoGapY",
                "ChBox_ShowLegY",       "ChBox_AutoExactY",   "ChBox_AutoWidthLegY",
                "ChBox_AutoGridY",      "ChBox_ShowGridY",    "ChBox_ShowTitle",
                "ChBox_ShowLegTop",     "ChBox_ShowLegLow",   "ChBox_ShowLegBox",
                "ChBox_AutoSizeLegBox", "ChBox_ShowZeroLine", "ChBox_ShowLegFunc"};
            *fields[names.indexOf(check)] = on ? 1 : 0;
            // Load must set the enabled states from the record itself, not only from later clicks.
            dialog->Load(g);
            verify(on, "at load");
            // The click toggles the box, so each expectation inverts.
            qobject_cast<QCheckBox*>(Find(*dialog, check))->click();
            verify(!on, "after a click");
        }
    }

    // A label goes grey with its field.
    void labelsFollowTheirFields() {
        ScriptedFonts fonts;
        TFormOptSingleGr dialog(fonts);
        // The built-in record has the X range automatic, so Ed_LeftX and, by this test, its label
        // start disabled.
        dialog.Load(BuiltInGraphOptions()); // automatic X range
        // Finds a field's label through its buddy. A field with no such label yields null.
        auto labelOf = [&](QWidget* field) {
            for (QLabel* label : dialog.findChildren<QLabel*>())
                if (label->buddy() == field) return label;
            return static_cast<QLabel*>(nullptr);
        };
        QVERIFY(!labelOf(dialog.Ed_LeftX)->isEnabled());
        dialog.ChBox_AutoGapX->click();
        QVERIFY(labelOf(dialog.Ed_LeftX)->isEnabled());
    }

    void curveNumberAndLegendGroupFollowTheCurveCount_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("curves");
        QTest::addColumn<bool>("numberEnabled");
        QTest::addColumn<bool>("legendsShown");
        // A single graph with one curve has nothing to switch between and no legends. The phase
        // dialog shows no legend group even with two curves.
        QTest::newRow("single, one curve") << Kind::Single << 1 << false << false;
        QTest::newRow("single, two curves") << Kind::Single << 2 << true << true;
        QTest::newRow("phases, two curves") << Kind::Phases << 2 << false << false;
    }
    void curveNumberAndLegendGroupFollowTheCurveCount() {
        QFETCH(Kind, kind);
        QFETCH(int, curves);
        QFETCH(bool, numberEnabled);
        QFETCH(bool, legendsShown);
        ScriptedFonts fonts;
        auto dialog = MakeDialog(kind, fonts);
        G g = BuiltInGraphOptions();
        g.NumFunc = std::uint8_t(curves);
        dialog->Load(g);
        // Only the single-graph dialog has the curve number. Its range ends at the curve count,
        // and it starts on curve 1.
        if (dialog->SEd_NumFunc) {
            QCOMPARE(dialog->SEd_NumFunc->isEnabled(), numberEnabled);
            QCOMPARE(dialog->SEd_NumFunc->maximum(), curves);
            QCOMPARE(dialog->SEd_NumFunc->value(), 1);
        }
        // The legend group exists in every dialog, but it shows only in the single-graph dialog
        // with more than one curve.
        QCOMPARE(ShownOnItsPage(*dialog, dialog->GrB_Legends), legendsShown);
    }

    // Edits of both curves made in one opening all count, the page shown at OK included.
    void switchingCurvesKeepsTheEditsOfBoth() {
        ScriptedFonts fonts;
        TFormOptSingleGr dialog(fonts);
        dialog.Load(TwoCurves());
        // Curve numbers count from 1, matching the spin edit.
        QCOMPARE(dialog.CurrentCurve(), 1);
        QCOMPARE(dialog.Ed_LegFunc->text(), "Caption1");
        dialog.Ed_LegFunc->setText("First");
        dialog.Clr_LineFunc->SetClr(0x0000FF);

        // Switching to curve 2 first keeps curve 1's pending edits, then shows curve 2's own
        // values, such as its built-in rectangle marker.
        dialog.SEd_NumFunc->setValue(2);
        QCOMPARE(dialog.CurrentCurve(), 2);
        QCOMPARE(dialog.Ed_LegFunc->text(), "Caption2");
        QCOMPARE(dialog.Stl_PointFunc->currentIndex(), int(MarkerRectangle));
        dialog.Ed_LegFunc->setText("Second");
        // Hiding curve 2's function disables its point group. Switching back must re-enable the
        // group for curve 1, so enabled states are recomputed for each curve.
        dialog.ChBox_ShowLegFunc->click();
        QVERIFY(!dialog.GrB_Point->isEnabled());

        dialog.SEd_NumFunc->setValue(1);
        QCOMPARE(dialog.Ed_LegFunc->text(), "First");
        QVERIFY(dialog.GrB_Point->isEnabled());
        dialog.SEd_NumFunc->setValue(2);
        // This edit is made on the page that is current at OK, so OK must also collect the visible
        // curve's controls.
        dialog.SEd_SizePoint->setValue(8);
        dialog.bOk->click();

        G expected = TwoCurves();
        expected.Func[0].LegFunc = "First";
        expected.Func[0].ClrLine = 0x0000FF;
        expected.Func[1].LegFunc = "Second";
        expected.Func[1].ShowFunc = 0;
        expected.Func[1].SizePoint = 8;
        // Each curve keeps only its own edits. All other fields equal TwoCurves().
        QVERIFY(dialog.Options() == expected);

        // The next opening starts again on curve 1.
        dialog.Load(TwoCurves());
        QCOMPARE(dialog.CurrentCurve(), 1);
        QCOMPARE(dialog.SEd_NumFunc->value(), 1);
        QCOMPARE(dialog.Ed_LegFunc->text(), "Caption1");
    }

    void numberFieldsShowTheirDigits() {
        ScriptedFonts fonts;
        TFormOptSingleGr dialog(fonts);
        G g = BuiltInGraphOptions();
        g.ExactX = 3;
        g.ExactY = 9;
        g.LeftX = 2.5;
        g.RightX = -1e-9;
        g.StepGridX = 1e-8;
        g.StartGridX = 1.1e-8;
        g.LowY = 1e-9;
        g.TopY = -12.0;
        // With three X digits, 2.5 shows as "2.500" and 1.1e-8 as "0.000". Values of magnitude
        // 1e-8 or less, such as -1e-9 and 1e-8, show as "0.0" whatever the digit count, with no
        // minus sign. Nine Y digits give "-12.000000000".
        dialog.Load(g);
        QCOMPARE(dialog.Ed_LeftX->text(), "2.500");
        QCOMPARE(dialog.Ed_RightX->text(), "0.0");
        QCOMPARE(dialog.Ed_StepGridX->text(), "0.0");
        QCOMPARE(dialog.Ed_StartGridX->text(), "0.000");
        QCOMPARE(dialog.Ed_LowY->text(), "0.0");
        QCOMPARE(dialog.Ed_TopY->text(), "-12.000000000");
        g.ExactX = 0;
        g.RightX = 1e25;
        dialog.Load(g);
        // With zero digits, 1e25 prints every integer digit of the stored double, with no
        // exponent.
        QCOMPARE(dialog.Ed_RightX->text(), "10000000000000000905969664"); // never cut short
    }

    void numberTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("value");
        // Accepted forms include a point or comma, surrounding blanks, exponents, a plus sign and
        // a leading or trailing point. Empty text, words, grouping blanks, inf, nan, out-of-range
        // values and lone signs are refused.
        QTest::newRow("point") << "12.5" << true << 12.5;
        QTest::newRow("comma") << "-0,75" << true << -0.75;
        QTest::newRow("blanks") << "  3 " << true << 3.0;
        QTest::newRow("exponent") << "-3.7e-2" << true << -0.037;
        QTest::newRow("plus") << "+1E3" << true << 1000.0;
        QTest::newRow("trailing point") << "5." << true << 5.0;
        QTest::newRow("leading point") << ".5" << true << 0.5;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("word") << "abc" << false << 0.0;
        QTest::newRow("two points") << "1.2.3" << false << 0.0;
        QTest::newRow("bare exponent") << "1e" << false << 0.0;
        QTest::newRow("group blank") << "1 000" << false << 0.0;
        QTest::newRow("infinity") << "inf" << false << 0.0;
        QTest::newRow("nan") << "nan" << false << 0.0;
        QTest::newRow("overflow") << "1e999" << false << 0.0;
        QTest::newRow("sign only") << "-" << false << 0.0;
    }
    void numberTexts() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(double, value);
        // An empty optional means no number. Only valid texts have their value compared.
        const std::optional<double> parsed = ParseRealText(text);
        QCOMPARE(parsed.has_value(), valid);
        if (valid) QCOMPARE(*parsed, value);
    }

    // A field that holds no number refuses OK: the error, its page, the cursor in it; a
    // disabled field's text does not matter, its value stays.
    void badNumberKeepsTheDialogOpen() {
        ScriptedFonts fonts;
        TFormOptSingleGr dialog(fonts);
        ScriptedMessages messages;
        G g = BuiltInGraphOptions();
        // The Y range is manual, so Ed_TopY is enabled and its text is checked. The X range stays
        // automatic, so Ed_LeftX is not.
        g.AutoGapY = 0;
        dialog.Load(g);
        // The focus and selection checks below need a shown, exposed window.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.Ed_TopY->setText("1.5x");
        dialog.Ed_LeftX->setText("nonsense"); // disabled: the X range is automatic
        // OK with a bad enabled field must neither close the dialog nor accept it.
        dialog.bOk->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].kind, int(MsgError));
        QCOMPARE(messages.shown[0].text,
                 "This field must hold a decimal number, for example 12.5 or -3.7e-2.");
        // Page 1 is "Axis Y", the page of the bad field.
        QCOMPARE(dialog.Notebook->currentIndex(), 1);
        QCOMPARE(dialog.focusWidget(), dialog.Ed_TopY);
        // The whole bad text is selected, ready to be typed over.
        QCOMPARE(dialog.Ed_TopY->selectedText(), "1.5x");

        dialog.Ed_TopY->setText("4");
        dialog.bOk->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // After the fix, OK accepts it. TopY takes the new number, while the disabled LeftX keeps
        // its loaded value although its text is "nonsense". No second message is shown.
        QCOMPARE(dialog.Options().TopY, 4.0);
        QCOMPARE(dialog.Options().LeftX, g.LeftX);
        QCOMPARE(messages.shown.size(), 1);
    }

    void fontButtonsChooseTheirFonts_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("fontIndex"); // into FontsOf
        AddKindRows([](Kind k) {
            const char* buttons[] = {"sb_FontTitle", "sb_FontLegLow", "sb_FontLegTop",
                                     "sb_FontLegX",  "sb_FontLegY",   "sb_FontLegBox"};
            // The legend-box font button is tested only on the single-graph dialog. Its hidden
            // copy in the phase dialog gets no row. fontIndex follows the same order as the record
            // fields in fontOf.
            for (int i = 0; i < 6; ++i)
                if (k == Kind::Single || i != 5)
                    QTest::addRow("%s %s", KindName(k), buttons[i]) << k << buttons[i] << i;
        });
    }
    void fontButtonsChooseTheirFonts() {
        QFETCH(Kind, kind);
        QFETCH(QString, button);
        QFETCH(int, fontIndex);
        // Returns a reference into the given record, so one index both sets the loaded font and
        // edits the expected one.
        auto fontOf = [fontIndex](G& g) -> TFontRec& {
            TFontRec* fonts[] = {&g.FontTitle, &g.FontLegLow, &g.FontLegTop,
                                 &g.FontLegX,  &g.FontLegY,   &g.FontLegBox};
            return *fonts[fontIndex];
        };
        ScriptedFonts fonts;
        auto dialog = MakeDialog(kind, fonts);
        G g = TwoCurves();
        fontOf(g) = TFontRec{"Shown", 0x0000FF, 9, FontItalic};
        dialog->Load(g);
        auto* fontButton = qobject_cast<QPushButton*>(Find(*dialog, button));

        // fonts.answer is still empty, so the chooser cancels. The request must carry the font as
        // loaded.
        fontButton->click(); // cancelled
        QCOMPARE(fonts.shown.size(), 1);
        QVERIFY(fonts.shown[0] == fontOf(g));

        const QString longName = QString(40, QLatin1Char('N'));
        // A 40-character name is chosen, and the record keeps only its first 31 characters.
        fonts.answer = TFontRec{longName, 0x008000, 16, FontBold | FontUnderline};
        fontButton->click();
        dialog->bOk->click();
        G expected = g;
        fontOf(expected) =
            TFontRec{QString(31, QLatin1Char('N')), 0x008000, 16, FontBold | FontUnderline};
        // Only the chosen font's field differs from the loaded record.
        QVERIFY(dialog->Options() == expected);
    }

    void pagesAreRememberedWithTheirHelpTopics_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("base");
        // Each dialog has its own base help topic, and the page topics step by 10 from it.
        QTest::newRow("single") << Kind::Single << 100;
        QTest::newRow("lines") << Kind::Lines << 150;
        QTest::newRow("phases") << Kind::Phases << 200;
    }
    void pagesAreRememberedWithTheirHelpTopics() {
        QFETCH(Kind, kind);
        QFETCH(int, base);
        ScriptedFonts fonts;
        auto dialog = MakeDialog(kind, fonts);
        QCOMPARE(dialog->Notebook->currentIndex(), 0);
        // A control on the first page carries the base topic.
        QCOMPARE(HelpContextOf(dialog->ChBox_AutoGapX), base);
        for (int page = 0; page < dialog->Notebook->count(); ++page) {
            dialog->Notebook->setCurrentIndex(page);
            // The dialog's topic follows the current page, for example base + 30 on the Colors
            // page.
            QCOMPARE(HelpContextOf(dialog.get()), base + 10 * page);
        }
        // The page is kept across reject and the next Load, so a reopened dialog shows the last
        // page, with that page's topic on its controls.
        dialog->Notebook->setCurrentIndex(3);
        dialog->reject();
        dialog->Load(BuiltInGraphOptions());
        QCOMPARE(dialog->Notebook->currentIndex(), 3);
        QCOMPARE(HelpContextOf(dialog->Clr_IntFon), base + 30);
    }

    // The modal use: OK gives the edits to the caller, Cancel leaves its record alone (a font
    // chosen in the meantime included); a bad number keeps the dialog open.
    void editingThroughTheServiceTakesTheCopyOnlyAfterOk() {
        ScriptedFonts fonts;
        // Every font button press in this test returns this font at once.
        fonts.answer = TFontRec{"Chosen", 0, 12, 0};
        TGraphOptionsDialogs dialogs(&fonts);
        ScriptedMessages messages;
        const G original = TwoCurves();

        G record = original;
        // The handler runs when the single-graph dialog appears modally. It edits the title, takes
        // a font, then cancels. Its result is checked after the modal call returns.
        auto edited = marv::test::WhenShown(test::ModalOf<TFormOptSingleGr>(), [](QWidget* w) {
            auto* d = static_cast<TFormOptSingleGr*>(w);
            d->Ed_Title->setText("Edited");
            d->sb_FontTitle->click();
            d->bCancel->click();
        });
        // Cancel returns false and leaves the caller's record untouched, the chosen font included.
        QVERIFY(!dialogs.EditSingleGraph(record));
        QVERIFY(*edited);
        QVERIFY(record == original);

        bool stayedOpen = false;
        // In the phase dialog the Y range is made manual and emptied, and OK must then keep the
        // dialog visible. The handler then fixes the field, takes a font and presses OK.
        auto accepted = marv::test::WhenShown(test::ModalOf<TFormOptGrph2D>(), [&](QWidget* w) {
            auto* d = static_cast<TFormOptGrph2D*>(w);
            d->ChBox_AutoGapY->click();
            d->Ed_LowY->setText("");
            d->bOk->click();
            stayedOpen = d->isVisible();
            d->Ed_LowY->setText("-4");
            d->sb_FontTitle->click();
            d->bOk->click();
        });
        QVERIFY(dialogs.EditGraph2D(record));
        QVERIFY(*accepted);
        QVERIFY(stayedOpen);
        // The only message is the one error for the empty field.
        QCOMPARE(messages.shown.size(), 1);
        // The result is built from the original, because the cancelled edit left the record equal
        // to it.
        G expected = original;
        expected.AutoGapY = 0;
        expected.LowY = -4.0;
        expected.FontTitle = TFontRec{"Chosen", 0, 12, 0};
        QVERIFY(record == expected);

        // Each dialog is the one instance for the run.
        QCOMPARE(&dialogs.Lines(), &dialogs.Lines());
        auto lines = marv::test::WhenShown(test::ModalOf<TFormOptGrph1D>(), [](QWidget* w) {
            static_cast<TFormOptGrph1D*>(w)->bOk->click();
        });
        // OK without edits returns true and leaves the record as it was.
        QVERIFY(dialogs.EditGraph1D(record));
        QVERIFY(*lines);
        QVERIFY(record == expected);
    }
};

// QTEST_MAIN supplies main, which creates the application and runs the slots. The moc file is
// included because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestGraphOptions)
#include "tst_graph_options.moc"
