#pragma once
// The arithmetic of the graph models, free of drawing: number formats, the 6-byte real
// rounding of tick values, manual and automatic tick values, label precision.
#include <QString>
#include <cstdint>
#include <vector>

namespace marv {

// Rounds a double to the precision of a 6-byte real (39 fraction bits, 8-bit exponent):
// round half away from zero at the 40th significant bit; values below the smallest 6-byte
// real become 0; values beyond its range, infinities and NaN are returned unchanged.
double Real48Round(double value);

// "0.0" when |value| <= 1e-8, else printf("%.*f", digits, value); cut to maxLength characters.
QString FormatValue(double value, int digits, int maxLength = 20);

// trunc() of a double into an int, saturated so far-off values stay defined.
int TruncToInt(double value);

// Manual X ticks: the grid values start + k * step inside [left, right], never left of start,
// at most 100, each rounded to a 6-byte real. No ticks when step <= 0.
std::vector<double> ManualTickValuesX(double left, double right, double start, double step);

// Manual Y ticks, bottom to top: the lowest grid value at or above low (a grid value equal to
// low met while walking down is skipped), at most 30, all kept as 6-byte reals. No ticks when
// step <= 0.
std::vector<double> ManualTickValuesY(double low, double top, double start, double step);

// Digits after the point for Y labels of a line graph whose label column is columnHeight
// pixels high with text height textHeight; current is returned when fewer than two labels fit.
int AutoExactDigits(int columnHeight, int textHeight, double low, double top, int current);

// Automatic X ticks of a line graph: multiples of stepIndex spaced so that labels of width
// labelWidth fit; graphWidth is the internal region's width.
std::vector<double> LineTickValuesX(int graphWidth, double left, double right, int stepIndex,
                                    int labelWidth);

// Automatic Y ticks of a line graph: equal divisions of [low, top] from top down, one per two
// text heights. Step is the 6-byte real step (0 with a single tick).
struct TLineTicksY {
    std::vector<double> Values; // top first
    double Step = 0.0;
};
TLineTicksY LineTickValuesY(int graphHeight, int textHeight, double low, double top);

// Whether point markers of the given half-size, centred on points spacing pixels apart, stand
// clear of one another (a marker spans 2 * halfSize pixels).
bool MarkersStandApart(double spacing, int halfSize);

} // namespace marv
