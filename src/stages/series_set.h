#pragma once
// Series sets: what a stage hands to a result window. A set holds the curves of one graph area,
// each with its legend and caption lines, the bounds of all their values and the title under
// which the result is listed and shown.
//
// Items share the values they show (the engine's immutable result vectors, or a shared copy of
// the series store's), and copies of a set share its items: a window keeps whatever it shows
// alive, even after the stage or the engine has moved on to new results.
#include "stages/engine/shared_values.h"
#include "stages/value_bounds.h"

#include <QString>
#include <memory>
#include <span>
#include <vector>

namespace marv {

// One curve.
struct TSeriesItem {
    TSharedValues Values; // null reads as no values
    double Minimum = NoValuesMinimum;
    double Maximum = NoValuesMaximum;
    QString TopCaption;    // first title line of a graph built from this item
    QString BottomCaption; // second title line
    QString Legend;        // name of the curve

    int Count() const { return Values ? static_cast<int>(Values->size()) : 0; }
    std::span<const double> Span() const {
        return Values ? std::span<const double>(*Values) : std::span<const double>();
    }
};

// An item showing values, with its bounds scanned from them (ScanBounds).
TSeriesItem MakeSeriesItem(TSharedValues values, QString legend = {}, QString topCaption = {},
                           QString bottomCaption = {});

// The curves of one graph area. Copies are shallow: they share the items.
struct TSeriesSet {
    std::vector<std::shared_ptr<const TSeriesItem>> Items; // in drawing order
    double Minimum = NoValuesMinimum;                      // smallest item minimum
    double Maximum = NoValuesMaximum;                      // largest item maximum
    QString Title;         // also the caption of the result entry and of its window
    QString CaptionPrefix; // prefix of the small graphs' captions ("PC#-"); empty for none

    int Count() const { return static_cast<int>(Items.size()); }
    bool IsEmpty() const { return Items.empty(); }
    // Item index, 0 <= index < Count() (std::out_of_range otherwise).
    const TSeriesItem& Item(int index) const { return *Items.at(static_cast<size_t>(index)); }
    // Series number, 1 <= number <= Count(), as pairs and graph lists count them.
    const TSeriesItem& Series(int number) const { return Item(number - 1); }

    // Appends an item. The first item gives the set its bounds; a later one changes them only
    // with a strictly smaller minimum or a strictly larger maximum. A stage whose results need
    // other bounds sets Minimum and Maximum after the last item.
    void Add(TSeriesItem item);
    // Drops every item (the values stay with whoever else shares them) and forgets the bounds.
    void Clear();
};

} // namespace marv
