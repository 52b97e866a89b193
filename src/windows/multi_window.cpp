/*
 * Runs the multigraphics window: a tool panel of four view buttons, three caption labels, a work
 * area for the graph list's page, and a vertical page scroll bar. Settings.ViewMode drives
 * everything: UpdateCommands mirrors it into menu checks, enabled options and the pressed button,
 * while First and ViewRecord pick the current view's remembered first item and caption record.
 * RebuildGraphs frees the graphs, lays out captions and frame, hands series and settings to
 * graphs_, then sizes the scroll bar and shows the page. Scrolling and find-pair only move the
 * page; option dialogs rebuild after OK.
 */
#include "windows/multi_window.h"

#include "graphs/picture/my_metafile.h"
#include "shell/core/font_convert.h"
#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "shell/core/ui_services.h"
#include "windows/model/options_commands.h"
#include "windows/model/window_services.h"
#include "windows/multi_view_icons.h"

#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace marv {

namespace {

constexpr int kButtonsLeft = 4;

// Clamps to the 16-bit range before narrowing, so 40000 becomes 32767 instead of wrapping.
std::int16_t To16(int v) {
    return static_cast<std::int16_t>(std::clamp(v, -32768, 32767));
}

int Trunc(double v) {
    return static_cast<int>(std::trunc(v));
}

void ApplyFont(QLabel& label, const TFontRec& rec) {
    label.setFont(FontFromRec(rec));
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, ColorRefToQColor(rec.Color));
    label.setPalette(palette);
}

// A negative hint id, the default, leaves the action without a status tip.
QAction* AddCommand(QMenu* menu, int text, int hint = -1) {
    QAction* action = menu->addAction(LoadText(text));
    if (hint >= 0) action->setStatusTip(LoadText(hint));
    return action;
}

} // namespace

TFormContainerMulti::TFormContainerMulti(InitialWindowState state, QWidget* parent)
    : TFormContainerAbstract(state, HelpTopic, parent), graphs_(*this) {
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    // The tool panel must exist before the menus: CreateMenus ends in UpdateCommands, which
    // presses the current view's button in ViewButtons.
    CreateToolPanel();
    for (QLabel** label : {&Lab_Title, &Lab_LegTop, &Lab_LegLow}) {
        *label = new QLabel(this);
        (*label)->setAlignment(Qt::AlignCenter);
        (*label)->hide();
    }
    WorkArea = new QWidget(this);
    ScrollBar = new QScrollBar(Qt::Vertical, this);
    ScrollBar->setToolTip(LoadText(txt::ScrollingGraphsHint));
    ScrollBar->setStatusTip(LoadText(txt::ScrollingGraphsHint));
    ScrollBar->setSingleStep(1);
    // Dragging the thumb shows nothing new; the page changes when it is released.
    ScrollBar->setTracking(false);
    ScrollBar->setEnabled(false);
    connect(ScrollBar, &QScrollBar::valueChanged, this, &TFormContainerMulti::ScrollBarScroll);

    CreateMenus();
    setMinimumSize(160, 120);
}

// The resize handling goes first, so freeing the panels causes no rebuild.
TFormContainerMulti::~TFormContainerMulti() {
    SetResizeTracking(false);
    graphs_.FreeItems();
}

void TFormContainerMulti::CreateToolPanel() {
    ToolPanel = new QWidget(this);
    // The tool panel keeps the usual face colour on the white window.
    ToolPanel->setAutoFillBackground(true);
    QPalette face = ToolPanel->palette();
    face.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    ToolPanel->setPalette(face);
    // Exclusive, so pressing one view button releases the others; each button's id is the view
    // number handed to SetView.
    auto* group = new QButtonGroup(ToolPanel);
    group->setExclusive(true);
    const int hints[] = {txt::Graphs1DHint, txt::PairOfGraphs1D, txt::Graph2DHint, txt::Graphs2D};
    for (int view = 0; view < 4; ++view) {
        auto* button = new QToolButton(ToolPanel);
        button->setCheckable(true);
        button->setAutoRaise(false);
        button->setIcon(ViewButtonIcon(view));
        button->setIconSize(QSize(20, 20));
        // With 25-pixel buttons starting at 4 the buttons sit at x = 4, 28, 52 and 76, and at y =
        // 4 inside the 33-pixel panel.
        button->setFixedSize(ViewButtonSize, ViewButtonSize);
        // Side by side with one pixel of overlap.
        button->move(kButtonsLeft + view * (ViewButtonSize - 1),
                     (ToolPanelHeight - ViewButtonSize) / 2);
        button->setToolTip(LoadText(hints[view]));
        button->setStatusTip(LoadText(hints[view]));
        group->addButton(button, view);
        ViewButtons[static_cast<std::size_t>(view)] = button;
    }
    // Checking in code emits no idClicked, so this only sets the look without calling SetView;
    // UpdateCommands later presses the button of the actual view.
    ViewButtons[0]->setChecked(true);
    connect(group, &QButtonGroup::idClicked, this, &TFormContainerMulti::SetView);
}

