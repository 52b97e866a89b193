#pragma once
// The editors of one graph options record. One class builds the three dialogs; which controls
// each has follows what its graphs use:
//  - single graph (single and top/bottom windows): every field, the texts, the legend box and
//    both curves;
//  - line graphs of a multigraphics window: no texts, no legend box, the first curve only, the
//    choice of an own or a common Y scale;
//  - phase graphs: no manual ticks, grid or field width, an own or common scale on both axes,
//    the drawn X range, and a legend group that is never shown (its values pass through).
// Fields without a control keep their values.
#include "graphs/model/graph_options.h"
#include "windows/dialogs/field_bindings.h"
#include "windows/dialogs/options_dialog_frame.h"

#include <QGroupBox>
#include <QPushButton>

class QButtonGroup;
class QComboBox;
class QBoxLayout;
class QGridLayout;

namespace marv {

class TColorBox;
class TStyleBox;

enum class GraphDialogKind { Single, Lines, Phases };

class TGraphOptionsForm : public TOptionsDialogFrame {
    Q_OBJECT
public:
    // Fills the controls from a copy of the record and sets the enabled states; the single-graph
    // dialog shows curve 1 and its legend group only for more than one curve.
    void Load(const TGraphOptions& options);
    // The dialog's copy: after OK, the record with everything the controls hold.
    const TGraphOptions& Options() const { return record_; }
    // The curve the Function page shows (1 or 2).
    int CurrentCurve() const { return curve_; }

    // Controls that the dialog's kind lacks are null.
    QButtonGroup* RGrp_CommonGapX = nullptr;
    QCheckBox* ChBox_AutoGapX = nullptr;
    QLineEdit* Ed_LeftX = nullptr;
    QLineEdit* Ed_RightX = nullptr;
    QCheckBox* ChBox_ShowLegX = nullptr;
    QPushButton* sb_FontLegX = nullptr;
    QCheckBox* ChBox_AutoGridX = nullptr;
    QLineEdit* Ed_StartGridX = nullptr;
    QLineEdit* Ed_StepGridX = nullptr;
    QCheckBox* ChBox_AutoExactX = nullptr;
    QSpinBox* SEd_ExactX = nullptr;
    QSpinBox* SEd_VisibPnt = nullptr;
    QCheckBox* ChBox_ShowGridX = nullptr;
    TColorBox* Clr_GridX = nullptr;
    TStyleBox* Stl_GridX = nullptr;

    QButtonGroup* RGrp_CommonGapY = nullptr;
    QCheckBox* ChBox_AutoGapY = nullptr;
    QLineEdit* Ed_LowY = nullptr;
    QLineEdit* Ed_TopY = nullptr;
    QCheckBox* ChBox_ShowLegY = nullptr;
    QPushButton* sb_FontLegY = nullptr;
    QCheckBox* ChBox_AutoGridY = nullptr;
    QLineEdit* Ed_StartGridY = nullptr;
    QLineEdit* Ed_StepGridY = nullptr;
    QCheckBox* ChBox_AutoExactY = nullptr;
    QSpinBox* SEd_ExactY = nullptr;
    QCheckBox* ChBox_AutoWidthLegY = nullptr;
    QSpinBox* SEd_WidthLegY = nullptr;
    QCheckBox* ChBox_ShowGridY = nullptr;
    TColorBox* Clr_GridY = nullptr;
    TStyleBox* Stl_GridY = nullptr;

    QCheckBox* ChBox_ShowTitle = nullptr;
    QPushButton* sb_FontTitle = nullptr;
    QLineEdit* Ed_Title = nullptr;
    QGroupBox* GrB_Legends = nullptr;
    QCheckBox* ChBox_ShowLegBox = nullptr;
    QPushButton* sb_FontLegBox = nullptr;
    QCheckBox* ChBox_AutoSizeLegBox = nullptr;
    QSpinBox* SEd_WidthLegBox = nullptr;
    QCheckBox* ChBox_ShowLegTop = nullptr;
    QPushButton* sb_FontLegTop = nullptr;
    QLineEdit* Ed_TopLeg = nullptr;
    QCheckBox* ChBox_ShowLegLow = nullptr;
    QPushButton* sb_FontLegLow = nullptr;
    QLineEdit* Ed_LowLeg = nullptr;

    TColorBox* Clr_IntBorder = nullptr;
    TColorBox* Clr_IntFon = nullptr;
    TColorBox* Clr_ExtBorder = nullptr;
    TColorBox* Clr_ExtFon = nullptr;
    QCheckBox* ChBox_ShowZeroLine = nullptr;
    TColorBox* Clr_ZeroLine = nullptr;

    QSpinBox* SEd_NumFunc = nullptr;
    QCheckBox* ChBox_ShowLegFunc = nullptr;
    QLineEdit* Ed_LegFunc = nullptr;
    QGroupBox* GrB_Line = nullptr;
    TColorBox* Clr_LineFunc = nullptr;
    TStyleBox* Stl_LineFunc = nullptr;
    QSpinBox* SEd_SizeLine = nullptr;
    QGroupBox* GrB_Point = nullptr;
    TColorBox* Clr_PointFunc = nullptr;
    QComboBox* Stl_PointFunc = nullptr;
    QSpinBox* SEd_SizePoint = nullptr;

protected:
    TGraphOptionsForm(GraphDialogKind kind, IFontChooser& fonts, QWidget* parent);

    bool Commit() override;

private:
    bool Has(GraphDialogKind a) const { return kind_ == a; }
    void BuildAxisX(QWidget* page);
    void BuildAxisY(QWidget* page);
    void BuildCaptions(QWidget* page);
    void BuildColors(QWidget* page);
    void BuildFunction(QWidget* page);
    void BindFields();
    QPushButton* FontButton(QWidget* parent, const char* name, TFontRec TGraphOptions::*font);
    QLineEdit* RealEdit(QWidget* parent, const char* name);
    TColorBox* ColorBox(QWidget* parent, const char* name);
    TStyleBox* StyleBox(QWidget* parent, const char* name);
    QButtonGroup* ScaleOfGraph(QWidget* page, QBoxLayout* column, const char* name);
    // Label and control as one row of a two-column grid.
    void AddRow(QGridLayout* grid, int text, QWidget* control);

    void UpdateEnabled();
    void SwitchCurve(int curve);

    GraphDialogKind kind_;
    TGraphOptions record_;
    int curve_ = 1;
    TFieldBindings<TGraphOptions> fields_;
    TFieldBindings<TFuncOptions> curveFields_;
};

// The full editor of one line graph: single and top/bottom windows.
class TFormOptSingleGr : public TGraphOptionsForm {
    Q_OBJECT
public:
    explicit TFormOptSingleGr(IFontChooser& fonts, QWidget* parent = nullptr)
        : TGraphOptionsForm(GraphDialogKind::Single, fonts, parent) {}
};

// The line graphs of a multigraphics window.
class TFormOptGrph1D : public TGraphOptionsForm {
    Q_OBJECT
public:
    explicit TFormOptGrph1D(IFontChooser& fonts, QWidget* parent = nullptr)
        : TGraphOptionsForm(GraphDialogKind::Lines, fonts, parent) {}
};

// The phase graphs of a multigraphics window.
class TFormOptGrph2D : public TGraphOptionsForm {
    Q_OBJECT
public:
    explicit TFormOptGrph2D(IFontChooser& fonts, QWidget* parent = nullptr)
        : TGraphOptionsForm(GraphDialogKind::Phases, fonts, parent) {}
};

} // namespace marv
