#pragma once
// A font chooser that answers from the test: the font it was shown is recorded.
#include "windows/dialogs/font_chooser.h"

#include <QList>

namespace marv::test {

class ScriptedFonts : public IFontChooser {
public:
    std::optional<TFontRec> ChooseFont(const TFontRec& font) override {
        shown << font;
        return answer;
    }

    std::optional<TFontRec> answer; // nothing: the user cancels
    QList<TFontRec> shown;
};

} // namespace marv::test