void TFormContainerMulti::CreateMenus() {
    miActions = new QMenu(LoadText(txt::MenuActions), this);
    miAlignGrphs = AddCommand(miActions, txt::MenuAlignGraphs);
    miFindDouble = AddCommand(miActions, txt::MenuFindPair);
    connect(miAlignGrphs, &QAction::triggered, this, &TFormContainerMulti::miAlignGrphsClick);
    connect(miFindDouble, &QAction::triggered, this, &TFormContainerMulti::miFindDoubleClick);

    miView = new QMenu(LoadText(txt::MenuMode), this);
    // A QActionGroup is exclusive by default, so checking one view item unchecks the others; the
    // pair submenu's own item stays outside the group and UpdateCommands checks it for any pair
    // view.
    auto* views = new QActionGroup(this);
    miPrivateGrph = AddCommand(miView, txt::MenuIndividualGraphics);
    QMenu* pairs = miView->addMenu(LoadText(txt::MenuPairGraphics));
    miDoubleGrph = pairs->menuAction();
    miDoubleGrph->setCheckable(true);
    mi1D2 = AddCommand(pairs, txt::PairOfGraphs1D);
    mi2D1 = AddCommand(pairs, txt::Graph2DRunningPoint);
    mi2D = AddCommand(pairs, txt::Graphs2D);
    QAction* const viewItems[] = {miPrivateGrph, mi1D2, mi2D1, mi2D};
    for (int view = 0; view < 4; ++view) {
        QAction* item = viewItems[view];
        item->setCheckable(true);
        views->addAction(item);
        // Each lambda captures its view number, the same index the tool button uses as its id.
        connect(item, &QAction::triggered, this, [this, view] { SetView(view); });
    }

    miOptions = new QMenu(LoadText(txt::MenuOptions), this);
    miOpt_1D = AddCommand(miOptions, txt::MenuGraphics1D, txt::HintGraphics1DOptions);
    miOpt_2D = AddCommand(miOptions, txt::MenuGraphics2D, txt::HintGraphics2DOptions);
    miOpt_Multi1D =
        AddCommand(miOptions, txt::MenuMultiIndividual, txt::HintMultiIndividualOptions);
    miOpt_Multi2D = AddCommand(miOptions, txt::MenuMultiPair, txt::HintMultiPairOptions);
    connect(miOpt_1D, &QAction::triggered, this, &TFormContainerMulti::EditGraph1D);
    connect(miOpt_2D, &QAction::triggered, this, &TFormContainerMulti::EditGraph2D);
    connect(miOpt_Multi1D, &QAction::triggered, this, &TFormContainerMulti::EditMultiInd);
    connect(miOpt_Multi2D, &QAction::triggered, this, &TFormContainerMulti::EditMultiPair);

    QMenu* rules = miOptions->addMenu(LoadText(txt::MenuPairCombination));
    miOpt_Doub = rules->menuAction();
    auto* ruleGroup = new QActionGroup(this);
    const int ruleTexts[] = {txt::PairsAll, txt::PairsNear, txt::PairsOddEven, txt::PairsEvenOdd};
    for (int rule = 0; rule < 4; ++rule) {
        QAction* item = AddCommand(rules, ruleTexts[rule]);
        item->setCheckable(true);
        ruleGroup->addAction(item);
        connect(item, &QAction::triggered, this, [this, rule] { SetCombination(rule); });
        miPairRules[static_cast<std::size_t>(rule)] = item;
    }

    miOptions->addSeparator();
    miOpt_Save = AddCommand(miOptions, txt::MenuSaveOptions);
    miOpt_Load = AddCommand(miOptions, txt::MenuLoadOptions);
    connect(miOpt_Save, &QAction::triggered, this, &TFormContainerMulti::SaveWindowOptions);
    connect(miOpt_Load, &QAction::triggered, this, &TFormContainerMulti::LoadOptions);

    for (QMenu* menu : {miActions, miView, miOptions})
        AddMergedMenu(MenuGroup, menu);
    // Brings checks and enabled states in line with the settings the window starts with.
    UpdateCommands();
}

