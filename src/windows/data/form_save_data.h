#pragma once
// The save dialog of the data commands ("Parameters for saving to a file"): the layout, the
// precision, the code page and the commentary, then the file name. One instance serves the
// sets of a window, another the curves of a graph; each keeps its choices between uses.
#include "shell/core/font_rec.h"
#include "windows/model/data_dialogs.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace marv {

class IFileDialogs;

class TFormSaveData : public QDialog, public ISaveDataDialog {
    Q_OBJECT
public:
    explicit TFormSaveData(IFileDialogs& files, QWidget* parent = nullptr);

    std::optional<QString> RunSave(const TSaveDataRequest& request,
                                   const TDataFileWriter& write) override;

    // Prepares the dialog as opening it does: the commentary, ANSI, and the digits if given.
    void Prepare(const TSaveDataRequest& request);
    // The choices as they stand.
    TDataFileFormat Format() const;
    DataLayout Layout() const;

    void ApplyTexts();
    void SetInterfaceFont(const TFontRec& rec);

    QGroupBox* RGr_Format;
    QRadioButton* RbValues;
    QRadioButton* RbInternal;
    QRadioButton* RbCsv;
    QGroupBox* GrBox_Exact;
    QSpinBox* SpEd_Exact;
    QGroupBox* RGrp_Code;
    QRadioButton* RbOem;
    QRadioButton* RbAnsi;
    QGroupBox* GroupBox1;
    QPlainTextEdit* Memo;
    QPushButton* bOk;
    QPushButton* bCancel;

public slots:
    // Asks for the file; a cancelled file dialog or a failed write keeps this dialog open.
    void accept() override;

private:
    void UpdateEnabled();

    IFileDialogs& files_;
    QLabel* precisionLabel_;
    const TDataFileWriter* write_ = nullptr;
    QString written_;
};

// The commentary lines of the memo's text: none for an empty memo, and a final line break
// starts no further line.
QStringList CommentaryLines(const QString& text);

} // namespace marv
