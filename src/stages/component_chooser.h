#pragma once
// The two lists of the reconstruction dialog as a plain model: the components not chosen on
// the left, the chosen ones on the right, each kept in order, and the share of the chosen ones.
#include "stages/stage_params.h"

#include <QString>
#include <optional>
#include <vector>

namespace marv {

struct TChooserLine {
    QString Text;
    int Number = 0; // 0 the mean, p component p
};

class TComponentChooser {
public:
    // Every offered line starts on the left, but the components the offer names as chosen.
    explicit TComponentChooser(const TComponentOffer& offer);

    const std::vector<TChooserLine>& Available() const { return available_; }
    const std::vector<TChooserLine>& Chosen() const { return chosen_; }

    // Move the given rows of one list to the other. Return the row the list they came from
    // should select next: the first moved row's place, kept within the list (-1 when empty).
    int Include(const std::vector<int>& availableRows);
    int Exclude(const std::vector<int>& chosenRows);
    void IncludeAll();
    void ExcludeAll();

    bool CanInclude() const { return !available_.empty(); }
    bool CanExclude() const { return !chosen_.empty(); }

    // "0%" when nothing is chosen, else the chosen components' share of all eigenvalues as
    // "12.345%" (the mean adds nothing).
    QString ShareText() const;

    // P + 1 flags of the chosen lines; nothing when no line is chosen (OK then acts as Cancel).
    std::optional<TSelectionFlags> Flags() const;

private:
    static int Move(std::vector<TChooserLine>& from, std::vector<TChooserLine>& to,
                    const std::vector<int>& rows);

    std::vector<TChooserLine> available_;
    std::vector<TChooserLine> chosen_;
    std::vector<double> eigValues_;
    double total_ = 0.0;
    int components_ = 0;
};

// "  3   PC; % var = 12.345%": the line of component p with its share in percent.
QString ComponentLineText(int component, double percent);

} // namespace marv
