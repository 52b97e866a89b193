#pragma once
// Reads a data file as raw byte lines: CR, LF and CR LF end a line; at most MaxLineBytes bytes
// of a line are kept and the rest is skipped without being held in memory.
#include <QByteArray>
#include <QIODevice>

namespace marv {

inline constexpr int MaxLineBytes = 255;

class TLineReader {
public:
    // keepUtf8Characters: a cut line that is UTF-8 is shortened to a whole character (what the
    // ANSI choice wants; OEM lines are single bytes and are cut exactly).
    explicit TLineReader(QIODevice& device, bool keepUtf8Characters = true)
        : device_(device), keepUtf8_(keepUtf8Characters) {}

    // The next line without its terminator; false at the end of the data or on a read error.
    bool ReadLine(QByteArray& line);
    // True once a read of the device failed.
    bool ReadError() const { return readError_; }
    // True once a NUL byte was met: the data is not text.
    bool SawNul() const { return sawNul_; }

private:
    bool Fill();

    QIODevice& device_;
    bool keepUtf8_;
    QByteArray buffer_;
    qsizetype pos_ = 0;
    bool eof_ = false;
    bool readError_ = false;
    bool sawNul_ = false;
    bool skipLf_ = false; // the previous line ended with CR: a following LF belongs to it
};

// Shortens a line cut at MaxLineBytes so that it does not end inside a UTF-8 character, when
// the line is UTF-8 holding non-ASCII characters; any other line is left as it is.
void CutAtUtf8Boundary(QByteArray& line);

} // namespace marv
