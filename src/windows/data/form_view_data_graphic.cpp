/*
 * Shows one graph's curves in a grid whose first column holds the point numbers and whose header
 * sections may be dragged. SetGraph takes the title from the options, refreshes the caption and
 * puts moved sections back. It then fills the model with the graph's table at the options' ExactY
 * digits and calls FitToCells. FitToCells sets each column's width from its texts, then sizes and
 * centres the window. The title is kept in title_ so ApplyTexts can rebuild the caption in another
 * language.
 */
#include "form_view_data_graphic.h"

#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "shell/dialogs/help_context.h"
#include "shell/dialogs/interface_font.h"
#include "windows/data/data_grid.h"
#include "windows/data/data_help.h"
#include "windows/data/hourglass.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace marv {

TFormViewDataGraphic::TFormViewDataGraphic(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FormViewDataGraphic"));
    StringGrid = new TDataGrid(TDataGridModel::Numbers::InFirstColumn, this);
    StringGrid->setObjectName(QStringLiteral("StringGrid"));
    // The row header is hidden because the numbers are already the first column.
    StringGrid->verticalHeader()->hide();
    StringGrid->horizontalHeader()->setSectionsMovable(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(StringGrid);
    SetHelpContext(*this, DataViewHelpTopic);
    ApplyTexts();
}

void TFormViewDataGraphic::ApplyTexts() {
    setWindowTitle(LoadText(txt::DataViewTitle) + QStringLiteral(" : ") + title_);
    StringGrid->ApplyTexts();
}

void TFormViewDataGraphic::SetInterfaceFont(const TFontRec& rec) {
    ApplyInterfaceFont(*this, rec);
}

void TFormViewDataGraphic::SetGraph(const TGraphOptions& options, const TSeriesView& data) {
    THourglass hourglass;
    title_ = options.Title;
    ApplyTexts();
    StringGrid->horizontalHeader()->reset(); // moved columns go back to their places
    StringGrid->Model().SetTable(GraphTable(options, data), options.ExactY);
    StringGrid->scrollToTop();
    FitToCells();
}

// Each column as wide as its widest text and two spaces; the window starts at half the
// screen's width and the screen's height / 1.2, shrinks to the cells, and is centred.
void TFormViewDataGraphic::FitToCells() {
    const TDataGridModel& model = StringGrid->Model();
    const QFontMetrics cells = StringGrid->fontMetrics();
    const QFontMetrics header = StringGrid->horizontalHeader()->fontMetrics();
    // Two spaces measured in the cells' font; the header's text is measured in the header's own
    // font.
    const int spaces = 2 * cells.horizontalAdvance(QLatin1Char(' '));
    const int padding = 8; // the cell's own margins
    int cellsWidth = 0;
    for (int c = 0; c < model.columnCount(); ++c) {
        int widest = header.horizontalAdvance(model.headerData(c, Qt::Horizontal).toString());
        for (int r = 0; r < model.rowCount(); ++r)
            widest = std::max(widest, cells.horizontalAdvance(model.index(r, c).data().toString()));
        // Example: a widest text of 60 pixels, spaces of 8 and the padding of 8 give a column 76
        // wide.
        const int width = widest + spaces + padding;
        StringGrid->setColumnWidth(c, width);
        cellsWidth += width;
    }

    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const int startWidth = area.width() / 2;
    // Example: an available area of 1920 x 1040 gives a start size of 960 x 866.
    const int startHeight = static_cast<int>(area.height() / 1.2);
    const int frame = 2 * StringGrid->frameWidth();
    const int rowsHeight = StringGrid->horizontalHeader()->sizeHint().height() +
                           model.rowCount() * StringGrid->verticalHeader()->defaultSectionSize();
    const int scrollBar = StringGrid->verticalScrollBar()->sizeHint().width();
    // A vertical scroll bar is expected only when the header and all rows at the default row
    // height do not fit the start height; only then is its width added to the window's width.
    const bool scrolls = rowsHeight + frame > startHeight;
    const int width = std::min(startWidth, cellsWidth + frame + (scrolls ? scrollBar : 0));
    // In the same way, a horizontal scroll bar is counted when the columns are wider than the
    // start width. It is taken as tall as the vertical bar is wide.
    const int height = std::min(startHeight, rowsHeight + frame +
                                                 (cellsWidth + frame > startWidth ? scrollBar : 0));
    resize(width, height);
    // The area's left and top are added so the window is centred on this screen's available area.
    // Example: an area 1920 wide and a window 961 wide give an offset of round(479.5) = 480.
    move(area.left() + static_cast<int>(std::lround((area.width() - width) / 2.0)),
         area.top() + static_cast<int>(std::lround((area.height() - height) / 2.0)));
}

} // namespace marv
