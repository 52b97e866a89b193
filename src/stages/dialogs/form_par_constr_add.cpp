/*
 * A dialog for the decomposition's additional parameters: the solver method (exact or fast), the
 * precision and the number of components. Prepare stores the two methods' maxima and sets the
 * controls. MethodChanged and MaximumClicked then keep the component count's maximum and enabled
 * state in step with the method and the Maximum check box. The getters read the controls back.
 */
#include "stages/dialogs/form_par_constr_add.h"

#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "shell/dialogs/help_context.h"
#include "stages/dialogs/stage_help.h"
#include "stages/stage_params.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace marv {

TFormParConstrAdd::TFormParConstrAdd(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    Lab_Exact = new QLabel;
    SpEd_Exact = new QSpinBox;
    SpEd_Exact->setObjectName("SpEd_Exact");
    SpEd_Exact->setRange(1, MaxPrecisionDigits);
    SpEd_Exact->findChild<QLineEdit*>()->setReadOnly(true); // changed by its arrows only
    RGrp_Method = new QGroupBox;
    RGrp_Method->setObjectName("RGrp_Method");
    Method = new QButtonGroup(RGrp_Method);
    auto* methods = new QVBoxLayout(RGrp_Method);
    // Button ids 0 and 1 are the exact and the fast method; Fast and Prepare rely on id 1 being
    // fast.
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(RGrp_Method);
        Method->addButton(b, i);
        methods->addWidget(b);
    }
    Method->button(0)->setChecked(true);
    connect(Method, &QButtonGroup::idClicked, this, [this] { MethodChanged(); });

    auto* exact = new QHBoxLayout;
    exact->addWidget(Lab_Exact);
    exact->addWidget(SpEd_Exact);

    GroupBox1 = new QGroupBox;
    ChBox_MaxCountPC = new QCheckBox;
    ChBox_MaxCountPC->setObjectName("ChBox_MaxCountPC");
    Label1 = new QLabel;
    SpEd_CountPC = new QSpinBox;
    SpEd_CountPC->setObjectName("SpEd_CountPC");
    // 999 is only the first upper bound; MethodChanged replaces it with the chosen method's
    // maximum.
    SpEd_CountPC->setRange(MinComponentCount, 999);
    auto* group = new QVBoxLayout(GroupBox1);
    group->addWidget(ChBox_MaxCountPC);
    auto* count = new QHBoxLayout;
    count->addWidget(Label1);
    count->addWidget(SpEd_CountPC);
    group->addLayout(count);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Ok"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName("bOk");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("bCancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ChBox_MaxCountPC, &QCheckBox::clicked, this, [this] { MaximumClicked(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RGrp_Method);
    layout->addLayout(exact);
    layout->addWidget(GroupBox1);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    SetHelpContext(*this, HelpDecompositionAdditional);
    ApplyTexts();
}

void TFormParConstrAdd::ApplyTexts() {
    setWindowTitle(LoadText(txt::AdditionalParamsTitle));
    Lab_Exact->setText(LoadText(txt::PrecisionOfComputation));
    GroupBox1->setTitle(LoadText(txt::NumberOfComponents));
    ChBox_MaxCountPC->setText(LoadText(txt::MaximumItem));
    Label1->setText(LoadText(txt::CountLabel));
    RGrp_Method->setTitle(LoadText(txt::SolverGroup));
    Method->button(0)->setText(LoadText(txt::SolverExact));
    Method->button(1)->setText(LoadText(txt::SolverFast));
    // Cancel gets its text here each time the texts are applied; OK keeps the fixed text set in
    // the constructor.
    if (auto* box = findChild<QDialogButtonBox*>())
        box->button(QDialogButtonBox::Cancel)->setText(LoadText(txt::Cancel));
    // The dialog is as wide as its controls: wide enough, too, for the frame to show the whole
    // title beside its buttons (the Russian title is the longer one).
    RGrp_Method->setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 100);
}

void TFormParConstrAdd::Prepare(int exactMaximum, int fastMaximum, int components, int precision,
                                bool fast) {
    exactMaximum_ = exactMaximum;
    fastMaximum_ = fastMaximum;
    // The method is set and MethodChanged run before the values, so the component count is clamped
    // to the chosen method's maximum rather than the one set before.
    Method->button(fast ? 1 : 0)->setChecked(true);
    ChBox_MaxCountPC->setChecked(false);
    MethodChanged();
    SpEd_CountPC->setValue(components);
    SpEd_Exact->setValue(precision);
}

// Which stored maximum applies follows the checked radio button, so it changes as soon as the
// method is switched.
int TFormParConstrAdd::Maximum() const {
    return Fast() ? fastMaximum_ : exactMaximum_;
}

void TFormParConstrAdd::MethodChanged() {
    // The maximum never drops below MinComponentCount, so the range stays valid when the method's
    // maximum is smaller; the precision applies only to the exact method.
    SpEd_CountPC->setMaximum(std::max(MinComponentCount, Maximum()));
    SpEd_Exact->setEnabled(!Fast());
    MaximumClicked();
}

void TFormParConstrAdd::MaximumClicked() {
    // With Maximum checked, the count is pinned to the spin box's maximum and locked. Unchecked,
    // it can be edited only when there is more than one value to choose, so a maximum equal to
    // MinComponentCount leaves it disabled.
    if (ChBox_MaxCountPC->isChecked()) {
        SpEd_CountPC->setValue(SpEd_CountPC->maximum());
        SpEd_CountPC->setEnabled(false);
    } else {
        SpEd_CountPC->setEnabled(MinComponentCount < Maximum());
    }
}

int TFormParConstrAdd::Components() const {
    return SpEd_CountPC->value();
}

int TFormParConstrAdd::Precision() const {
    return SpEd_Exact->value();
}

bool TFormParConstrAdd::Fast() const {
    return Method->checkedId() == 1;
}

} // namespace marv
