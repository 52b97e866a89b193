#pragma once
// The variable choice dialog: picks one of the named columns of a data file. Its only way out
// is OK.
#include "input/source_format.h"
#include "shell/core/font_rec.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

namespace marv {

class TFormChoiceVar : public QDialog, public IVariableChooser {
    Q_OBJECT
public:
    explicit TFormChoiceVar(QWidget* parent = nullptr);

    // Offers the names, the first selected; returns the chosen 0-based index (-1 for no names).
    int ChooseVariable(const QStringList& names) override;
    // Fills the list and selects the first name, without showing the dialog.
    void Prepare(const QStringList& names);

    void ApplyTexts();
    void SetInterfaceFont(const TFontRec& rec);
    // Called with the help context when F1 is pressed.
    std::function<void(int)> HelpHook;

    QLabel* Lab_Var;
    QComboBox* ListVar;
    QPushButton* bOk;

public slots:
    void reject() override; // no way out but OK

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

} // namespace marv
