/*
 * Shows two line-graph panels stacked in one window, with a draggable separator between them whose
 * top y is kept in separatorTop_. A drop on the separator stores the new y and rebuilds. A size
 * change puts the separator back in the middle unless the window returns to the size it was last
 * centred for. RebuildGraphs syncs the two curve menu items with the top graph's options, prepares
 * both views from TopSet and BottomSet, lays the panels out around the separator, and then hands
 * each panel its options and view. AttachResult is called once the caller has copied the sets in,
 * and DrawInRect paints both panels' pictures into a target rectangle.
 */
#include "windows/container_top_low.h"

#include "graphs/panels/line_graph_panel.h"
#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "windows/graph_preparation.h"
#include "windows/graph_separator.h"
#include "windows/window_geometry.h"
#include "windows/window_menus.h"

#include <QMenu>
#include <QPainter>
#include <algorithm>
#include <array>

namespace marv {
namespace {

constexpr int kTopLowWindowHelp = 40;

// A legend as a menu item's caption: shown as it is, an ampersand included.
QString AsMenuText(const QString& text) {
    // The copy is needed because replace works in place and the argument is const; for example
    // "A&B" becomes "A&&B", which the menu shows as "A&B" instead of underlining B.
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

TFormContainerTopLow::TFormContainerTopLow(InitialWindowState state, QWidget* parent)
    : TFormContainerAbstract(state, kTopLowWindowHelp, parent) {
    top_ = new TGraphicControl1D(this);
    bottom_ = new TGraphicControl1D(this);
    separator_ = new TGraphSeparator(*this);
    // The dropped y becomes the separator's top, and the rebuild gives both panels their new
    // heights.
    connect(separator_, &TGraphSeparator::Dropped, this, [this](int y) {
        separatorTop_ = y;
        Rebuild();
    });
    CreateMenus();
}

void TFormContainerTopLow::CreateMenus() {
    QMenu* actions = NamedMenu(*this, "miActions", txt::MenuActions);
    ActAlignGrphs = NamedItem(*actions, "miAlignGrphs", txt::MenuAlignGraphs);
    actions->addSeparator();
    ActFunc1 = actions->addAction(QString());
    ActFunc1->setObjectName(QStringLiteral("miFunc1"));
    ActFunc2 = actions->addAction(QString());
    ActFunc2->setObjectName(QStringLiteral("miFunc2"));
    // Checkable items report their new state to triggered, which ShowCurve stores as the curve's
    // ShowFunc.
    for (QAction* item : {ActFunc1, ActFunc2})
        item->setCheckable(true);
    AddMergedMenu(kOptionsMenuGroup, actions);
    AddMergedMenu(kOptionsMenuGroup, PlaceholderMenu(*this, "N2", txt::MenuMode));

    QMenu* options = NamedMenu(*this, "miOptions", txt::MenuOptions);
    ActOptTopGr = NamedItem(*options, "miOptTopGr", txt::MenuTopGraphOptions);
    ActOptLowGr = NamedItem(*options, "miOptLowGr", txt::MenuBottomGraphOptions);
    options->addSeparator();
    ActSaveOpt = NamedItem(*options, "miSaveOpt", txt::MenuSaveOptions);
    ActLoadOpt = NamedItem(*options, "miLoadOpt", txt::MenuLoadOptions);
    AddMergedMenu(kOptionsMenuGroup, options);

    connect(ActAlignGrphs, &QAction::triggered, this, &TFormContainerTopLow::AlignGraphs);
    connect(ActFunc1, &QAction::triggered, this, [this](bool on) { ShowCurve(1, on); });
    connect(ActFunc2, &QAction::triggered, this, [this](bool on) { ShowCurve(2, on); });
    connect(ActOptTopGr, &QAction::triggered, this, &TFormContainerTopLow::EditTopOptions);
    connect(ActOptLowGr, &QAction::triggered, this, &TFormContainerTopLow::EditBottomOptions);
    connect(ActSaveOpt, &QAction::triggered, this, &TFormContainerAbstract::SaveOptions);
    connect(ActLoadOpt, &QAction::triggered, this, &TFormContainerAbstract::LoadOptions);
}

void TFormContainerTopLow::AttachResult() {
    // The separator is centred before the first rebuild, so the first layout splits the height
    // evenly; resize tracking is switched on only after that layout exists.
    MoveSeparatorToMiddle();
    Rebuild();
    SetResizeTracking(true);
}

void TFormContainerTopLow::MoveSeparatorToMiddle() {
    // For a height of 400 the separator's top goes to 200, and the size is recorded so
    // OnSizeChanged can tell a new size from a return to this one.
    separatorTop_ = height() / 2;
    separatorPlacedFor_ = size();
}

void TFormContainerTopLow::RebuildGraphs() {
    // Both items mirror curves 1 and 2 of the top graph's options on every rebuild, so their check
    // state and legend caption follow option edits and loads.
    const std::array<std::pair<QAction*, int>, 2> curveItems{{{ActFunc1, 1}, {ActFunc2, 2}}};
    for (const auto& [item, curve] : curveItems) {
        item->setChecked(Settings.Graph1D.Curve(curve).ShowFunc != 0);
        item->setText(AsMenuText(Settings.Graph1D.Curve(curve).LegFunc));
    }

    PrepareTopGraph(Settings.Graph1D, topView_, TopSet);
    PrepareBottomGraph(Settings.GraphLow, bottomView_, BottomSet);

    const int w = width();
    // For a height of 400 with the separator at 200, the top panel covers 0..200 and the bottom
    // panel starts at 200 + kSeparatorHeight and takes the rest. The max calls keep heights from
    // going negative: a separator dragged so that lowTop passes the height leaves the bottom panel
    // 0 high.
    const int lowTop = separatorTop_ + kSeparatorHeight;
    separator_->setGeometry(0, separatorTop_, w, kSeparatorHeight);
    top_->setGeometry(0, 0, w, std::max(separatorTop_, 0));
    bottom_->setGeometry(0, lowTop, w, std::max(height() - lowTop, 0));

    // Each panel receives its options and view only after it has been placed at its new size.
    top_->SetGraph(&Settings.Graph1D, &topView_, true);
    bottom_->SetGraph(&Settings.GraphLow, &bottomView_, true);
}

// A new size puts the separator back to the middle; a window shown again at the size it had
// keeps it where the user left it.
void TFormContainerTopLow::OnSizeChanged() {
    if (size() != separatorPlacedFor_) MoveSeparatorToMiddle();
    Rebuild();
}

void TFormContainerTopLow::FitSeparatorWidth() {
    // Only the width follows the window here; the separator's top and height stay as RebuildGraphs
    // set them, so it still spans the full width before the base class handles the event.
    separator_->resize(width(), kSeparatorHeight);
}

void TFormContainerTopLow::resizeEvent(QResizeEvent* event) {
    FitSeparatorWidth();
    TFormContainerAbstract::resizeEvent(event);
}

void TFormContainerTopLow::showEvent(QShowEvent* event) {
    FitSeparatorWidth();
    TFormContainerAbstract::showEvent(event);
}

void TFormContainerTopLow::ShowCurve(int curve, bool shown) {
    // ShowFunc is stored as 1 or 0, which RebuildGraphs reads back as nonzero when it sets the
    // item's check state.
    Settings.Graph1D.Curve(curve).ShowFunc = shown ? 1 : 0;
    Rebuild();
}

// Both graphs take the wider Y label column and legend box of the two, and keep them: the
// automatic widths stay off until the user turns them on again.
void TFormContainerTopLow::AlignGraphs() {
    // The used widths are those of each panel's last drawing; for example, label columns of 48 and
    // 36 give both graphs 48.
    const int labels = std::max(top_->UsedWidthLegY, bottom_->UsedWidthLegY);
    const int legendBox = std::max(top_->UsedWidthLegBox, bottom_->UsedWidthLegBox);
    for (TGraphOptions* o : {&Settings.Graph1D, &Settings.GraphLow}) {
        o->AutoWidthLegY = 0;
        o->AutoSizeLegBox = 0;
        o->WidthLegY = static_cast<std::uint16_t>(labels);
        o->WidthLegBox = static_cast<std::uint16_t>(legendBox);
    }
    Rebuild();
}

void TFormContainerTopLow::EditTopOptions() {
    // The graph is rebuilt only when the edit reports a change.
    if (EditGraphRecord(Settings.Graph1D)) Rebuild();
}

void TFormContainerTopLow::EditBottomOptions() {
    if (EditGraphRecord(Settings.GraphLow)) Rebuild();
}

void TFormContainerTopLow::DrawInRect(QPainter& painter, const QRect& rect) {
    // Each graph's drawing area, moved down by its panel's top.
    const auto area = [](TGraphicControl1D& panel) {
        // The area keeps the panel's surface size and places it at the panel's y in window
        // coordinates, with x at 0.
        return QRect(QPoint(0, panel.y()), panel.Surface().size());
    };
    const std::array<QRect, 2> areas{area(*top_), area(*bottom_)};
    // Target i belongs to panel i; a panel is skipped when its target is empty or it has no
    // picture to draw.
    const std::vector<QRect> targets = TopLowDrawRects(size(), areas, rect);
    const std::array<const TGraphicControl1D*, 2> panels{top_, bottom_};
    for (std::size_t i = 0; i < targets.size(); ++i)
        if (!targets[i].isEmpty() && !panels[i]->Picture().IsEmpty())
            panels[i]->Picture().Draw(painter, QRectF(targets[i]));
}

} // namespace marv
