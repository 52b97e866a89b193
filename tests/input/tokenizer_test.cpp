/*
 * Tests the text-level input helpers: splitting a data line into tokens on runs of delimiter
 * characters, strict number parsing with a chosen decimal separator, trimming, decoding lines from
 * CP866, Windows-1251 or UTF-8, and a line reader that splits a byte stream on CR, LF or CR LF and
 * caps line length. DataDelimiters builds the delimiter set from the decimal separator. That set
 * is then passed to CountTokens, TokenStart, TokenAt and TokenToNumber, so a comma or a point
 * splits tokens only when it is not the separator.
 */
#include "input/line_reader.h"
#include "input/tokenizer.h"
#include "shell/core/codepage.h"

#include "qt_print.h"
#include <QBuffer>
#include <cmath>

#include <gtest/gtest.h>
#include <limits>

using namespace marv;

TEST(Tokenizer, SplitsOnRunsOfDelimiters) {
    const QString d = DataDelimiters('.');
    // With '.' as separator the comma delimits, with ',' the point does; tab, space and semicolon
    // delimit in both.
    EXPECT_EQ(d, QString("\t ,;"));
    EXPECT_EQ(DataDelimiters(','), QString("\t .;"));

    const QString line = " ;12 ,\t3.5;;x ";
    // Leading delimiters are skipped and runs such as ";;" count as one break, so this line holds
    // three tokens.
    EXPECT_EQ(CountTokens(line, d), 3);
    // TokenStart is 1-based: the '1' of "12" is the third character. The 'x' is the thirteenth,
    // and 0 means there is no such token.
    EXPECT_EQ(TokenStart(1, line, d), 3);
    EXPECT_EQ(TokenAt(1, line, d), "12");
    EXPECT_EQ(TokenAt(2, line, d), "3.5");
    EXPECT_EQ(TokenAt(3, line, d), "x");
    EXPECT_EQ(TokenStart(3, line, d), 13);
    EXPECT_EQ(TokenStart(4, line, d), 0);
    EXPECT_EQ(TokenAt(4, line, d), "");
    EXPECT_EQ(TokenStart(0, line, d), 0);
    // A line of delimiters only, or an empty line, has no tokens.
    EXPECT_EQ(CountTokens(u";;", d), 0);
    EXPECT_EQ(CountTokens(u"", d), 0);
}

TEST(Tokenizer, ParseNumberAcceptsPlainDecimalsOnly) {
    struct Case {
        const char* token;
        char separator;
        bool ok;
        double value;
    };
    // Only a plain decimal with an optional sign, fraction and exponent passes, and the separator
    // decides whether point or comma is the decimal mark. Named values, hex floats, trailing text
    // (even one space), incomplete exponents and overflow are refused, while underflow is accepted
    // as 0.
    const Case cases[] = {
        {"12", '.', true, 12},        {"-1.5", '.', true, -1.5},
        {"+.5", '.', true, 0.5},      {"5.", '.', true, 5},
        {"1,25", ',', true, 1.25},    {"2.5E-3", '.', true, 0.0025},
        {"7e+2", '.', true, 700},     {"1e-999", '.', true, 0}, // underflow
        {"1.5", ',', false, 0}, // the point is not the separator here
        {"1,5", '.', false, 0},       {".", '.', false, 0},
        {"-", '.', false, 0},         {"", '.', false, 0},
        {"nan", '.', false, 0},       {"inf", '.', false, 0},
        {"-infinity", '.', false, 0}, {"0x1p3", '.', false, 0},
        {"1e999", '.', false, 0}, // overflow
        {"1e", '.', false, 0},        {"1e+", '.', false, 0},
        {"e5", '.', false, 0},        {"12abc", '.', false, 0},
        {"1.2.3", '.', false, 0},     {"--1", '.', false, 0},
        {"1 ", '.', false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token);
        // No case parses to -42, so an unchanged value after a refusal shows that ParseNumber did
        // not write it.
        double v = -42;
        EXPECT_EQ(ParseNumber(QString(c.token), QChar(c.separator), v), c.ok);
        if (c.ok)
            EXPECT_DOUBLE_EQ(v, c.value);
        else
            EXPECT_EQ(v, -42) << "value untouched on failure";
    }
    double big = 0;
    // Digit count alone overflows: a 1 followed by 400 zeros is refused, just as 1e999 is.
    EXPECT_FALSE(ParseNumber(QString("1" + QString(400, '0')), '.', big));
    double tiny = 1;
    // A long run of zeros after the point underflows to 0 and is accepted, matching 1e-999.
    EXPECT_TRUE(ParseNumber(QString("0.000") + QString(400, '0') + "1", '.', tiny));
    EXPECT_EQ(tiny, 0);
}

TEST(Tokenizer, TokenToNumberPicksTheToken) {
    const QString d = DataDelimiters(',');
    double v = 0;
    // With ',' as separator the comma stays inside a token, so token 2 of "1,5 2,5" is "2,5",
    // giving 2.5. There is no token 3, so the call returns false.
    EXPECT_TRUE(TokenToNumber(u"1,5 2,5", 2, d, v, ','));
    EXPECT_EQ(v, 2.5);
    EXPECT_FALSE(TokenToNumber(u"1,5 2,5", 3, d, v, ','));
}

