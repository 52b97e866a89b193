#pragma once
// The composite of all transformations since the series was loaded (or returned to the
// source): the current series is the loaded one cut from First with step Step, no further
// than Last, and mapped by A*x + B.
#include <QString>

namespace marv {

struct TTransformComposite {
    double CumA = 0.0; // all zero until the first reset
    double CumB = 0.0;
    int CumFirst = 0;
    int CumLast = 0;
    int CumStep = 0;
    int SourceLength = 0; // the length when the composite was last reset

    // The identity on a series of n points.
    void Reset(int n);
    // Follows a transformation of the current series by the cut (first, last, step) and then
    // the linear map (a, b), all relative to the current series.
    void Apply(int first, int last, int step, double a, double b);

    bool CutIsNeutral() const;
    bool LinearIsNeutral() const { return CumA == 1.0 && CumB == 0.0; }
    bool IsNeutral() const { return CutIsNeutral() && LinearIsNeutral(); }

    // "Transf. - Cut : (12,55,2),Lin. : (2,0.5)." in the current language.
    QString Caption() const;
};

} // namespace marv
