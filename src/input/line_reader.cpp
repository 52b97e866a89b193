#include "line_reader.h"

#include "shell/core/codepage.h"

#include <algorithm>
#include <cstring>

namespace marv {

bool TLineReader::Fill() {
    if (eof_) return false;
    buffer_.resize(64 * 1024);
    const qint64 n = device_.read(buffer_.data(), buffer_.size());
    if (n < 0) {
        readError_ = true;
        eof_ = true;
        buffer_.clear();
        pos_ = 0;
        return false;
    }
    buffer_.resize(static_cast<qsizetype>(n));
    pos_ = 0;
    if (n == 0) {
        eof_ = true;
        return false;
    }
    return true;
}

bool TLineReader::ReadLine(QByteArray& line) {
    line.resize(0);   // keeps the capacity for the next line
    bool any = false; // something of this line (even its terminator) was seen
    bool cut = false;
    for (;;) {
        if (pos_ >= buffer_.size() && !Fill()) break;
        if (skipLf_) {
            skipLf_ = false;
            if (buffer_[pos_] == '\n') {
                ++pos_;
                continue;
            }
        }
        // Take the run up to the next terminator (or the end of the buffer) at once.
        const char* begin = buffer_.constData() + pos_;
        const char* end = buffer_.constData() + buffer_.size();
        const char* stop = begin;
        while (stop != end && *stop != '\n' && *stop != '\r')
            ++stop;
        const qsizetype length = stop - begin;
        if (length > 0) {
            any = true;
            if (std::memchr(begin, '\0', static_cast<size_t>(length))) sawNul_ = true;
            const qsizetype room = MaxLineBytes - line.size();
            line.append(begin, std::min(length, room));
            if (length > room) cut = true;
        }
        pos_ += length;
        if (stop != end) {
            skipLf_ = *stop == '\r';
            ++pos_;
            any = true;
            break;
        }
    }
    if (cut && keepUtf8_) CutAtUtf8Boundary(line);
    return any;
}

void CutAtUtf8Boundary(QByteArray& line) {
    // Find where the last character starts: step back over at most three continuation bytes.
    qsizetype lead = line.size() - 1;
    int continuation = 0;
    while (lead >= 0 && continuation < 3 &&
           (static_cast<unsigned char>(line[lead]) & 0xC0) == 0x80) {
        --lead;
        ++continuation;
    }
    if (lead < 0) return;
    const auto b = static_cast<unsigned char>(line[lead]);
    const int expected = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : 4;
    if (expected == continuation + 1) return; // the line ends on a whole character
    const QByteArray shortened = line.left(lead);
    if (IsNonAsciiUtf8(shortened)) line = shortened;
}

} // namespace marv
