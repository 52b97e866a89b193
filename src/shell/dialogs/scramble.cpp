/*
 * Unscramble undoes the header's bit reversal: it turns each stored byte back with ReverseBits,
 * then reads the bytes as UTF-8.
 */
#include "scramble.h"

#include <QByteArray>

namespace marv {

QString Unscramble(std::span<const std::uint8_t> bytes) {
    QByteArray plain;
    plain.reserve(static_cast<qsizetype>(bytes.size()));
    for (std::uint8_t b : bytes)
        plain.append(static_cast<char>(ReverseBits(b)));
    return QString::fromUtf8(plain);
}

} // namespace marv
