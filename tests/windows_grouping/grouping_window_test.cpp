// The grouping window: the map's geometry and colours, the table, the status line on a click and
// the hand-over of the chosen components.
#include "shell/core/settings.h"
#include "shell/core/texts.h"
#include "windows/grouping/grouping_window.h"
#include "windows/grouping/wcorr_map.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace marv {
namespace {

// The map drawing and the layouts below are all built with this one font, so their geometry
// agrees.
const TFontRec Font{};

// Three components: 1 alone, 2 and 3 a pair correlated 0.9.
TGroupingAid ThreeComponents() {
    TGroupingAid aid;
    aid.ComponentCount = 3;
    // The 3×3 matrix is stored row by row, with 1 on the diagonal. Entries 5 and 7 hold -0.9 for
    // components 2 and 3, and entries 2 and 6 hold 0.1 for components 1 and 3.
    aid.WCorrelations = {1.0, 0.0, 0.1, 0.0, 1.0, -0.9, 0.1, -0.9, 1.0};
    // Component 1 has period 0, which the table shows as "-".
    aid.Periods = {0.0, 12.04, 11.9};
    aid.Groups = {{GroupKind::Trend, 0.0, {1}}, {GroupKind::Harmonic, 12.0, {2, 3}}};
    // Each component's index into Groups: component 1 is in the trend group, and components 2 and
    // 3 are in the harmonic group.
    aid.GroupOf = {0, 1, 1};
    return aid;
}

TEST(WCorrMap, CellsTileTheSquareAndAnswerForTheirComponents) {
    // Counts run from one cell up to 500. The largest exceeds the plot's width in pixels, which
    // forces blocks of several components.
    for (int count : {1, 3, 36, 500}) {
        SCOPED_TRACE(count);
        const TWCorrMapLayout layout(count, 400, 300, Font);
        const QRect plot = layout.Plot();
        ASSERT_GT(plot.width(), 100);
        EXPECT_EQ(plot.width(), plot.height());
        EXPECT_LE(plot.right(), 400);
        EXPECT_LE(plot.bottom(), 300);
        // More components than pixels: several to a cell.
        EXPECT_EQ(layout.Block() > 1, count > plot.width());
        // Cells is the ceiling of count divided by Block. For instance, a Block of 2 would give
        // 250 cells for 500 components.
        EXPECT_EQ(layout.Cells(), (count + layout.Block() - 1) / layout.Block());
        const int last = layout.Cells() - 1;
        EXPECT_EQ(layout.CellRect(0, 0).topLeft(), plot.topLeft());
        EXPECT_EQ(layout.CellRect(last, last).bottomRight(), plot.bottomRight());
        for (int cell : {0, last / 2, last}) {
            // Cells are probed along the anti-diagonal. The centre of cell (r, c) answers with the
            // first, 1-based component of each block.
            const auto at = layout.ComponentsAt(layout.CellRect(cell, last - cell).center());
            ASSERT_TRUE(at);
            EXPECT_EQ(at->first, cell * layout.Block() + 1);
            EXPECT_EQ(at->second, (last - cell) * layout.Block() + 1);
        }
        // A point just above and left of the plot belongs to no cell.
        EXPECT_FALSE(layout.ComponentsAt(plot.topLeft() - QPoint(1, 1)));
    }
}

TEST(WCorrMap, WhiteForZeroAndBlackForOne) {
    const TGroupingAid aid = ThreeComponents();
    const TPicture picture = RecordWCorrelationMap(aid.WCorrelations, 3, 300, 300, Font);
    const QImage image = picture.RenderImage();
    const TWCorrMapLayout layout(3, 300, 300, Font);
    // The grey level at a cell's centre: 0 is black and 255 white. Darkness follows the absolute
    // w-correlation, so 0.9 gives about 25.5.
    auto grey = [&](int r, int c) { return qGray(image.pixel(layout.CellRect(r, c).center())); };
    EXPECT_EQ(grey(0, 0), 0);
    EXPECT_EQ(grey(0, 1), 255);
    EXPECT_EQ(grey(1, 0), 255);
    EXPECT_NEAR(grey(1, 2), 255 * 0.1, 1); // |-0.9| shows as 0.9 black
    EXPECT_NEAR(grey(0, 2), 255 * 0.9, 1);
}

// Catches the status tips the window sends up to its parent.
class TipCatcher : public QWidget {
public:
    QString last;
    bool event(QEvent* e) override {
        // The tip is recorded before the event goes on to QWidget::event as usual.
        if (e->type() == QEvent::StatusTip) last = static_cast<QStatusTipEvent*>(e)->tip();
        return QWidget::event(e);
    }
};

TEST(GroupingWindow, TableClickAndReconstruct) {
    SetLanguage(Language::English);
    TipCatcher parent;
    // The window is a child of the catcher, so its status tips reach parent.last. The three
    // contributions fill column 1 of the table with four decimals.
    auto* window = new TFormGrouping(ThreeComponents(), {97.5, 1.2, 1.1}, &parent);
    parent.resize(700, 400);
    window->resize(700, 400);
    parent.show();
    // Lets the pending layout settle so that the map view has its final size before the test
    // rebuilds its layout.
    QApplication::processEvents();

    QTableWidget* table = window->Table();
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->item(0, 1)->text(), "97.5000");
    EXPECT_EQ(table->item(0, 2)->text(), "-");
    EXPECT_EQ(table->item(1, 2)->text(), "12.04");
    EXPECT_EQ(table->item(0, 3)->text(), "Trend");
    EXPECT_EQ(table->item(2, 3)->text(), "period 12.0");

    // A click on the cell of components 2 and 3 names their w-correlation.
    TWCorrMapView* map = window->MapView();
    // The layout is rebuilt from the map's actual size and the interface font, so the point lands
    // inside the cell for components 2 and 3.
    const TWCorrMapLayout layout(3, map->width(), map->height(), InterfaceFont());
    const QPoint at = layout.CellRect(1, 2).center();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), map->mapToGlobal(QPointF(at)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(map, &press);
    // The tip names both components and prints the signed value with three decimals.
    EXPECT_EQ(parent.last, "W-correlation of components 2 and 3: -0.900");

    // Reconstruct waits for a choice, then hands the chosen components over.
    std::vector<int> handed;
    window->OnReconstruct = [&](const std::vector<int>& c) { handed = c; };
    // Reconstruct stays disabled while no row is selected.
    EXPECT_FALSE(window->ReconstructButton()->isEnabled());
    table->selectRow(2);
    // Switching to multi-selection after the first row makes the second selectRow add row 1
    // instead of replacing row 2. The hand-over then lists components 2 and 3 in ascending order.
    table->setSelectionMode(QAbstractItemView::MultiSelection);
    table->selectRow(1);
    ASSERT_TRUE(window->ReconstructButton()->isEnabled());
    window->ReconstructButton()->click();
    EXPECT_EQ(handed, (std::vector<int>{2, 3}));

    // Preview and print wait for their handlers.
    emit map->Popup()->aboutToShow();
    EXPECT_FALSE(map->ActPreview->isEnabled());
    window->OnPrint = [](TFormGrouping&) {};
    emit map->Popup()->aboutToShow();
    EXPECT_TRUE(map->ActPrint->isEnabled());
}

} // namespace
} // namespace marv
