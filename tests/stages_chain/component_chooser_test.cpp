// The two lists of the reconstruction dialog.
#include "stages/component_chooser.h"

#include "shell/core/texts.h"

#include <gtest/gtest.h>

namespace marv {
namespace {

std::vector<int> Numbers(const std::vector<TChooserLine>& lines) {
    std::vector<int> n;
    for (const auto& l : lines)
        n.push_back(l.Number);
    return n;
}

TComponentOffer Offer(bool mean) {
    // Eigenvalues 4, 3, 2, 1 (sum 10); three components computed.
    return TComponentOffer{{4.0, 3.0, 2.0, 1.0}, 3, mean, {}};
}

TEST(ComponentChooser, OffersTheMeanOnlyWithCentring) {
    SetLanguage(Language::English);
    const TComponentChooser with(Offer(true));
    EXPECT_EQ(Numbers(with.Available()), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(with.Available()[0].Text, "      Marvolenti average");
    EXPECT_EQ(with.Available()[1].Text, "  1   PC; % var = 40.000%");
    EXPECT_EQ(with.Available()[3].Text, "  3   PC; % var = 20.000%");
    const TComponentChooser without(Offer(false));
    EXPECT_EQ(Numbers(without.Available()), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(without.Chosen().empty());
}

TEST(ComponentChooser, MovesLinesKeepingTheirOrder) {
    TComponentChooser c(Offer(true));
    EXPECT_FALSE(c.CanExclude());
    // Rows 3 and 1 (components 3 and 1) go right; the left list selects its row 1 next.
    EXPECT_EQ(c.Include({3, 1}), 1);
    EXPECT_EQ(Numbers(c.Available()), (std::vector<int>{0, 2}));
    EXPECT_EQ(Numbers(c.Chosen()), (std::vector<int>{1, 3}));
    // The last row moved: the selection stays within the list.
    EXPECT_EQ(c.Include({1}), 0);
    EXPECT_EQ(Numbers(c.Chosen()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(c.Include({0}), -1); // the left list is empty now
    EXPECT_FALSE(c.CanInclude());
    EXPECT_EQ(Numbers(c.Chosen()), (std::vector<int>{0, 1, 2, 3}));
    c.ExcludeAll();
    EXPECT_EQ(Numbers(c.Available()), (std::vector<int>{0, 1, 2, 3}));
    c.IncludeAll();
    EXPECT_TRUE(c.Available().empty());
    EXPECT_EQ(c.Exclude({2, 0}), 0);
    EXPECT_EQ(Numbers(c.Chosen()), (std::vector<int>{1, 3}));
}

TEST(ComponentChooser, ShareCountsOnlyComponents) {
    TComponentChooser c(Offer(true));
    EXPECT_EQ(c.ShareText(), "0%");
    c.Include({0}); // the mean alone
    EXPECT_EQ(c.ShareText(), "0.000%");
    c.Include({1, 2}); // components 2 and 3 of the remaining rows (1, 2, 3)
    EXPECT_EQ(c.ShareText(), "50.000%");
}

TEST(ComponentChooser, StartsWithTheOfferedChoice) {
    TComponentOffer offer = Offer(true);
    offer.Chosen = {3, 1};
    TComponentChooser c(offer);
    ASSERT_EQ(c.Chosen().size(), 2u);
    EXPECT_EQ(c.Chosen()[0].Number, 1); // in component order
    EXPECT_EQ(c.Chosen()[1].Number, 3);
    EXPECT_EQ(c.Available().front().Number, 0); // the mean stays on the left
    EXPECT_EQ(*c.Flags(), (TSelectionFlags{0, 1, 0, 1}));
}

TEST(ComponentChooser, FlagsOfTheChosenLines) {
    TComponentChooser c(Offer(true));
    EXPECT_FALSE(c.Flags()); // OK with nothing chosen acts as Cancel
    c.Include({0, 2});
    EXPECT_EQ(*c.Flags(), (TSelectionFlags{1, 0, 1, 0}));
}

} // namespace
} // namespace marv
