/*
 * Lets the user choose a data file's layout, precision, code page and commentary, then asks for a
 * file name and writes the file. RunSave prepares the widgets from the request, holds the caller's
 * writer for the length of the modal run, and returns the path written. OK runs the overridden
 * accept: a name is asked for, the writer is called with Format(), and the dialog closes only when
 * writing succeeds. UpdateEnabled ties each group's availability to the chosen layout.
 */
#include "form_save_data.h"

#include "shell/core/file_dialogs.h"
#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "shell/core/ui_services.h"
#include "shell/dialogs/help_context.h"
#include "shell/dialogs/interface_font.h"
#include "windows/data/data_help.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace marv {

QStringList CommentaryLines(const QString& text) {
    // Empty text gives no lines rather than one empty line; "a\nb\n" gives "a" and "b", because
    // one trailing empty piece is dropped.
    if (text.isEmpty()) return {};
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.last().isEmpty()) lines.removeLast();
    return lines;
}

TFormSaveData::TFormSaveData(IFileDialogs& files, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), files_(files) {
    setObjectName(QStringLiteral("FormSaveData"));

    RGr_Format = new QGroupBox(this);
    RGr_Format->setObjectName(QStringLiteral("RGr_Format"));
    RbValues = new QRadioButton(RGr_Format);
    RbInternal = new QRadioButton(RGr_Format);
    RbCsv = new QRadioButton(RGr_Format);
    RbValues->setChecked(true);
    auto* formatLayout = new QVBoxLayout(RGr_Format);
    for (QRadioButton* b : {RbValues, RbInternal, RbCsv})
        formatLayout->addWidget(b);

    GrBox_Exact = new QGroupBox(this);
    GrBox_Exact->setObjectName(QStringLiteral("GrBox_Exact"));
    precisionLabel_ = new QLabel(GrBox_Exact);
    SpEd_Exact = new QSpinBox(GrBox_Exact);
    SpEd_Exact->setObjectName(QStringLiteral("SpEd_Exact"));
    SpEd_Exact->setRange(0, MaxDataDigits);
    // Three digits is the starting precision until a request brings its own.
    SpEd_Exact->setValue(3);
    SpEd_Exact->findChild<QLineEdit*>()->setReadOnly(true); // the arrows keep the value in range
    // Two characters are enough for every value in the range.
    SpEd_Exact->findChild<QLineEdit*>()->setMaxLength(2);
    precisionLabel_->setBuddy(SpEd_Exact);
    auto* exactLayout = new QHBoxLayout(GrBox_Exact);
    exactLayout->addWidget(precisionLabel_);
    exactLayout->addWidget(SpEd_Exact);
    exactLayout->addStretch();

    RGrp_Code = new QGroupBox(this);
    RGrp_Code->setObjectName(QStringLiteral("RGrp_Code"));
    RbOem = new QRadioButton(QStringLiteral("OEM"), RGrp_Code);
    RbAnsi = new QRadioButton(QStringLiteral("ANSI"), RGrp_Code);
    // Prepare sets ANSI again at the start of each run.
    RbAnsi->setChecked(true);
    auto* codeLayout = new QVBoxLayout(RGrp_Code);
    codeLayout->addWidget(RbOem);
    codeLayout->addWidget(RbAnsi);

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    Memo = new QPlainTextEdit(GroupBox1);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setMinimumSize(360, 200);
    auto* memoLayout = new QVBoxLayout(GroupBox1);
    memoLayout->addWidget(Memo);

    bOk = new QPushButton(QStringLiteral("OK"), this);
    bCancel = new QPushButton(this);
    bOk->setObjectName(QStringLiteral("bOk"));
    bCancel->setObjectName(QStringLiteral("bCancel"));
    bOk->setDefault(true);

    auto* left = new QVBoxLayout;
    left->addWidget(RGr_Format);
    left->addWidget(GrBox_Exact);
    left->addWidget(RGrp_Code);
    left->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addWidget(GroupBox1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bOk);
    buttons->addWidget(bCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);

    // Toggled fires for the button turned off as well as the one turned on; UpdateEnabled reads
    // the current choice, so either call leaves the same result.
    for (QRadioButton* b : {RbValues, RbInternal, RbCsv})
        connect(b, &QRadioButton::toggled, this, &TFormSaveData::UpdateEnabled);
    // This connects to this class's accept override, so OK goes through the file step instead of
    // closing at once.
    connect(bOk, &QPushButton::clicked, this, &TFormSaveData::accept);
    connect(bCancel, &QPushButton::clicked, this, &QDialog::reject);
    SetHelpContext(*this, SaveDataHelpTopic);
    ApplyTexts();
    // The groups start out matching the default values layout, with the commentary disabled.
    UpdateEnabled();
}

