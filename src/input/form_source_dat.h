#pragma once
// The source data format dialog: the four layout settings of a data file, kept for the whole
// run, with a View button that shows the raw file.
#include "input/source_format.h"
#include "shell/core/font_rec.h"

#include <QDialog>
#include <functional>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace marv {

class TFormViewInpData;

class TFormSourceDat : public QDialog, public ISourceFormatDialog {
    Q_OBJECT
public:
    explicit TFormSourceDat(QWidget* parent = nullptr);

    // Shows format for the file; on OK stores the shown settings, copies them into format and
    // returns true. Cancel keeps both.
    bool Ask(const QString& path, SourceFormat& format) override;

    // The steps of Ask before and after the modal loop, open for tests.
    void Prepare(const QString& path, const SourceFormat& format);
    SourceFormat Shown() const;
    const SourceFormat& Settings() const { return settings_; }

    void ApplyTexts();
    void SetInterfaceFont(const TFontRec& rec);
    // Called with the help context when F1 is pressed.
    std::function<void(int)> HelpHook;

    TFormViewInpData& Viewer() { return *viewer_; }

    QGroupBox* RGrp_Fix;
    QGroupBox* RGrp_Var;
    QGroupBox* RGrp_Sep;
    QGroupBox* RGrp_Rus;
    QButtonGroup* Fix;
    QButtonGroup* Var;
    QButtonGroup* Sep;
    QButtonGroup* Rus;
    QPushButton* bView;
    QPushButton* bOk;
    QPushButton* bCancel;

public slots:
    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void UpdateVarEnabled();
    void ViewFile();

    SourceFormat settings_;
    TFormViewInpData* viewer_;
    QRadioButton* items_[4][2];
};

} // namespace marv
