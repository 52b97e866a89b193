#pragma once
// The line graph: one or two curves drawn as value against index, in a window of indices
// ViewLeftX..ViewRightX that the panel's scroll bar moves.
#include "graphs/model/abstract_graphic.h"

namespace marv {

class TGraphic1D : public TAbstractGraphic {
public:
    // Pictures of a whole long series set this: a curve then gets its point markers only when
    // its neighbouring points lie at least a marker apart, all of them or none. The panels page
    // through a few points at a time and keep every marker the options ask for.
    bool MarkersOnlyWhenApart = false;

protected:
    void AdjustLegY() override;
    void AutoTicksX() override;
    void AutoTicksY() override;
    void DrawLegBox() override;
    void DrawFuncs() override;
};

} // namespace marv
