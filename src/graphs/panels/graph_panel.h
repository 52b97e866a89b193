#pragma once
// The on-screen control that shows one graph inside a result window: it owns a graph model,
// asks it for a picture whenever it is given options and data, shows the picture over its
// drawing surface, shows the values under the mouse as a hint, and offers the popup menu.
#include "graphs/model/abstract_graphic.h"
#include "graphs/model/graph_options.h"
#include "graphs/model/series_view.h"

#include <QFrame>
#include <QPixmap>
#include <QStringList>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QPainter;

namespace marv {

class IFileDialogs;
class TProtocol;
class TGrphControl;

// The data commands of the popup menus: the numbers of the curves a panel shows, in a grid or
// saved to a file (the saving side writes its own report line, naming the graph by `name`).
class IGraphDataCommands {
public:
    virtual ~IGraphDataCommands() = default;
    virtual void ViewGraphData(const TGraphOptions& options, const TSeriesView& data) = 0;
    virtual void SaveGraphData(const TGraphOptions& options, const TSeriesView& data,
                               const QString& name) = 0;
};

// Where the export commands of the popup menus ask for file names and write their report
// lines, and where the data commands go. The program installs them once at start; a panel may
// be given its own.
struct TPanelServices {
    IFileDialogs* Dialogs = nullptr;
    TProtocol* Report = nullptr;
    IGraphDataCommands* Data = nullptr;
};
void SetDefaultPanelServices(const TPanelServices& services);
const TPanelServices& DefaultPanelServices();

// Where the popup menus' preview and print commands go, installed once at start; a panel's
// own handlers come first.
struct TPanelPrinting {
    std::function<void(const TGrphControl&)> Preview;
    std::function<void(const TGrphControl&)> Print;
};
void SetPanelPrinting(const TPanelPrinting& printing);
const TPanelPrinting& PanelPrinting();

// The drawing surface of a panel: the picture stretched over its bounds, an overlay drawn by
// the panel on top, the mouse readout as its hint.
class TGraphSurface : public QWidget {
    Q_OBJECT
public:
    explicit TGraphSurface(TGrphControl& panel);
    // Drops the cached rendering (after a new picture).
    void InvalidateCache() { cache_ = QPixmap(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    TGrphControl& panel_;
    QPixmap cache_;
};

class TGrphControl : public QFrame {
    Q_OBJECT
public:
    // Created hidden on its owner; it becomes visible at the first SetGraph.
    explicit TGrphControl(QWidget* owner);
    ~TGrphControl() override;

    // Shows a graph: stores the options and data (both stay owned by the caller and must stay
    // valid while the panel shows them) and builds the picture for the surface's size. The
    // flag asks a phase graph panel for its running point.
    virtual void SetGraph(TGraphOptions* options, const TSeriesView* data,
                          bool runningPoint = true);

    // Draws the picture into a rectangle of a printer or preview canvas, keeping the
    // surface's aspect ratio (nothing when the surface has no area).
    void DrawInRect(QPainter& painter, const QRect& rect) const;

    // The values under a pixel of the surface, as the hint shows them.
    QString ReadoutAt(QPoint surfacePixel) const;

    TAbstractGraphic& Graphic() { return *graphic_; }
    const TAbstractGraphic& Graphic() const { return *graphic_; }
    const TPicture& Picture() const { return picture_; }
    TGraphSurface& Surface() { return *surface_; }
    QMenu& PopupMenu() { return *menu_; }
    TGraphOptions* Options() const { return options_; }
    const TSeriesView* Data() const { return data_; }

    // The Y label column and legend box widths of the last build (for aligning graphs).
    int UsedWidthLegY = 0;
    int UsedWidthLegBox = 0;

    // The legend texts of curves 1..NumFunc: the graph's name in report lines.
    QStringList Legends() const;

    // Commands handled outside the panel (data view and save, preview, print): their menu
    // items are enabled once a handler is set. Without a handler of their own, the data items
    // go to the services' data commands.
    void SetDataHandler(std::function<void(TGrphControl&)> handler);
    void SetSaveDataHandler(std::function<void(TGrphControl&)> handler);
    void SetPreviewHandler(std::function<void(TGrphControl&)> handler);
    void SetPrintHandler(std::function<void(TGrphControl&)> handler);

    // Services of this panel's export commands (the defaults when not set).
    void SetServices(const TPanelServices& services) { services_ = services; }

    // The popup menu's actions, for the status line and tests.
    QAction* ActData = nullptr;
    QAction* ActSaveData = nullptr;
    QAction* ActSaveWmf = nullptr;
    QAction* ActSaveBmp = nullptr;
    QAction* ActSaveSvg = nullptr;
    QAction* ActSavePng = nullptr;
    QAction* ActCopyWmf = nullptr;
    QAction* ActCopyBmp = nullptr;
    QAction* ActPreview = nullptr;
    QAction* ActPrint = nullptr;

protected:
    // Subclasses create their model in their constructor.
    void SetGraphic(std::unique_ptr<TAbstractGraphic> graphic) { graphic_ = std::move(graphic); }
    // Rebuilds the picture for the surface's current size with the stored options and data.
    void Rebuild();
    // What the panel draws over the picture, in the picture's coordinates.
    virtual void PaintOverlay(QPainter& painter, const QRectF& target);
    // Places a control strip under the surface.
    void AddBottomStrip(QWidget* strip);

    friend class TGraphSurface;

private:
    void CreateMenu();
    void ShowStatusTip(const QString& text);
    TPanelServices Services() const;

    std::unique_ptr<TAbstractGraphic> graphic_;
    TGraphSurface* surface_ = nullptr;
    QMenu* menu_ = nullptr;
    TGraphOptions* options_ = nullptr;
    const TSeriesView* data_ = nullptr;
    TPicture picture_;
    TPanelServices services_;
    std::function<void(TGrphControl&)> onData_, onSaveData_, onPreview_, onPrint_;
};

} // namespace marv
