#pragma once
// The transformation dialog: a cut (from, to, step) on one page, the linear map A*X+B on the
// other, and the return to the series as loaded.
#include "stages/stage_params.h"

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace marv {

class TFormPrmRebuild : public QDialog {
    Q_OBJECT
public:
    explicit TFormPrmRebuild(QWidget* parent = nullptr);

    // Shows the dialog for a series of seriesLength points; the confirmed request, or nothing
    // when cancelled.
    std::optional<TTransformRequest> Ask(int seriesLength);

    // The steps of Ask before and after the modal loop, open for tests.
    void Prepare(int seriesLength);
    const TTransformRequest& Request() const { return request_; }

    void ApplyTexts();

    QTabWidget* TabbedNotebook;
    QLabel* Lab_Beg;
    QLabel* Lab_End;
    QLabel* Lab_Stp;
    QSpinBox* SpEd_Beg;
    QSpinBox* SpEd_End;
    QSpinBox* SpEd_Stp;
    QLabel* Lab_Help;
    QLineEdit* Ed_A;
    QLineEdit* Ed_B;
    QPushButton* bOk;
    QPushButton* bCancel;
    QPushButton* bDuplSour;

public slots:
    // OK: checks the cut and the two numbers; the dialog stays open on an error.
    void accept() override;

private:
    // The number in an edit, or nothing after showing text 75 with the text.
    std::optional<double> ReadNumber(QLineEdit* edit);

    TTransformRequest request_;
};

} // namespace marv
