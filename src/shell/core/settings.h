#pragma once
// The settings file: the interface language and font, read once at start and written back at exit.
#include "font_rec.h"
#include "texts.h"

#include <QString>

namespace marv {

// Where the settings file lives: beside the program (the program's path with ".INI"), or, when
// that folder cannot be written, in the user's configuration folder so nothing is lost.
struct SettingsLocation {
    QString path;         // the file read and written
    QString fallbackRead; // read instead when `path` does not exist yet (may be empty)
};
SettingsLocation DefaultSettingsLocation();

// The colour names the "Color" key accepts (without the "cl" prefix): 16 standard colours,
// then the 21 system colours.
bool ColorFromName(const QString& nameWithPrefix, std::uint32_t& color);
QString ColorToName(std::uint32_t color); // "clBlack"... ; empty when the colour has no name

class TIniWork {
public:
    // Reads the file (missing file or values → defaults) and sets the language flag.
    explicit TIniWork(SettingsLocation location = DefaultSettingsLocation());
    // Writes the file back (normalising anything invalid that was read).
    ~TIniWork();
    TIniWork(const TIniWork&) = delete;
    TIniWork& operator=(const TIniWork&) = delete;

    Language language() const { return language_; }
    const TFontRec& font() const { return font_; }
    // "Mrv_Rus.HLP" or "Mrv_Eng.HLP": the help file name of the language.
    QString helpFile() const;
    const QString& path() const { return location_.path; }

    // Writes the file now; false when it cannot be written. The destructor calls it.
    bool Write() const;

private:
    SettingsLocation location_;
    Language language_ = Language::Russian;
    TFontRec font_;
};

// The interface font every window takes at creation.
const TFontRec& InterfaceFont();
void SetInterfaceFont(const TFontRec& font);

} // namespace marv
