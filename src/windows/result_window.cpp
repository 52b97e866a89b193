#include "result_window.h"

#include "shell/dialogs/help_context.h"
#include "windows/model/options_commands.h"

#include <QCloseEvent>
#include <QMdiSubWindow>

namespace marv {

TFormContainerAbstract::TFormContainerAbstract(InitialWindowState state, int helpContext,
                                               QWidget* parent)
    : QWidget(parent), initialState_(state) {
    SetHelpContext(*this, helpContext);
}

void TFormContainerAbstract::SetCaption(const QString& title) {
    setWindowTitle(title);
    setToolTip(title);
    setStatusTip(title);
}

bool TFormContainerAbstract::IsMinimized() const {
    if (isMinimized()) return true;
    const auto* frame = qobject_cast<const QMdiSubWindow*>(parentWidget());
    return frame && frame->isMinimized();
}

void TFormContainerAbstract::Rebuild() {
    if (IsMinimized()) {
        stale_ = true;
        return;
    }
    stale_ = false;
    RebuildGraphs();
}

void TFormContainerAbstract::SaveOptions() {
    SaveOptionsCommand(Settings);
}

void TFormContainerAbstract::LoadOptions() {
    if (LoadOptionsCommand(Settings)) Rebuild();
}

void TFormContainerAbstract::SetResizeTracking(bool on) {
    tracking_ = on;
    lastSize_ = QSize();
}

// The user cannot close a result window: it is minimised and stays in the window list until
// its result is dropped (which deletes it).
void TFormContainerAbstract::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->showMinimized();
    else
        showMinimized();
}

void TFormContainerAbstract::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!tracking_ || IsMinimized() || size() == lastSize_) return;
    lastSize_ = size();
    OnSizeChanged();
}

// A window restored from its icon shows its graphs again, rebuilt if anything changed while it
// was minimised or its size differs.
void TFormContainerAbstract::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!tracking_ || IsMinimized() || (!stale_ && size() == lastSize_)) return;
    lastSize_ = size();
    OnSizeChanged();
}

} // namespace marv
