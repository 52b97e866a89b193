/*
 * A read-only, unwrapped, fixed-width text view above an OK button that closes the dialog;
 * SetContent fills it from a list of lines and Text reads the whole text back.
 */
#include "text_window.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace marv {

TextWindow::TextWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TextWindow"));
    auto* layout = new QVBoxLayout(this);
    text_ = new QPlainTextEdit(this);
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(text_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    resize(760, 520);
}

void TextWindow::SetContent(const QString& title, const QStringList& lines) {
    setWindowTitle(title);
    // Lines are joined with newlines, so an empty list gives an empty view.
    text_->setPlainText(lines.join(QLatin1Char('\n')));
}

QString TextWindow::Text() const {
    return text_->toPlainText();
}

} // namespace marv
