/*
 * Keeps at most one grouping window in the MDI area. Open computes the aid from the engine's
 * current decomposition, shows it, and remembers that decomposition as source_. CloseIfStale
 * closes the window once the engine holds a different decomposition. window_ is a QPointer, so it
 * reads null after the user closes the sub-window.
 */
#include "shell/grouping_host.h"

#include "stages/engine/mathem.h"
#include "stages/grouping_command.h"
#include "windows/grouping/grouping_window.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace marv {

TGroupingHost::TGroupingHost(QMdiArea& area, const TMathem& engine, TProtocol& report, Hooks hooks)
    : area_(area), engine_(engine), report_(report), hooks_(std::move(hooks)) {}

TGroupingHost::~TGroupingHost() {
    if (window_) window_->close();
}

bool TGroupingHost::Open() {
    const auto decomposition = engine_.Decomposition();
    std::optional<TGroupingAid> aid = ComputeGrouping(engine_, report_);
    // A failed computation returns before the old window is closed, so the old window stays.
    if (!aid) return false;
    if (window_) window_->close();
    auto form = std::make_unique<TFormGrouping>(std::move(*aid), *decomposition->EigPercents);
    if (hooks_.reconstruct) form->OnReconstruct = hooks_.reconstruct;
    if (hooks_.preview) form->OnPreview = [this](TFormGrouping& f) { hooks_.preview(&f); };
    if (hooks_.print) form->OnPrint = [this](TFormGrouping& f) { hooks_.print(&f); };
    const QString caption = GroupingCaption(decomposition->Lag, decomposition->ComponentCount);
    form->setWindowTitle(caption);
    QMdiSubWindow* sub = area_.addSubWindow(form.release());
    // The sub-window is deleted on close, which leaves window_ null.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowTitle(caption);
    sub->resize(area_.viewport()->size() * 0.8);
    // Known before it comes to the front: the frame asks whether the active window is this one.
    window_ = sub;
    source_ = decomposition;
    sub->show();
    area_.setActiveSubWindow(sub);
    return true;
}

void TGroupingHost::CloseIfStale() {
    // Compares pointers, not contents: a recomputed decomposition counts as a new one.
    if (window_ && engine_.Decomposition() != source_) {
        window_->close();
        source_.reset();
    }
}

} // namespace marv
