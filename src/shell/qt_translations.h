#pragma once
// Qt's own dialogs and menus (the file dialogs, the page set-up, the text fields' context menus)
// in the program's language, from Qt's translation catalogues.
#include "shell/core/texts.h"

#include <memory>

class QTranslator;

namespace marv {

class QtTranslations {
public:
    QtTranslations();
    ~QtTranslations(); // takes back what it installed
    QtTranslations(const QtTranslations&) = delete;
    QtTranslations& operator=(const QtTranslations&) = delete;

    // Installs Qt's catalogue of the language in place of the one installed before; English,
    // Qt's own language, needs none. False when the catalogue cannot be loaded: Qt then stays
    // in English.
    bool Use(Language language);

private:
    std::unique_ptr<QTranslator> translator_;
};

} // namespace marv
