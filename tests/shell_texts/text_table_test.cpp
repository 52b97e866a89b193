// The bilingual text table: string numbering, the empty text for unknown numbers, and
// consistency checks between the two languages that catch translation slips.
#include "shell/core/text_numbers.h"
#include "shell/core/text_table.h"
#include "shell/core/texts.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

namespace marv {
namespace {

// Restores the language flag, which is global, after each test.
class TextTableTest : public ::testing::Test {
protected:
    // The language is global; saving it here and restoring it in TearDown keeps tests independent.
    void SetUp() override { saved_ = CurrentLanguage(); }
    void TearDown() override { SetLanguage(saved_); }

private:
    Language saved_ = Language::Russian;
};

// Walks the numbers from 0 to TextCount - 1 and skips any number that has no pair.
std::vector<const TextPair*> AllPairs() {
    std::vector<const TextPair*> pairs;
    for (int k = 0; k < TextCount; ++k)
        if (const TextPair* p = FindTextPair(k)) pairs.push_back(p);
    return pairs;
}

// The printf conversions of a text in order; "%%" and a "%" that starts no conversion
// (as in "Total % var") are not placeholders.
QStringList Placeholders(const QString& text) {
    // Matches flags, width, precision, length modifier and conversion letter; in "Total % var" the
    // space is a flag but 'v' is no conversion, so nothing matches.
    static const QRegularExpression conversion(QStringLiteral(
        R"(%[-+ #0]*(\*|\d+)?(\.(\*|\d+))?(hh|h|ll|l|L|z|j|t)?[diouxXeEfFgGaAcsp%])"));
    QStringList found;
    auto it = conversion.globalMatch(text);
    while (it.hasNext()) {
        const QString c = it.next().captured(0);
        // "%%" matches the pattern but prints a literal percent sign, so it is dropped.
        if (c != QStringLiteral("%%")) found << c;
    }
    return found;
}

TEST_F(TextTableTest, LanguageFlagPicksOddOrEvenStrings) {
    SetLanguage(Language::English);
    // Text k is string 2k+1 in Russian and 2k+2 in English: text 0 is string 1 or 2, and text 380
    // is string 761 or 762.
    EXPECT_EQ(LoadText(0), LoadString(2));
    EXPECT_EQ(LoadText(0), QStringLiteral("Marvolenti"));
    EXPECT_EQ(LoadText(380), LoadString(762));
    // The misspelling is stored in the table, and the test expects it exactly as stored.
    EXPECT_EQ(LoadText(380), QStringLiteral("Sesion start:"));

    SetLanguage(Language::Russian);
    EXPECT_EQ(LoadText(0), LoadString(1));
    EXPECT_EQ(LoadText(0), QStringLiteral("Марволенти"));
    EXPECT_EQ(LoadText(380), LoadString(761));
    EXPECT_EQ(LoadText(380), QStringLiteral("Начало работы:"));
}

TEST_F(TextTableTest, NumbersOutsideTheTableGiveTheEmptyText) {
    for (Language language : {Language::Russian, Language::English}) {
        for (int k : {-1, TextCount, TextCount + 1, 100000}) {
            EXPECT_TRUE(LoadText(k, language).isEmpty()) << k;
            EXPECT_EQ(FindTextPair(k), nullptr) << k;
        }
    }
    // String numbers start at 1, so 0, negative numbers and StringCount + 1 give the empty text.
    for (int n : {0, -5, StringCount + 1})
        EXPECT_TRUE(LoadString(n).isEmpty()) << n;
}

TEST_F(TextTableTest, KeepsSpacingAndOddSpellingsExactly) {
    struct Case {
        int k;
        const char* russian;
        const char* english;
    };
    // Trailing spaces, doubled words and misspellings are compared byte for byte.
    const Case cases[] = {
        {63, "Конец работы:   ", "Close session:   "},
        {126, "      Среднее-марволенти", "      Marvolenti average"},
        {64, "Файлы данных  -  (*.dat)|*.dat|Все файлы         -  (*.*)|*.*",
         "Data files  -  (*.dat)|*.dat|All files -  (*.*)|*.*"},
        {160, "Удалить выделенный текст и поместить его в буфер обмена",
         "Remove the selected text  and put it in the  the Clipboard"},
        {373, "Все элементы корреляционной матрицы равны нулю.",
         "All elements of the correlation marix equal zero."},
        {txt::CantOpenFile, "Не могу открыть файл ", "Can't open file "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LoadText(c.k, Language::Russian), QString::fromUtf8(c.russian)) << c.k;
        EXPECT_EQ(LoadText(c.k, Language::English), QString::fromUtf8(c.english)) << c.k;
    }
}

TEST_F(TextTableTest, EveryStringIsValidUtf8OfAtMost255Characters) {
    for (const TextPair* p : AllPairs()) {
        for (const char* s : {p->russian, p->english}) {
            const QString text = QString::fromUtf8(s);
            // A lossless round trip proves the stored bytes are valid UTF-8.
            EXPECT_EQ(text.toUtf8(), QByteArray(s)) << p->number << " is not valid UTF-8";
            // The limit counts QString characters, not bytes.
            EXPECT_LE(text.size(), 255) << p->number;
        }
    }
}

TEST_F(TextTableTest, BothLanguagesExistForEveryText) {
    for (const TextPair* p : AllPairs()) {
        EXPECT_FALSE(QString::fromUtf8(p->russian).isEmpty()) << p->number;
        EXPECT_FALSE(QString::fromUtf8(p->english).isEmpty()) << p->number;
    }
}

TEST_F(TextTableTest, PlaceholdersMatchBetweenLanguages) {
    for (const TextPair* p : AllPairs()) {
        // The two languages must have the same conversions in the same order, since one argument
        // list serves both.
        EXPECT_EQ(Placeholders(QString::fromUtf8(p->russian)),
                  Placeholders(QString::fromUtf8(p->english)))
            << "text " << p->number;
    }
}

TEST_F(TextTableTest, PlaceholderScannerSeesRealConversionsOnly) {
    EXPECT_EQ(Placeholders(QStringLiteral("  %s : %.*f; %d %5.2f %.5g %%")),
              (QStringList{"%s", "%.*f", "%d", "%5.2f", "%.5g"}));
    EXPECT_TRUE(Placeholders(QStringLiteral("Total % var")).isEmpty());
}

TEST_F(TextTableTest, HintAndFilterStructureMatchesBetweenLanguages) {
    for (const TextPair* p : AllPairs()) {
        const QString ru = QString::fromUtf8(p->russian);
        const QString en = QString::fromUtf8(p->english);
        // Equal '|' counts keep hint and filter parts aligned between the languages.
        EXPECT_EQ(ru.count(QLatin1Char('|')), en.count(QLatin1Char('|'))) << "text " << p->number;
        // A filter is description|pattern pairs, with the same patterns in both languages.
        if (en.contains(QStringLiteral("(*."))) {
            const QStringList ruParts = ru.split(QLatin1Char('|'));
            const QStringList enParts = en.split(QLatin1Char('|'));
            // Only filters are split into description and pattern pairs; an odd part count here
            // ends the whole test.
            ASSERT_EQ(enParts.size() % 2, 0) << "text " << p->number;
            // Odd indexes are the patterns; in text 64 these are "*.dat" and "*.*", and each must
            // match its Russian counterpart.
            for (int i = 1; i < enParts.size() && i < ruParts.size(); i += 2)
                EXPECT_EQ(ruParts[i], enParts[i]) << "text " << p->number;
        }
    }
}

// Reads the names and numbers from the header itself, so a constant added later is
// checked too.
TEST_F(TextTableTest, EveryNamedConstantNamesANonEmptyText) {
    // The header is read from the source tree, not from the compiled table.
    QFile header(QStringLiteral(MARV_TEXTS_SOURCE_ROOT "/src/shell/core/text_numbers.h"));
    ASSERT_TRUE(header.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString source = QString::fromUtf8(header.readAll());

    // Only the exact form "inline constexpr int Name = digits;" with single spaces is found.
    static const QRegularExpression constant(
        QStringLiteral(R"(inline constexpr int (\w+) = (\d+);)"));
    int seen = 0;
    auto it = constant.globalMatch(source);
    while (it.hasNext()) {
        const auto m = it.next();
        const int k = m.captured(2).toInt();
        ++seen;
        EXPECT_FALSE(LoadText(k, Language::Russian).isEmpty())
            << m.captured(1).toStdString() << " = " << k;
        EXPECT_FALSE(LoadText(k, Language::English).isEmpty())
            << m.captured(1).toStdString() << " = " << k;
    }
    // A header the pattern no longer matches would check nothing, so at least one constant is
    // required.
    EXPECT_GT(seen, 0);
    // Spot checks that the names point where callers expect.
    EXPECT_EQ(LoadText(txt::SaveReportQuery, Language::English),
              QStringLiteral("Do you want to save the report?"));
    EXPECT_EQ(LoadText(txt::ReportDataSaved, Language::English),
              QStringLiteral("Data '%s' are saved to the file : %s."));
    EXPECT_EQ(LoadText(txt::PopupAsSvg, Language::Russian), QStringLiteral("как &SVG ..."));
}

TEST_F(TextTableTest, LongTextsAreNotCutBelowTheLimit) {
    // The longest text of the table must come back whole.
    int longest = 0;
    const TextPair* pick = nullptr;
    for (const TextPair* p : AllPairs()) {
        const int n = QString::fromUtf8(p->russian).size();
        // The strict comparison keeps the first text when several share the greatest Russian
        // length.
        if (n > longest) {
            longest = n;
            pick = p;
        }
    }
    ASSERT_NE(pick, nullptr);
    // The longest text must come back whole, with no truncation in LoadText.
    EXPECT_EQ(LoadText(pick->number, Language::Russian), QString::fromUtf8(pick->russian));
}

} // namespace
} // namespace marv
