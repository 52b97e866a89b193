#include "shell/mdi_result_windows.h"

#include "windows/result_window_factory.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace marv {

TWindowHandle TMdiResultWindows::Open(const TResultEntry& entry) {
    std::unique_ptr<TFormContainerAbstract> made = MakeResultWindow(entry);
    TFormContainerAbstract* window = made.get();
    // The frame owns the window from here on; it is destroyed only by Discard (a close of the
    // window minimises it).
    QMdiSubWindow* frame = area_.addSubWindow(made.release());
    frame->setWindowTitle(entry.Caption);
    frame->setWindowIcon(window->windowIcon());
    switch (window->InitialState()) {
    case InitialWindowState::Minimized:
        frame->showMinimized();
        break;
    case InitialWindowState::Maximized:
        frame->showMaximized();
        area_.setActiveSubWindow(frame);
        break;
    case InitialWindowState::Normal:
        frame->show();
        break;
    }
    window->AttachResult();
    const TWindowHandle handle = next_++;
    frames_[handle] = frame;
    return handle;
}

QMdiSubWindow* TMdiResultWindows::Frame(TWindowHandle window) const {
    const auto it = frames_.find(window);
    return it == frames_.end() ? nullptr : it->second.data();
}

std::vector<TWindowHandle> TMdiResultWindows::FindByCaption(const QString& caption) const {
    std::vector<TWindowHandle> found;
    for (const auto& [handle, frame] : frames_)
        if (frame && frame->windowTitle() == caption) found.push_back(handle);
    return found;
}

void TMdiResultWindows::Activate(TWindowHandle window) {
    QMdiSubWindow* frame = Frame(window);
    if (!frame) return;
    if (frame->isMinimized()) frame->showMaximized();
    area_.setActiveSubWindow(frame);
    frame->raise();
}

void TMdiResultWindows::Discard(TWindowHandle window) {
    const auto it = frames_.find(window);
    if (it == frames_.end()) return;
    // Minimised first, so the window activated in its place does not take over its maximised
    // state.
    if (QMdiSubWindow* frame = it->second.data()) {
        frame->showMinimized();
        delete frame;
    }
    frames_.erase(it);
}

std::optional<QString> TMdiResultWindows::ActiveCaption() const {
    if (area_.subWindowList().isEmpty()) return std::nullopt;
    // The current window stays current while a dialog or another program has the focus.
    const QMdiSubWindow* current = area_.currentSubWindow();
    return current ? current->windowTitle() : QString();
}

void TMdiResultWindows::MinimizeAll() {
    const QList<QMdiSubWindow*> frames = area_.subWindowList(QMdiArea::CreationOrder);
    for (auto it = frames.rbegin(); it != frames.rend(); ++it)
        (*it)->showMinimized();
}

} // namespace marv
