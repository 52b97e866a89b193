/*
 * Provides the built-in default options and copies one font into all six font fields of a graph's
 * options.
 */
#include "graph_options.h"

namespace marv {

TGraphOptions BuiltInGraphOptions() {
    return TGraphOptions{};
}

void SetAllGraphFonts(TGraphOptions& options, const TFontRec& font) {
    for (TFontRec* f : {&options.FontTitle, &options.FontLegLow, &options.FontLegTop,
                        &options.FontLegX, &options.FontLegY, &options.FontLegBox})
        *f = font;
}

} // namespace marv
