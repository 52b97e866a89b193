/*
 * Checks TIniWork, which reads the language and interface font from an INI file, replaces missing
 * or invalid values with defaults, and leaves the normalised values in the file once the object is
 * gone. Each test writes a file in a temporary folder, builds TIniWork inside a block so its
 * destructor has run, then rereads the file with QSettings. TIniWork also sets the global language
 * and interface font, so CurrentLanguage and InterfaceFont must match what it read.
 */
#include "shell/core/settings.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace marv;

namespace {

class SettingsFile : public ::testing::Test {
protected:
    // Every test uses the same file name, but each fixture has its own temporary folder.
    QString Path() const { return dir.filePath(QStringLiteral("marvolenti.INI")); }
    void Write(const QString& text) {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The text goes out as given, so case and spelling reach the reader unchanged.
        file.write(text.toUtf8());
    }
    QString Value(const QString& key) const {
        // A fresh QSettings per call reads what is on disk after TIniWork has finished.
        return QSettings(Path(), QSettings::IniFormat).value(key).toString();
    }
    QTemporaryDir dir;
};

TEST_F(SettingsFile, MissingFileGivesDefaultsAndIsWrittenBack) {
    {
        // No file exists yet and the fallback path is empty, so every value is a default.
        TIniWork ini(SettingsLocation{Path(), {}});
        EXPECT_EQ(ini.language(), Language::Russian);
        EXPECT_EQ(CurrentLanguage(), Language::Russian);
        EXPECT_EQ(ini.font(), TFontRec{});
        EXPECT_EQ(ini.helpFile(), QStringLiteral("Mrv_Rus.HLP"));
    }
    EXPECT_EQ(Value("Language/Language"), "Russian");
    EXPECT_EQ(Value("Font/Name"), "System");
    EXPECT_EQ(Value("Font/Size"), "10");
    EXPECT_EQ(Value("Font/Color"), "Black");
    EXPECT_EQ(Value("Font/Style"), "Regular");
}

// One file's text, the values it should read as (colour as a raw 32-bit number, style as bits with
// bold 1 and bold italic 3) and the words written back.
struct Case {
    const char* file;
    Language language;
    int size;
    std::uint32_t color;
    int style;
    const char* writtenColor;
    const char* writtenStyle;
    const char* writtenLanguage;
};

class SettingsCases : public SettingsFile, public ::testing::WithParamInterface<Case> {};

TEST_P(SettingsCases, ReadsWithFallbacksAndNormalisesOnWrite) {
    const Case& c = GetParam();
    Write(QString::fromUtf8(c.file));
    {
        TIniWork ini(SettingsLocation{Path(), {}});
        EXPECT_EQ(ini.language(), c.language);
        EXPECT_EQ(ini.font().Size, c.size);
        EXPECT_EQ(ini.font().Color, c.color);
        EXPECT_EQ(ini.font().Style, c.style);
        EXPECT_EQ(InterfaceFont(), ini.font());
    }
    EXPECT_EQ(Value("Language/Language"), c.writtenLanguage);
    EXPECT_EQ(Value("Font/Color"), c.writtenColor);
    EXPECT_EQ(Value("Font/Style"), c.writtenStyle);
}

// Language names are case-sensitive, so 'english' falls back to Russian, and colours take no 'cl'
// prefix, while style words ignore case and are rewritten as 'Bold Italic'. Sizes 8 and 12 are
// kept but 14 and 'big' become 10, and the unknown style 'Heavy' becomes Regular.
INSTANTIATE_TEST_SUITE_P(
    Values, SettingsCases,
    ::testing::Values(
        Case{"[Language]\nLanguage=English\n", Language::English, 10, 0, 0, "Black", "Regular",
             "English"},
        Case{"[Language]\nLanguage=english\n", Language::Russian, 10, 0, 0, "Black", "Regular",
             "Russian"},
        Case{"[Font]\nSize=14\n", Language::Russian, 10, 0, 0, "Black", "Regular", "Russian"},
        Case{"[Font]\nSize=8\n", Language::Russian, 8, 0, 0, "Black", "Regular", "Russian"},
        Case{"[Font]\nSize=12\n", Language::Russian, 12, 0, 0, "Black", "Regular", "Russian"},
        Case{"[Font]\nSize=big\n", Language::Russian, 10, 0, 0, "Black", "Regular", "Russian"},
        Case{"[Font]\nColor=Navy\n", Language::Russian, 10, 0x800000, 0, "Navy", "Regular",
             "Russian"},
        Case{"[Font]\nColor=clNavy\n", Language::Russian, 10, 0, 0, "Black", "Regular", "Russian"},
        Case{"[Font]\nColor=BtnFace\n", Language::Russian, 10, 0x8000000F, 0, "BtnFace", "Regular",
             "Russian"},
        Case{"[Font]\nStyle=BOLD ITALIC\n", Language::Russian, 10, 0, 3, "Black", "Bold Italic",
             "Russian"},
        Case{"[Font]\nStyle=bold\n", Language::Russian, 10, 0, 1, "Black", "Bold", "Russian"},
        Case{"[Font]\nStyle=Heavy\n", Language::Russian, 10, 0, 0, "Black", "Regular", "Russian"}));

TEST_F(SettingsFile, UnknownFontNameBecomesSystem) {
    // The name matches no installed family, so System replaces it in memory and in the file.
    Write("[Font]\nName=No Such Font Family 12345\n");
    {
        TIniWork ini(SettingsLocation{Path(), {}});
        EXPECT_EQ(ini.font().Name, QStringLiteral("System"));
    }
    EXPECT_EQ(Value("Font/Name"), "System");
}

TEST_F(SettingsFile, FallbackFileIsReadWhenOwnFileIsMissing) {
    Write("[Language]\nLanguage=English\n");
    const QString own = dir.filePath(QStringLiteral("config/marvolenti.INI"));
    {
        // The own path lies in a folder not yet created; the fallback, holding English, is read
        // instead.
        TIniWork ini(SettingsLocation{own, Path()});
        EXPECT_EQ(ini.language(), Language::English);
    }
    EXPECT_TRUE(QFile::exists(own)); // written where it can be written
    EXPECT_EQ(QSettings(own, QSettings::IniFormat).value("Language/Language").toString(),
              "English");
}

} // namespace
