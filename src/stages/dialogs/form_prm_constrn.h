#pragma once
// The decomposition dialog: the lag, the centring and the normalisation, and through
// "In addition ..." the precision and the number of components.
#include "stages/stage_params.h"

#include <QDialog>
#include <functional>
#include <optional>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace marv {

class TFormParConstrAdd;

class TFormPrmConstrn : public QDialog {
    Q_OBJECT
public:
    explicit TFormPrmConstrn(QWidget* parent = nullptr);

    // Shows the prepared values; the confirmed ones, or nothing when cancelled.
    std::optional<TDecompParams> Ask(const TDecompParams& params);

    // The steps of Ask before and after the modal loop, open for tests.
    void Prepare(const TDecompParams& params);
    const TDecompParams& Params() const { return params_; }

    // "In addition ...": asks the additional dialog (through the hook, when set; for tests)
    // and takes its precision and number of components when confirmed.
    void AskAdditional();
    // Shows the additional dialog prepared with maximum, components and precision; true when
    // confirmed. The program's default shows TFormParConstrAdd modally.
    std::function<bool(TFormParConstrAdd&)> AdditionalHook;

    TFormParConstrAdd& Additional() { return *additional_; }
    void ApplyTexts();

    QLabel* Label1;
    QSpinBox* SpEd_MrvLen;
    QGroupBox* RGrp_Centr;
    QGroupBox* RGrp_Norm;
    QButtonGroup* Centr;
    QButtonGroup* Norm;
    QPushButton* bOk;
    QPushButton* bCancel;
    QPushButton* bAdd;

public slots:
    void accept() override;

private:
    void LagChanged(int lag);

    TDecompParams params_;
    TFormParConstrAdd* additional_;
};

} // namespace marv
