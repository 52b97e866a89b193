/*
 * Keeps result entries at 1-based positions, each linked to its windows by caption through
 * IResultWindows, not by the stored handle. Adding an entry discards any entry with the same
 * caption together with every later one, then fills its window settings and opens its window.
 * WindowSettings starts from the defaults with the interface font and lays the sets' titles,
 * legends and bounds over them.
 */
#include "stages/result_list.h"

#include "shell/core/settings.h"
#include "windows/model/options_file.h"

#include <algorithm>

namespace marv {
namespace {

// Title and legends of one graph from a set: the last item's captions stay.
void FillGraph(TGraphOptions& graph, const TSeriesSet& set) {
    graph.Title = set.Title;
    // Curves are capped at the graph's Func slots, and NumFunc stays at least 1 even for an empty
    // set.
    const int curves = std::min(set.Count(), static_cast<int>(graph.Func.size()));
    graph.NumFunc = static_cast<std::uint8_t>(std::max(1, curves));
    for (int i = 1; i <= curves; ++i) {
        const TSeriesItem& item = set.Series(i);
        graph.TopLeg = item.TopCaption;
        graph.LowLeg = item.BottomCaption;
        graph.Curve(i).ShowFunc = 1;
        graph.Curve(i).LegFunc = item.Legend;
    }
}

} // namespace

TContainerSettings WindowSettings(const TResultEntry& entry) {
    // A multigraph keeps only the caption lines the stage gave; every other setting comes from the
    // defaults, with the set's bounds shared by both graph kinds.
    if (entry.Kind == WindowKind::Multi) {
        // The stage may have put the two caption lines into the multigraph records.
        const TContainerSettings& given = entry.Settings;
        TContainerSettings s = LoadDefaultSettings(InterfaceFont());
        s.MultiInd.TopLeg = given.MultiInd.TopLeg;
        s.MultiInd.LowLeg = given.MultiInd.LowLeg;
        s.MultiPair.TopLeg = given.MultiPair.TopLeg;
        s.MultiPair.LowLeg = given.MultiPair.LowLeg;
        s.MultiInd.Title = entry.FirstSet.Title;
        s.MultiPair.Title = entry.FirstSet.Title;
        for (TGraphOptions* g : {&s.Graph1D, &s.Graph2D}) {
            g->CommonLow = entry.FirstSet.Minimum;
            g->CommonHigh = entry.FirstSet.Maximum;
        }
        return s;
    }
    TContainerSettings s = LoadDefaultSettings(InterfaceFont());
    FillGraph(s.Graph1D, entry.FirstSet);
    if (entry.Kind == WindowKind::TopBottom) FillGraph(s.GraphLow, entry.SecondSet);
    return s;
}

TResultList::~TResultList() {
    DiscardFrom(1);
}

int TResultList::AddResult(TResultEntry entry) {
    entry.Caption = entry.FirstSet.Title;
    // Example: with five entries and a caption matching position 3, entries 5, 4 and 3 are
    // discarded and the new entry becomes position 3.
    for (int p = 1; p <= Count(); ++p)
        if (At(p).Caption == entry.Caption) {
            DiscardFrom(p);
            break;
        }
    entry.Settings = WindowSettings(entry);
    // Entries are held by pointer, so the reference passed to Open keeps its address when the
    // vector grows.
    entries_.push_back(std::make_unique<TResultEntry>(std::move(entry)));
    TResultEntry& added = *entries_.back();
    added.Window = windows_.Open(added);
    return Count();
}

void TResultList::DiscardFrom(int position) {
    // Position Count() + 1 is accepted and discards nothing.
    if (position < 1 || position > Count() + 1) return;
    for (int p = Count(); p >= position; --p)
        DiscardResult(p);
}

void TResultList::DiscardResult(int position) {
    if (position < 1 || position > Count()) return;
    const std::vector<TWindowHandle> windows = windows_.FindByCaption(At(position).Caption);
    // Windows are destroyed newest first.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        windows_.Discard(*it);
    // Later entries each move down one position.
    entries_.erase(entries_.begin() + (position - 1));
}

void TResultList::ActivateResult(int position) {
    if (position < 1 || position > Count()) return;
    const std::vector<TWindowHandle> windows = windows_.FindByCaption(At(position).Caption);
    if (!windows.empty()) windows_.Activate(windows.front());
}

int TResultList::PositionOfActive() const {
    const std::optional<QString> caption = windows_.ActiveCaption();
    if (!caption) return 0;
    // The first entry with the caption wins.
    for (int p = 1; p <= Count(); ++p)
        if (At(p).Caption == *caption) return p;
    return 0;
}

} // namespace marv
