/*
 * Builds the grouping window: a w-correlation map on the left and, on the right, a component table
 * above a reconstruct button. The table lists each component's number, share, period and group
 * from the grouping aid. Selecting rows enables the button, which passes the sorted 1-based
 * component numbers to OnReconstruct. The map view records its picture when first needed and again
 * when its size changes, shows a pair's w-correlation in the status bar on a left click, and
 * offers saving, copying, preview and printing from its context menu; preview and printing go
 * through the owner's callbacks.
 */
#include "windows/grouping/grouping_window.h"

#include "graphs/panels/graph_panel.h"
#include "graphs/panels/picture_menu.h"
#include "shell/core/font_convert.h"
#include "shell/core/settings.h"
#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "shell/core/ui_services.h"
#include "windows/grouping/wcorr_map.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QStatusTipEvent>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

namespace marv {
namespace {

QString GroupName(const TComponentGroup& group) {
    // Harmonic and PeriodTwo share the period text with one decimal, for example "12.0". Noise
    // breaks out to the shared return, which also catches any value the switch does not list.
    switch (group.Kind) {
    case GroupKind::Trend:
        return LoadText(txt::GroupTrend);
    case GroupKind::Harmonic:
    case GroupKind::PeriodTwo:
        return LoadText(txt::GroupPeriod) + QLatin1Char(' ') +
               QString::number(group.Period, 'f', 1);
    case GroupKind::Noise:
        break;
    }
    return LoadText(txt::GroupNoise);
}

} // namespace

QString GroupingCaption(int lag, int components) {
    // With lag 120 and 10 components this gives the caption text followed by " - L = 120, P = 10".
    return QStringLiteral("%1 - L = %2, P = %3")
        .arg(LoadText(txt::GroupingCaption))
        .arg(lag)
        .arg(components);
}

TFormGrouping::TFormGrouping(TGroupingAid aid, std::vector<double> percents, QWidget* parent)
    : QWidget(parent), aid_(std::move(aid)), percents_(std::move(percents)) {
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    map_ = new TWCorrMapView(*this);
    splitter->addWidget(map_);
    auto* side = new QWidget(splitter);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    table_ = new QTableWidget(side);
    reconstruct_ = new QPushButton(LoadText(txt::GroupingReconstruct), side);
    sideLayout->addWidget(table_);
    sideLayout->addWidget(reconstruct_);
    splitter->addWidget(side);
    // The map takes three fifths of the width and the side two fifths.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    setFont(FontFromRec(InterfaceFont()));
    FillTable(); // after the font: the columns take the width of their texts in it
    // The button stays off until a row is selected.
    reconstruct_->setEnabled(false);
    connect(table_, &QTableWidget::itemSelectionChanged, this,
            [this] { reconstruct_->setEnabled(!SelectedComponents().empty()); });
    connect(reconstruct_, &QPushButton::clicked, this, [this] {
        const std::vector<int> chosen = SelectedComponents();
        // An unset OnReconstruct makes the click do nothing.
        if (!chosen.empty() && OnReconstruct) OnReconstruct(chosen);
    });
}

TFormGrouping::~TFormGrouping() = default;

void TFormGrouping::FillTable() {
    const int p = aid_.ComponentCount;
    table_->setColumnCount(4);
    table_->setRowCount(p);
    table_->setHorizontalHeaderLabels({LoadText(txt::GroupingNumber), LoadText(txt::GroupingShare),
                                       LoadText(txt::GroupingPeriod),
                                       LoadText(txt::GroupingGroup)});
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int c = 0; c < p; ++c) {
        // Components beyond the percents list show a share of 0.
        const double share = c < static_cast<int>(percents_.size()) ? percents_[c] : 0.0;
        const double period = aid_.Periods[c];
        // A period of zero or less shows "-".
        const QStringList cells = {QString::number(c + 1), QString::number(share, 'f', 4),
                                   period > 0.0 ? QString::number(period, 'f', 2)
                                                : QStringLiteral("-"),
                                   GroupName(aid_.Groups[aid_.GroupOf[c]])};
        for (int column = 0; column < 4; ++column) {
            auto item = std::make_unique<QTableWidgetItem>(cells[column]);
            // The three numeric columns are right-aligned, and the group name keeps the default
            // alignment.
            if (column < 3) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the released item.
            table_->setItem(c, column, item.release());
        }
    }
    table_->resizeColumnsToContents();
    table_->resizeRowsToContents();
    // Stretching is set after the resize, so that only the group column takes up the spare width.
    table_->horizontalHeader()->setStretchLastSection(true);
}

