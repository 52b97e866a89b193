#pragma once
// The graph model: lays a graph out in a target rectangle (title, captions, tick labels,
// legend box, internal region), computes the scales and ticks, and records the whole graph
// into its picture. The kind-specific parts (automatic ticks, legend box, curves) come from
// the line graph and the phase graph.
#include "graphs/model/graph_options.h"
#include "graphs/model/series_view.h"
#include "graphs/picture/my_metafile.h"

#include <QRect>
#include <QString>
#include <cstdint>
#include <vector>

namespace marv {

// A layout rectangle in pixels of the target rectangle.
struct TGRect {
    std::int16_t Top = 0;
    std::int16_t Left = 0;
    std::int16_t Width = 0;
    std::int16_t Height = 0;

    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }
    friend bool operator==(const TGRect&, const TGRect&) = default;
};

// A tick: its label and its pixel position (column of an X tick, row of a Y tick).
struct TTick {
    QString Text; // at most 20 characters
    std::int16_t Pos = 0;
};

// Records a marker of the given kind (MarkerKind) and half-size centred on (x, y) with the
// recorder's current pen and brush: circle and square in the box (x - s, y - s, x + s, y + s),
// triangle with its apex up; other kinds draw nothing.
void RecordMarker(TMyMetaFile& picture, int x, int y, int kind, int s);

class TAbstractGraphic {
public:
    TAbstractGraphic() = default;
    virtual ~TAbstractGraphic() = default;
    TAbstractGraphic(const TAbstractGraphic&) = delete;
    TAbstractGraphic& operator=(const TAbstractGraphic&) = delete;

    // Records the whole graph for the target rectangle. Empty or reversed ranges of the
    // options are replaced by -1..1, and the automatic results (ranges, Y label width, and for
    // line graphs ExactY, StartGridY, StepGridY) are written back into options. The returned
    // picture stays owned by the model and is replaced by the next call.
    const TPicture& BuildPicture(const QRect& rect, TGraphOptions& options,
                                 const TSeriesView& data);

    // The layout and the ticks of BuildPicture without recording (the ticks stay available
    // until the next build).
    void Prepare(const QRect& rect, TGraphOptions& options, const TSeriesView& data);

    // Mappings of the last build.
    int XToPixel(double x) const;
    int YToPixel(double y) const;
    double PixelToX(int px) const;
    double PixelToY(int py) const;

    // The picture of the last build, and the recorder itself (its text measurement serves
    // the panels too).
    const TPicture& LastPicture() const { return Picture.Picture(); }
    TMyMetaFile& Recorder() { return Picture; }

    // Width of the Y label column and of the legend box for the current options (the first
    // writes WidthLegY back when AutoWidthLegY is set). Valid after a build.
    virtual int LegYWidth();
    virtual int LegBoxWidth();

    // Results of the last layout, valid until the next build.
    bool LayoutValid = false;
    std::int16_t Width = 0;
    std::int16_t Height = 0;
    double ScaleX = 0.0;
    double ScaleY = 0.0;
    std::uint16_t CountX = 0;
    std::uint16_t CountY = 0;
    TGRect TitleRect;
    TGRect TopLegRect;
    TGRect LowLegRect;
    TGRect GraphRect; // the internal region
    TGRect LegXRect;  // the row of X labels
    TGRect LegYRect;  // the column of Y labels
    TGRect LegBoxRect;
    std::vector<TTick> TicksX; // CountX ticks (index 0 is tick 1)
    std::vector<TTick> TicksY;

    // The options and data of the last build (owned by the caller).
    TGraphOptions* Options = nullptr;
    const TSeriesView* Data = nullptr;

protected:
    // Text height and width in a font record, measured on the screen.
    int TH(const TFontRec& font, const QString& text) { return Picture.TextHeightOf(font, text); }
    // The legend box's white frame; false when the box has no area (nothing drawn).
    bool DrawLegBoxFrame();
    int TW(const TFontRec& font, const QString& text) { return Picture.TextWidthOf(font, text); }

    // Draws the marker of curve 1 or 2 centred on (x, y), with the pen and brush already set.
    void DrawMarker(int x, int y, int curve);

    virtual int LegXWidth();
    virtual int LegBoxHeight();
    virtual void PlaceTitle();
    virtual void PlaceTopLeg();
    virtual void PlaceLowLeg();
    virtual void PlaceLegX();
    virtual void PlaceLegY();
    virtual void PlaceLegBox();
    virtual void PlaceGraph();
    virtual void Layout();
    virtual void AdjustLegY() {}
    virtual void ComputeScales();
    virtual void MakeTicksX();
    virtual void MakeTicksY();
    virtual void AutoTicksX() = 0;
    virtual void AutoTicksY() = 0;
    virtual void DrawLegBox() = 0;
    virtual void DrawFrame();
    virtual void DrawFuncs() = 0;

    // Sets a tick from a value (the position through XToPixel or YToPixel).
    TTick MakeTickX(double value, const QString& text) const;
    TTick MakeTickY(double value, const QString& text) const;

    // The picture everything is recorded into.
    TMyMetaFile Picture;

private:
    double mapLeftX_ = 0.0; // ViewLeftX and TopY of the last build's mapping
    double mapTopY_ = 0.0;

    void DrawCaption(const TGRect& rect, const TFontRec& font, const QString& text);
    void DrawTicksAndGrid();
    void DrawLabelsX();
    void DrawLabelsY();
    void DrawZeroAxes();
};

} // namespace marv
