#pragma once
// The arithmetic of the printed page and its preview, free of widgets: margins in inches turned
// into fractions of the page, the margin guide lines and the drawing rectangle of any area that
// stands for the page, the paper's place in the preview, and margins dragged with the mouse.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <optional>

namespace marv {

// The four page margins in inches on the printed page.
struct TMargins {
    double Left = 1.0;
    double Top = 1.0;
    double Right = 1.0;
    double Bottom = 1.0;
    friend bool operator==(const TMargins&, const TMargins&) = default;
};

enum class PageOrientation : std::uint8_t { Portrait = 0, Landscape = 1 };

// The paper size in inches; zero when the printer could not tell.
struct TPageInches {
    double Width = 0.0;
    double Height = 0.0;
};

// The page size in inches from its size in device pixels and the device's pixels per inch.
TPageInches PageInchesOf(QSize pagePixels, double dpiX, double dpiY);

// A margin as a fraction of the page along one axis (at most 1); a tenth when the page size is
// unknown.
double InchesToFraction(double inches, double pageInches);
// A fraction of the page back to inches; one inch when the page size is unknown.
double FractionToInches(double fraction, double pageInches);
// A length in inches as screen pixels: truncated, plus one.
int InchesToScreen(double inches, double screenDpi);

// The places of the dotted margin lines over an area of width x height that stands for the page.
struct TMarginLines {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(const TMarginLines&, const TMarginLines&) = default;
};
TMarginLines MarginLines(const TMargins& margins, const TPageInches& page, QSize area);

// The rectangle inside the margins over an area that stands for the page. Margins wider than
// the page leave it empty (or inverted), and then nothing is drawn.
QRect DrawingRect(const TMargins& margins, const TPageInches& page, QSize area);

// Where the paper sits in the preview's scroll area: the paper rectangle and the point the
// scrolling range must reach.
struct TPaperLayout {
    QRect Paper;
    QPoint Low;
    friend bool operator==(const TPaperLayout&, const TPaperLayout&) = default;
};
// The whole page fitted into the viewport with at least 20 pixels around it, centred.
TPaperLayout WholePageLayout(QSize viewport, const TPageInches& page, double dpiX, double dpiY);
// Two thirds of the page's real size, centred, with at least 20 pixels around it (scrolling
// when the viewport is smaller).
TPaperLayout CloserViewLayout(QSize viewport, const TPageInches& page, double dpiX, double dpiY);

// Which margin a guide line belongs to.
enum class MarginSide : std::uint8_t { Top = 0, Bottom = 1, Left = 2, Right = 3 };

// The margin line under a point of the paper: within 2 pixels of the left line, else the right,
// else the top, else the bottom one.
std::optional<MarginSide> MarginLineAt(QPoint point, const TMarginLines& lines);

// Where a dragged line may go: the area less 4 pixels on every side, and short of the opposite
// line by enough to leave a pixel to draw in.
QRect DragLimits(MarginSide side, QSize area, const TMarginLines& lines);

// The margins once a line has been dragged to pos over an area that stands for the page.
TMargins MarginsAfterDrag(TMargins margins, MarginSide side, QPoint pos, QSize area,
                          const TPageInches& page);

// The units of the margins dialog.
enum class MarginUnit : std::uint8_t { Millimetres = 0, Centimetres = 1, Inches = 2 };
double InchesToUnit(double inches, MarginUnit unit);
double UnitToInches(double value, MarginUnit unit);

} // namespace marv
