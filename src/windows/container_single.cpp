/*
 * Shows one series set as a single line graph. The constructor creates the panel and the menus.
 * AttachResult builds the graph and then starts following resizes. RebuildGraphs prepares the view
 * from the settings and stretches the panel over the whole window. Graph options can be edited,
 * saved and loaded through the merged menus. DrawInRect paints the panel's picture into a given
 * rectangle.
 */
#include "windows/container_single.h"

#include "graphs/panels/line_graph_panel.h"
#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "windows/graph_preparation.h"
#include "windows/model/options_commands.h"
#include "windows/model/window_services.h"
#include "windows/window_geometry.h"
#include "windows/window_menus.h"

#include <QMenu>
#include <QPainter>

namespace marv {
namespace {
constexpr int kSingleWindowHelp = 30;
} // namespace

TFormContainerSingle::TFormContainerSingle(InitialWindowState state, QWidget* parent)
    : TFormContainerAbstract(state, kSingleWindowHelp, parent) {
    panel_ = new TGraphicControl1D(this);
    CreateMenus();
}

void TFormContainerSingle::CreateMenus() {
    // The actions and mode menus join the actions group; the options menu joins the options group.
    AddMergedMenu(kActionsMenuGroup, PlaceholderMenu(*this, "N2", txt::MenuActions));
    AddMergedMenu(kActionsMenuGroup, PlaceholderMenu(*this, "N3", txt::MenuMode));
    QMenu* options = NamedMenu(*this, "miOptions", txt::MenuOptions);
    ActOptGrph = NamedItem(*options, "miOptGrph", txt::MenuGraphicsOptions);
    options->addSeparator();
    ActSaveOpt = NamedItem(*options, "miSaveOpt", txt::MenuSaveOptions);
    ActLoadOpt = NamedItem(*options, "miLoadOpt", txt::MenuLoadOptions);
    AddMergedMenu(kOptionsMenuGroup, options);
    connect(ActOptGrph, &QAction::triggered, this, &TFormContainerSingle::EditGraphOptions);
    connect(ActSaveOpt, &QAction::triggered, this, &TFormContainerSingle::SaveSingleOptions);
    connect(ActLoadOpt, &QAction::triggered, this, &TFormContainerAbstract::LoadOptions);
}

void TFormContainerSingle::AttachResult() {
    Rebuild();
    SetResizeTracking(true);
}

void TFormContainerSingle::RebuildGraphs() {
    // The view is prepared from the settings and the series set before the panel receives it.
    PrepareSingleGraph(Settings.Graph1D, view_, SeriesSet);
    panel_->setGeometry(0, 0, width(), height());
    panel_->SetGraph(&Settings.Graph1D, &view_, true);
}

void TFormContainerSingle::EditGraphOptions() {
    // The window is rebuilt only when the edit returns true.
    if (EditGraphRecord(Settings.Graph1D)) Rebuild();
}

// The file gets the line graph's look in the bottom graph's place too, so a top/bottom window
// that loads it shows both graphs alike.
void TFormContainerSingle::SaveSingleOptions() {
    TContainerSettings written = Settings;
    written.GraphLow = written.Graph1D;
    SaveOptionsCommand(written);
}

void TFormContainerSingle::DrawInRect(QPainter& painter, const QRect& rect) {
    // The panel surface is fitted into rect; nothing is drawn for an empty fit or an empty
    // picture.
    const QRect fit = SingleDrawRect(panel_->Surface().size(), rect);
    if (fit.isEmpty() || panel_->Picture().IsEmpty()) return;
    panel_->Picture().Draw(painter, QRectF(fit));
}

} // namespace marv
