#pragma once
// The program's message box: one message with a picture and a title chosen by its kind and any
// set of the nine buttons; returns the pressed button's result (2 when closed any other way).
#include "shell/core/font_rec.h"
#include "shell/core/ui_services.h"

#include <QDialog>
#include <QIcon>
#include <array>

class QLabel;
class QPushButton;

namespace marv {

class TDialogBox : public QDialog, public IMessageService {
    Q_OBJECT
public:
    explicit TDialogBox(QWidget* parent = nullptr);

    // Shows the message modally. Called from another thread, the call is carried out in the
    // interface thread and waits for the answer there. A call made while the box is already
    // open (from a nested event loop) is shown in a second box.
    int ShowMessage(const QString& text, int kind, int buttons) override;

    // Titles of the kinds (texts 133..136) and button captions; "Ok" stays as it is.
    void ApplyTexts();
    void SetInterfaceFont(const TFontRec& rec);

signals:
    // The Help button was pressed; the box stays open.
    void helpRequested();

protected:
    void reject() override; // Escape and the window's close button answer Cancel (2)

private:
    int ShowHere(const QString& text, int kind, int buttons);
    void Prepare(const QString& text, int kind, int buttons);

    QLabel* picture_;
    QLabel* label_;
    std::array<QPushButton*, 9> buttons_{};
    std::array<QString, 5> titles_;
    std::array<QIcon, 5> pictures_;
    TFontRec font_;
};

} // namespace marv
