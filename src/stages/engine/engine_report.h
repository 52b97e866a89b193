#pragma once
// The report lines and state captions of the decomposition, reconstruction and forecast: pure
// functions of the parameters and the engine's results, in the current language.
#include <QString>
#include <QStringList>

#include <span>

namespace marv {

// "no", "yes" or "twice" (texts 326, 327, 328) for centring 0, 1, 2.
QString CenteringWord(int centering);

// The lines the decomposition adds to the report (an empty line first). precisionDigits is the
// solver precision in digits (eps = 10^-digits). The fast method has no precision: its line
// names the method instead.
QStringList DecompositionReportLines(int lag, int centering, bool normDone, int precisionDigits,
                                     int components, bool fast = false);
// "DECOMP. - M = 20,Cent.(yes),Norm.(yes);"
QString DecompositionCaption(int lag, int centering, bool normDone);

// flags: P + 1 flags, 0 the mean, p component p.
QStringList ReconstructionReportLines(std::span<const unsigned char> flags);
// "RECONSTR. - average,PC.:(1-3,5)."
QString ReconstructionCaption(std::span<const unsigned char> flags);

// method: 0 or 1 (shown as 1 or 2).
QStringList ForecastReportLines(int count, int method);
QString ForecastCaption(int count, int method);
// "Forecast's quality: \r Av2 = 0.123, Max = 0.456" (English only, as the message shows it).
QString ForecastQualityText(double av2, double max);

} // namespace marv
