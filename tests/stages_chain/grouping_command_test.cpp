// The Grouping command on the chain: its report line, its refusals, and the components the
// grouping window hands to the reconstruction dialog.
#include "chain_fixture.h"

#include "stages/grouping_command.h"

namespace marv::test {
namespace {

using GroupingCommand = ChainFixture;

TEST_F(GroupingCommand, NeedsADecompositionAndTwoComponents) {
    EXPECT_FALSE(ComputeGrouping(engine, report));
    // The dialog asks for two components at least; the command-line tool may ask for one.
    InlineProgress progress;
    engine.Decompose(WavySeries(100), 12, 1, false, 1, 1e-6, progress);
    const auto lines = report.Lines().size();
    EXPECT_FALSE(ComputeGrouping(engine, report));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, "Grouping needs at least two components.");
    EXPECT_EQ(report.Lines().size(), lines);
}

TEST_F(GroupingCommand, ReportsTheGroupsAndHandsAChoiceToTheReconstruction) {
    Load(WavySeries(120));
    dialogs.Decomposition = TDecompParams{0, 24, 24, 0, false, 9};
    ASSERT_TRUE(chain->RunDecomposition());
    const auto aid = ComputeGrouping(engine, report);
    ASSERT_TRUE(aid);
    EXPECT_EQ(aid->ComponentCount, 24);
    EXPECT_TRUE(report.Lines().last().trimmed().startsWith("Suggested groups: Trend: 1"))
        << report.Lines().last().toStdString();
    EXPECT_TRUE(messages.shown.isEmpty());

    // The dialog opens with the handed components chosen, once.
    dialogs.Reconstruction = FlagsOf(24, {2, 3});
    ASSERT_TRUE(chain->RunReconstructionOf({2, 3}));
    ASSERT_TRUE(dialogs.LastOffer);
    EXPECT_EQ(dialogs.LastOffer->Chosen, (std::vector<int>{2, 3}));
    ASSERT_TRUE(chain->RunReconstruction());
    EXPECT_TRUE(dialogs.LastOffer->Chosen.empty());
}

} // namespace
} // namespace marv::test
