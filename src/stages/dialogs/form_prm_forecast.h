#pragma once
// The forecast dialog: the number of points and the method.
#include "stages/stage_params.h"

#include <QDialog>
#include <optional>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace marv {

class TFormPrmForecast : public QDialog {
    Q_OBJECT
public:
    explicit TFormPrmForecast(QWidget* parent = nullptr);

    std::optional<TForecastParams> Ask(const TForecastParams& params);

    // The steps of Ask before and after the modal loop, open for tests.
    void Prepare(const TForecastParams& params);
    TForecastParams Shown() const;

    void ApplyTexts();

    QLabel* Label1;
    QSpinBox* SEd_CountPnt;
    QGroupBox* RGrp_Method;
    QButtonGroup* Method;
    QPushButton* bOk;
    QPushButton* bCancel;
};

} // namespace marv
