/*
 * Maps text and string numbers onto the pair table and picks the Russian or English side by a
 * process-wide language flag; FormatS then fills a loaded text's placeholders.
 */
#include "texts.h"

#include "text_table.h"

#include <atomic>

namespace marv {
namespace {
// Atomic so a job on another thread can read the flag while the interface thread changes it.
std::atomic<Language> g_language{Language::Russian};
} // namespace

void SetLanguage(Language language) {
    g_language = language;
}
Language CurrentLanguage() {
    return g_language;
}

QString LoadString(int n) {
    if (n < 1 || n > StringCount) return {};
    // Strings come two per pair: n 195 gives k 97 and, being odd, the Russian side; 196 gives the
    // same k and the English side.
    const int k = (n - 1) / 2;
    const TextPair* pair = FindTextPair(k);
    if (!pair) return {};
    const char* s = (n % 2 == 1) ? pair->russian : pair->english;
    return QString::fromUtf8(s).left(255);
}

QString LoadText(int k, Language language) {
    // Added texts skip the string numbering and are looked up by k itself.
    if (k >= ExtraTextFirst && k <= ExtraTextLast) {
        const TextPair* pair = FindTextPair(k);
        if (!pair) return {};
        return QString::fromUtf8(language == Language::Russian ? pair->russian : pair->english)
            .left(255);
    }
    if (k < 0 || k >= TextCount) return {};
    return LoadString(2 * k + 1 + static_cast<int>(language));
}

QString LoadText(int k) {
    return LoadText(k, CurrentLanguage());
}

QString FormatS(const QString& pattern, const QStringList& args) {
    QString out;
    out.reserve(pattern.size());
    qsizetype from = 0;
    for (const QString& arg : args) {
        const qsizetype at = pattern.indexOf(QLatin1String("%s"), from);
        if (at < 0) break;
        out += QStringView(pattern).mid(from, at - from);
        out += arg;
        from = at + 2;
    }
    out += QStringView(pattern).mid(from);
    return out;
}

} // namespace marv
