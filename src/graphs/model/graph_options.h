#pragma once
// The look of one graph (TGraphOptions) and of one of its curves (TFuncOptions).
// The records are plain values copied whole; the options file keeps their byte layout
// (its reader and writer live with the options dialogs).
#include "shell/core/font_rec.h"

#include <QString>
#include <array>
#include <cstdint>

namespace marv {

// Pen styles of lines and grid lines.
enum LineStyle : std::uint8_t {
    StyleSolid = 0,
    StyleDash = 1,
    StyleDot = 2,
    StyleDashDot = 3,
    StyleDashDotDot = 4,
};

// Marker kinds of the points of a curve.
enum MarkerKind : std::uint8_t {
    MarkerNone = 0, // "Point": no marker
    MarkerCircle = 1,
    MarkerRectangle = 2,
    MarkerTriangle = 3,
};

struct TFuncOptions {
    std::uint8_t ShowFunc = 1;         // draw this curve and list it in the legend box
    std::uint32_t ClrLine = 0;         // 0x00BBGGRR
    std::uint32_t ClrPoint = 0x0000FF; // fill of the markers
    std::uint8_t StlLine = StyleSolid;
    std::uint8_t StlPoint = MarkerCircle;
    std::uint8_t SizeLine = 1;  // pen width 1..9
    std::uint8_t SizePoint = 3; // marker half-size 1..9
    QString LegFunc;            // legend text, at most 255 characters

    friend bool operator==(const TFuncOptions&, const TFuncOptions&) = default;
};

struct TGraphOptions {
    std::uint8_t ShowTitle = 1;
    std::uint8_t ShowLegLow = 1;
    std::uint8_t ShowLegTop = 1;
    std::uint8_t ShowLegBox = 1;
    std::uint8_t ShowLegX = 1;
    std::uint8_t ShowLegY = 1;
    std::uint8_t ShowGridX = 1;
    std::uint8_t ShowGridY = 1;
    std::uint8_t ShowZeroLine = 1;
    std::uint8_t AutoGapX = 1;
    std::uint8_t AutoGapY = 1;
    std::uint8_t CommonGapX = 0;
    std::uint8_t CommonGapY = 0;
    std::uint8_t AutoExactX = 1;
    std::uint8_t AutoExactY = 1;
    std::uint8_t AutoGridX = 1;
    std::uint8_t AutoGridY = 1;
    std::uint8_t AutoSizeLegBox = 1;
    std::uint8_t AutoWidthLegY = 1;

    TFontRec FontTitle;
    TFontRec FontLegLow;
    TFontRec FontLegTop;
    TFontRec FontLegX;
    TFontRec FontLegY;
    TFontRec FontLegBox;

    std::uint32_t ClrExtBorder = 0x000000;
    std::uint32_t ClrIntBorder = 0x000000;
    std::uint32_t ClrZeroLine = 0xFF0000; // blue
    std::uint32_t ClrExtFon = 0xFFFFFF;
    std::uint32_t ClrIntFon = 0xFFFFFF;
    std::uint32_t ClrGridX = 0x808080;
    std::uint32_t ClrGridY = 0x808080;
    std::uint8_t StlGridX = StyleDot;
    std::uint8_t StlGridY = StyleDot;

    double ViewLeftX = -2.0; // X range drawn now
    double ViewRightX = 2.0;
    double LowY = -1.0; // Y range drawn
    double TopY = 1.0;
    double LeftX = 1.0; // whole X range of a line graph
    double RightX = 100.0;
    double CommonLow = -1.0; // common range of all series of a result
    double CommonHigh = 1.0;
    double StartGridX = 1.0; // manual ticks
    double StepGridX = 10.0;
    double StartGridY = 0.0;
    double StepGridY = 1.0;

    std::uint8_t ExactX = 0;        // digits after the point, 0..9
    std::uint8_t ExactY = 2;        // 0..10
    std::uint16_t VisibPnt = 100;   // most points a line graph shows at once, 2..30000
    std::uint16_t WidthLegY = 50;   // Y label column, 0..300 pixels
    std::uint16_t WidthLegBox = 50; // legend box, 0..300 pixels

    // Curves 1 and 2 (index 0 and 1).
    std::array<TFuncOptions, 2> Func = {
        TFuncOptions{.ClrPoint = 0x0000FF,
                     .StlPoint = MarkerCircle,
                     .SizePoint = 3,
                     .LegFunc = QStringLiteral("Caption1")},
        TFuncOptions{.ClrPoint = 0x008000,
                     .StlPoint = MarkerRectangle,
                     .SizePoint = 2,
                     .LegFunc = QStringLiteral("Caption2")},
    };
    std::uint8_t NumFunc = 1; // curves in use, 1 or 2

    QString Title = QStringLiteral("Title");
    QString TopLeg = QStringLiteral("TopLeg");
    QString LowLeg = QStringLiteral("LowLeg");

    // Curve k (1 or 2).
    TFuncOptions& Curve(int k) { return Func[static_cast<std::size_t>(k - 1)]; }
    const TFuncOptions& Curve(int k) const { return Func[static_cast<std::size_t>(k - 1)]; }

    friend bool operator==(const TGraphOptions&, const TGraphOptions&) = default;
};

// The built-in default graph options, used when no default options file is available.
TGraphOptions BuiltInGraphOptions();

// Puts one font (the interface font) into the six fonts of a graph options record.
void SetAllGraphFonts(TGraphOptions& options, const TFontRec& font);

} // namespace marv
