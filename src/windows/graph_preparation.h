#pragma once
// Preparing a line graph of a result window from its series set: the view of the curves, the
// automatic X and Y ranges, the whole X range shown again, and the automatic digits of X.
// Free of widgets; the windows call these at every rebuild.
#include "graphs/model/graph_options.h"
#include "graphs/model/series_view.h"
#include "stages/series_set.h"

namespace marv {

// The graph of a single window: every series of the set (at most the two curves a graph
// options record has room for); the Y range spans the curves that are shown.
void PrepareSingleGraph(TGraphOptions& options, TSeriesView& view, const TSeriesSet& set);

// The top graph of a top/bottom window: the first two series of the set. When neither curve
// is shown the automatic Y range is -1..1.
void PrepareTopGraph(TGraphOptions& options, TSeriesView& view, const TSeriesSet& set);

// The bottom graph of a top/bottom window: the first series of the set; its automatic Y range
// is the series' bounds whether the curve is shown or not.
void PrepareBottomGraph(TGraphOptions& options, TSeriesView& view, const TSeriesSet& set);

} // namespace marv