void TFormSaveData::ApplyTexts() {
    setWindowTitle(LoadText(txt::SaveParamsTitle));
    RGr_Format->setTitle(LoadText(txt::SaveFormatGroup));
    RbValues->setText(LoadText(txt::FormatValuesItself));
    RbInternal->setText(LoadText(txt::FormatInternal));
    RbCsv->setText(LoadText(txt::FormatCsv));
    GrBox_Exact->setTitle(LoadText(txt::OutputPrecisionGroup));
    precisionLabel_->setText(LoadText(txt::PrecisionLabel));
    RGrp_Code->setTitle(LoadText(txt::SaveCodeGroup));
    GroupBox1->setTitle(LoadText(txt::DataCommentaryGroup));
    bCancel->setText(LoadText(txt::Cancel));
}

void TFormSaveData::SetInterfaceFont(const TFontRec& rec) {
    ApplyInterfaceFont(*this, rec);
}

DataLayout TFormSaveData::Layout() const {
    // Internal is checked first, then CSV; any other state counts as the values layout.
    if (RbInternal->isChecked()) return DataLayout::Internal;
    if (RbCsv->isChecked()) return DataLayout::Csv;
    return DataLayout::ValuesItself;
}

TDataFileFormat TFormSaveData::Format() const {
    TDataFileFormat format;
    format.Layout = Layout();
    format.Code = RbOem->isChecked() ? CodePage::Oem866 : CodePage::Ansi1251;
    format.Digits = SpEd_Exact->value();
    // Layouts other than the internal one get no commentary lines.
    if (format.Layout == DataLayout::Internal)
        format.Commentary = CommentaryLines(Memo->toPlainText());
    return format;
}

// The commentary belongs to the internal layout only; CSV sets the code page and the
// precision aside as well.
void TFormSaveData::UpdateEnabled() {
    const DataLayout layout = Layout();
    GroupBox1->setEnabled(layout == DataLayout::Internal);
    GrBox_Exact->setEnabled(layout != DataLayout::Csv);
    RGrp_Code->setEnabled(layout != DataLayout::Csv);
}

void TFormSaveData::Prepare(const TSaveDataRequest& request) {
    // The memo is refilled on each run, so commentary edited in an earlier run is replaced by the
    // current state information.
    Memo->setPlainText(request.StateInfo.join(QLatin1Char('\n')));
    RbAnsi->setChecked(true);
    // A request without digits keeps the precision from the previous run, which is how the graph
    // save keeps its own.
    if (request.Digits) SpEd_Exact->setValue(*request.Digits);
    UpdateEnabled();
}

std::optional<QString> TFormSaveData::RunSave(const TSaveDataRequest& request,
                                              const TDataFileWriter& write) {
    Prepare(request);
    // The writer is reachable only during exec and is cleared right after, so accept can tell a
    // RunSave run from any other.
    write_ = &write;
    // Clearing the path keeps an earlier run's path from being returned.
    written_.clear();
    const int result = exec();
    write_ = nullptr;
    if (result != QDialog::Accepted) return std::nullopt;
    return written_;
}

void TFormSaveData::accept() {
    // Without a writer, OK simply closes the dialog.
    if (!write_) return QDialog::accept();
    const bool csv = Layout() == DataLayout::Csv;
    // The filter and the default extension follow the layout: csv for CSV, dat for the others.
    const FileDialogRequest request{QString(), LoadText(csv ? txt::CsvFilter : txt::DataFileFilter),
                                    csv ? QStringLiteral("csv") : QStringLiteral("dat"), QString()};
    const std::optional<QString> path = files_.SaveFile(request);
    // A cancelled or empty file name leaves the dialog open for another try.
    if (!path || path->isEmpty()) return;
    // The writer returns error text on failure; the dialog then shows the error and stays open.
    if (const std::optional<QString> failure = (*write_)(Format(), *path)) {
        ShowError(*failure);
        return;
    }
    // The path is stored before closing so that RunSave returns it.
    written_ = *path;
    QDialog::accept();
}

} // namespace marv
