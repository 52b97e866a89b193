/*
 * Builds the lines and one-line captions that report a decomposition, reconstruction or forecast,
 * loading words by text number through LoadText. Lines assembled here use Qt's %1 and %2. Loaded
 * texts carry a literal "%d" that is replaced by hand. Report lines and captions share
 * CenteringWord, YesNo and ComponentRanges, so the same words appear in both.
 */
#include "stages/engine/engine_report.h"

#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "stages/engine/mathem.h"

#include <cmath>

namespace marv {
namespace {

// Text numbers of the report lines and captions.
enum : int {
    TxtNo = 326,
    TxtYes = 327,
    TxtTwice = 328,
    TxtDecompCaption = 324,
    TxtCentCaption = 325,
    TxtNormCaption = 329,
    TxtDecompDone = 345,
    TxtDecompParams = 346,
    TxtLag = 347,
    TxtCenter = 348,
    TxtNormalize = 349,
    TxtPrecision = 350,
    TxtComponentCount = 351,
    TxtReconCaption = 352,
    TxtAverageCaption = 353,
    TxtPcCaption = 354,
    TxtReconDone = 358,
    TxtReconParams = 359,
    TxtAverage = 360,
    TxtComponents = 361,
    TxtForecastCaption = 362,
    TxtForecastCaptionArgs = 363,
    TxtForecastDone = 367,
    TxtForecastParams = 368,
    TxtForecastPoints = 369,
    TxtForecastMethod = 370,
};

QString YesNo(bool yes) {
    return LoadText(yes ? TxtYes : TxtNo);
}

// A text holding one printf-style %d, filled with value.
QString WithNumber(int text, int value) {
    // Every "%d" gets the same value, unlike ForecastCaption, which fills two in turn.
    QString s = LoadText(text);
    s.replace(QStringLiteral("%d"), QString::number(value));
    return s;
}

} // namespace

// Centring 1 reads Yes and 2 reads Twice; any other value reads No.
QString CenteringWord(int centering) {
    switch (centering) {
    case 1:
        return LoadText(TxtYes);
    case 2:
        return LoadText(TxtTwice);
    default:
        return LoadText(TxtNo);
    }
}

QStringList DecompositionReportLines(int lag, int centering, bool normDone, int precisionDigits,
                                     int components, bool fast) {
    // eps is printed with precisionDigits decimals, so 4 digits give 0.0001. It appears only for
    // the exact method; the fast-method line carries the component count instead.
    const double eps = std::pow(10.0, -precisionDigits);
    QStringList lines;
    // Each report starts with an empty line.
    lines << QString();
    lines << LoadText(TxtDecompDone);
    lines << LoadText(TxtDecompParams);
    lines << QStringLiteral("  %1 %2").arg(LoadText(TxtLag)).arg(lag);
    lines << QStringLiteral("  %1 %2.").arg(LoadText(TxtCenter), CenteringWord(centering));
    lines << QStringLiteral("  %1 %2.").arg(LoadText(TxtNormalize), YesNo(normDone));
    if (fast)
        lines << LoadText(txt::MethodFastLine)
                     .replace(QStringLiteral("%d"), QString::number(components));
    else
        lines << QStringLiteral("  %1 : %2")
                     .arg(LoadText(TxtPrecision), QString::number(eps, 'f', precisionDigits));
    lines << QStringLiteral("  %1 %2").arg(LoadText(TxtComponentCount)).arg(components);
    return lines;
}

QString DecompositionCaption(int lag, int centering, bool normDone) {
    return LoadText(TxtDecompCaption) + QStringLiteral(" - M = %1,").arg(lag) +
           LoadText(TxtCentCaption) + CenteringWord(centering) + QStringLiteral("),") +
           LoadText(TxtNormCaption) + YesNo(normDone) + QStringLiteral(");");
}

QStringList ReconstructionReportLines(std::span<const unsigned char> flags) {
    // flags[0] marks the average, and an empty span reports none; ComponentRanges receives the
    // whole span.
    const bool mean = !flags.empty() && flags[0];
    const QString ranges = ComponentRanges(flags);
    QStringList lines;
    lines << QString();
    lines << LoadText(TxtReconDone);
    lines << LoadText(TxtReconParams);
    lines << QStringLiteral("  %1 : %2.").arg(LoadText(TxtAverage), YesNo(mean));
    lines << QStringLiteral("  %1 : %2.")
                 .arg(LoadText(TxtComponents), ranges.isEmpty() ? LoadText(TxtNo) : ranges);
    return lines;
}

QString ReconstructionCaption(std::span<const unsigned char> flags) {
    const bool mean = !flags.empty() && flags[0];
    const QString ranges = ComponentRanges(flags);
    QString caption = LoadText(TxtReconCaption) + QStringLiteral(" - ");
    // The mark after the average is a full stop when no ranges follow and a comma when they do.
    if (mean) caption += LoadText(TxtAverageCaption) + (ranges.isEmpty() ? "." : ",");
    if (!ranges.isEmpty())
        caption += QStringLiteral("%1.:(%2).").arg(LoadText(TxtPcCaption), ranges);
    return caption;
}

QStringList ForecastReportLines(int count, int method) {
    QStringList lines;
    lines << QString();
    lines << LoadText(TxtForecastDone);
    lines << LoadText(TxtForecastParams);
    lines << WithNumber(TxtForecastPoints, count);
    // method is shown one higher, matching the dialog's labels 1 and 2.
    lines << WithNumber(TxtForecastMethod, method + 1);
    return lines;
}

QString ForecastCaption(int count, int method) {
    QString args = LoadText(TxtForecastCaptionArgs);
    // The two "%d" are filled in order, count first and then method + 1; a missing one is skipped.
    const int first = args.indexOf(QStringLiteral("%d"));
    if (first >= 0) args.replace(first, 2, QString::number(count));
    const int second = args.indexOf(QStringLiteral("%d"));
    if (second >= 0) args.replace(second, 2, QString::number(method + 1));
    return LoadText(TxtForecastCaption) + QStringLiteral(" - ") + args;
}

QString ForecastQualityText(double av2, double max) {
    // Both values get three decimals, so 0.12345 shows as 0.123.
    return QStringLiteral("Forecast's quality: \r Av2 = %1, Max = %2")
        .arg(QString::number(av2, 'f', 3), QString::number(max, 'f', 3));
}

} // namespace marv
