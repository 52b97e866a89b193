#pragma once
// Geometry of the main toolbar: buttons of a group overlap by one pixel, groups are spaced.
#include <array>

namespace marv {

enum ToolButtonId : int {
    TbOpen,
    TbSaveData,
    TbPreview,
    TbPrint,
    TbExit,
    TbReport,
    TbInfo,
    TbData,
    TbTransform,
    TbDecompose,
    TbReconstruct,
    TbForecast,
    TbGrouping,
    TbPrior,
    TbNext,
    ToolButtonCount
};

// Left edge of every button, for buttons w pixels wide and the first one at x0.
std::array<int, ToolButtonCount> ToolButtonLefts(int x0, int w);

} // namespace marv
