/*
 * Keeps the cut and linear map that lead from the loaded series to the current one, composing each
 * new step, given on the current series, into cumulative values on the loaded one.
 */
#include "stages/transform_composite.h"

#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"

namespace marv {

void TTransformComposite::Reset(int n) {
    CumA = 1.0;
    CumB = 0.0;
    CumFirst = 1;
    CumLast = n;
    CumStep = 1;
    SourceLength = n;
}

void TTransformComposite::Apply(int first, int last, int step, double a, double b) {
    // The last index uses the old first index and step, so it goes first.
    const int length = (CumLast - CumFirst) / CumStep + 1;
    if (last < length) CumLast = (last - 1) * CumStep + CumFirst;
    CumFirst += (first - 1) * CumStep;
    CumStep *= step;
    CumA *= a;
    // The old offset passes through the new map: a*(A*x + B) + b.
    CumB = a * CumB + b;
}

bool TTransformComposite::CutIsNeutral() const {
    return CumFirst == 1 && CumLast == SourceLength && CumStep == 1;
}

QString TTransformComposite::Caption() const {
    QString caption = LoadText(txt::TransfCaption) + QStringLiteral(" - ");
    if (!CutIsNeutral())
        caption += QStringLiteral("%1 : (%2,%3,%4),")
                       .arg(LoadText(txt::CutShort))
                       .arg(CumFirst)
                       .arg(CumLast)
                       .arg(CumStep);
    if (!LinearIsNeutral())
        caption += LoadText(txt::LinShort) + QString::asprintf(" : (%.5g,%.5g).", CumA, CumB);
    // The trailing comma, period or space becomes one final period.
    caption.back() = QLatin1Char('.');
    return caption;
}

} // namespace marv