void TFormContainerMulti::AttachResult() {
    // Both views start from item one, and the first build is done before resize tracking is turned
    // on.
    firstInd_ = 1;
    firstPair_ = 1;
    Rebuild();
    SetResizeTracking(true);
}

// Returned by reference so callers can move the page; the individual view has its own counter,
// while the three pair views share firstPair_, as they share the MultiPair record.
int& TFormContainerMulti::First() {
    return Settings.ViewMode == ViewIndividual ? firstInd_ : firstPair_;
}

const TMultiOptions& TFormContainerMulti::ViewRecord() const {
    return Settings.ViewMode == ViewIndividual ? Settings.MultiInd : Settings.MultiPair;
}

TMultiOptions& TFormContainerMulti::ViewRecord() {
    return Settings.ViewMode == ViewIndividual ? Settings.MultiInd : Settings.MultiPair;
}

void TFormContainerMulti::RebuildGraphs() {
    graphs_.FreeItems();
    ShowCaptions();
    // ShowCaptions has already written the current work rectangle into the view's record, so the
    // settings handed to SetSource carry it.
    graphs_.SetSource(SeriesSet, Settings);

    const int perPage = graphs_.CellsPerPage();
    const int total = graphs_.AvailableCount();
    int& first = First();
    first = FirstOnPage(first, total, perPage);
    // The scroll bar counts from zero and items from one; ScrollBarScroll turns a position p back
    // into first item p + 1.
    const TPageScroll scroll = PageScroll(first, total, perPage);
    {
        // Blocked so that setting range and value during the rebuild does not call
        // ScrollBarScroll.
        const QSignalBlocker block(ScrollBar);
        ScrollBar->setPageStep(scroll.PageStep);
        ScrollBar->setRange(0, scroll.Maximum);
        ScrollBar->setValue(scroll.Position);
        ScrollBar->setEnabled(scroll.Enabled);
    }
    graphs_.ShowFrom(first);
    UpdateCommands();
}

void TFormContainerMulti::ShowCaptions() {
    const TMultiOptions& record = ViewRecord();
    const struct {
        QLabel* label;
        const QString& text;
        const TFontRec& font;
        bool show;
    } captions[] = {
        {Lab_Title, record.Title, record.FontTitle, record.ShowTitle != 0},
        {Lab_LegTop, record.TopLeg, record.FontLegTop, record.ShowLegTop != 0},
        {Lab_LegLow, record.LowLeg, record.FontLegLow, record.ShowLegLow != 0},
    };
    for (const auto& c : captions) {
        c.label->setText(c.text);
        ApplyFont(*c.label, c.font);
        // A caption whose flag is set but whose text is empty stays hidden and so takes no room in
        // LayoutFrame.
        c.label->setVisible(c.show && !c.text.isEmpty());
    }
    LayoutFrame();
    const QRect work = WorkArea->geometry();
    // Stored as left, top, right, bottom, with right and bottom one past the edge: a 300 by 200
    // area at (0, 60) gives {0, 60, 300, 260}.
    ViewRecord().WorkRect =
        TWorkRect{To16(work.left()), To16(work.top()), To16(work.left() + work.width()),
                  To16(work.top() + work.height())};
}

// From the top: the tool panel, the title, the top caption, the work area with the scroll bar
// on its right, the bottom caption. A hidden caption takes no room but keeps its place.
void TFormContainerMulti::LayoutFrame() {
    const int w = width();
    const int h = height();
    ToolPanel->setGeometry(0, 0, w, ToolPanelHeight);
    const auto labelHeight = [](const QLabel* label) {
        return label->isHidden() ? 0 : label->sizeHint().height();
    };
    int top = ToolPanelHeight;
    for (QLabel* label : {Lab_Title, Lab_LegTop}) {
        label->setGeometry(0, top, w, labelHeight(label));
        top += labelHeight(label);
    }
    // Never above top, so the work area cannot get a negative height. With a 33 panel, a 20 title,
    // the top caption hidden and an 18 bottom caption, a 120-high window gives top 53 and bottom
    // 102; at height 60, bottom stays at 53 and the work area is empty.
    const int bottom = std::max(top, h - labelHeight(Lab_LegLow));
    Lab_LegLow->setGeometry(0, bottom, w, labelHeight(Lab_LegLow));
    const int barWidth = std::min(ScrollBar->sizeHint().width(), w);
    ScrollBar->setGeometry(w - barWidth, top, barWidth, bottom - top);
    WorkArea->setGeometry(0, top, w - barWidth, bottom - top);
}

