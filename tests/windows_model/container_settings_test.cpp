// The built-in settings block: the interface font reaches all nine fonts, the records sit in
// their places, and a block is a value (copies never share edits).
#include "windows/model/container_settings.h"

#include <gtest/gtest.h>

namespace marv {
namespace {

TEST(ContainerSettings, BuiltInBlockCarriesTheInterfaceFontEverywhere) {
    const TFontRec arial{QStringLiteral("Arial"), 0x000080, 10, FontBold};
    const TContainerSettings s = BuiltInSettings(arial);
    // Both multigraph records share the same built-in layout: 3 by 3, every title and legend
    // shown, empty texts and an empty WorkRect.
    for (const TMultiOptions* m : {&s.MultiInd, &s.MultiPair}) {
        EXPECT_EQ(m->Rows, 3);
        EXPECT_EQ(m->Cols, 3);
        for (const TFontRec* f : {&m->FontTitle, &m->FontLegTop, &m->FontLegLow})
            EXPECT_EQ(*f, arial);
        EXPECT_TRUE(m->ShowTitle && m->ShowLegTop && m->ShowLegLow);
        EXPECT_TRUE(m->Title.isEmpty() && m->TopLeg.isEmpty() && m->LowLeg.isEmpty());
        EXPECT_EQ(m->WorkRect, TWorkRect{});
    }
    for (const TGraphOptions* g : {&s.Graph1D, &s.Graph2D, &s.GraphLow}) {
        for (const TFontRec* f : {&g->FontTitle, &g->FontLegLow, &g->FontLegTop, &g->FontLegX,
                                  &g->FontLegY, &g->FontLegBox})
            EXPECT_EQ(*f, arial);
        TGraphOptions plain = *g;
        // Resetting the six fonts to an empty record and comparing with BuiltInGraphOptions proves
        // that the fonts are the only difference.
        SetAllGraphFonts(plain, TFontRec{});
        EXPECT_EQ(plain, BuiltInGraphOptions()) << "only the fonts differ from the built-in record";
    }
    EXPECT_EQ(s.ViewMode, ViewIndividual);
    EXPECT_EQ(s.PairCombination, PairsAll);
}

TEST(ContainerSettings, CopiesAreIndependent) {
    const TContainerSettings defaults = BuiltInSettings();
    TContainerSettings entry = defaults;
    // A chain of copies: editing the last one must leave the earlier ones equal to the defaults,
    // which would fail if copies shared data.
    TContainerSettings window = entry;
    window.Graph1D.ShowGridX = 0;
    window.MultiPair.Rows = 5;
    EXPECT_EQ(entry, defaults);
    EXPECT_NE(window, entry);
}

} // namespace
} // namespace marv
