/*
 * Checks ReverseBits, which mirrors the bit order within a byte, and Unscramble, which turns
 * stored bit-reversed byte arrays back into text, including UTF-8 characters of more than one
 * byte.
 */
#include "shell/dialogs/scramble.h"

#include <gtest/gtest.h>

using namespace marv;

TEST(Scramble, ReversesTheBitOrderOfEachByte) {
    struct Case {
        std::uint8_t in, out;
    };
    for (const Case c : {Case{0x00, 0x00}, Case{0x01, 0x80}, Case{0x0F, 0xF0}, Case{0x12, 0x48},
                         Case{0xA5, 0xA5}, Case{0x6E, 0x76}, Case{0xFF, 0xFF}}) {
        EXPECT_EQ(ReverseBits(c.in), c.out) << int(c.in);
        // Reversal is its own inverse, so each pair is checked both ways; for example 0x12 is
        // 00010010, which mirrored is 01001000, or 0x48, while 0xA5 and 0xFF read the same both
        // ways and map to themselves.
        EXPECT_EQ(ReverseBits(c.out), c.in) << int(c.out);
    }
}

TEST(Scramble, StoredContactLinesUnscramble) {
    EXPECT_EQ(Unscramble(kMakerScrambled), QStringLiteral("Marvolenti developers"));
    EXPECT_EQ(Unscramble(kEmailScrambled), QStringLiteral("support@marvolenti.example"));
    EXPECT_EQ(Unscramble(kFaxScrambled), QStringLiteral("+7 000 000-00-00"));
    // Not readable as stored.
    const QByteArray raw(reinterpret_cast<const char*>(kEmailScrambled), sizeof kEmailScrambled);
    // The stored bytes, read as they are, must not contain the readable domain of the address.
    EXPECT_FALSE(raw.contains("marvolenti"));
}

TEST(Scramble, MultiByteCharactersSurvive) {
    const QByteArray utf8 = QStringLiteral("Марволенти").toUtf8();
    // Each Cyrillic letter takes two bytes in UTF-8, so this checks that Unscramble decodes the
    // restored bytes as UTF-8 sequences rather than byte by byte.
    std::vector<std::uint8_t> scrambled;
    for (char c : utf8)
        scrambled.push_back(ReverseBits(static_cast<std::uint8_t>(c)));
    EXPECT_EQ(Unscramble(scrambled), QStringLiteral("Марволенти"));
}
