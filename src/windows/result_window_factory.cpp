/*
 * Builds the result window that matches an entry's kind, copying the entry's sets, settings block
 * and caption into it. The window is returned unattached and unplaced.
 */
#include "result_window_factory.h"

#include "windows/container_single.h"
#include "windows/container_top_low.h"
#include "windows/multi_window.h"

namespace marv {
namespace {

InitialWindowState StateOf(const TResultEntry& entry) {
    switch (entry.InitialState) {
    case WindowMinimized:
        return InitialWindowState::Minimized;
    case WindowMaximized:
        return InitialWindowState::Maximized;
    // Any other stored state, unknown values included, opens the window normally.
    default:
        return InitialWindowState::Normal;
    }
}

} // namespace

std::unique_ptr<TFormContainerAbstract> MakeResultWindow(const TResultEntry& entry) {
    std::unique_ptr<TFormContainerAbstract> window;
    switch (entry.Kind) {
    case WindowKind::Single: {
        auto single = std::make_unique<TFormContainerSingle>(StateOf(entry));
        single->SeriesSet = entry.FirstSet;
        window = std::move(single);
        break;
    }
    // Only this kind takes both sets; the single and multi kinds take the first set alone.
    case WindowKind::TopBottom: {
        auto topLow = std::make_unique<TFormContainerTopLow>(StateOf(entry));
        topLow->TopSet = entry.FirstSet;
        topLow->BottomSet = entry.SecondSet;
        window = std::move(topLow);
        break;
    }
    case WindowKind::Multi: {
        auto multi = std::make_unique<TFormContainerMulti>(StateOf(entry));
        multi->SeriesSet = entry.FirstSet;
        window = std::move(multi);
        break;
    }
    }
    // The settings and caption are applied the same way whichever kind was made.
    window->Settings = entry.Settings;
    window->SetCaption(entry.Caption);
    return window;
}

} // namespace marv
