#include "codepage.h"

#include <QStringDecoder>
#include <cerrno>
#include <iconv.h>
#include <memory>

namespace marv {
namespace {

const char* IconvName(CodePage page) {
    return page == CodePage::Ansi1251 ? "CP1251" : "CP866";
}

struct IconvCloser {
    void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};
using IconvHandle = std::unique_ptr<void, IconvCloser>;

IconvHandle OpenIconv(const char* to, const char* from) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return nullptr;
    return IconvHandle(cd);
}

} // namespace

std::optional<QString> DecodeCodePage(const QByteArray& bytes, CodePage page) {
    if (bytes.isEmpty()) return QString();
    IconvHandle cd = OpenIconv("UTF-8", IconvName(page));
    if (!cd) return std::nullopt;
    QByteArray out(bytes.size() * 4 + 4, '\0');
    char* in = const_cast<char*>(bytes.constData());
    size_t inLeft = static_cast<size_t>(bytes.size());
    char* outPtr = out.data();
    size_t outLeft = static_cast<size_t>(out.size());
    if (iconv(static_cast<iconv_t>(cd.get()), &in, &inLeft, &outPtr, &outLeft) ==
        static_cast<size_t>(-1))
        return std::nullopt;
    out.truncate(out.size() - static_cast<qsizetype>(outLeft));
    return QString::fromUtf8(out);
}

QByteArray EncodeCodePage(const QString& text, CodePage page) {
    QByteArray result;
    IconvHandle cd = OpenIconv(IconvName(page), "UTF-8");
    if (!cd) return text.toLatin1();
    result.reserve(text.size());
    // Convert one character at a time so that a character the page lacks becomes '?'.
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype len = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        QByteArray utf8 = text.mid(i, len).toUtf8();
        i += len;
        char buf[8];
        char* in = utf8.data();
        size_t inLeft = static_cast<size_t>(utf8.size());
        char* outPtr = buf;
        size_t outLeft = sizeof buf;
        iconv(static_cast<iconv_t>(cd.get()), nullptr, nullptr, nullptr, nullptr);
        if (iconv(static_cast<iconv_t>(cd.get()), &in, &inLeft, &outPtr, &outLeft) ==
            static_cast<size_t>(-1))
            result.append('?');
        else
            result.append(buf, static_cast<qsizetype>(sizeof buf - outLeft));
    }
    return result;
}

bool IsNonAsciiUtf8(const QByteArray& bytes) {
    bool nonAscii = false;
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) {
            nonAscii = true;
            break;
        }
    if (!nonAscii) return false;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = decoder.decode(bytes);
    return !decoder.hasError();
}

} // namespace marv
