#pragma once
// The additional decomposition parameters: the solver precision and the number of principal
// components (or the largest number, "Maximum").
#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QSpinBox;

namespace marv {

class TFormParConstrAdd : public QDialog {
    Q_OBJECT
public:
    explicit TFormParConstrAdd(QWidget* parent = nullptr);

    // Prepares the fields: components from 2 to maximum (editable only when 2 is below it),
    // "Maximum" unchecked.
    void Prepare(int maximum, int components, int precision);
    int Components() const;
    int Precision() const;

    void ApplyTexts();

    QLabel* Lab_Exact;
    QSpinBox* SpEd_Exact;
    QGroupBox* GroupBox1;
    QCheckBox* ChBox_MaxCountPC;
    QLabel* Label1;
    QSpinBox* SpEd_CountPC;

private:
    void MaximumClicked();

    int maximum_ = 2;
};

} // namespace marv
