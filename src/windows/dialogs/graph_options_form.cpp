/*
 * Builds, fills and commits the three graph options dialogs in one class; the kind chosen at
 * construction decides the object name, the caption, the help numbers and which controls exist at
 * all. Two binding tables link controls to the record: fields_ to the whole TGraphOptions, and
 * curveFields_ to the one TFuncOptions curve selected by curve_. Load copies the record into
 * record_ and pushes it to the controls. Commit checks the numbers and pulls the values back.
 * SwitchCurve saves the shown curve before showing another, and UpdateEnabled reruns on every
 * check box toggle.
 */
#include "graph_options_form.h"

#include "shell/core/text_numbers.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <algorithm>

namespace marv {
namespace {

// Per-kind constants: the Qt object name, the caption text id and the first help topic number.
struct KindTraits {
    const char* objectName;
    int caption;
    int helpBase; // + 10 x page index
};

// Phases breaks out of the switch into the final return, so any value not matched above also gets
// the phase traits. Single and Lines share a caption but differ in object name and in help base
// (100 vs 150).
KindTraits TraitsOf(GraphDialogKind kind) {
    switch (kind) {
    case GraphDialogKind::Single:
        return {"FormOptSingleGr", txt::Graphics1DOptionsTitle, 100};
    case GraphDialogKind::Lines:
        return {"FormOptGrph1D", txt::Graphics1DOptionsTitle, 150};
    case GraphDialogKind::Phases:
        break;
    }
    return {"FormOptGrph2D", txt::Graphics2DOptionsTitle, 200};
}

// A kind that lacks the box passes null here, and that box then reads as off, so UpdateEnabled can
// test every box unconditionally.
bool IsOn(const QCheckBox* box) {
    return box && box->isChecked();
}

} // namespace

// The order matters. The pages must exist before BindFields can bind their controls, and before
// findChildren can see the check boxes. Load runs last, so the controls start from a default
// record with their enabled states already set.
TGraphOptionsForm::TGraphOptionsForm(GraphDialogKind kind, IFontChooser& fonts, QWidget* parent)
    : TOptionsDialogFrame(fonts, TraitsOf(kind).caption, parent), kind_(kind) {
    setObjectName(QLatin1String(TraitsOf(kind).objectName));
    BuildAxisX(AddPage(txt::OptPageAxisX));
    BuildAxisY(AddPage(txt::OptPageAxisY));
    BuildCaptions(AddPage(txt::OptPageCaptions));
    BuildColors(AddPage(txt::OptPageColors));
    BuildFunction(AddPage(txt::OptPageFunction));
    BindFields();

    // This covers every check box on every page, including those inside groups, so any toggle
    // re-evaluates all enabled states.
    for (QCheckBox* box : findChildren<QCheckBox*>())
        connect(box, &QCheckBox::toggled, this, &TGraphOptionsForm::UpdateEnabled);
    // Only the single-graph dialog has a curve selector.
    if (SEd_NumFunc)
        connect(SEd_NumFunc, &QSpinBox::valueChanged, this, &TGraphOptionsForm::SwitchCurve);

    Notebook->setCurrentIndex(0);
    SetHelpTopics(TraitsOf(kind).helpBase, true);
    ApplyTexts();
    Load(record_);
}

// Controls guarded by a null test exist only in some kinds. The unguarded ones are built for every
// kind, so binding them directly is valid.
void TGraphOptionsForm::BindFields() {
    using G = TGraphOptions;
    TFieldBindings<G>& f = fields_;
    const bool phases = Has(GraphDialogKind::Phases);

    if (RGrp_CommonGapX) f.Radio(RGrp_CommonGapX, &G::CommonGapX);
    f.Check(ChBox_AutoGapX, &G::AutoGapX);
    // A phase graph has no whole range of its own: its X fields are the drawn range.
    f.Real(Ed_LeftX, phases ? &G::ViewLeftX : &G::LeftX, &G::ExactX);
    f.Real(Ed_RightX, phases ? &G::ViewRightX : &G::RightX, &G::ExactX);
    f.Check(ChBox_ShowLegX, &G::ShowLegX);
    if (ChBox_AutoGridX) {
        f.Check(ChBox_AutoGridX, &G::AutoGridX);
        f.Real(Ed_StartGridX, &G::StartGridX, &G::ExactX);
        f.Real(Ed_StepGridX, &G::StepGridX, &G::ExactX);
    }
    f.Check(ChBox_AutoExactX, &G::AutoExactX);
    f.Spin(SEd_ExactX, &G::ExactX);
    if (SEd_VisibPnt) f.Spin(SEd_VisibPnt, &G::VisibPnt);
    if (ChBox_ShowGridX) {
        f.Check(ChBox_ShowGridX, &G::ShowGridX);
        f.Color(Clr_GridX, &G::ClrGridX);
        f.Style(Stl_GridX, &G::StlGridX);
    }

    if (RGrp_CommonGapY) f.Radio(RGrp_CommonGapY, &G::CommonGapY);
    f.Check(ChBox_AutoGapY, &G::AutoGapY);
    f.Real(Ed_LowY, &G::LowY, &G::ExactY);
    f.Real(Ed_TopY, &G::TopY, &G::ExactY);
    f.Check(ChBox_ShowLegY, &G::ShowLegY);
    if (ChBox_AutoGridY) {
        f.Check(ChBox_AutoGridY, &G::AutoGridY);
        f.Real(Ed_StartGridY, &G::StartGridY, &G::ExactY);
        f.Real(Ed_StepGridY, &G::StepGridY, &G::ExactY);
    }
    f.Check(ChBox_AutoExactY, &G::AutoExactY);
    f.Spin(SEd_ExactY, &G::ExactY);
    if (ChBox_AutoWidthLegY) {
        f.Check(ChBox_AutoWidthLegY, &G::AutoWidthLegY);
        f.Spin(SEd_WidthLegY, &G::WidthLegY);
    }
    if (ChBox_ShowGridY) {
        f.Check(ChBox_ShowGridY, &G::ShowGridY);
        f.Color(Clr_GridY, &G::ClrGridY);
        f.Style(Stl_GridY, &G::StlGridY);
    }

    f.Check(ChBox_ShowTitle, &G::ShowTitle);
    if (Ed_Title) f.Text(Ed_Title, &G::Title);
    // The legend group and its three children exist together (Single and Phases), so one test
    // covers all three bindings.
    if (GrB_Legends) {
        f.Check(ChBox_ShowLegBox, &G::ShowLegBox);
        f.Check(ChBox_AutoSizeLegBox, &G::AutoSizeLegBox);
        f.Spin(SEd_WidthLegBox, &G::WidthLegBox);
    }
    f.Check(ChBox_ShowLegTop, &G::ShowLegTop);
    if (Ed_TopLeg) f.Text(Ed_TopLeg, &G::TopLeg);
    f.Check(ChBox_ShowLegLow, &G::ShowLegLow);
    if (Ed_LowLeg) f.Text(Ed_LowLeg, &G::LowLeg);

    f.Color(Clr_IntBorder, &G::ClrIntBorder);
    f.Color(Clr_IntFon, &G::ClrIntFon);
    f.Color(Clr_ExtBorder, &G::ClrExtBorder);
    f.Color(Clr_ExtFon, &G::ClrExtFon);
    f.Check(ChBox_ShowZeroLine, &G::ShowZeroLine);
    f.Color(Clr_ZeroLine, &G::ClrZeroLine);

    using F = TFuncOptions;
    // Curve fields live in a separate table so that SwitchCurve can store and reload one curve
    // without touching the rest of the record.
    TFieldBindings<F>& c = curveFields_;
    if (ChBox_ShowLegFunc) c.Check(ChBox_ShowLegFunc, &F::ShowFunc);
    if (Ed_LegFunc) c.Text(Ed_LegFunc, &F::LegFunc);
    c.Color(Clr_LineFunc, &F::ClrLine);
    c.Style(Stl_LineFunc, &F::StlLine);
    c.Spin(SEd_SizeLine, &F::SizeLine);
    c.Color(Clr_PointFunc, &F::ClrPoint);
    c.Choice(Stl_PointFunc, &F::StlPoint);
    c.Spin(SEd_SizePoint, &F::SizePoint);
}

void TGraphOptionsForm::Load(const TGraphOptions& options) {
    record_ = options;
    // Each Load restarts on curve 1, matching the spin box value set below.
    curve_ = 1;
    fields_.Load(record_);
    curveFields_.Load(record_.Curve(curve_));
    if (Has(GraphDialogKind::Single)) {
        // For example, NumFunc 0 gives a range of 1..1 with the spin box disabled, and NumFunc 5
        // gives a range of 1..2.
        const int curves = std::clamp<int>(record_.NumFunc, 1, 2);
        // This blocks valueChanged while the range and value are reset, so SwitchCurve cannot run
        // in the middle of a reload.
        const QSignalBlocker quiet(SEd_NumFunc);
        SEd_NumFunc->setRange(1, curves);
        SEd_NumFunc->setValue(1);
        Enable(SEd_NumFunc, curves >= 2);
        GrB_Legends->setVisible(record_.NumFunc > 1);
    }
    UpdateEnabled();
}

bool TGraphOptionsForm::Commit() {
    // The check comes before any Store, so a refused OK leaves record_ exactly as loaded or last
    // committed.
    if (QLineEdit* bad = fields_.FirstBadNumber()) return RefuseBadNumber(bad);
    fields_.Store(record_);
    // The curve controls hold curve_ only, so they are written back to that curve. The other curve
    // was saved when it was switched away from.
    curveFields_.Store(record_.Curve(curve_));
    return true;
}

void TGraphOptionsForm::SwitchCurve(int curve) {
    // Ignores a repeat of the current curve and anything outside 1..2, the only curves Curve is
    // asked for.
    if (curve == curve_ || curve < 1 || curve > 2) return;
    // Storing first keeps edits to the shown curve. For example, after changing curve 1's line
    // colour and then selecting 2, that colour is saved into Curve(1) before Curve(2) fills the
    // controls.
    curveFields_.Store(record_.Curve(curve_));
    curve_ = curve;
    curveFields_.Load(record_.Curve(curve_));
    // ShowFunc can differ between the two curves, so the curve controls' enabled state must follow
    // the newly loaded one.
    UpdateEnabled();
}

// Each check box rules the controls that only matter while it is on (or off).
void TGraphOptionsForm::UpdateEnabled() {
    Enable(Ed_LeftX, !IsOn(ChBox_AutoGapX));
    Enable(Ed_RightX, !IsOn(ChBox_AutoGapX));
    const bool legX = IsOn(ChBox_ShowLegX);
    Enable(sb_FontLegX, legX);
    Enable(ChBox_AutoExactX, legX);
    // The precision spin box is enabled only while the labels are shown and automatic precision is
    // off.
    Enable(SEd_ExactX, legX && !IsOn(ChBox_AutoExactX));
    Enable(Ed_StartGridX, !IsOn(ChBox_AutoGridX));
    Enable(Ed_StepGridX, !IsOn(ChBox_AutoGridX));
    Enable(Clr_GridX, IsOn(ChBox_ShowGridX));
    Enable(Stl_GridX, IsOn(ChBox_ShowGridX));

    Enable(Ed_LowY, !IsOn(ChBox_AutoGapY));
    Enable(Ed_TopY, !IsOn(ChBox_AutoGapY));
    const bool legY = IsOn(ChBox_ShowLegY);
    Enable(sb_FontLegY, legY);
    Enable(ChBox_AutoExactY, legY);
    Enable(SEd_ExactY, legY && !IsOn(ChBox_AutoExactY));
    Enable(ChBox_AutoWidthLegY, legY);
    // The field width spin box follows the same rule: the labels must be on and the automatic
    // width off.
    Enable(SEd_WidthLegY, legY && !IsOn(ChBox_AutoWidthLegY));
    Enable(Ed_StartGridY, !IsOn(ChBox_AutoGridY));
    Enable(Ed_StepGridY, !IsOn(ChBox_AutoGridY));
    Enable(Clr_GridY, IsOn(ChBox_ShowGridY));
    Enable(Stl_GridY, IsOn(ChBox_ShowGridY));

    Enable(sb_FontTitle, IsOn(ChBox_ShowTitle));
    Enable(Ed_Title, IsOn(ChBox_ShowTitle));
    Enable(sb_FontLegTop, IsOn(ChBox_ShowLegTop));
    Enable(Ed_TopLeg, IsOn(ChBox_ShowLegTop));
    Enable(sb_FontLegLow, IsOn(ChBox_ShowLegLow));
    Enable(Ed_LowLeg, IsOn(ChBox_ShowLegLow));
    const bool legBox = IsOn(ChBox_ShowLegBox);
    Enable(sb_FontLegBox, legBox);
    Enable(ChBox_AutoSizeLegBox, legBox);
    Enable(SEd_WidthLegBox, legBox && !IsOn(ChBox_AutoSizeLegBox));
    Enable(Clr_ZeroLine, IsOn(ChBox_ShowZeroLine));

    // Without the check box (line and phase graphs) the curve is always drawn.
    const bool curve = !ChBox_ShowLegFunc || ChBox_ShowLegFunc->isChecked();
    Enable(Ed_LegFunc, curve);
    Enable(GrB_Line, curve);
    Enable(GrB_Point, curve);
}

} // namespace marv
