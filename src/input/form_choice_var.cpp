/*
 * Modal dialog that offers variable names in a combo box and returns the index of the chosen one.
 * The window has no close button, reject() does nothing and closeEvent ignores every close, so
 * neither Escape nor the system can end exec(); only OK, through accept(), can.
 */
#include "form_choice_var.h"

#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "shell/dialogs/interface_font.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace marv {
namespace {
constexpr int HelpContext = 60;
}

TFormChoiceVar::TFormChoiceVar(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QString());
    auto* layout = new QVBoxLayout(this);
    Lab_Var = new QLabel(this);
    ListVar = new QComboBox(this);
    ListVar->setObjectName(QStringLiteral("ListVar"));
    ListVar->setEditable(false);
    ListVar->setMinimumWidth(200);
    Lab_Var->setBuddy(ListVar);
    bOk = new QPushButton(QStringLiteral("OK"), this);
    bOk->setObjectName(QStringLiteral("bOk"));
    bOk->setDefault(true);
    layout->addWidget(Lab_Var);
    layout->addWidget(ListVar);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bOk);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(bOk, &QPushButton::clicked, this, &QDialog::accept);
    ApplyTexts();
}

void TFormChoiceVar::ApplyTexts() {
    Lab_Var->setText(LoadText(txt::SelectVariable));
}

void TFormChoiceVar::SetInterfaceFont(const TFontRec& rec) {
    ApplyInterfaceFont(*this, rec);
}

void TFormChoiceVar::Prepare(const QStringList& names) {
    ListVar->clear();
    ListVar->addItems(names);
    // An empty list gets index -1, so currentIndex() reports no choice rather than a stale one.
    ListVar->setCurrentIndex(names.isEmpty() ? -1 : 0);
}

int TFormChoiceVar::ChooseVariable(const QStringList& names) {
    // With no names the dialog is never shown, because OK could only return -1.
    if (names.isEmpty()) return -1;
    Prepare(names);
    exec();
    // The result of exec() is ignored because OK is the only exit; the selection is the answer.
    return ListVar->currentIndex();
}

void TFormChoiceVar::reject() {}

void TFormChoiceVar::keyPressEvent(QKeyEvent* event) {
    // F1 calls the help hook with context 60 only when a hook is set. Otherwise the key goes to
    // the normal handling.
    if (event->key() == Qt::Key_F1 && HelpHook) {
        HelpHook(HelpContext);
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFormChoiceVar::closeEvent(QCloseEvent* event) {
    event->ignore();
}

} // namespace marv
