#include "stages/dialogs/form_par_constr_add.h"

#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "shell/dialogs/help_context.h"
#include "stages/dialogs/stage_help.h"
#include "stages/stage_params.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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
    auto* exact = new QHBoxLayout;
    exact->addWidget(Lab_Exact);
    exact->addWidget(SpEd_Exact);

    GroupBox1 = new QGroupBox;
    ChBox_MaxCountPC = new QCheckBox;
    ChBox_MaxCountPC->setObjectName("ChBox_MaxCountPC");
    Label1 = new QLabel;
    SpEd_CountPC = new QSpinBox;
    SpEd_CountPC->setObjectName("SpEd_CountPC");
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
    if (auto* box = findChild<QDialogButtonBox*>())
        box->button(QDialogButtonBox::Cancel)->setText(LoadText(txt::Cancel));
}

void TFormParConstrAdd::Prepare(int maximum, int components, int precision) {
    maximum_ = maximum;
    SpEd_CountPC->setMaximum(std::max(MinComponentCount, maximum));
    SpEd_CountPC->setEnabled(MinComponentCount < maximum);
    SpEd_CountPC->setValue(components);
    SpEd_Exact->setValue(precision);
    ChBox_MaxCountPC->setChecked(false);
}

void TFormParConstrAdd::MaximumClicked() {
    if (ChBox_MaxCountPC->isChecked()) {
        SpEd_CountPC->setValue(SpEd_CountPC->maximum());
        SpEd_CountPC->setEnabled(false);
    } else {
        SpEd_CountPC->setEnabled(MinComponentCount < maximum_);
    }
}

int TFormParConstrAdd::Components() const {
    return SpEd_CountPC->value();
}

int TFormParConstrAdd::Precision() const {
    return SpEd_Exact->value();
}

} // namespace marv
