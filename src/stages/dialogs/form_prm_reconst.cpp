/*
 * Builds and runs the reconstruction dialog, which shows a TComponentChooser as two lists:
 * available lines on the left and chosen lines on the right. Each move button hands the selected
 * row indices to the chooser. Refresh then refills both lists, restores a current row, enables
 * buttons from CanInclude and CanExclude, and shows the share text. Prepare replaces the chooser
 * for each offer. OK accepts only when Chosen yields flags and otherwise rejects like Cancel.
 */
#include "stages/dialogs/form_prm_reconst.h"

#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "shell/dialogs/help_context.h"
#include "stages/dialogs/stage_help.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace marv {
namespace {

// Rows come in the order selectedItems gives them, with no sorting here.
std::vector<int> SelectedRows(const QListWidget* list) {
    std::vector<int> rows;
    for (const QListWidgetItem* item : list->selectedItems())
        rows.push_back(list->row(item));
    return rows;
}

// The list is rebuilt from scratch, so its selection is lost; Refresh sets the current row
// afterwards.
void Fill(QListWidget* list, const std::vector<TChooserLine>& lines) {
    list->clear();
    for (const TChooserLine& line : lines)
        list->addItem(line.Text);
}

QListWidget* MakeList(const char* name) {
    auto* list = new QListWidget;
    list->setObjectName(QLatin1String(name));
    // Extended selection allows shift and control clicks, so one move can carry several rows.
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The numbers and shares are aligned by spaces.
    list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list->setMinimumWidth(260);
    return list;
}

} // namespace

TFormPrmReconst::TFormPrmReconst(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    SrcLabel = new QLabel;
    DstLabel = new QLabel;
    SrcLabel->setAlignment(Qt::AlignCenter);
    DstLabel->setAlignment(Qt::AlignCenter);
    SrcList = MakeList("SrcList");
    DstList = MakeList("DstList");
    IncludeBtn = new QPushButton(QStringLiteral(">"));
    IncAllBtn = new QPushButton(QStringLiteral(">>"));
    ExcludeBtn = new QPushButton(QStringLiteral("<"));
    ExAllBtn = new QPushButton(QStringLiteral("<<"));
    IncludeBtn->setObjectName("IncludeBtn");
    IncAllBtn->setObjectName("IncAllBtn");
    ExcludeBtn->setObjectName("ExcludeBtn");
    ExAllBtn->setObjectName("ExAllBtn");
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    for (QPushButton* b : {IncludeBtn, IncAllBtn, ExcludeBtn, ExAllBtn}) {
        // With auto-default off, Enter pressed while a move button has focus still triggers OK,
        // the default button.
        b->setAutoDefault(false);
        b->setFixedWidth(40);
        moves->addWidget(b);
    }
    moves->addStretch();

    auto* grid = new QGridLayout;
    grid->addWidget(SrcLabel, 0, 0);
    grid->addWidget(DstLabel, 0, 2);
    grid->addWidget(SrcList, 1, 0);
    grid->addLayout(moves, 1, 1);
    grid->addWidget(DstList, 1, 2);

    Label1 = new QLabel;
    Label2 = new QLabel;
    Label2->setObjectName("Label2");
    bOk = new QPushButton(QStringLiteral("OK"));
    bCancel = new QPushButton;
    bOk->setObjectName("bOk");
    bCancel->setObjectName("bCancel");
    bOk->setDefault(true);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Label1);
    bottom->addWidget(Label2);
    bottom->addStretch();
    bottom->addWidget(bOk);
    bottom->addWidget(bCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(bottom);

    connect(IncludeBtn, &QPushButton::clicked, this, [this] { Include(); });
    connect(IncAllBtn, &QPushButton::clicked, this, [this] { IncludeAll(); });
    connect(ExcludeBtn, &QPushButton::clicked, this, [this] { Exclude(); });
    connect(ExAllBtn, &QPushButton::clicked, this, [this] { ExcludeAll(); });
    connect(bOk, &QPushButton::clicked, this, [this] {
        if (Chosen())
            accept();
        else
            reject(); // nothing chosen: as Cancel
    });
    connect(bCancel, &QPushButton::clicked, this, &QDialog::reject);
    SetHelpContext(*this, HelpReconstruction);
    ApplyTexts();
    // Preparing with an empty offer gives chooser_ an object before the first Ask, since Refresh
    // and Chosen dereference it.
    Prepare(TComponentOffer{});
}

TFormPrmReconst::~TFormPrmReconst() = default;

void TFormPrmReconst::ApplyTexts() {
    setWindowTitle(LoadText(txt::ReconstParamsTitle));
    SrcLabel->setText(LoadText(txt::SelectedComponents));
    DstLabel->setText(LoadText(txt::SelectedSet));
    Label1->setText(LoadText(txt::TotalVar));
    bCancel->setText(LoadText(txt::Cancel));
}

void TFormPrmReconst::Prepare(const TComponentOffer& offer) {
    // A fresh chooser is built, so moves from a previous run are dropped.
    chooser_ = std::make_unique<TComponentChooser>(offer);
    Refresh(SrcList, 0);
}

void TFormPrmReconst::Refresh(QListWidget* list, int row) {
    Fill(SrcList, chooser_->Available());
    Fill(DstList, chooser_->Chosen());
    // An empty list gets no current row. Otherwise row is clamped, so row 7 on a list of 5 selects
    // row 4, and focus moves to that list.
    if (list->count() > 0) {
        list->setFocus();
        list->setCurrentRow(std::clamp(row, 0, list->count() - 1));
    }
    IncludeBtn->setEnabled(chooser_->CanInclude());
    IncAllBtn->setEnabled(chooser_->CanInclude());
    ExcludeBtn->setEnabled(chooser_->CanExclude());
    ExAllBtn->setEnabled(chooser_->CanExclude());
    Label2->setText(chooser_->ShareText());
}

void TFormPrmReconst::Include() {
    // The chooser's Include returns the row to make current in the left list, which Refresh
    // clamps.
    Refresh(SrcList, chooser_->Include(SelectedRows(SrcList)));
}

void TFormPrmReconst::Exclude() {
    Refresh(DstList, chooser_->Exclude(SelectedRows(DstList)));
}

// After moving everything, focus stays on the list the lines came from, at its first row if any
// remain.
void TFormPrmReconst::IncludeAll() {
    chooser_->IncludeAll();
    Refresh(SrcList, 0);
}

void TFormPrmReconst::ExcludeAll() {
    chooser_->ExcludeAll();
    Refresh(DstList, 0);
}

// Nothing when the chooser has no flags, which the OK handler turns into a reject.
std::optional<TSelectionFlags> TFormPrmReconst::Chosen() const {
    return chooser_->Flags();
}

std::optional<TSelectionFlags> TFormPrmReconst::Ask(const TComponentOffer& offer) {
    Prepare(offer);
    if (exec() != QDialog::Accepted) return std::nullopt;
    return Chosen();
}

} // namespace marv
