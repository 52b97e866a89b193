#pragma once
// Drop-down pickers of the graph options dialogs: TColorBox shows the 16 basic colours as
// swatches, TStyleBox the 5 pen styles as sample lines. Their items have no text; the item
// index is the choice, and the closed box shows the chosen swatch or sample.
#include "graphs/picture/my_metafile.h"

#include <QComboBox>
#include <array>

namespace marv {

// The basic colours in item order (0x00BBGGRR).
inline constexpr std::array<TColorRef, 16> BasicColors = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
    0xC0C0C0, 0x0000FF, 0x00FF00, 0xFF0000, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0xFFFFFF,
};
// Pen styles with an item: solid, dash, dot, dash-dot, dash-dot-dot (style = item index).
inline constexpr int StyleItemCount = 5;
// Height of every item of both boxes.
inline constexpr int PickerItemHeight = 16;

// Item painters, shared by the drop-down list and the closed box.
void PaintColorItem(QPainter& painter, const QRect& rect, int index);
void PaintStyleItem(QPainter& painter, const QRect& rect, int index, const QBrush& background);

class TColorBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(quint32 Clr READ Clr WRITE SetClr)
public:
    explicit TColorBox(QWidget* parent = nullptr);

    // The colour of the chosen item (black when nothing is chosen).
    TColorRef Clr() const;
    // Chooses the item of exactly this colour; any other value chooses black (item 0).
    void SetClr(TColorRef color);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class TStyleBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(int Stl READ Stl WRITE SetStl)
public:
    explicit TStyleBox(QWidget* parent = nullptr);

    // The style of the chosen item. A style without an item (clear, inside frame) leaves the
    // box without a choice; reading then gives that style back unchanged, so an options
    // record passes through the dialog intact.
    int Stl() const;
    void SetStl(int style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int unlisted_ = 0;
};

} // namespace marv
