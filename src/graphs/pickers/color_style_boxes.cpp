// The owner-drawn colour and pen-style pickers.
#include "graphs/pickers/color_style_boxes.h"

#include "graphs/picture/pen_patterns.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace marv {

void PaintColorItem(QPainter& painter, const QRect& rect, int index) {
    // Out-of-range indices, including -1 when the box has no current item, paint nothing.
    if (index < 0 || index >= int(BasicColors.size())) return;
    // A solid swatch over the whole item: no focus or selection mark of its own.
    painter.fillRect(rect, ColorRefToQColor(BasicColors[std::size_t(index)]));
}

void PaintStyleItem(QPainter& painter, const QRect& rect, int index, const QBrush& background) {
    if (index < 0 || index >= StyleItemCount) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A frame around the sample, filled with the item's background.
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(background);
    // The frame starts one pixel below the item's top and stops short of its bottom, leaving a gap
    // between neighbouring items.
    painter.drawRect(QRect(rect.left(), rect.top() + 1, rect.width() - 1, rect.height() - 3));
    QPen pen(Qt::black, 0);
    // Flat caps keep the dashes exactly as long as the pattern; the solid style keeps the plain
    // pen with no pattern.
    pen.setCapStyle(Qt::FlatCap);
    if (index != PenSolid) pen.setDashPattern(PenDashPattern(index));
    painter.setPen(pen);
    const int y = rect.top() + rect.height() / 2;
    painter.drawLine(QPoint(rect.left() + 2, y), QPoint(rect.right() - 1, y));
    painter.restore();
}

namespace {

class TPickerDelegate : public QStyledItemDelegate {
public:
    TPickerDelegate(bool colors, QObject* parent) : QStyledItemDelegate(parent), colors_(colors) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (colors_) {
            PaintColorItem(*painter, option.rect, index.row());
        } else {
            // Selected rows take the palette's highlight brush as the frame fill, and other rows
            // take the base brush.
            const bool selected = (option.state & QStyle::State_Selected) != 0;
            PaintStyleItem(*painter, option.rect, index.row(),
                           option.palette.brush(selected ? QPalette::Highlight : QPalette::Base));
        }
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Only the height is fixed; the width stays the default one, so the list is as wide as the
        // style asks.
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), PickerItemHeight);
    }

private:
    bool colors_;
};

void FillItems(QComboBox& box, int count, bool colors) {
    // The delegate gets the box as its parent, so its lifetime follows the box.
    box.setItemDelegate(new TPickerDelegate(colors, &box));
    // Items carry empty text; only their row number is used, either as an index into BasicColors
    // or as a pen style.
    for (int i = 0; i < count; ++i)
        box.addItem(QString());
    box.setCurrentIndex(0);
}

// The frame and arrow of the box, then the chosen item painted into its edit field.
template <class PaintItem> void PaintClosedBox(QComboBox& box, PaintItem paintItem) {
    QStylePainter painter(&box);
    QStyleOptionComboBox option;
    option.initFrom(&box);
    // The option is filled by hand with no text, so the style draws only the frame and the arrow.
    option.editable = false;
    option.frame = true;
    option.currentText.clear();
    option.subControls = QStyle::SC_All;
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field = box.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxEditField, &box);
    // Index -1, which TStyleBox sets for an unlisted style, leaves the field empty.
    if (box.currentIndex() >= 0)
        paintItem(painter, field.adjusted(1, 1, -1, -1), box.currentIndex());
}

} // namespace

TColorBox::TColorBox(QWidget* parent) : QComboBox(parent) {
    FillItems(*this, int(BasicColors.size()), true);
}

TColorRef TColorBox::Clr() const {
    const int i = currentIndex();
    // Any index outside the list reads as item 0, black.
    return i >= 0 && i < int(BasicColors.size()) ? BasicColors[std::size_t(i)] : BasicColors[0];
}

void TColorBox::SetClr(TColorRef color) {
    const auto found = std::find(BasicColors.begin(), BasicColors.end(), color);
    setCurrentIndex(found == BasicColors.end() ? 0 : int(found - BasicColors.begin()));
}

void TColorBox::paintEvent(QPaintEvent*) {
    PaintClosedBox(*this, [](QPainter& p, const QRect& r, int i) { PaintColorItem(p, r, i); });
}

TStyleBox::TStyleBox(QWidget* parent) : QComboBox(parent) {
    FillItems(*this, StyleItemCount, false);
}

int TStyleBox::Stl() const {
    const int i = currentIndex();
    // Example: SetStl(6) stores 6 and clears the choice, so Stl returns 6; choosing any item later
    // makes Stl return that item's index instead.
    return i >= 0 && i < StyleItemCount ? i : unlisted_;
}

void TStyleBox::SetStl(int style) {
    if (style >= 0 && style < StyleItemCount) {
        setCurrentIndex(style);
    } else {
        unlisted_ = style;
        setCurrentIndex(-1);
    }
}

void TStyleBox::paintEvent(QPaintEvent*) {
    // While it has focus, the closed box fills its sample frame with the highlight brush, matching
    // a selected list row.
    const QBrush background = palette().brush(hasFocus() ? QPalette::Highlight : QPalette::Base);
    PaintClosedBox(
        *this, [&](QPainter& p, const QRect& r, int i) { PaintStyleItem(p, r, i, background); });
}

} // namespace marv
