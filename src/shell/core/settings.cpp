/*
 * Reads and writes the settings file that holds the interface language and font, and keeps the
 * process-wide interface font. The TIniWork constructor reads each key through ReadString, limits
 * every value to what the program accepts, then calls SetLanguage and SetInterfaceFont. The
 * destructor calls Write, which always writes to the location's path. Colours pass through the
 * file as names from one table used in both directions. Styles pass as one of four names whose
 * index is the style bit set.
 */
#include "settings.h"

#include "font_convert.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSettings>
#include <QStandardPaths>
#include <array>

namespace marv {
namespace {

// One row of the colour table. ColorFromName scans the table by name and ColorToName scans it by
// value, and each takes the first match.
struct NamedColor {
    const char* name;
    std::uint32_t value;
};

// Standard colours (0x00BBGGRR) and the system colours (flag | index).
constexpr std::array<NamedColor, 37> kColorNames = {{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clScrollBar", SystemColorFlag | 0},
    {"clBackground", SystemColorFlag | 1},
    {"clActiveCaption", SystemColorFlag | 2},
    {"clInactiveCaption", SystemColorFlag | 3},
    {"clMenu", SystemColorFlag | 4},
    {"clWindow", SystemColorFlag | 5},
    {"clWindowFrame", SystemColorFlag | 6},
    {"clMenuText", SystemColorFlag | 7},
    {"clWindowText", SystemColorFlag | 8},
    {"clCaptionText", SystemColorFlag | 9},
    {"clActiveBorder", SystemColorFlag | 10},
    {"clInactiveBorder", SystemColorFlag | 11},
    {"clAppWorkSpace", SystemColorFlag | 12},
    {"clHighlight", SystemColorFlag | 13},
    {"clHighlightText", SystemColorFlag | 14},
    {"clBtnFace", SystemColorFlag | 15},
    {"clBtnShadow", SystemColorFlag | 16},
    {"clGrayText", SystemColorFlag | 17},
    {"clBtnText", SystemColorFlag | 18},
    {"clInactiveCaptionText", SystemColorFlag | 19},
    {"clBtnHighlight", SystemColorFlag | 20},
}};

// Indexed by style code: 0 none, 1 FontBold, 2 FontItalic, 3 both, so a name's position equals its
// FontStyleBits value.
constexpr std::array<const char*, 4> kStyleNames = {"Regular", "Bold", "Italic", "Bold Italic"};

// A value as written in the file: QSettings splits values at commas into lists; join them back.
QString ReadString(const QSettings& ini, const QString& key, const QString& fallback) {
    // A missing key yields the fallback as a plain string. A stored a,b comes back as a list and
    // is returned joined as "a, b".
    const QVariant value = ini.value(key, fallback);
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

bool FontInstalled(const QString& name) {
    if (name == QLatin1String("System")) return true;
    // QFontDatabase needs a GUI application. Without one, every name but System is rejected, so
    // the font becomes System.
    if (!qGuiApp) return false;
    return QFontDatabase::families().contains(name, Qt::CaseInsensitive);
}

// Holds TFontRec defaults until SetInterfaceFont runs, which the TIniWork constructor does.
TFontRec g_interfaceFont;

} // namespace

SettingsLocation DefaultSettingsLocation() {
    SettingsLocation location;
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    const QString besideProgram =
        exe.absolutePath() + QLatin1Char('/') + exe.completeBaseName() + QStringLiteral(".INI");
    // Example: a program at /opt/m/marv uses /opt/m/marv.INI when /opt/m is writable. Otherwise
    // the file goes in the user's config folder, and /opt/m/marv.INI is only read while that file
    // does not exist.
    if (QFileInfo(exe.absolutePath()).isWritable()) {
        location.path = besideProgram;
        return location;
    }
    const QString configDir =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
        QStringLiteral("/marvolenti");
    location.path = configDir + QLatin1Char('/') + exe.completeBaseName() + QStringLiteral(".INI");
    location.fallbackRead = besideProgram;
    return location;
}

bool ColorFromName(const QString& nameWithPrefix, std::uint32_t& color) {
    for (const NamedColor& named : kColorNames)
        if (nameWithPrefix.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0) {
            color = named.value;
            return true;
        }
    return false;
}

QString ColorToName(std::uint32_t color) {
    for (const NamedColor& named : kColorNames)
        if (named.value == color) return QLatin1String(named.name);
    return {};
}

TIniWork::TIniWork(SettingsLocation location) : location_(std::move(location)) {
    QString readPath = location_.path;
    if (!QFileInfo::exists(readPath) && !location_.fallbackRead.isEmpty())
        readPath = location_.fallbackRead;
    const QSettings ini(readPath, QSettings::IniFormat);

    const QString language =
        ReadString(ini, QStringLiteral("Language/Language"), QStringLiteral("Russian"));
    // Only the exact text English selects English. Any other value, including a missing key, gives
    // Russian.
    language_ = language == QLatin1String("English") ? Language::English : Language::Russian;
    SetLanguage(language_);

    // The name is first cut to the 31 characters TFontRec allows. It is then replaced by System
    // unless an installed family matches it case-insensitively.
    QString name = ReadString(ini, QStringLiteral("Font/Name"), QStringLiteral("System")).left(31);
    font_.Name = FontInstalled(name) ? name : QStringLiteral("System");

    bool sizeOk = false;
    const int size =
        ReadString(ini, QStringLiteral("Font/Size"), QStringLiteral("10")).trimmed().toInt(&sizeOk);
    // Example: "14" or "abc" gives 10, while " 9 " gives 9 after trimming.
    font_.Size = static_cast<std::int16_t>(sizeOk && size >= 8 && size <= 12 ? size : 10);

    std::uint32_t color = 0;
    // The file stores names without the cl prefix, so Red becomes clRed and then 0x0000FF. An
    // unknown name gives 0, which is black.
    const QString colorName = QStringLiteral("cl") + ReadString(ini, QStringLiteral("Font/Color"),
                                                                QStringLiteral("clBlack"));
    font_.Color = ColorFromName(colorName, color) ? color : 0;

    const QString style =
        ReadString(ini, QStringLiteral("Font/Style"), QStringLiteral("Regular")).toLower();
    font_.Style = 0;
    // The comparison ignores case. No match leaves 0, and underline or strike-out can never come
    // from the file.
    for (std::size_t code = 0; code < kStyleNames.size(); ++code)
        if (style == QString::fromLatin1(kStyleNames[code]).toLower())
            font_.Style = static_cast<std::uint8_t>(code);

    SetInterfaceFont(font_);
}

TIniWork::~TIniWork() {
    // The result of Write is dropped here, so call Write directly to learn whether saving failed.
    Write();
}

QString TIniWork::helpFile() const {
    return language_ == Language::English ? QStringLiteral("Mrv_Eng.HLP")
                                          : QStringLiteral("Mrv_Rus.HLP");
}

bool TIniWork::Write() const {
    // Makes sure the folder of path exists before writing, for example the user's config folder on
    // the first run.
    QDir().mkpath(QFileInfo(location_.path).absolutePath());
    QSettings ini(location_.path, QSettings::IniFormat);
    ini.setValue(QStringLiteral("Language/Language"), language_ == Language::English
                                                          ? QStringLiteral("English")
                                                          : QStringLiteral("Russian"));
    ini.setValue(QStringLiteral("Font/Name"), font_.Name);
    ini.setValue(QStringLiteral("Font/Size"), static_cast<int>(font_.Size));
    QString colorName = ColorToName(font_.Color);
    // A colour without a table name is written as Black, so it reads back as 0.
    ini.setValue(QStringLiteral("Font/Color"),
                 colorName.isEmpty() ? QStringLiteral("Black") : colorName.mid(2));
    // Only the bold and italic bits select a name, so underline and strike-out are not saved.
    ini.setValue(QStringLiteral("Font/Style"), QString::fromLatin1(kStyleNames[font_.Style & 3]));
    ini.sync();
    return ini.status() == QSettings::NoError;
}

const TFontRec& InterfaceFont() {
    return g_interfaceFont;
}
void SetInterfaceFont(const TFontRec& font) {
    g_interfaceFont = font;
}

} // namespace marv
