#pragma once
// The reconstruction dialog: the components not chosen on the left, the chosen ones on the
// right, moved with > >> < <<, and the share of the chosen ones.
#include "stages/component_chooser.h"

#include <QDialog>
#include <memory>
#include <optional>

class QLabel;
class QListWidget;
class QPushButton;

namespace marv {

class TFormPrmReconst : public QDialog {
    Q_OBJECT
public:
    explicit TFormPrmReconst(QWidget* parent = nullptr);
    ~TFormPrmReconst() override;

    // The flags of the chosen lines, or nothing when cancelled or confirmed with none.
    std::optional<TSelectionFlags> Ask(const TComponentOffer& offer);

    // The steps of Ask before and after the modal loop, open for tests.
    void Prepare(const TComponentOffer& offer);
    std::optional<TSelectionFlags> Chosen() const;

    void ApplyTexts();

    QLabel* SrcLabel;
    QLabel* DstLabel;
    QListWidget* SrcList;
    QListWidget* DstList;
    QPushButton* IncludeBtn;
    QPushButton* IncAllBtn;
    QPushButton* ExcludeBtn;
    QPushButton* ExAllBtn;
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* bOk;
    QPushButton* bCancel;

private:
    void Include();
    void Exclude();
    void IncludeAll();
    void ExcludeAll();
    // Shows the model's lists, selects row of list (kept within it) and updates the buttons
    // and the share.
    void Refresh(QListWidget* list, int row);

    std::unique_ptr<TComponentChooser> chooser_;
};

} // namespace marv
