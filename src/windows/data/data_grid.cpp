/*
 * Shows a read-only table view over its own model, with copy and select-all actions bound to the
 * standard shortcuts and offered in the context menu. An event filter repaints the corner button
 * as a header cell holding cornerText_, and row heights are refitted whenever the font changes.
 * Copying goes through SelectedText, which turns the current selection into text through
 * SelectionText and the model.
 */
#include "data_grid.h"

#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QStyleOptionHeader>
#include <QStylePainter>

namespace marv {

TDataGrid::TDataGrid(TDataGridModel::Numbers numbers, QWidget* parent)
    : QTableView(parent), model_(new TDataGridModel(numbers, this)) {
    setModel(model_);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);

    ActCopy = new QAction(this);
    ActCopy->setShortcut(QKeySequence::Copy);
    // With the widget shortcut context the keys act only while the grid has focus, so other
    // widgets in the same dialog keep their own copy and select-all keys.
    ActCopy->setShortcutContext(Qt::WidgetShortcut);
    connect(ActCopy, &QAction::triggered, this, &TDataGrid::CopySelection);
    ActSelectAll = new QAction(this);
    ActSelectAll->setShortcut(QKeySequence::SelectAll);
    ActSelectAll->setShortcutContext(Qt::WidgetShortcut);
    connect(ActSelectAll, &QAction::triggered, this, &QTableView::selectAll);
    addAction(ActCopy);
    addAction(ActSelectAll);
    // A right click shows the actions added above as the context menu.
    setContextMenuPolicy(Qt::ActionsContextMenu);

    // The corner is a button the view paints without text; this grid paints it as a header
    // cell that holds the corner text.
    if (auto* corner = findChild<QAbstractButton*>()) corner->installEventFilter(this);
    FitRowHeight();
    ApplyTexts();
}

// Rows as high as a line of text and a small margin, whatever the interface font.
void TDataGrid::FitRowHeight() {
    // For a font 16 pixels high, rows are at least 18 and by default 22 pixels high.
    verticalHeader()->setMinimumSectionSize(fontMetrics().height() + 2);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
}

void TDataGrid::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    // The base class handles the event first, then rows refit to the new font, such as one set
    // through the interface font.
    if (event->type() == QEvent::FontChange) FitRowHeight();
}

void TDataGrid::ApplyTexts() {
    ActCopy->setText(LoadText(txt::MenuCopy));
    ActSelectAll->setText(LoadText(txt::MenuSelectAll));
}

void TDataGrid::SetCornerText(const QString& text) {
    cornerText_ = text;
    // The number column must be wide enough for the corner's text as well.
    verticalHeader()->setMinimumWidth(fontMetrics().horizontalAdvance(text) + 12);
    if (auto* corner = findChild<QAbstractButton*>()) corner->update();
}

bool TDataGrid::eventFilter(QObject* watched, QEvent* event) {
    auto* corner = qobject_cast<QAbstractButton*>(watched);
    // With an empty corner text, the button paints itself as usual.
    if (corner && event->type() == QEvent::Paint && !cornerText_.isEmpty()) {
        QStyleOptionHeader option;
        option.initFrom(corner);
        option.rect = corner->rect();
        option.text = cornerText_;
        option.textAlignment = Qt::AlignCenter;
        option.position = QStyleOptionHeader::OnlyOneSection;
        QStylePainter painter(corner);
        painter.drawControl(QStyle::CE_Header, option);
        // Returning true keeps the button from painting over the header cell.
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

QString TDataGrid::SelectedText() const {
    // Without a selection model the text is empty.
    return selectionModel() ? SelectionText(*model_, selectionModel()->selection()) : QString();
}

void TDataGrid::CopySelection() {
    const QString text = SelectedText();
    // An empty selection leaves the clipboard as it was.
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

} // namespace marv
