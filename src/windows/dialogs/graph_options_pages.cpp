// The pages of the graph options dialogs: which controls each kind has and where they sit.
#include "graph_options_form.h"

#include "graphs/pickers/color_style_boxes.h"
#include "shell/core/text_numbers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace marv {
namespace {

constexpr int kFieldWidth = 110; // real fields, colour and style boxes

// Column 1 gets all the spare width, so the controls widen while the labels in column 0 keep their
// natural width.
QGridLayout* GridOf(QGroupBox* group) {
    auto* grid = new QGridLayout(group);
    grid->setColumnStretch(1, 1);
    return grid;
}

// For an empty grid this gives 0. Otherwise it gives rowCount, the row after the last one used. In
// the scale group, for example, the auto check box sits at row 0, so the minimum goes to row 1 and
// the maximum to row 2.
int NextRow(const QGridLayout* grid) {
    return grid->count() == 0 ? 0 : grid->rowCount();
}

} // namespace

// The label is created in the control's own parent, so both belong to the same group.
void TGraphOptionsForm::AddRow(QGridLayout* grid, int text, QWidget* control) {
    const int row = NextRow(grid);
    grid->addWidget(MakeLabel(control->parentWidget(), text, control), row, 0);
    // Spin edits keep their own width; the other controls fill the column.
    if (qobject_cast<QSpinBox*>(control))
        grid->addWidget(control, row, 1, Qt::AlignLeft);
    else
        grid->addWidget(control, row, 1);
}

// Real fields share kFieldWidth with the colour and style boxes, so these controls line up across
// the groups.
QLineEdit* TGraphOptionsForm::RealEdit(QWidget* parent, const char* name) {
    QLineEdit* edit = MakeEdit(parent, name);
    edit->setMinimumWidth(kFieldWidth);
    return edit;
}

// This gets the same minimum width as the real fields, so colour boxes align in the grids.
TColorBox* TGraphOptionsForm::ColorBox(QWidget* parent, const char* name) {
    auto* box = new TColorBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setMinimumWidth(kFieldWidth);
    return box;
}

TStyleBox* TGraphOptionsForm::StyleBox(QWidget* parent, const char* name) {
    auto* box = new TStyleBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setMinimumWidth(kFieldWidth);
    return box;
}

// The lambda reads record_.*font each time it is called, so the button always edits the record
// currently loaded. Fonts thus go straight into the dialog's copy instead of through the bindings,
// and on Cancel they are dropped along with that copy.
QPushButton* TGraphOptionsForm::FontButton(QWidget* parent, const char* name,
                                           TFontRec TGraphOptions::*font) {
    return MakeFontButton(parent, name, [this, font]() -> TFontRec& { return record_.*font; });
}

// The ids are taken from buttons().size() before each add, so the own-scale button gets 0 and the
// common-scale button 1. The button group is parented to the box and goes away with it.
QButtonGroup* TGraphOptionsForm::ScaleOfGraph(QWidget* page, QBoxLayout* column, const char* name) {
    QGroupBox* box = MakeGroup(page, txt::OptScaleOfGraphGroup, name);
    auto* items = new QButtonGroup(box);
    auto* layout = new QHBoxLayout(box);
    for (const int text : {txt::OptScaleOwn, txt::OptScaleCommon}) {
        auto* item = new QRadioButton(box);
        SetTextOf(item, text);
        items->addButton(item, items->buttons().size());
        layout->addWidget(item);
    }
    layout->addStretch();
    column->addWidget(box);
    return items;
}

