#pragma once
// The precision dialog of the data view: the digits after the point, 0..15, changed by the
// arrows only.
#include "shell/core/font_rec.h"
#include "windows/model/data_dialogs.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QSpinBox;

namespace marv {

class TFormEntExact : public QDialog, public IPrecisionDialog {
    Q_OBJECT
public:
    explicit TFormEntExact(QWidget* parent = nullptr);

    std::optional<int> AskPrecision(int current) override;

    void ApplyTexts();
    void SetInterfaceFont(const TFontRec& rec);

    QSpinBox* SEd_Exact;
    QPushButton* bOk;
    QPushButton* bCancel;

private:
    QLabel* label_;
};

} // namespace marv