void TFormContainerMulti::resizeEvent(QResizeEvent* event) {
    LayoutFrame();
    TFormContainerAbstract::resizeEvent(event);
}

void TFormContainerMulti::UpdateCommands() {
    const int view = Settings.ViewMode;
    // The pair views are the three from ViewPair1D to ViewGraphs2D; the line-graph commands serve
    // the individual view and the pair of 1D graphs.
    const bool pairs = view >= ViewPair1D && view <= ViewGraphs2D;
    const bool lines = view == ViewIndividual || view == ViewPair1D;
    miAlignGrphs->setEnabled(lines);
    miFindDouble->setEnabled(pairs);
    miPrivateGrph->setChecked(view == ViewIndividual);
    miDoubleGrph->setChecked(pairs);
    mi1D2->setChecked(view == ViewPair1D);
    mi2D1->setChecked(view == ViewPair2DRunning);
    mi2D->setChecked(view == ViewGraphs2D);
    miOpt_1D->setEnabled(lines);
    miOpt_2D->setEnabled(view == ViewPair2DRunning || view == ViewGraphs2D);
    miOpt_Multi1D->setEnabled(view == ViewIndividual);
    miOpt_Multi2D->setEnabled(pairs);
    miOpt_Doub->setEnabled(pairs);
    for (int rule = 0; rule < 4; ++rule)
        miPairRules[static_cast<std::size_t>(rule)]->setChecked(rule == Settings.PairCombination);
    // The exclusive button group releases the previous button; a view outside 0 to 3 leaves the
    // buttons as they are.
    if (view >= 0 && view < 4) ViewButtons[static_cast<std::size_t>(view)]->setChecked(true);
}

void TFormContainerMulti::SetView(int view) {
    // Checked before anything changes, so picking the current view again neither rebuilds nor
    // moves the page.
    if (view == Settings.ViewMode) return;
    Settings.ViewMode = static_cast<std::uint8_t>(view);
    UpdateCommands();
    // By now First and ViewRecord refer to the new view, so the rebuild returns to that view's
    // last page and captions.
    Rebuild();
}

void TFormContainerMulti::SetCombination(int combination) {
    if (combination == Settings.PairCombination) return;
    Settings.PairCombination = static_cast<std::uint8_t>(combination);
    // Another rule changes which pairs exist, so the pair views start again at the first pair; the
    // individual view keeps its page.
    firstPair_ = 1;
    UpdateCommands();
    Rebuild();
}

void TFormContainerMulti::ScrollBarScroll(int position) {
    // Position 4 shows item 5.
    const int first = position + 1;
    if (graphs_.FirstShown() == first) return;
    First() = first;
    graphs_.ShowFrom(first);
}

void TFormContainerMulti::miAlignGrphsClick() {
    graphs_.AlignGraphs();
}

void TFormContainerMulti::miFindDoubleClick() {
    IPairDialog* dialog = WindowServices().Pair;
    // With no pair dialog, or when it returns no pair, nothing changes.
    if (!dialog) return;
    const auto pair = dialog->AskPair(SeriesSet.Count());
    if (!pair) return;
    const int position = graphs_.FindPair(pair->first, pair->second);
    // FindPair reports 0 for a pair not in the list; any other value is the pair's position
    // counting from one.
    if (position == 0) {
        Messages().ShowMessage(LoadText(txt::PairNotFound), MsgInformation, ButtonsOk);
        return;
    }
    // The found pair is on the page: never beyond the last full page.
    firstPair_ = FirstOnPage(position, graphs_.AvailableCount(), graphs_.CellsPerPage());
    graphs_.ShowFrom(firstPair_);
    // Blocked so that moving the bar does not call ScrollBarScroll for a page already shown.
    const QSignalBlocker block(ScrollBar);
    ScrollBar->setValue(firstPair_ - 1);
}