// The left column holds the range, the precision and (except for phase graphs) the visible points.
// The right column holds the scale choice (phase graphs only), the labels and (except for phase
// graphs) the grid.
void TGraphOptionsForm::BuildAxisX(QWidget* page) {
    auto* columns = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);

    // Adding it before the other right-hand groups puts it at the top of that column.
    if (Has(GraphDialogKind::Phases))
        RGrp_CommonGapX = ScaleOfGraph(page, right, "RGrp_CommonGapX");

    QGroupBox* scale = MakeGroup(page, txt::OptScaleGroup);
    QGridLayout* grid = GridOf(scale);
    ChBox_AutoGapX = MakeCheck(scale, txt::OptAuto, "ChBox_AutoGapX");
    // The auto check box spans both columns of row 0, so the AddRow calls below go to rows 1 and
    // 2.
    grid->addWidget(ChBox_AutoGapX, 0, 0, 1, 2);
    AddRow(grid, txt::OptMinimum, Ed_LeftX = RealEdit(scale, "Ed_LeftX"));
    AddRow(grid, txt::OptMaximum, Ed_RightX = RealEdit(scale, "Ed_RightX"));
    left->addWidget(scale);

    QGroupBox* precision = MakeGroup(page, txt::OptPrecisionGroup);
    auto* precisionRow = new QHBoxLayout(precision);
    precisionRow->addWidget(ChBox_AutoExactX =
                                MakeCheck(precision, txt::OptAuto, "ChBox_AutoExactX"));
    // Precision is limited to 0..9.
    precisionRow->addWidget(SEd_ExactX = MakeSpin(precision, "SEd_ExactX", 0, 9));
    precisionRow->addStretch();
    left->addWidget(precision);

    if (!Has(GraphDialogKind::Phases)) {
        QGroupBox* visible = MakeGroup(page, txt::OptVisiblePoints);
        auto* row = new QHBoxLayout(visible);
        // Visible points range from 2 to 30000. Only the single-graph dialog steps by 10; the
        // line-graph dialog keeps the default step.
        row->addWidget(SEd_VisibPnt = MakeSpin(visible, "SEd_VisibPnt", 2, 30000));
        row->addStretch();
        if (Has(GraphDialogKind::Single)) SEd_VisibPnt->setSingleStep(10);
        left->addWidget(visible);
    }

    QGroupBox* labels = MakeGroup(page, txt::OptScaleLabelsGroup);
    grid = GridOf(labels);
    grid->addWidget(ChBox_ShowLegX = MakeCheck(labels, txt::OptShow, "ChBox_ShowLegX"), 0, 0);
    // The font button shares row 0 with Show and sits at the right edge, so the auto check box
    // below starts at row 1.
    grid->addWidget(sb_FontLegX = FontButton(labels, "sb_FontLegX", &TGraphOptions::FontLegX), 0, 1,
                    Qt::AlignRight);
    if (!Has(GraphDialogKind::Phases)) {
        // In the phase dialog these three controls stay null; BindFields and UpdateEnabled then
        // skip them or see them as off.
        grid->addWidget(ChBox_AutoGridX = MakeCheck(labels, txt::OptAuto, "ChBox_AutoGridX"), 1, 0,
                        1, 2);
        AddRow(grid, txt::OptGridFrom, Ed_StartGridX = RealEdit(labels, "Ed_StartGridX"));
        AddRow(grid, txt::OptGridStep, Ed_StepGridX = RealEdit(labels, "Ed_StepGridX"));
    }
    right->addWidget(labels);

    if (!Has(GraphDialogKind::Phases)) {
        QGroupBox* gridGroup = MakeGroup(page, txt::OptGridGroup);
        grid = GridOf(gridGroup);
        grid->addWidget(ChBox_ShowGridX = MakeCheck(gridGroup, txt::OptShow, "ChBox_ShowGridX"), 0,
                        0, 1, 2);
        AddRow(grid, txt::OptColor, Clr_GridX = ColorBox(gridGroup, "Clr_GridX"));
        AddRow(grid, txt::OptStyle, Stl_GridX = StyleBox(gridGroup, "Stl_GridX"));
        right->addWidget(gridGroup);
    }
    // Trailing stretches push both columns' groups to the top of the page.
    left->addStretch();
    right->addStretch();
}

