/*
 * Converts between QString and the Windows-1251 or CP866 single-byte pages through lookup tables
 * that the system's iconv fills once. DecodeCodePage and EncodeCodePage pick a table through Page.
 * When iconv lacks a page, decoding yields nullopt and encoding falls back to Latin-1.
 * IsNonAsciiUtf8 stands apart and only inspects bytes.
 */
#include "codepage.h"

#include <QStringDecoder>
#include <array>
#include <iconv.h>
#include <memory>

namespace marv {
namespace {

// A single-byte code page as two tables, built once from the system's converter: decoding
// and encoding a line is then a lookup per character instead of a converter opened per line.
class SingleBytePage {
public:
    explicit SingleBytePage(const char* name) {
        decode_.fill(Undefined);
        encode_ = std::make_unique<std::array<short, 0x10000>>();
        encode_->fill(NoByte);
        // Each byte is converted on its own into UTF-16LE; if the converter cannot be opened, the
        // tables keep their markers and Available stays false.
        iconv_t cd = iconv_open("UTF-16LE", name);
        if (cd == reinterpret_cast<iconv_t>(-1)) return;
        for (int b = 0; b < 256; ++b) {
            char in = static_cast<char>(b);
            char out[4];
            char* inPtr = &in;
            char* outPtr = out;
            size_t inLeft = 1, outLeft = sizeof out;
            // Resets the converter's shift state so that no byte's result depends on the byte
            // before it.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            // Only results of exactly one 16-bit unit are used; a byte that fails or yields
            // anything else stays undefined.
            if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) ||
                outLeft != 2)
                continue;
            const char16_t u = static_cast<char16_t>(static_cast<unsigned char>(out[0]) |
                                                     static_cast<unsigned char>(out[1]) << 8);
            decode_[b] = u;
            // When two bytes map to the same character, the lower byte is kept for encoding.
            if ((*encode_)[u] == NoByte) (*encode_)[u] = static_cast<short>(b);
        }
        iconv_close(cd);
        available_ = true;
    }

    bool Available() const { return available_; }

    std::optional<QString> Decode(const QByteArray& bytes) const {
        QString out(bytes.size(), Qt::Uninitialized);
        QChar* dst = out.data();
        for (char c : bytes) {
            const char16_t u = decode_[static_cast<unsigned char>(c)];
            // A single unmapped byte makes the whole decode fail rather than being dropped or
            // replaced.
            if (u == Undefined) return std::nullopt;
            *dst++ = QChar(u);
        }
        return out;
    }

    QByteArray Encode(const QString& text) const {
        QByteArray out;
        out.reserve(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar ch = text[i];
            // A surrogate pair becomes one '?', so a letter followed by an emoji encodes to two
            // bytes; a lone surrogate is looked up like any other unit.
            if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                out.append('?'); // beyond the 16-bit range: no single-byte page has it
                ++i;
                continue;
            }
            const char16_t u = ch.unicode();
            const short b = (*encode_)[u];
            out.append(b == NoByte ? '?' : static_cast<char>(b));
        }
        return out;
    }

private:
    // U+FFFF is a non-character: no code page maps a byte to it.
    static constexpr char16_t Undefined = 0xFFFF;
    static constexpr short NoByte = -1;

    std::array<char16_t, 256> decode_{};
    std::unique_ptr<std::array<short, 0x10000>> encode_; // byte of each 16-bit character
    bool available_ = false;
};

// Both static tables are built on the first call, whichever page it asks for, and are reused
// afterwards.
const SingleBytePage& Page(CodePage page) {
    static const SingleBytePage ansi("CP1251");
    static const SingleBytePage oem("CP866");
    return page == CodePage::Ansi1251 ? ansi : oem;
}

} // namespace

std::optional<QString> DecodeCodePage(const QByteArray& bytes, CodePage page) {
    // Empty input succeeds with an empty string even when the page is unavailable.
    if (bytes.isEmpty()) return QString();
    const SingleBytePage& table = Page(page);
    if (!table.Available()) return std::nullopt;
    return table.Decode(bytes);
}

QByteArray EncodeCodePage(const QString& text, CodePage page) {
    const SingleBytePage& table = Page(page);
    if (!table.Available()) return text.toLatin1();
    return table.Encode(text);
}

bool IsNonAsciiUtf8(const QByteArray& bytes) {
    bool nonAscii = false;
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) {
            nonAscii = true;
            break;
        }
    // Pure ASCII returns false without decoding: it is valid UTF-8 but holds nothing non-ASCII.
    if (!nonAscii) return false;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = decoder.decode(bytes);
    return !decoder.hasError();
}

} // namespace marv
