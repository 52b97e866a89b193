#pragma once
// Series sets: the curves of one graph area with their captions, legends, bounds and title.
// A set never owns the numbers: its items refer to vectors owned elsewhere.
#include <QString>
#include <memory>
#include <span>
#include <vector>

namespace marv {

struct TSeriesItem {
    std::span<const double> Values; // refers to a vector owned by the series store or the engine
    double Minimum = 1.0e30;
    double Maximum = -1.0e30;
    QString TopCaption;
    QString BottomCaption;
    QString Legend;
};

// Minimum and maximum of a vector, starting from its first value, so values beyond 1e30 get
// their true bounds; an empty vector gives the marker bounds 1e30 and -1e30.
struct TBounds {
    double Minimum = 1.0e30;
    double Maximum = -1.0e30;
};
TBounds ScanBounds(std::span<const double> values);

struct TSeriesSet {
    // Copies share the items (a copy is shallow, as the result list and the windows need).
    std::vector<std::shared_ptr<const TSeriesItem>> Items;
    double Minimum = 0.0;
    double Maximum = 0.0;
    QString Title;
    QString CaptionPrefix;

    // Appends an item; the item's bounds are taken as given.
    void Add(TSeriesItem item) {
        Items.push_back(std::make_shared<const TSeriesItem>(std::move(item)));
    }
    // Minimum/Maximum from the items: the first item's bounds, then strictly smaller or larger
    // ones.
    void UpdateBounds();
    // Drops every item (the vectors they refer to stay with their owners).
    void Clear() { Items.clear(); }
};

} // namespace marv