// Mirrors BuildAxisX, with two differences: the scale choice appears for line and phase graphs
// (not Single), and a field-width group takes the place of visible points.
void TGraphOptionsForm::BuildAxisY(QWidget* page) {
    auto* columns = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);

    // Unlike the X axis, both multigraph kinds offer an own or common Y scale.
    if (!Has(GraphDialogKind::Single))
        RGrp_CommonGapY = ScaleOfGraph(page, right, "RGrp_CommonGapY");

    QGroupBox* scale = MakeGroup(page, txt::OptScaleGroup);
    QGridLayout* grid = GridOf(scale);
    ChBox_AutoGapY = MakeCheck(scale, txt::OptAuto, "ChBox_AutoGapY");
    grid->addWidget(ChBox_AutoGapY, 0, 0, 1, 2);
    AddRow(grid, txt::OptMinimum, Ed_LowY = RealEdit(scale, "Ed_LowY"));
    AddRow(grid, txt::OptMaximum, Ed_TopY = RealEdit(scale, "Ed_TopY"));
    left->addWidget(scale);

    QGroupBox* precision = MakeGroup(page, txt::OptPrecisionGroup);
    auto* precisionRow = new QHBoxLayout(precision);
    precisionRow->addWidget(ChBox_AutoExactY =
                                MakeCheck(precision, txt::OptAuto, "ChBox_AutoExactY"));
    precisionRow->addWidget(SEd_ExactY = MakeSpin(precision, "SEd_ExactY", 0, 9));
    precisionRow->addStretch();
    left->addWidget(precision);

    if (!Has(GraphDialogKind::Phases)) {
        QGroupBox* width = MakeGroup(page, txt::OptFieldWidthGroup);
        auto* row = new QHBoxLayout(width);
        row->addWidget(ChBox_AutoWidthLegY = MakeCheck(width, txt::OptAuto, "ChBox_AutoWidthLegY"));
        // Field width ranges from 0 to 300.
        row->addWidget(SEd_WidthLegY = MakeSpin(width, "SEd_WidthLegY", 0, 300));
        row->addStretch();
        left->addWidget(width);
    }

    QGroupBox* labels = MakeGroup(page, txt::OptScaleLabelsGroup);
    grid = GridOf(labels);
    grid->addWidget(ChBox_ShowLegY = MakeCheck(labels, txt::OptShow, "ChBox_ShowLegY"), 0, 0);
    grid->addWidget(sb_FontLegY = FontButton(labels, "sb_FontLegY", &TGraphOptions::FontLegY), 0, 1,
                    Qt::AlignRight);
    if (!Has(GraphDialogKind::Phases)) {
        grid->addWidget(ChBox_AutoGridY = MakeCheck(labels, txt::OptAuto, "ChBox_AutoGridY"), 1, 0,
                        1, 2);
        AddRow(grid, txt::OptGridFrom, Ed_StartGridY = RealEdit(labels, "Ed_StartGridY"));
        AddRow(grid, txt::OptGridStep, Ed_StepGridY = RealEdit(labels, "Ed_StepGridY"));
    }
    right->addWidget(labels);

    if (!Has(GraphDialogKind::Phases)) {
        QGroupBox* gridGroup = MakeGroup(page, txt::OptGridGroup);
        grid = GridOf(gridGroup);
        grid->addWidget(ChBox_ShowGridY = MakeCheck(gridGroup, txt::OptShow, "ChBox_ShowGridY"), 0,
                        0, 1, 2);
        AddRow(grid, txt::OptColor, Clr_GridY = ColorBox(gridGroup, "Clr_GridY"));
        AddRow(grid, txt::OptStyle, Stl_GridY = StyleBox(gridGroup, "Stl_GridY"));
        right->addWidget(gridGroup);
    }
    left->addStretch();
    right->addStretch();
}

