/*
 * Builds the data view window: a menu bar with File (Save data, Exit on F10) and Precision above a
 * grid whose point numbers sit in the row header. SetSets keeps the sets, hands their table to the
 * grid model with the current digits and then sizes the window. SetDigits and the Precision
 * command only change the model's digits. Save data calls whatever SaveRequested holds, and Exit
 * closes the dialog as accepted.
 */
#include "form_view_data.h"

#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "shell/dialogs/help_context.h"
#include "shell/dialogs/interface_font.h"
#include "windows/data/data_grid.h"
#include "windows/data/data_help.h"
#include "windows/data/hourglass.h"
#include "windows/model/data_dialogs.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace marv {
namespace {
// The default and least column width in pixels; SetSets widens a column only where its header hint
// is larger.
constexpr int kColumnWidth = 100;
} // namespace

TFormViewData::TFormViewData(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FormViewData"));
    MenuBar = new QMenuBar(this);
    miFile = MenuBar->addMenu(QString());
    miSave = miFile->addAction(QString());
    miFile->addSeparator();
    miExit = miFile->addAction(QString());
    miExit->setShortcut(QKeySequence(Qt::Key_F10));
    miExact = MenuBar->addAction(QString());
    // Save data does nothing while SaveRequested is empty.
    connect(miSave, &QAction::triggered, this, [this] {
        if (SaveRequested) SaveRequested();
    });
    connect(miExit, &QAction::triggered, this, &QDialog::accept);
    connect(miExact, &QAction::triggered, this, &TFormViewData::AskPrecision);

    // InHeader puts the point numbers in the vertical header, so SetSets adds that header's width
    // to the columns' width on its own.
    DataGrid = new TDataGrid(TDataGridModel::Numbers::InHeader, this);
    DataGrid->setObjectName(QStringLiteral("DataGrid"));
    DataGrid->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MenuBar);
    layout->addWidget(DataGrid);
    SetHelpContext(*this, DataViewHelpTopic);
    ApplyTexts();
}

void TFormViewData::ApplyTexts() {
    miFile->setTitle(LoadText(txt::MenuFile));
    miSave->setText(LoadText(txt::MenuSaveData));
    miExit->setText(LoadText(txt::MenuExit));
    miExact->setText(LoadText(txt::MenuPrecision));
    DataGrid->SetCornerText(LoadText(txt::PointNumberLabel));
    DataGrid->ApplyTexts();
    UpdateCaption();
}

void TFormViewData::SetInterfaceFont(const TFontRec& rec) {
    ApplyInterfaceFont(*this, rec);
}

void TFormViewData::UpdateCaption() {
    // With no sets the caption ends in " : " with nothing after it.
    const QString title = sets_.empty() ? QString() : sets_.front().Title;
    setWindowTitle(LoadText(txt::DataViewTitle) + QStringLiteral(" : ") + title);
}

void TFormViewData::SetSets(std::vector<TSeriesSet> sets) {
    THourglass hourglass;
    sets_ = std::move(sets);
    // The table goes in with digits_, so sets shown after a Precision change keep the chosen
    // digits.
    DataGrid->Model().SetTable(SetsTable(sets_), digits_);
    DataGrid->scrollToTop();
    UpdateCaption();

    // Columns of the common width, wider where a name needs it.
    QHeaderView& header = *DataGrid->horizontalHeader();
    int columnsWidth = 0;
    for (int c = 0; c < DataGrid->Model().columnCount(); ++c) {
        // Example: a header hint of 140 gives 140 and one of 60 gives 100; the sum feeds the
        // window width below.
        const int width = std::max(kColumnWidth, header.sectionSizeHint(c));
        header.resizeSection(c, width);
        columnsWidth += width;
    }

    // Room for every column up to most of the screen; the rows fill the height given.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // 80% of the available screen, or 1024 x 768 when no screen is found.
    const QSize most = screen ? screen->availableSize() * 0.8 : QSize(1024, 768);
    const int width = DataGrid->verticalHeader()->sizeHint().width() + columnsWidth +
                      DataGrid->verticalScrollBar()->sizeHint().width() +
                      2 * DataGrid->frameWidth();
    // The width is clamped to between 320 and 80% of the screen's width, and never below 320. The
    // height is 480 unless 80% of the screen is less, and never below 240. Example: on 1920 x
    // 1080, most is 1536 x 864, so 2000 pixels of columns open 1536 wide and 480 high.
    resize(std::clamp(width, 320, std::max(320, most.width())),
           std::min(480, std::max(240, most.height())));
}

void TFormViewData::SetDigits(int digits) {
    THourglass hourglass;
    // Out-of-range digits are clamped, e.g. -1 gives 0, so digits_ always lies in
    // 0..MaxDataDigits.
    digits_ = std::clamp(digits, 0, MaxDataDigits);
    DataGrid->Model().SetDigits(digits_);
}

void TFormViewData::AskPrecision() {
    // With no PrecisionDialog the command does nothing; a dialog that gives no value leaves the
    // digits as they are.
    if (!PrecisionDialog) return;
    if (const std::optional<int> digits = PrecisionDialog->AskPrecision(digits_))
        SetDigits(*digits);
}

} // namespace marv
