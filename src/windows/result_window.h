#pragma once
// The common base of the result windows: the settings block the window works on, close turned
// into minimise, the menus it merges into the main menu bar, the options commands, and the
// resize handling that rebuilds the graphs once the result is attached.
#include "shell/menu_merge.h"
#include "stages/series_set.h"
#include "windows/model/container_settings.h"

#include <QSize>
#include <QWidget>
#include <vector>

class QMenu;

namespace marv {

// How a result window first appears in the main window.
enum class InitialWindowState : std::uint8_t { Normal = 0, Minimized = 1, Maximized = 2 };

class TFormContainerAbstract : public QWidget, public IDrawInRect, public IMergedMenus {
    Q_OBJECT
public:
    TFormContainerAbstract(InitialWindowState state, int helpContext, QWidget* parent = nullptr);

    InitialWindowState InitialState() const { return initialState_; }

    // The block this window works on: the caller copies the result's block in before
    // AttachResult; the window's edits never reach the result or the defaults.
    TContainerSettings Settings;

    // The caption and hint of the window (the result's title).
    void SetCaption(const QString& title);

    // Draws the window for the first time and from then on reacts to resizes.
    virtual void AttachResult() = 0;
    // Recomputes the automatic ranges, lays the graphs out and redraws them. While the window
    // is minimised nothing is done then; the window rebuilds when it is shown again.
    void Rebuild();

    QList<GroupedMenu> MergedMenus() const override { return menus_; }

    // The series sets the data view and save commands offer for this window, in order.
    virtual std::vector<TSeriesSet> DataSets() const { return {}; }

    // True while the window (or the frame that holds it) is minimised.
    bool IsMinimized() const;

    // The options commands every window kind offers. Save writes the block as it is (a kind
    // that must adjust it first does so before calling); Load replaces the stored parts and
    // rebuilds. Both report their failures themselves.
    void SaveOptions();
    void LoadOptions();

protected:
    // What Rebuild does for this kind of window.
    virtual void RebuildGraphs() = 0;

    // Registers a menu to merge into the main menu bar under the group number.
    void AddMergedMenu(int group, QMenu* menu) { menus_.append({group, menu}); }

    // Starts (or stops) the resize handling; the last seen size is forgotten.
    void SetResizeTracking(bool on);
    // Called on a resize of a window that is attached, not minimised, and whose size differs
    // from the last one seen. Rebuilds by default.
    virtual void OnSizeChanged() { Rebuild(); }

    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    InitialWindowState initialState_;
    QList<GroupedMenu> menus_;
    bool tracking_ = false;
    bool stale_ = false; // a rebuild was skipped while minimised
    QSize lastSize_;
};

} // namespace marv