// Each dialog edits a copy; the window takes it only after OK.
void TFormContainerMulti::EditGraph1D() {
    IGraphOptionsDialogs* dialogs = WindowServices().Options;
    TGraphOptions copy = Settings.Graph1D;
    // A missing options service is handled like a cancel, leaving settings and graphs as they
    // were.
    if (!dialogs || !dialogs->EditGraph1D(copy)) return;
    Settings.Graph1D = copy;
    Rebuild();
}

void TFormContainerMulti::EditGraph2D() {
    IGraphOptionsDialogs* dialogs = WindowServices().Options;
    TGraphOptions copy = Settings.Graph2D;
    if (!dialogs || !dialogs->EditGraph2D(copy)) return;
    Settings.Graph2D = copy;
    Rebuild();
}

void TFormContainerMulti::EditMultiInd() {
    IGraphOptionsDialogs* dialogs = WindowServices().Options;
    TMultiOptions copy = Settings.MultiInd;
    // The menu item's status tip is passed to EditMultiGraph along with the record it edits.
    if (!dialogs || !dialogs->EditMultiGraph(copy, miOpt_Multi1D->statusTip())) return;
    Settings.MultiInd = copy;
    Rebuild();
}

void TFormContainerMulti::EditMultiPair() {
    IGraphOptionsDialogs* dialogs = WindowServices().Options;
    TMultiOptions copy = Settings.MultiPair;
    if (!dialogs || !dialogs->EditMultiGraph(copy, miOpt_Multi2D->statusTip())) return;
    Settings.MultiPair = copy;
    Rebuild();
}

// The file holds the line-graph options in the bottom-graph place too.
void TFormContainerMulti::SaveWindowOptions() {
    // Copied, so the window's own Settings.GraphLow stays unchanged; only the saved block differs.
    TContainerSettings block = Settings;
    block.GraphLow = block.Graph1D;
    SaveOptionsCommand(block);
}

void TFormContainerMulti::DrawInRect(QPainter& painter, const QRect& rect) {
    // The printed picture is the work area's width, without the scroll bar, by the window height
    // below the tool panel; an empty one prints nothing.
    const int pictureWidth = WorkArea->width();
    const int pictureHeight = height() - ToolPanelHeight;
    if (pictureWidth <= 0 || pictureHeight <= 0) return;

    // The page header: the captions of the current view at their places on the screen.
    const TMultiOptions& record = ViewRecord();
    // LayoutFrame places the title right under the tool panel, so measuring caption offsets from
    // its y puts the title at 0 in the picture.
    const int origin = Lab_Title->y();
    TMyMetaFile header;
    header.BeginRecord(0, 0, pictureWidth, pictureHeight);
    if (record.ShowTitle) {
        header.SetFontRec(record.FontTitle);
        // Centred on the picture width: a 400-wide picture and a 100-wide title give x = 150.
        const int x = (pictureWidth - header.TextWidthOf(record.FontTitle, record.Title)) / 2;
        header.TextOutAt(x, 0, record.Title);
    }
    if (record.ShowLegTop) {
        header.SetFontRec(record.FontLegTop);
        const int x = (pictureWidth - header.TextWidthOf(record.FontLegTop, record.TopLeg)) / 2;
        header.TextOutAt(x, Lab_LegTop->y() - origin, record.TopLeg);
    }
    if (record.ShowLegLow) {
        header.SetFontRec(record.FontLegLow);
        // The bottom caption is centred on its label's width, which is the full window width
        // including the scroll bar.
        const int x =
            Lab_LegLow->width() / 2 - header.TextWidthOf(record.FontLegLow, record.LowLeg) / 2;
        header.TextOutAt(x, Lab_LegLow->y() - origin, record.LowLeg);
    }
    header.EndRecord();

    // One scale for both axes keeps the proportions: a 400 by 300 picture in an 800 by 800 rect
    // gives k = 2, so the header fills 800 by 600 from the rect's top-left corner.
    const double k =
        std::min(double(rect.width()) / pictureWidth, double(rect.height()) / pictureHeight);
    const int left = rect.left();
    const int top = rect.top();
    const int right = Trunc(pictureWidth * k + left);
    const int bottom = Trunc(pictureHeight * k + top);
    header.Draw(painter, QRectF(left, top, right - left, bottom - top));

    graphs_.DrawAll(painter, rect, QRect(0, 0, pictureWidth, pictureHeight), origin);
}

} // namespace marv
