/*
 * Numeric helpers shared by the graph models, kept apart from drawing. They round values to 6-byte
 * real precision, format labels, truncate with saturation, and produce the tick values for manual
 * and automatic grids. Walks over manual grids jump close to their goal first and are bounded, and
 * every tick list has a fixed upper size.
 */
#include "graph_math.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace marv {

namespace {

// Walks longer than this jump close to their goal first, so a far-away start value costs
// nothing; a walk that stops moving (step below the value's precision) ends after this many.
constexpr double kLongWalk = 1000.0;
constexpr int kWalkGuard = 100000;

} // namespace

double Real48Round(double value) {
    // Zero, infinities and NaN pass through unchanged, since frexp gives them no usable mantissa.
    if (value == 0.0 || !std::isfinite(value)) return value;
    int exp = 0;
    const double mantissa = std::frexp(std::fabs(value), &exp); // in [0.5, 1)
    // 40 significant bits (the hidden one and 39 stored); the scaled mantissa is exact.
    const double rounded = std::floor(std::ldexp(mantissa, 40) + 0.5);
    const double magnitude = std::ldexp(rounded, exp - 40);
    // The stored exponent byte is exp + 128 (rounding up may add one): 1..255.
    int outExp = 0;
    std::frexp(magnitude, &outExp);
    if (outExp + 128 < 1) return 0.0;
    if (outExp + 128 > 255) return value;
    return std::copysign(magnitude, value);
}

QString FormatValue(double value, int digits, int maxLength) {
    // Tiny values, including -0, read "0.0" whatever digits is. Capping digits at 60 keeps the
    // output within the buffer, because even the largest double has 309 integer digits.
    if (std::fabs(value) <= 1e-8) return QStringLiteral("0.0");
    digits = std::clamp(digits, 0, 60);
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f", digits, value);
    return QString::fromLatin1(buffer).left(maxLength);
}

int TruncToInt(double value) {
    constexpr double limit = 1.0e9;
    // NaN gives 0 and other values are clamped to ±1e9 before the cast truncates toward zero; 2.7
    // gives 2, -2.7 gives -2 and 1e20 gives 1000000000.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp(value, -limit, limit));
}

std::vector<double> ManualTickValuesX(double left, double right, double start, double step) {
    // The negated test also rejects a NaN step. With left 5000, start 1 and step 1, far is 4999,
    // so k jumps to 4997 and the loop steps on to 4999, giving a first tick of 5000. When start is
    // at or right of left, k stays 0.
    if (!(step > 0.0)) return {};
    double k = 0.0;
    if (start < left) {
        const double far = std::floor((left - start) / step);
        if (far > kLongWalk) k = far - 2.0;
    }
    for (int guard = 0; k * step + start < left && guard < kWalkGuard; ++guard)
        k += 1.0;
    const double first = k * step + start;
    if (!(first <= right)) return {};
    // For example, first 0, right 2.5 and step 1 give trunc(2.5) + 1 = 3 ticks: 0, 1 and 2.
    const double count = std::trunc((right - first) / step) + 1.0;
    const int n = count > 100.0 ? 100 : static_cast<int>(count);
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(n));
    for (int j = 1; j <= n; ++j)
        values.push_back(Real48Round((k + j - 1) * step + start));
    return values;
}

std::vector<double> ManualTickValuesY(double low, double top, double start, double step) {
    if (!(step > 0.0)) return {};
    // The walk goes down while one more step stays above low, then up while below it; with low
    // 0.5, start 3 and step 1 it stops at 1. Each step is rounded, so the grid is built from
    // 6-byte real values.
    double first = Real48Round(start);
    const double down = std::floor((first - low) / step);
    if (down > kLongWalk) first = Real48Round(first - (down - 2.0) * step);
    for (int guard = 0; first - step > low && guard < kWalkGuard; ++guard)
        first = Real48Round(first - step);
    const double up = std::floor((low - first) / step);
    if (up > kLongWalk) first = Real48Round(first + (up - 2.0) * step);
    for (int guard = 0; first < low && guard < kWalkGuard; ++guard)
        first = Real48Round(first + step);
    if (!(first <= top)) return {};
    const double count = std::trunc((top - first) / step) + 1.0;
    const int n = count > 30.0 ? 30 : static_cast<int>(count);
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i)
        values.push_back(Real48Round(first + (i - 1) * step));
    return values;
}

int AutoExactDigits(int columnHeight, int textHeight, double low, double top, int current) {
    // With a 200-pixel column and text 10 high, 11 labels fit; over 0..1 the step is 0.1, log10
    // gives -1, and d = 1 - (-1) = 2 digits. A step of 50 gives 0 digits.
    if (textHeight <= 0) return current;
    const int n =
        static_cast<int>(std::trunc(static_cast<double>(columnHeight) / (2 * textHeight))) + 1;
    if (n < 2) return current;
    const double step = (top - low) / (n - 1);
    if (!(step > 0.0) || !std::isfinite(step)) return current;
    const double d = 1.0 - std::trunc(std::log(step) / std::log(10.0));
    if (d < 0.0) return 0;
    return d > 10.0 ? 10 : static_cast<int>(d);
}

std::vector<double> LineTickValuesX(int graphWidth, double left, double right, int stepIndex,
                                    int labelWidth) {
    // A stepIndex of 0 or less counts as 1. With width 300, range 0..100 and a 20-pixel label, ppu
    // is 3 and e = trunc(6.67) + 1 = 7, so count is 15 and the values run 0, 7, …, 98 from left.
    const double u = stepIndex > 0 ? stepIndex : 1;
    if (graphWidth <= 0 || !(right > left)) return {};
    const double ppu = graphWidth / ((right - left) / u);
    const double e = std::trunc(labelWidth / ppu) + 1.0;
    const double count = std::trunc(graphWidth / (ppu * e)) + 1.0;
    const int n = static_cast<int>(std::min(count, static_cast<double>(graphWidth) + 1.0));
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i)
        values.push_back((i - 1) * u * e + left);
    return values;
}

TLineTicksY LineTickValuesY(int graphHeight, int textHeight, double low, double top) {
    TLineTicksY ticks;
    if (textHeight <= 0 || graphHeight < 0) return ticks;
    // With a height of 100 and text 10 high, the count is 6, and 0..1 gives 1, 0.8, …, 0; a height
    // below 2 * textHeight yields only top, with Step 0.
    const int count = graphHeight / (2 * textHeight) + 1;
    ticks.Step = count > 1 ? Real48Round((top - low) / (count - 1)) : 0.0;
    ticks.Values.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        ticks.Values.push_back(Real48Round(top - i * ticks.Step));
    return ticks;
}

bool MarkersStandApart(double spacing, int halfSize) {
    // For example, a spacing of 6 with a half-size of 3 just stands apart.
    return spacing >= 2.0 * halfSize;
}

} // namespace marv