void TGraphOptionsForm::BuildCaptions(QWidget* page) {
    // Only the single-graph dialog gets caption texts. In the others the edit pointers are passed
    // as null, so those members stay null and each row ends in a stretch.
    const bool texts = Has(GraphDialogKind::Single);
    // Show, Font and (in the single-graph dialog) the text, in one row per caption.
    auto caption = [&](int title, QCheckBox*& show, const char* showName, QPushButton*& font,
                       const char* fontName, TFontRec TGraphOptions::*fontField, QLineEdit** edit,
                       const char* editName) {
        QGroupBox* group = MakeGroup(page, title);
        auto* row = new QHBoxLayout(group);
        row->addWidget(show = MakeCheck(group, txt::OptShow, showName));
        row->addWidget(font = FontButton(group, fontName, fontField));
        if (edit) {
            *edit = MakeEdit(group, editName);
            (*edit)->setMinimumWidth(260);
            row->addWidget(*edit, 1);
        } else {
            row->addStretch();
        }
        return group;
    };
    QGroupBox* title =
        caption(txt::OptGraphTitleGroup, ChBox_ShowTitle, "ChBox_ShowTitle", sb_FontTitle,
                "sb_FontTitle", &TGraphOptions::FontTitle, texts ? &Ed_Title : nullptr, "Ed_Title");
    QGroupBox* top = caption(txt::OptTopCaptionGroup, ChBox_ShowLegTop, "ChBox_ShowLegTop",
                             sb_FontLegTop, "sb_FontLegTop", &TGraphOptions::FontLegTop,
                             texts ? &Ed_TopLeg : nullptr, "Ed_TopLeg");
    QGroupBox* low = caption(txt::OptBottomCaptionGroup, ChBox_ShowLegLow, "ChBox_ShowLegLow",
                             sb_FontLegLow, "sb_FontLegLow", &TGraphOptions::FontLegLow,
                             texts ? &Ed_LowLeg : nullptr, "Ed_LowLeg");

    // The legend group is built for Single and Phases. Phases hides it, but its controls still
    // exist and are bound, so its values are loaded and stored unchanged.
    if (!Has(GraphDialogKind::Lines)) {
        GrB_Legends = MakeGroup(page, txt::OptLegendsGroup, "GrB_Legends");
        auto* row = new QHBoxLayout(GrB_Legends);
        row->addWidget(ChBox_ShowLegBox = MakeCheck(GrB_Legends, txt::OptShow, "ChBox_ShowLegBox"));
        row->addWidget(sb_FontLegBox =
                           FontButton(GrB_Legends, "sb_FontLegBox", &TGraphOptions::FontLegBox));
        // A fixed gap separates the Show and Font pair from the width settings.
        row->addSpacing(12);
        row->addWidget(ChBox_AutoSizeLegBox =
                           MakeCheck(GrB_Legends, txt::OptAuto, "ChBox_AutoSizeLegBox"));
        SEd_WidthLegBox = MakeSpin(GrB_Legends, "SEd_WidthLegBox", 0, 300);
        row->addWidget(MakeLabel(GrB_Legends, txt::OptWidth, SEd_WidthLegBox));
        row->addWidget(SEd_WidthLegBox);
        row->addStretch();
        if (Has(GraphDialogKind::Phases)) GrB_Legends->hide();
    }

    auto* column = new QVBoxLayout(page);
    // GrB_Legends is null in the line-graph dialog, and the test skips it.
    for (QGroupBox* group : {title, top, low, GrB_Legends})
        if (group) column->addWidget(group);
    column->addStretch();
}

// The layout is a 2x2 grid: the internal region at (0,0), the external region at (0,1) and the
// zero axes at (1,0). Row 2 takes the spare height, so the groups stay at the top.
void TGraphOptionsForm::BuildColors(QWidget* page) {
    auto region = [&](int title, TColorBox*& frame, const char* frameName, TColorBox*& fill,
                      const char* fillName) {
        QGroupBox* group = MakeGroup(page, title);
        QGridLayout* grid = GridOf(group);
        AddRow(grid, txt::OptFrame, frame = ColorBox(group, frameName));
        AddRow(grid, txt::OptBackground, fill = ColorBox(group, fillName));
        return group;
    };
    // The page's grid is created only after the lambda is defined. Each region's group is parented
    // to page and gets a layout of its own.
    auto* grid = new QGridLayout(page);
    grid->addWidget(region(txt::OptInternalRegionGroup, Clr_IntBorder, "Clr_IntBorder", Clr_IntFon,
                           "Clr_IntFon"),
                    0, 0);
    grid->addWidget(region(txt::OptExternalRegionGroup, Clr_ExtBorder, "Clr_ExtBorder", Clr_ExtFon,
                           "Clr_ExtFon"),
                    0, 1);
    QGroupBox* zero = MakeGroup(page, txt::OptZeroAxesGroup);
    QGridLayout* zeroGrid = GridOf(zero);
    zeroGrid->addWidget(ChBox_ShowZeroLine = MakeCheck(zero, txt::OptShow, "ChBox_ShowZeroLine"), 0,
                        0, 1, 2);
    AddRow(zeroGrid, txt::OptColor, Clr_ZeroLine = ColorBox(zero, "Clr_ZeroLine"));
    grid->addWidget(zero, 1, 0);
    grid->setRowStretch(2, 1);
}

