#pragma once
// The help pages of the stage dialogs.
namespace marv {

enum StageHelpContext : int {
    HelpTransformation = 300,
    HelpDecomposition = 310,
    HelpDecompositionAdditional = 311,
    HelpReconstruction = 320,
    HelpForecast = 330,
};

} // namespace marv