TEST(Tokenizer, TrimAndDrop) {
    QString line = QString("\t \x01 %title");
    // Spaces, tabs and the control character \x01 are dropped up to the first other character, and
    // the result tells whether anything remains.
    EXPECT_TRUE(TrimLeading(line));
    EXPECT_EQ(line, "%title");
    EXPECT_EQ(DropFirstChar(line), "title");
    QString blank = " \t\r";
    // A line of only blanks and a CR returns false.
    EXPECT_FALSE(TrimLeading(blank));
}

TEST(Tokenizer, DecodesByCodePageAndUtf8) {
    const QString russian = QString::fromUtf8("Ряд температур");
    const QByteArray oem = EncodeCodePage(russian, CodePage::Oem866);
    const QByteArray ansi = EncodeCodePage(russian, CodePage::Ansi1251);
    // The same text encoded in CP866 decodes with the flag false, and in Windows-1251 with it
    // true.
    EXPECT_EQ(DecodeDataLine(oem, false), russian);
    EXPECT_EQ(DecodeDataLine(ansi, true), russian);
    // Under ANSI, valid UTF-8 is recognised too, and plain ASCII reads the same in either mode.
    EXPECT_EQ(DecodeDataLine(russian.toUtf8(), true), russian) << "UTF-8 under ANSI";
    EXPECT_EQ(DecodeDataLine("1.5 2", true), "1.5 2");
    QByteArray back;
    EXPECT_TRUE(AnsiLineToOem(russian, back));
    // Converting back to OEM must give exactly the CP866 bytes.
    EXPECT_EQ(back, oem);
}

TEST(LineReader, EndsLinesOnCrLfAndCutsLongLines) {
    QByteArray data = "a\r\nb\rc\n\nlast";
    data += "\n" + QByteArray(300, 'x') + "\nafter";
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    TLineReader reader(buffer);
    QByteArray line;
    QList<QByteArray> lines;
    while (reader.ReadLine(line))
        lines.append(line);
    // CR LF, a lone CR and a lone LF each end one line, and the empty line between two LFs is
    // kept. The last line needs no terminator. The 300-byte line comes back cut to 255 bytes, and
    // its rest is dropped rather than returned as a further line: 7 lines in all.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], "a");
    EXPECT_EQ(lines[1], "b");
    EXPECT_EQ(lines[2], "c");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "last");
    EXPECT_EQ(lines[5], QByteArray(255, 'x'));
    EXPECT_EQ(lines[6], "after");
    EXPECT_FALSE(reader.SawNul());
}

// The reader fills a 64 KiB buffer at a time: lines, CR LF pairs and long lines that straddle
// a refill read the same as anywhere else.
TEST(LineReader, LinesAcrossBufferRefills) {
    const int block = 64 * 1024;
    QByteArray data(block - 1, ' ');
    // 65535 spaces put the CR on the last byte of the first 64 KiB block; the pair must still end
    // one line, or an empty line would appear after the refill.
    data += "\r\n"; // CR ends the first block, its LF opens the second
    data += "12";
    // The second line runs past the end of the second block, so both the cut at 255 bytes and the
    // skip of its tail have to work across a refill.
    data += QByteArray(block - 2 - 3 - 150, 'y') + QByteArray(300, 'z') + "\nend\r";
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    TLineReader reader(buffer);
    QByteArray line;
    QList<QByteArray> lines;
    while (reader.ReadLine(line))
        lines.append(line);
    // The closing "end\r" gives a third line and nothing after it.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QByteArray(block - 1, ' ').left(255));
    EXPECT_EQ(lines[1], "12" + QByteArray(253, 'y'));
    EXPECT_EQ(lines[2], "end");
}

TEST(LineReader, LongUtf8LineIsCutAtACharacterBoundary) {
    // 127 two-byte letters = 254 bytes, then one more letter straddling byte 255.
    QString text(128, QChar(0x0416));
    QByteArray data = text.toUtf8();
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    TLineReader reader(buffer);
    QByteArray line;
    ASSERT_TRUE(reader.ReadLine(line));
    // Ending at 255 bytes would split the 128th letter, so the reader stops at 254 and the line
    // decodes as whole letters.
    EXPECT_EQ(line.size(), 254);
    EXPECT_EQ(QString::fromUtf8(line), QString(127, QChar(0x0416)));

    // A CP1251 line is never shortened below the 255 bytes.
    QByteArray ansi(300, '\xC0');
    QBuffer buffer2(&ansi);
    buffer2.open(QIODevice::ReadOnly);
    TLineReader reader2(buffer2);
    ASSERT_TRUE(reader2.ReadLine(line));
    // Here the cut stays at the full 255 bytes, unlike in the UTF-8 line above.
    EXPECT_EQ(line.size(), 255);
}
