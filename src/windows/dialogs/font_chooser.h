#pragma once
// Choosing the font of a caption: the options dialogs ask through this interface, so tests
// answer without a modal loop.
#include "shell/core/font_rec.h"

#include <QDialog>
#include <optional>

class QFontDialog;
class QLabel;
class QPushButton;

namespace marv {

class TColorBox;

class IFontChooser {
public:
    virtual ~IFontChooser() = default;
    // The chosen font (face, size, style and colour), or nothing when cancelled.
    virtual std::optional<TFontRec> ChooseFont(const TFontRec& font) = 0;
};

// Qt's font dialog with a colour box of the 16 basic colours below it: a font record carries
// its colour, and Qt's dialog alone has no place for one.
class TFontChooser : public QDialog, public IFontChooser {
    Q_OBJECT
public:
    explicit TFontChooser(QWidget* parent = nullptr);

    std::optional<TFontRec> ChooseFont(const TFontRec& font) override;

    // Shows the font without a modal loop; Chosen() reads the dialog back as ChooseFont does
    // after OK.
    void Prepare(const TFontRec& font);
    TFontRec Chosen() const;

    void ApplyTexts();
    void SetInterfaceFont(const TFontRec& rec);

    QFontDialog* Fonts;
    TColorBox* Clr_Font;
    QPushButton* bOk;
    QPushButton* bCancel;

private:
    QLabel* colorLabel_;
    TFontRec shown_;
    int shownColorItem_ = 0;
};

} // namespace marv
