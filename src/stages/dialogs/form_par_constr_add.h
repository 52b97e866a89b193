#pragma once
// The additional decomposition parameters: the method (exact, or fast for the first P), the
// solver precision of the exact method and the number of principal components (or the largest
// number for the method, "Maximum").
#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QSpinBox;

namespace marv {

class TFormParConstrAdd : public QDialog {
    Q_OBJECT
public:
    explicit TFormParConstrAdd(QWidget* parent = nullptr);

    // Prepares the fields: components from 2 to the maximum of the method (exactMaximum or
    // fastMaximum; editable only when 2 is below it), "Maximum" unchecked.
    void Prepare(int exactMaximum, int fastMaximum, int components, int precision, bool fast);
    int Components() const;
    int Precision() const;
    bool Fast() const;

    void ApplyTexts();

    QLabel* Lab_Exact;
    QSpinBox* SpEd_Exact;
    QGroupBox* GroupBox1;
    QCheckBox* ChBox_MaxCountPC;
    QLabel* Label1;
    QSpinBox* SpEd_CountPC;
    QGroupBox* RGrp_Method;
    QButtonGroup* Method; // 0 exact, 1 fast

private:
    void MaximumClicked();
    // The count's bounds and the precision's state follow the method.
    void MethodChanged();
    int Maximum() const;

    int exactMaximum_ = 2;
    int fastMaximum_ = 2;
};

} // namespace marv
