#pragma once
// The pair dialog of the multigraphics window: two different series numbers 1..n.
#include "shell/core/font_rec.h"
#include "windows/model/window_services.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QSpinBox;

namespace marv {

class TFormEnterDbl : public QDialog, public IPairDialog {
    Q_OBJECT
public:
    explicit TFormEnterDbl(QWidget* parent = nullptr);

    std::optional<std::pair<int, int>> AskPair(int seriesCount) override;

    // Limits both numbers to 1..seriesCount (at most 9999, four digits) without showing the
    // dialog; the numbers shown last stay as far as they fit.
    void SetLimit(int seriesCount);
    // After OK: the two numbers, the smaller first.
    std::pair<int, int> Pair() const { return pair_; }

    void ApplyTexts();
    void SetInterfaceFont(const TFontRec& rec);

    QSpinBox* SEd_F1;
    QSpinBox* SEd_F2;
    QPushButton* BitBtn1; // OK
    QPushButton* BitBtn2; // Cancel

public slots:
    // Refuses two equal numbers with an error and stays open.
    void accept() override;

private:
    QLabel* label1_;
    QLabel* label2_;
    std::pair<int, int> pair_{1, 2};
};

} // namespace marv