// The curve number, the show check box and the legend text exist only in the single-graph dialog.
// Every kind gets the line and point groups, which hold one curve's values.
void TGraphOptionsForm::BuildFunction(QWidget* page) {
    auto* column = new QVBoxLayout(page);
    if (Has(GraphDialogKind::Single)) {
        auto* head = new QGridLayout;
        // The range starts at 1..1. Load widens it to the number of curves in the loaded record,
        // at most 2.
        SEd_NumFunc = MakeSpin(page, "SEd_NumFunc", 1, 1);
        head->addWidget(MakeLabel(page, txt::OptFunctionNumber, SEd_NumFunc), 0, 0);
        head->addWidget(SEd_NumFunc, 0, 1, Qt::AlignLeft);
        head->addWidget(ChBox_ShowLegFunc =
                            MakeCheck(page, txt::OptShowFunctionGraph, "ChBox_ShowLegFunc"),
                        1, 0, 1, 2);
        Ed_LegFunc = MakeEdit(page, "Ed_LegFunc");
        head->addWidget(MakeLabel(page, txt::OptLegendText, Ed_LegFunc), 2, 0);
        head->addWidget(Ed_LegFunc, 2, 1);
        head->setColumnStretch(1, 1);
        column->addLayout(head);
    }

    auto* groups = new QHBoxLayout;
    GrB_Line = MakeGroup(page, txt::OptLineGroup, "GrB_Line");
    QGridLayout* line = GridOf(GrB_Line);
    AddRow(line, txt::OptColor, Clr_LineFunc = ColorBox(GrB_Line, "Clr_LineFunc"));
    AddRow(line, txt::OptStyle, Stl_LineFunc = StyleBox(GrB_Line, "Stl_LineFunc"));
    // Line width ranges from 1 to 9. AddRow left-aligns spin boxes instead of stretching them.
    AddRow(line, txt::OptWidth, SEd_SizeLine = MakeSpin(GrB_Line, "SEd_SizeLine", 1, 9));
    groups->addWidget(GrB_Line);

    GrB_Point = MakeGroup(page, txt::OptPointGroup, "GrB_Point");
    QGridLayout* point = GridOf(GrB_Point);
    AddRow(point, txt::OptColor, Clr_PointFunc = ColorBox(GrB_Point, "Clr_PointFunc"));
    // Point markers use a plain combo box of texts rather than a style box. The order of the items
    // set below decides which marker each index selects.
    Stl_PointFunc = new QComboBox(GrB_Point);
    Stl_PointFunc->setObjectName(QStringLiteral("Stl_PointFunc"));
    Stl_PointFunc->setMinimumWidth(kFieldWidth);
    SetItemTexts(Stl_PointFunc, {txt::OptMarkerPoint, txt::OptMarkerCircle, txt::OptMarkerRectangle,
                                 txt::OptMarkerTriangle});
    AddRow(point, txt::OptStyle, Stl_PointFunc);
    // Point size ranges from 1 to 9, the same as line width.
    AddRow(point, txt::OptPointSize, SEd_SizePoint = MakeSpin(GrB_Point, "SEd_SizePoint", 1, 9));
    groups->addWidget(GrB_Point);

    // The line and point groups sit side by side below the optional header; the trailing stretch
    // keeps them at the top.
    column->addLayout(groups);
    column->addStretch();
}

} // namespace marv
