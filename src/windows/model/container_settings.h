#pragma once
// The settings block every result window carries: the look of all graphs it can show, as plain
// records copied whole (first into the result entry, then into the window).
#include "graphs/model/graph_options.h"
#include "shell/core/font_rec.h"

#include <QString>
#include <cstdint>

namespace marv {

// The rectangle of a multigraphics window's graph area, written by the window at each layout.
struct TWorkRect {
    std::int16_t Left = 0;
    std::int16_t Top = 0;
    std::int16_t Right = 0;
    std::int16_t Bottom = 0;

    friend bool operator==(const TWorkRect&, const TWorkRect&) = default;
};

// Layout and captions of a grid of small graphs.
struct TMultiOptions {
    std::uint8_t Rows = 3; // 1..9
    std::uint8_t Cols = 3; // 1..9
    TFontRec FontTitle;
    TFontRec FontLegTop;
    TFontRec FontLegLow;
    std::uint8_t ShowTitle = 1;
    std::uint8_t ShowLegTop = 1;
    std::uint8_t ShowLegLow = 1;
    QString Title; // at most 255 characters each
    QString TopLeg;
    QString LowLeg;
    TWorkRect WorkRect;

    friend bool operator==(const TMultiOptions&, const TMultiOptions&) = default;
};

// The four views of a multigraphics window.
enum ViewModeKind : std::uint8_t {
    ViewIndividual = 0,    // line graphs, one series each
    ViewPair1D = 1,        // the two series of a pair, one above the other
    ViewPair2DRunning = 2, // one phase graph of a pair with the running point
    ViewGraphs2D = 3,      // a grid of phase graphs of pairs
};

// The pair rules of a multigraphics window.
enum PairRule : std::uint8_t {
    PairsAll = 0,
    PairsNear = 1,
    PairsOddWithEven = 2,
    PairsEvenWithOdd = 3,
};

struct TContainerSettings {
    TMultiOptions MultiInd;  // individual graphics
    TMultiOptions MultiPair; // pair graphics
    TGraphOptions Graph1D;   // the line graph(s): single window, top graph, multigraphics
    TGraphOptions Graph2D;   // the phase graphs of a multigraphics window
    TGraphOptions GraphLow;  // the bottom graph of a top/bottom window
    std::uint8_t ViewMode = ViewIndividual;
    std::uint8_t PairCombination = PairsAll;

    friend bool operator==(const TContainerSettings&, const TContainerSettings&) = default;
};

// The built-in multigraph record: 3 x 3, every font the given one, every caption shown,
// empty texts, an empty work rectangle.
TMultiOptions BuiltInMultiOptions(const TFontRec& font = TFontRec{});

// A block of built-in values whose nine fonts are the given one (the program passes its
// interface font): the multigraph record in both multigraph places, the built-in graph
// options in all three graph places, view 0 and pair rule 0.
TContainerSettings BuiltInSettings(const TFontRec& font = TFontRec{});

} // namespace marv
