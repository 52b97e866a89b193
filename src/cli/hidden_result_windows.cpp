/*
 * Holds the never-shown result windows of a run, each owned in items_ under a handle counted up
 * from one and never reused. Open builds the window for an entry, lays the optional options record
 * over its settings, gives it the common size, attaches the result and makes it active. Discard
 * drops a window and passes the active mark to the newest remaining one. Window looks a handle up
 * linearly and gives nullptr for an unknown handle.
 */
#include "cli/hidden_result_windows.h"

#include "windows/model/options_file.h"
#include "windows/result_window_factory.h"

#include <algorithm>

namespace marv::cli {

THiddenResultWindows::THiddenResultWindows(QSize size, std::optional<QByteArray> look)
    : size_(size), look_(std::move(look)) {}

THiddenResultWindows::~THiddenResultWindows() = default;

TWindowHandle THiddenResultWindows::Open(const TResultEntry& entry) {
    std::unique_ptr<TFormContainerAbstract> window = MakeResultWindow(entry);
    // The record was checked when it was read; titles, legends and curve counts stay.
    if (look_) ApplyOptionsRecord(*look_, window->Settings);
    window->resize(size_);
    window->AttachResult();
    const TWindowHandle id = next_++;
    items_.push_back({id, std::move(window)});
    active_ = id;
    return id;
}

std::vector<TWindowHandle> THiddenResultWindows::FindByCaption(const QString& caption) const {
    std::vector<TWindowHandle> found;
    for (const TItem& item : items_)
        if (item.Window->windowTitle() == caption) found.push_back(item.Id);
    return found;
}

void THiddenResultWindows::Activate(TWindowHandle window) {
    // An unknown handle leaves the active window unchanged.
    if (Window(window)) active_ = window;
}

void THiddenResultWindows::Discard(TWindowHandle window) {
    std::erase_if(items_, [window](const TItem& item) { return item.Id == window; });
    // Items stay in opening order, so back() is the most recently opened window still held.
    if (active_ == window) active_ = items_.empty() ? NoWindow : items_.back().Id;
}

std::optional<QString> THiddenResultWindows::ActiveCaption() const {
    // Nothing is returned only when no window is open; a handle matching no window gives an empty
    // caption instead.
    if (items_.empty()) return std::nullopt;
    const TFormContainerAbstract* active = Window(active_);
    return active ? active->windowTitle() : QString();
}

TFormContainerAbstract* THiddenResultWindows::Window(TWindowHandle window) const {
    const auto it = std::find_if(items_.begin(), items_.end(),
                                 [window](const TItem& item) { return item.Id == window; });
    return it == items_.end() ? nullptr : it->Window.get();
}

} // namespace marv::cli
