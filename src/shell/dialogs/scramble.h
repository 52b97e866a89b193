#pragma once
// The About box's contact lines are kept out of plain sight in the program file: each byte of
// their UTF-8 text is stored with the order of its eight bits reversed.
#include <QString>
#include <cstdint>
#include <span>

namespace marv {

constexpr std::uint8_t ReverseBits(std::uint8_t b) {
    b = static_cast<std::uint8_t>((b & 0xF0) >> 4 | (b & 0x0F) << 4);
    b = static_cast<std::uint8_t>((b & 0xCC) >> 2 | (b & 0x33) << 2);
    b = static_cast<std::uint8_t>((b & 0xAA) >> 1 | (b & 0x55) << 1);
    return b;
}

// Reverses the bits of every byte and reads the result as UTF-8.
QString Unscramble(std::span<const std::uint8_t> bytes);

// Made once with ReverseBits from "Marvolenti developers", "support@marvolenti.example" and
// "+7 000 000-00-00".
inline constexpr std::uint8_t kMakerScrambled[] = {0xB2, 0x86, 0x4E, 0x6E, 0xF6, 0x36, 0xA6,
                                                   0x76, 0x2E, 0x96, 0x04, 0x26, 0xA6, 0x6E,
                                                   0xA6, 0x36, 0xF6, 0x0E, 0xA6, 0x4E, 0xCE};
inline constexpr std::uint8_t kEmailScrambled[] = {
    0xCE, 0xAE, 0x0E, 0x0E, 0xF6, 0x4E, 0x2E, 0x02, 0xB6, 0x86, 0x4E, 0x6E, 0xF6,
    0x36, 0xA6, 0x76, 0x2E, 0x96, 0x74, 0xA6, 0x1E, 0x86, 0xB6, 0x0E, 0x36, 0xA6};
inline constexpr std::uint8_t kFaxScrambled[] = {0xD4, 0xEC, 0x04, 0x0C, 0x0C, 0x0C, 0x04, 0x0C,
                                                 0x0C, 0x0C, 0xB4, 0x0C, 0x0C, 0xB4, 0x0C, 0x0C};

} // namespace marv
