#pragma once
// The margins dialog: the four page margins in millimetres, centimetres or inches, with a
// button that puts every margin back to one inch.
#include "shell/core/font_rec.h"
#include "windows/printing/page_geometry.h"

#include <QDialog>
#include <optional>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace marv {

class TFormPercentGap : public QDialog {
    Q_OBJECT
public:
    explicit TFormPercentGap(QWidget* parent = nullptr);

    // Shows the margins in the unit last chosen and runs the dialog: the new margins after OK.
    std::optional<TMargins> Edit(const TMargins& margins);

    // Fills the edits from margins in inches, in the unit shown.
    void Load(const TMargins& margins);
    // After OK: the margins read from the edits, in inches.
    TMargins Margins() const { return margins_; }
    MarginUnit Unit() const { return unit_; }

    void ApplyTexts();
    void SetInterfaceFont(const TFontRec& rec);

    QLineEdit* Ed_Left;
    QLineEdit* Ed_Top;
    QLineEdit* Ed_Right;
    QLineEdit* Ed_Bottom;
    QRadioButton* RGr_Units[3]; // mm, cm, inches
    QPushButton* bOk;
    QPushButton* bCancel;
    QPushButton* bDefault;

public slots:
    // Reads every edit; a field that is not a number keeps the dialog open with a message.
    void accept() override;

private:
    void ChangeUnit(MarginUnit unit);
    void SetDefaults();
    // The edits' values in inches, in the order left, right, top, bottom; nothing (after the
    // message, with the focus on the offending edit) when one is not a number.
    std::optional<TMargins> ReadEdits(MarginUnit unit);
    void Show(const TMargins& margins);

    QGroupBox* fields_;
    QGroupBox* units_;
    QLabel* labels_[4];
    QButtonGroup* unitGroup_;
    MarginUnit unit_ = MarginUnit::Inches;
    TMargins margins_;
};

} // namespace marv
