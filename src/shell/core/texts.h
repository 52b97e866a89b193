#pragma once
// The bilingual text table: text k is a Russian/English pair, chosen by the language flag.
#include <QString>
#include <QStringList>

namespace marv {

enum class Language : unsigned char { Russian = 0, English = 1 };

// Number of text pairs (0 .. TextCount-1) and strings (2 per text) of the table.
inline constexpr int TextCount = 381;
inline constexpr int StringCount = 2 * TextCount;

// Texts the program added later live in a range of their own, from ExtraTextFirst on, so the
// numbering of the table above never changes.
inline constexpr int ExtraTextFirst = 1000;
inline constexpr int ExtraTextLast = 1299;

void SetLanguage(Language language);
Language CurrentLanguage();

// String number n (1-based; odd numbers Russian, even English); empty when the table has none.
QString LoadString(int n);

// Text k in the current language: string 2k+1 (Russian) or 2k+2 (English); empty outside the table
// (an added text k of ExtraTextFirst..ExtraTextLast in the language in force).
QString LoadText(int k);

// Text k in a given language, for callers that must not depend on the global flag.
QString LoadText(int k, Language language);

// Fills the "%s" placeholders of a text with args, in order, in one pass over the text: what
// an argument brings in (a file named "Sales%s.dat") is never taken for a placeholder.
// Placeholders beyond the arguments stay as they are.
QString FormatS(const QString& pattern, const QStringList& args);

} // namespace marv
