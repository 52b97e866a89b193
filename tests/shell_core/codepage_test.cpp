/*
 * Checks the conversion between QString and the single-byte Cyrillic pages CP1251 and CP866: round
 * trips, each byte's character, '?' for characters a page lacks, and telling non-ASCII UTF-8 from
 * code-page bytes. The last test turns '|'-separated filter strings into Qt dialog filters.
 */
#include "shell/core/codepage.h"

#include <gtest/gtest.h>

using namespace marv;

TEST(CodePage, RoundTripsCyrillicInBothPages) {
    const QString text = QStringLiteral("Ряд ёЁ 12.5");
    for (CodePage page : {CodePage::Ansi1251, CodePage::Oem866}) {
        const QByteArray bytes = EncodeCodePage(text, page);
        // Both pages use one byte per character, so the byte count must equal the QChar count.
        EXPECT_EQ(bytes.size(), text.size());
        EXPECT_EQ(DecodeCodePage(bytes, page), text);
    }
    // The same letter sits at different bytes in the two pages, which catches a swapped page that
    // the round trip alone would miss.
    EXPECT_EQ(EncodeCodePage(QStringLiteral("Р"), CodePage::Oem866), QByteArray("\x90"));
    EXPECT_EQ(EncodeCodePage(QStringLiteral("Р"), CodePage::Ansi1251), QByteArray("\xD0"));
}

// The two pages byte by byte against their published layouts: ASCII below 0x80, the Cyrillic
// alphabet in its blocks, and the one byte CP1251 leaves undefined.
TEST(CodePage, EveryByteDecodesByThePublishedTable) {
    auto one = [](int byte, CodePage page) {
        return DecodeCodePage(QByteArray(1, static_cast<char>(byte)), page);
    };
    for (int b = 1; b < 0x80; ++b)
        for (CodePage page : {CodePage::Ansi1251, CodePage::Oem866})
            EXPECT_EQ(one(b, page), QString(QChar(b))) << b;
    // CP1251 keeps the capital-to-small alphabet contiguous: byte 0xC5 gives U+0410 + 5 = U+0415.
    for (int b = 0xC0; b <= 0xFF; ++b)
        EXPECT_EQ(one(b, CodePage::Ansi1251), QString(QChar(0x0410 + b - 0xC0))) << b;
    // CP866 splits the small letters: 0x80..0xAF cover U+0410..U+043F, and 0xE0..0xEF continue
    // from U+0440, so 0xE3 gives U+0443.
    for (int b = 0x80; b <= 0xAF; ++b)
        EXPECT_EQ(one(b, CodePage::Oem866), QString(QChar(0x0410 + b - 0x80))) << b;
    for (int b = 0xE0; b <= 0xEF; ++b)
        EXPECT_EQ(one(b, CodePage::Oem866), QString(QChar(0x0440 + b - 0xE0))) << b;
    EXPECT_EQ(one(0xA8, CodePage::Ansi1251), QStringLiteral("Ё"));
    EXPECT_EQ(one(0xB9, CodePage::Ansi1251), QStringLiteral("№"));
    EXPECT_EQ(one(0xF1, CodePage::Oem866), QStringLiteral("ё"));
    EXPECT_EQ(one(0xFF, CodePage::Oem866), QString(QChar(0x00A0)));
    // An undefined byte yields an empty optional rather than a replacement character, and one such
    // byte empties the result for the whole string.
    EXPECT_FALSE(one(0x98, CodePage::Ansi1251).has_value());
    EXPECT_FALSE(DecodeCodePage("ab\x98", CodePage::Ansi1251).has_value());

    // Every defined byte encodes back to itself.
    for (CodePage page : {CodePage::Ansi1251, CodePage::Oem866}) {
        // Undefined bytes decode to nothing and are skipped.
        for (int b = 1; b < 256; ++b) {
            if (const auto text = one(b, page)) {
                EXPECT_EQ(EncodeCodePage(*text, page), QByteArray(1, static_cast<char>(b))) << b;
            }
        }
    }
}

TEST(CodePage, UnmappableCharacterBecomesQuestionMark) {
    // One '?' per unmappable character; the emoji is two QChars yet gives a single '?'.
    EXPECT_EQ(EncodeCodePage(QStringLiteral("a€b"), CodePage::Oem866), QByteArray("a?b"));
    EXPECT_EQ(EncodeCodePage(QStringLiteral("😀"), CodePage::Ansi1251), QByteArray("?"));
}

TEST(CodePage, RecognisesNonAsciiUtf8) {
    EXPECT_TRUE(IsNonAsciiUtf8(QStringLiteral("Ряд").toUtf8()));
    EXPECT_FALSE(IsNonAsciiUtf8("plain ascii"));
    EXPECT_FALSE(IsNonAsciiUtf8(EncodeCodePage(QStringLiteral("Ряд"), CodePage::Ansi1251)));
}

#include "shell/core/file_dialogs.h"

// Padding dashes and spaces go, '*.*' becomes '*', pairs join with ';;', and a bare pattern list
// gets a parenthesised copy with ';' turned into spaces.
TEST(FileDialogs, FiltersBecomeQtFilters) {
    EXPECT_EQ(ToQtFilter(QStringLiteral("Data files  -  (*.dat)|*.dat|All files -  (*.*)|*.*")),
              QStringLiteral("Data files (*.dat);;All files (*)"));
    EXPECT_EQ(ToQtFilter(QStringLiteral("Bitmaps  -  (*.bmp) |*.bmp")),
              QStringLiteral("Bitmaps (*.bmp)"));
    EXPECT_EQ(ToQtFilter(QStringLiteral("Texts|*.txt;*.prt")),
              QStringLiteral("Texts (*.txt *.prt)"));
}
