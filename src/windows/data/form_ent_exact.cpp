/*
 * Asks for a digit count in a fixed-size modal dialog that holds a label, a spin box and OK and
 * Cancel buttons. AskPrecision loads the current value into the spin box, runs the dialog, and
 * returns the new value only when the user accepts.
 */
#include "form_ent_exact.h"

#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "shell/dialogs/help_context.h"
#include "shell/dialogs/interface_font.h"
#include "windows/data/data_help.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace marv {

TFormEntExact::TFormEntExact(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FormEntExact"));
    SEd_Exact = new QSpinBox(this);
    SEd_Exact->setObjectName(QStringLiteral("SEd_Exact"));
    SEd_Exact->setRange(0, MaxDataDigits);
    SEd_Exact->findChild<QLineEdit*>()->setReadOnly(true); // the arrows keep the value in range
    SEd_Exact->setMinimumWidth(60);
    label_ = new QLabel(this);
    label_->setBuddy(SEd_Exact);
    // The OK caption is fixed; ApplyTexts translates only the title, the label and Cancel.
    bOk = new QPushButton(QStringLiteral("Ok"), this);
    bCancel = new QPushButton(this);
    bOk->setObjectName(QStringLiteral("bOk"));
    bCancel->setObjectName(QStringLiteral("bCancel"));
    bOk->setDefault(true);

    auto* row = new QHBoxLayout;
    row->addWidget(label_);
    row->addWidget(SEd_Exact);
    row->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bOk);
    buttons->addWidget(bCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
    // The dialog's size follows its layout, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(bOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(bCancel, &QPushButton::clicked, this, &QDialog::reject);
    SetHelpContext(*this, DataViewHelpTopic);
    ApplyTexts();
}

void TFormEntExact::ApplyTexts() {
    setWindowTitle(LoadText(txt::EnterPrecisionTitle));
    label_->setText(LoadText(txt::PrecisionLabel));
    bCancel->setText(LoadText(txt::Cancel));
}

void TFormEntExact::SetInterfaceFont(const TFontRec& rec) {
    ApplyInterfaceFont(*this, rec);
}

std::optional<int> TFormEntExact::AskPrecision(int current) {
    // QSpinBox clamps a value outside 0..MaxDataDigits to the nearest end of that range.
    SEd_Exact->setValue(current);
    // The focus starts on the spin box, so the arrow keys change the value at once.
    SEd_Exact->setFocus(Qt::OtherFocusReason);
    // On Cancel or close the result is empty, and the caller keeps its own value.
    if (exec() != QDialog::Accepted) return std::nullopt;
    return SEd_Exact->value();
}

} // namespace marv
