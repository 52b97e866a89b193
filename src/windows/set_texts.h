#pragma once
// The texts a line graph takes from the set it shows when its window is made: the set's title,
// the captions of its last series, and the legend of every series, each curve shown.
#include "graphs/model/graph_options.h"
#include "stages/series_set.h"

namespace marv {

void TakeSetTexts(TGraphOptions& options, const TSeriesSet& set);

} // namespace marv
