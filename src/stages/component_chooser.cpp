/*
 * Models the two lists of the reconstruction dialog. The constructor splits the offered lines, the
 * mean and components 1 to P, into available and chosen. Include and Exclude move rows between the
 * lists, keeping each sorted by number, and ShareText and Flags read the chosen side.
 */
#include "stages/component_chooser.h"

#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"

#include <algorithm>
#include <numeric>

namespace marv {
namespace {

// The lines are kept in the order of their texts. The mean's text starts with spaces and the
// components' numbers are right-aligned in three places, so that order is the order of the
// numbers, which is what is compared.
void SortLines(std::vector<TChooserLine>& lines) {
    std::stable_sort(lines.begin(), lines.end(), [](const TChooserLine& a, const TChooserLine& b) {
        return a.Number < b.Number;
    });
}

} // namespace

QString ComponentLineText(int component, double percent) {
    return QString::asprintf("%3d %s = %6.3f%%", component,
                             LoadText(txt::ComponentEntry).toUtf8().constData(), percent);
}

TComponentChooser::TComponentChooser(const TComponentOffer& offer)
    : eigValues_(offer.EigValues), components_(offer.Components) {
    // A total that is zero or negative is replaced by the sum of the eigenvalues; if that is not
    // positive either, every share is 0.
    total_ = offer.Total > 0.0 ? offer.Total
                               : std::accumulate(eigValues_.begin(), eigValues_.end(), 0.0);
    if (offer.OfferMean) available_.push_back({LoadText(txt::AverageEntry), 0});
    for (int p = 1; p <= components_; ++p) {
        // Components past the known eigenvalues get a 0 share; with total 200 and eigenvalue 50,
        // component p shows 25.000%.
        const double share = total_ > 0.0 && p <= static_cast<int>(eigValues_.size())
                                 ? 100.0 * eigValues_[p - 1] / total_
                                 : 0.0;
        const bool chosen =
            std::find(offer.Chosen.begin(), offer.Chosen.end(), p) != offer.Chosen.end();
        (chosen ? chosen_ : available_).push_back({ComponentLineText(p, share), p});
    }
}

int TComponentChooser::Move(std::vector<TChooserLine>& from, std::vector<TChooserLine>& to,
                            const std::vector<int>& rows) {
    // Rows out of range and duplicates are dropped, and the rest are removed from the highest down
    // so the lower indexes stay valid.
    std::vector<int> sorted;
    for (int r : rows)
        if (r >= 0 && r < static_cast<int>(from.size())) sorted.push_back(r);
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    const int first = sorted.empty() ? -1 : sorted.front();
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
        to.push_back(from[static_cast<size_t>(*it)]);
        from.erase(from.begin() + *it);
    }
    SortLines(to);
    if (from.empty()) return -1;
    // Moving rows 3 and 4 out of six lines leaves four, and the returned row 3 is the line that
    // followed them; moving the last row of four returns 2.
    return std::clamp(first, 0, static_cast<int>(from.size()) - 1);
}

int TComponentChooser::Include(const std::vector<int>& availableRows) {
    return Move(available_, chosen_, availableRows);
}

int TComponentChooser::Exclude(const std::vector<int>& chosenRows) {
    return Move(chosen_, available_, chosenRows);
}

void TComponentChooser::IncludeAll() {
    chosen_.insert(chosen_.end(), available_.begin(), available_.end());
    available_.clear();
    SortLines(chosen_);
}

void TComponentChooser::ExcludeAll() {
    available_.insert(available_.end(), chosen_.begin(), chosen_.end());
    chosen_.clear();
    SortLines(available_);
}

QString TComponentChooser::ShareText() const {
    if (chosen_.empty()) return QStringLiteral("0%");
    double sum = 0.0;
    // Only lines numbered 1 up to the eigenvalue count add; the mean, number 0, adds nothing.
    for (const TChooserLine& line : chosen_)
        if (line.Number >= 1 && line.Number <= static_cast<int>(eigValues_.size()))
            sum += eigValues_[static_cast<size_t>(line.Number - 1)];
    const double share = total_ > 0.0 ? 100.0 * sum / total_ : 0.0;
    return QString::asprintf("%.3f%%", share);
}

std::optional<TSelectionFlags> TComponentChooser::Flags() const {
    if (chosen_.empty()) return std::nullopt;
    // Flags are indexed by line number, 0 for the mean, so the vector holds components_ + 1
    // entries, with 1 for each chosen line.
    TSelectionFlags flags(static_cast<size_t>(components_) + 1, 0);
    for (const TChooserLine& line : chosen_)
        flags[static_cast<size_t>(line.Number)] = 1;
    return flags;
}

} // namespace marv
