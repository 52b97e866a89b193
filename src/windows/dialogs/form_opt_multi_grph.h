#pragma once
// The editor of a multigraph record: rows and columns of the grid of small graphs, the title
// and the two captions. Its caption is the hint of the command that opens it.
#include "windows/dialogs/field_bindings.h"
#include "windows/dialogs/options_dialog_frame.h"

#include "windows/model/container_settings.h"
#include <QGroupBox>
#include <QPushButton>

namespace marv {

class TFormOptMultiGrph : public TOptionsDialogFrame {
    Q_OBJECT
public:
    explicit TFormOptMultiGrph(IFontChooser& fonts, QWidget* parent = nullptr);

    // Fills the controls from a copy of the record and sets the enabled states.
    void Load(const TMultiOptions& options);
    // The dialog's copy: after OK, the record with everything the controls hold.
    const TMultiOptions& Options() const { return record_; }

    QSpinBox* SEd_NL;
    QSpinBox* SEd_NV;
    QCheckBox* ChBox_ShowTitle;
    QPushButton* sb_FontTitle;
    QLineEdit* Ed_Title;
    QCheckBox* ChBox_ShowLegTop;
    QPushButton* sb_FontLegTop;
    QLineEdit* Ed_LegTop;
    QCheckBox* ChBox_ShowLegLow;
    QPushButton* sb_FontLegLow;
    QLineEdit* Ed_LegLow;

protected:
    bool Commit() override;

private:
    void UpdateEnabled();

    TMultiOptions record_;
    TFieldBindings<TMultiOptions> fields_;
};

} // namespace marv
