// The command states and where Previous and Next lead, as tables.
#include "stages/chain_state.h"
#include "stages/stage_params.h"
#include "stages/transform_composite.h"

#include "shell/core/texts.h"

#include <gtest/gtest.h>

#include <functional>

namespace marv {
namespace {

using Event = void (TChainState::*)();

// Events are member-function pointers applied in order to a fresh state. The expected state lists
// four enable flags in the order given beside it.
struct StateCase {
    const char* name;
    std::vector<Event> events;
    TChainState expected; // transform, decompose, reconstruct, forecast
};

TEST(ChainState, FollowsTheCommands) {
    // A default state enables nothing. After a load, only transformation and decomposition are
    // enabled.
    const TChainState none{}, loaded{true, true, false, false};
    const TChainState decomposed{true, true, true, false}, reconstructed{true, true, true, true};
    // OpenStarted clears everything, even after a finished chain. DecompositionStarts and
    // TransformationStarts drop reconstruction and forecast. ReconstructionStarts drops only the
    // forecast until ReconstructionDone.
    const std::vector<StateCase> cases = {
        {"start", {}, none},
        {"load", {&TChainState::OpenStarted, &TChainState::SeriesLoaded}, loaded},
        {"open failed after a chain",
         {&TChainState::SeriesLoaded, &TChainState::DecompositionDone, &TChainState::OpenStarted},
         none},
        {"decomposed", {&TChainState::SeriesLoaded, &TChainState::DecompositionDone}, decomposed},
        {"decomposition under way after a reconstruction",
         {&TChainState::SeriesLoaded, &TChainState::DecompositionDone,
          &TChainState::ReconstructionDone, &TChainState::DecompositionStarts},
         loaded},
        {"reconstructed: forecast offered",
         {&TChainState::SeriesLoaded, &TChainState::DecompositionDone,
          &TChainState::ReconstructionStarts, &TChainState::ReconstructionDone},
         reconstructed},
        {"reconstruction under way or failed: no forecast",
         {&TChainState::SeriesLoaded, &TChainState::DecompositionDone,
          &TChainState::ReconstructionDone, &TChainState::ReconstructionStarts},
         decomposed},
        {"transformation under way: neither reconstruction nor forecast",
         {&TChainState::SeriesLoaded, &TChainState::DecompositionDone,
          &TChainState::ReconstructionDone, &TChainState::TransformationStarts},
         loaded},
        {"transformation done",
         {&TChainState::SeriesLoaded, &TChainState::DecompositionDone,
          &TChainState::TransformationStarts, &TChainState::TransformationDone},
         loaded},
    };
    for (const StateCase& c : cases) {
        TChainState s;
        // The member-function pointer is called on s through the .* operator.
        for (Event e : c.events)
            (s.*e)();
        EXPECT_EQ(s, c.expected) << c.name;
    }
}

// active is the position of the active result window, with 0 meaning none. count is the number of
// result windows. The rest is the expected step, the position to activate and whether Next is
// enabled.
struct NavCase {
    int active;
    int count;
    bool forecastOffered;
    ChainStep step;
    int position;
    bool nextEnabled;
};

// Next walks through the windows that already exist. At the last window it runs the next stage:
// decomposition after the single series window, reconstruction at 6 of 6, and a forecast at 7 of 7
// only when one is offered. At 9 of 9 nothing follows.
TEST(Navigation, NextAtEveryPosition) {
    const std::vector<NavCase> cases = {
        {0, 0, false, ChainStep::Open, 0, true},
        {0, 3, false, ChainStep::Activate, 1, true}, // no result window active
        {1, 1, false, ChainStep::Decompose, 0, true},
        {1, 6, false, ChainStep::Activate, 2, true},
        {2, 6, false, ChainStep::Activate, 3, true},
        {5, 6, false, ChainStep::Activate, 6, true},
        {6, 6, false, ChainStep::Reconstruct, 0, true},
        {6, 7, false, ChainStep::Activate, 7, true},
        {7, 7, false, ChainStep::Nothing, 0, false},
        {7, 7, true, ChainStep::Forecast, 0, true},
        {7, 9, true, ChainStep::Activate, 8, true},
        {8, 9, true, ChainStep::Activate, 9, true},
        {9, 9, true, ChainStep::Nothing, 0, false},
        {3, 3, false, ChainStep::Nothing, 0, true}, // before 7 the button stays enabled
    };
    for (const NavCase& c : cases) {
        // Only the forecast flag varies, and the other three are always enabled.
        TChainState s{true, true, true, c.forecastOffered};
        const TNextStep next = NextStep(c.active, c.count, s);
        EXPECT_EQ(next.Step, c.step) << "active " << c.active << " count " << c.count;
        EXPECT_EQ(next.Position, c.position) << "active " << c.active;
        EXPECT_EQ(NextEnabled(c.active, c.count, s), c.nextEnabled) << "active " << c.active;
    }
}

// Previous needs a window before the active one. From position 1, or with none active, it is
// disabled and the position is 0.
TEST(Navigation, PriorAtEveryPosition) {
    for (int p = 0; p <= 9; ++p) {
        EXPECT_EQ(PriorEnabled(p), p > 1) << p;
        EXPECT_EQ(PriorPosition(p), p > 1 ? p - 1 : 0) << p;
    }
}

// The lag is clamped to N - 1, and the components are reset to min(L, K) with K = N - L + 1,
// whatever was chosen before. For example, N = 100 and L = 90 give K = 11, so 11 components; N = 3
// allows only lag 2, and K = 2.
TEST(DecompParams, EveryShowProposesTheLargestNumberOfComponents) {
    struct Case {
        int n, lagBefore, lag, components;
    };
    for (const Case& c : std::vector<Case>{{3, 20, 2, 2},     // only a lag of 2 fits
                                           {100, 20, 20, 20}, // K = 81
                                           {100, 90, 90, 11}, // K = 11
                                           {100, 99, 99, 2},
                                           {8125, 1000, 1000, 1000}}) {
        TDecompParams p;
        p.Lag = c.lagBefore;
        // This earlier choice of 5 must be overwritten on every show.
        p.Components = 5; // chosen through "In addition ..." for an earlier show
        const TDecompParams shown = PrepareDecompParams(p, c.n);
        EXPECT_EQ(shown.Lag, c.lag) << c.n;
        EXPECT_EQ(shown.Components, c.components) << c.n;
        EXPECT_EQ(shown.SeriesLength, c.n);
    }
}

TEST(TransformRequest, ACutKeepsAtLeastThreePoints) {
    struct Case {
        int first, last, step;
        bool ok;
    };
    // A cut needs last >= first + 2 * step, so that first, first + step and first + 2 * step all
    // fit. For 1, 100, 50 that gives 101 > 100, which is refused, while step 49 reaches 99.
    for (const Case& c : std::vector<Case>{{5, 8, 2, false}, // 8 < 2*2 + 5
                                           {5, 9, 2, true},
                                           {1, 3, 1, true},
                                           {1, 2, 1, false},
                                           {1, 100, 50, false},
                                           {1, 100, 49, true}})
        EXPECT_EQ(CutKeepsEnoughPoints(c.first, c.last, c.step), c.ok)
            << c.first << " " << c.last << " " << c.step;
}

// Composite transformations: the cuts and maps one after the other, and the caption.
TEST(TransformComposite, CompoundsCutsAndMaps) {
    // Captions are built from the current language's texts, so English is set to match the
    // expected strings.
    SetLanguage(Language::English);
    struct Step {
        int first, last, step;
        double a, b;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int cumFirst, cumLast, cumStep;
        double cumA, cumB;
        QString caption;
    };
    // Cuts compose in original positions. Taking points 2 to 45 by 2 of a cut that starts at 11 by
    // 1 gives 12 to 55 by 2. Maps compose too: 2x + 1 followed by 3x gives 6x + 3. A map that
    // cancels leaves the caption with no parts. In the last case, points 1 to 99 by 3 give 33
    // values, and a cut running to the 33rd keeps 99 as the end.
    const std::vector<Case> cases = {
        {"two cuts",
         {{11, 100, 1, 1, 0}, {2, 45, 2, 1, 0}},
         12,
         55,
         2,
         1,
         0,
         "Transf. - Cut : (12,55,2)."},
        {"two maps",
         {{1, 100, 1, 2, 1}, {1, 100, 1, 3, 0}},
         1,
         100,
         1,
         6,
         3,
         "Transf. - Lin. : (6,3)."},
        {"maps that cancel",
         {{1, 100, 1, 2, 0}, {1, 100, 1, 0.5, 0}},
         1,
         100,
         1,
         1,
         0,
         "Transf. -."},
        {"cut then map",
         {{10, 100, 2, 2, 0.5}},
         10,
         100,
         2,
         2,
         0.5,
         "Transf. - Cut : (10,100,2),Lin. : (2,0.5)."},
        {"a cut to the end of the current series keeps the composite's end",
         {{1, 99, 3, 1, 0}, {2, 33, 1, 1, 0}},
         4,
         99,
         3,
         1,
         0,
         "Transf. - Cut : (4,99,3)."},
    };
    for (const Case& c : cases) {
        TTransformComposite comp;
        // Every case starts from a 100-point series.
        comp.Reset(100);
        for (const Step& s : c.steps)
            comp.Apply(s.first, s.last, s.step, s.a, s.b);
        EXPECT_EQ(comp.CumFirst, c.cumFirst) << c.name;
        EXPECT_EQ(comp.CumLast, c.cumLast) << c.name;
        EXPECT_EQ(comp.CumStep, c.cumStep) << c.name;
        EXPECT_DOUBLE_EQ(comp.CumA, c.cumA) << c.name;
        EXPECT_DOUBLE_EQ(comp.CumB, c.cumB) << c.name;
        EXPECT_EQ(comp.Caption(), c.caption) << c.name;
    }
}

} // namespace
} // namespace marv
