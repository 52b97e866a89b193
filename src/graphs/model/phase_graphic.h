#pragma once
// The phase graph: one curve whose X values come from one series and Y values from another,
// in a square internal region centred when there is room.
#include "graphs/model/abstract_graphic.h"

namespace marv {

class TGraphic2D : public TAbstractGraphic {
protected:
    void PlaceGraph() override;
    void AutoTicksX() override;
    void AutoTicksY() override;
    void DrawLegBox() override;
    void DrawFuncs() override;
};

} // namespace marv
