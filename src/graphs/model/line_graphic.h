#pragma once
// The line graph: one or two curves drawn as value against index, in a window of indices
// ViewLeftX..ViewRightX that the panel's scroll bar moves.
#include "graphs/model/abstract_graphic.h"

namespace marv {

class TGraphic1D : public TAbstractGraphic {
protected:
    void AdjustLegY() override;
    void AutoTicksX() override;
    void AutoTicksY() override;
    void DrawLegBox() override;
    void DrawFuncs() override;
};

} // namespace marv