std::vector<int> TFormGrouping::SelectedComponents() const {
    std::vector<int> chosen;
    // Only fully selected rows count; row + 1 gives the 1-based component number.
    for (const QModelIndex& index : table_->selectionModel()->selectedRows())
        chosen.push_back(index.row() + 1);
    // Selection order follows the user's clicks, so the numbers are sorted here.
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

QString TFormGrouping::PairText(int first, int second) const {
    // The pair text gets the two numbers and their w-correlation to three decimals.
    return FormatS(LoadText(txt::GroupingPairText),
                   {QString::number(first), QString::number(second),
                    QString::number(aid_.WCorrelation(first, second), 'f', 3)});
}

void TFormGrouping::DrawInRect(QPainter& painter, const QRect& rect) {
    // A fresh picture is recorded at the rectangle's size rather than reusing the map's cached
    // one, so a print lays the map out for its own size.
    const TPicture picture = RecordWCorrelationMap(aid_.WCorrelations, aid_.ComponentCount,
                                                   rect.width(), rect.height(), InterfaceFont());
    picture.Draw(painter, rect);
}

// ---- map

TWCorrMapView::TWCorrMapView(TFormGrouping& owner) : QWidget(&owner), owner_(owner) {
    setMinimumSize(160, 160);
    // paintEvent covers the whole widget, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    menu_ = new QMenu(this);
    const TPictureMenuItems pictures = AddPictureMenuItems(menu_);
    menu_->addSeparator();
    ActPreview = AddHintedItem(menu_, txt::PopupPreview, txt::PopupPreviewHint);
    ActPrint = AddHintedItem(menu_, txt::PopupPrint, txt::PopupPrintHint);
    // The actions are kept so that the aboutToShow handler can reach them.
    Pictures = pictures;
    ConnectPictureCommands(pictures, this, [this](TPictureCommand command) {
        RunPictureCommand(command, Picture(), {LoadText(txt::GroupingMapName)},
                          DefaultPanelServices());
    });
    connect(ActPreview, &QAction::triggered, this, [this] {
        if (owner_.OnPreview) owner_.OnPreview(owner_);
    });
    connect(ActPrint, &QAction::triggered, this, [this] {
        if (owner_.OnPrint) owner_.OnPrint(owner_);
    });
    // Hovering any item of the menu or its Save and Copy submenus shows that item's status tip.
    for (QMenu* m : {menu_, pictures.Save, pictures.Copy})
        connect(m, &QMenu::hovered, this, [this](QAction* a) { ShowStatusTip(a->statusTip()); });
    connect(menu_, &QMenu::aboutToShow, this, [this] {
        const TPanelServices s = DefaultPanelServices();
        for (QAction* a : {Pictures.SaveWmf, Pictures.SaveBmp, Pictures.SaveSvg, Pictures.SavePng})
            a->setEnabled(s.Dialogs && s.Report);
        for (QAction* a : {Pictures.CopyWmf, Pictures.CopyBmp})
            a->setEnabled(s.Report != nullptr);
        ActPreview->setEnabled(bool(owner_.OnPreview));
        ActPrint->setEnabled(bool(owner_.OnPrint));
    });
}

const TPicture& TWCorrMapView::Picture() {
    // The picture is recorded again when it is empty or the widget's size has changed since the
    // last recording.
    if (picture_.IsEmpty() || recorded_ != size()) {
        const TGroupingAid& aid = owner_.Aid();
        picture_ = RecordWCorrelationMap(aid.WCorrelations, aid.ComponentCount, width(), height(),
                                         InterfaceFont());
        recorded_ = size();
    }
    return picture_;
}

void TWCorrMapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Picture().Draw(painter, QRectF(0, 0, width(), height()));
}

void TWCorrMapView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    const TGroupingAid& aid = owner_.Aid();
    // The layout is built from the same inputs as the picture, so the hit test matches what is
    // drawn.
    const TWCorrMapLayout layout(aid.ComponentCount, width(), height(), InterfaceFont());
    // A click outside every cell leaves the status bar unchanged.
    if (const auto pair = layout.ComponentsAt(event->position().toPoint()))
        ShowStatusTip(owner_.PairText(pair->first, pair->second));
}

void TWCorrMapView::contextMenuEvent(QContextMenuEvent* event) {
    menu_->popup(event->globalPos());
}

void TWCorrMapView::ShowStatusTip(const QString& text) {
    QStatusTipEvent tip(text);
    // The event is sent at once to this widget; Qt passes status tip events up the parent chain to
    // a window that shows them.
    QCoreApplication::sendEvent(this, &tip);
}

} // namespace marv
