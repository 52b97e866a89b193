/*
 * Builds the built-in settings blocks, putting the one given font into every font place of the
 * multigraph records and of the three graph option records.
 */
#include "container_settings.h"

namespace marv {

TMultiOptions BuiltInMultiOptions(const TFontRec& font) {
    TMultiOptions m;
    m.FontTitle = m.FontLegTop = m.FontLegLow = font;
    return m;
}

TContainerSettings BuiltInSettings(const TFontRec& font) {
    TContainerSettings s;
    s.MultiInd = s.MultiPair = BuiltInMultiOptions(font);
    TGraphOptions graph = BuiltInGraphOptions();
    SetAllGraphFonts(graph, font);
    s.Graph1D = s.Graph2D = s.GraphLow = graph;
    return s;
}

} // namespace marv
