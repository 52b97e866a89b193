#include "shell/core/codepage.h"

#include <gtest/gtest.h>

using namespace marv;

TEST(CodePage, RoundTripsCyrillicInBothPages) {
    const QString text = QStringLiteral("Ряд ёЁ 12.5");
    for (CodePage page : {CodePage::Ansi1251, CodePage::Oem866}) {
        const QByteArray bytes = EncodeCodePage(text, page);
        EXPECT_EQ(bytes.size(), text.size());
        EXPECT_EQ(DecodeCodePage(bytes, page), text);
    }
    EXPECT_EQ(EncodeCodePage(QStringLiteral("Р"), CodePage::Oem866), QByteArray("\x90"));
    EXPECT_EQ(EncodeCodePage(QStringLiteral("Р"), CodePage::Ansi1251), QByteArray("\xD0"));
}

TEST(CodePage, UnmappableCharacterBecomesQuestionMark) {
    EXPECT_EQ(EncodeCodePage(QStringLiteral("a€b"), CodePage::Oem866), QByteArray("a?b"));
    EXPECT_EQ(EncodeCodePage(QStringLiteral("😀"), CodePage::Ansi1251), QByteArray("?"));
}

TEST(CodePage, RecognisesNonAsciiUtf8) {
    EXPECT_TRUE(IsNonAsciiUtf8(QStringLiteral("Ряд").toUtf8()));
    EXPECT_FALSE(IsNonAsciiUtf8("plain ascii"));
    EXPECT_FALSE(IsNonAsciiUtf8(EncodeCodePage(QStringLiteral("Ряд"), CodePage::Ansi1251)));
}

#include "shell/core/file_dialogs.h"

TEST(FileDialogs, FiltersBecomeQtFilters) {
    EXPECT_EQ(ToQtFilter(QStringLiteral("Data files  -  (*.dat)|*.dat|All files -  (*.*)|*.*")),
              QStringLiteral("Data files (*.dat);;All files (*)"));
    EXPECT_EQ(ToQtFilter(QStringLiteral("Bitmaps  -  (*.bmp) |*.bmp")),
              QStringLiteral("Bitmaps (*.bmp)"));
    EXPECT_EQ(ToQtFilter(QStringLiteral("Texts|*.txt;*.prt")),
              QStringLiteral("Texts (*.txt *.prt)"));
}
