// Report lines and captions of the engine's computations, in both languages.
#include "shell/core/texts.h"
#include "stages/engine/engine_report.h"

#include <gtest/gtest.h>

namespace marv {
namespace {

class ReportLines : public testing::Test {
protected:
    void SetUp() override {
        previous_ = CurrentLanguage();
        SetLanguage(Language::English);
    }
    void TearDown() override { SetLanguage(previous_); }
    Language previous_{};
};

TEST_F(ReportLines, Decomposition) {
    // The second argument picks the centring word (1 gives "yes", 2 gives "twice") and the boolean
    // picks the normalisation word.
    EXPECT_EQ(DecompositionCaption(20, 1, true), "DECOMP. - M = 20,Cent.(yes),Norm.(yes);");
    EXPECT_EQ(DecompositionCaption(7, 2, false), "DECOMP. - M = 7,Cent.(twice),Norm.(no);");
    // Arguments traced: M = 20, centring 0 ("no"), no normalisation, precision 9 and 5 components.
    // The eight lines start with an empty one, and precision 9 is written as ten to the minus
    // nine, 0.000000001.
    const QStringList lines = DecompositionReportLines(20, 0, false, 9, 5);
    ASSERT_EQ(lines.size(), 8);
    EXPECT_TRUE(lines[0].isEmpty());
    EXPECT_EQ(lines[4], "  Center : no.");
    EXPECT_EQ(lines[5], "  Normalize : no.");
    EXPECT_EQ(lines[6], "  Calculation precision of EVAL&EVEC : 0.000000001");
    EXPECT_EQ(lines[7], "  Number of calculated principal components : 5");
    // The language switch applies to the next call at once. The fixture puts the earlier language
    // back after the test.
    SetLanguage(Language::Russian);
    EXPECT_EQ(DecompositionCaption(20, 1, true),
              QString::fromUtf8("РАЗЛОЖ. - M = 20,Цент.(есть),Норм.(есть);"));
}

TEST_F(ReportLines, Reconstruction) {
    // The first flag stands for the average and each later flag for components 1, 2, 3 and so on.
    // Three or more selected neighbours collapse into a range, so components 1, 2, 3 and 5 read
    // "1-3,5".
    const std::vector<unsigned char> meanAndRanges = {1, 1, 1, 1, 0, 1};
    EXPECT_EQ(ReconstructionCaption(meanAndRanges), "RECONSTR. - average,PC.:(1-3,5).");
    const std::vector<unsigned char> meanOnly = {1, 0, 0};
    EXPECT_EQ(ReconstructionCaption(meanOnly), "RECONSTR. - average.");
    // With no average flag the caption starts straight with the components. Two neighbours (1, 2)
    // stay a plain list and do not become "1-2".
    const std::vector<unsigned char> some = {0, 1, 1, 0, 1};
    EXPECT_EQ(ReconstructionCaption(some), "RECONSTR. - PC.:(1,2,4).");
    QStringList lines = ReconstructionReportLines(meanOnly);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[3], "  Average : yes.");
    EXPECT_EQ(lines[4], "  Components : no.");
    lines = ReconstructionReportLines(some);
    EXPECT_EQ(lines[3], "  Average : no.");
    EXPECT_EQ(lines[4], "  Components : 1,2,4.");
}

TEST_F(ReportLines, Forecast) {
    // The method index is zero-based and the caption shows it one-based: method 1 reads
    // "method:2", while the report lines below show method 0 as "Method: 1".
    EXPECT_EQ(ForecastCaption(5, 1), "FORECAST - #pnts.:5,method:2");
    const QStringList lines = ForecastReportLines(30, 0);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[3], "Number of points : 30");
    EXPECT_EQ(lines[4], "Method: 1");
    // Both values are rounded to three decimals, and the text keeps a carriage return between the
    // label and the figures.
    EXPECT_EQ(ForecastQualityText(0.12345, 2.5), "Forecast's quality: \r Av2 = 0.123, Max = 2.500");
}

} // namespace
} // namespace marv
