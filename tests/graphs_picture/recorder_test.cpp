// Recording: what the drawing calls leave in the picture.
#include "picture_fixtures.h"

#include <gtest/gtest.h>

using namespace marv;
using namespace marv::test;

// The font named System is recorded with colour 0, and the current font itself is set to black. A
// font such as Arial, here drawn by TextOutClipped, keeps its 0x0000FF.
TEST(Recorder, SystemFontTextIsRecordedBlackOtherFontsKeepTheirColour) {
    TMyMetaFile mf;
    TFontRec system;
    system.Name = QStringLiteral("System");
    system.Color = 0x0000FF;

    mf.BeginRecord(0, 0, 100, 50);
    mf.SetFontRec(system);
    mf.TextOutAt(5, 5, QStringLiteral("Title"));
    mf.EndRecord();
    ASSERT_NE(FirstOp<OpText>(mf.Picture()), nullptr);
    EXPECT_EQ(FirstOp<OpText>(mf.Picture())->Font.Color, 0u);
    EXPECT_EQ(mf.GetFontRec().Color, 0u) << "the font itself turns black";

    mf.BeginRecord(0, 0, 100, 50);
    mf.SetFontRec(ArialRec(0x0000FF));
    mf.TextOutClipped(QRect(0, 0, 100, 50), 5, 5, QStringLiteral("Title"));
    mf.EndRecord();
    ASSERT_NE(FirstOp<OpText>(mf.Picture()), nullptr);
    EXPECT_EQ(FirstOp<OpText>(mf.Picture())->Font.Color, 0x0000FFu);
}

// The string "12" is stored as "12 ". Its cell at (10, 20) has the measured width and height of
// "12 ", with one advance per character, the last being the width of a space. PixelHeight rounds
// points to pixels, so 12 points at 96 ppi give (1152 + 36) / 72 = 16.
TEST(Recorder, TextGetsASpaceItsScreenAdvancesAndItsOwnMeasuredCell) {
    TMyMetaFile mf;
    const TFontRec font = ArialRec(0, 12);
    mf.BeginRecord(0, 0, 200, 100);
    mf.SetFontRec(font);
    mf.TextOutAt(10, 20, QStringLiteral("12"));
    mf.EndRecord();

    const OpText* text = FirstOp<OpText>(mf.Picture());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text, QStringLiteral("12 "));
    EXPECT_EQ(text->At, QPoint(10, 20));
    EXPECT_EQ(text->Clip, QRect(10, 20, TextWidthOf(font, QStringLiteral("12 ")),
                                TextHeightOf(font, QStringLiteral("12 "))));
    ASSERT_EQ(text->Advances.size(), 3u);
    EXPECT_EQ(text->Advances[0], TextWidthOf(font, QStringLiteral("1")));
    EXPECT_EQ(text->Advances[2], TextWidthOf(font, QStringLiteral(" ")));
    EXPECT_EQ(text->PixelHeight, (12 * ScreenPpi() + 36) / 72);
}

TEST(Recorder, ClippedTextKeepsTheGivenRectangle) {
    TMyMetaFile mf;
    mf.BeginRecord(0, 0, 200, 100);
    mf.TextOutClipped(QRect(5, 6, 30, 10), 7, 8, QStringLiteral("long label"));
    mf.EndRecord();
    ASSERT_NE(FirstOp<OpText>(mf.Picture()), nullptr);
    EXPECT_EQ(FirstOp<OpText>(mf.Picture())->Clip, QRect(5, 6, 30, 10));
}

// The second BeginRecord drops the ellipse of the first open recording. Until EndRecord, Picture()
// and Width() still give the 10 x 10 picture, and afterwards the picture holds only the one line
// run.
TEST(Recorder, ASecondBeginDiscardsTheOpenRecordingAndTheOldPictureShowsUntilEnd) {
    TMyMetaFile mf;
    mf.BeginRecord(0, 0, 10, 10);
    mf.Rectangle(0, 0, 5, 5);
    mf.EndRecord();
    const TPicture first = mf.Picture();

    mf.BeginRecord(0, 0, 300, 200);
    mf.Ellipse(0, 0, 5, 5);
    mf.BeginRecord(0, 0, 480, 300);
    mf.MoveTo(0, 0);
    mf.LineTo(10, 10);
    EXPECT_EQ(mf.Picture(), first) << "between the pair the previous content stays";
    EXPECT_EQ(mf.Width(), 10);
    mf.EndRecord();

    EXPECT_EQ(mf.Width(), 480);
    EXPECT_EQ(mf.Height(), 300);
    EXPECT_EQ(FirstOp<OpEllipse>(mf.Picture()), nullptr);
    ASSERT_EQ(mf.Picture().Data()->Ops.size(), 1u);
    EXPECT_NE(FirstOp<OpLines>(mf.Picture()), nullptr);
    // Pictures handed out earlier are values: they keep what they showed.
    EXPECT_EQ(first.Width(), 10);
    EXPECT_NE(FirstOp<OpRectangle>(first), nullptr);
}

// A new recorder starts closed, so shapes and text are dropped, and EndRecord without BeginRecord
// leaves an empty picture with a null image. After an empty pair, drawing is dropped again.
TEST(Recorder, DrawingWhileClosedIsIgnored) {
    TMyMetaFile mf;
    EXPECT_TRUE(mf.Closed());
    mf.Rectangle(0, 0, 5, 5);
    mf.TextOutAt(0, 0, QStringLiteral("x"));
    mf.EndRecord();
    EXPECT_TRUE(mf.Picture().IsEmpty());
    EXPECT_EQ(mf.Width(), 0);
    EXPECT_TRUE(mf.RenderImage().isNull());

    mf.BeginRecord(0, 0, 20, 20);
    mf.EndRecord();
    mf.Rectangle(0, 0, 5, 5);
    EXPECT_TRUE(mf.Picture().Data()->Ops.empty());
}

// The 50 LineTo calls with one pen fill one OpLines with 50 points. The pen change starts a second
// run at the last point, (50, 50 % 7) = (50, 1), and MoveTo starts a third.
TEST(Recorder, ConnectedLinesWithOnePenFormOneRun) {
    TMyMetaFile mf;
    mf.BeginRecord(0, 0, 100, 100);
    mf.MoveTo(0, 0);
    for (int i = 1; i <= 50; ++i)
        mf.LineTo(i, i % 7);
    mf.Pen.Color = 0x0000FF; // a new pen starts a new run from the current position
    mf.LineTo(60, 60);
    mf.MoveTo(5, 5); // so does a move
    mf.LineTo(6, 6);
    mf.EndRecord();

    const auto& ops = mf.Picture().Data()->Ops;
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(std::get<OpLines>(ops[0]).To.size(), 50u);
    EXPECT_EQ(std::get<OpLines>(ops[1]).Start, QPoint(50, 50 % 7));
    EXPECT_EQ(std::get<OpLines>(ops[1]).Pen.Color, 0x0000FFu);
    EXPECT_EQ(std::get<OpLines>(ops[2]).Start, QPoint(5, 5));
}

// The rectangle keeps the pen and brush it was drawn with, not the later Pen.Color = 0. Its Box
// excludes right and bottom, so (1, 2)-(11, 22) gives width 10 and height 20.
TEST(Recorder, OperationsTakeThePenAndBrushOfTheirMoment) {
    TMyMetaFile mf;
    mf.BeginRecord(0, 0, 100, 100);
    mf.Pen = TPenRec{0x00FF00, PenDot, 0};
    mf.Brush = TBrushRec{0x123456, BrushClear};
    mf.Rectangle(1, 2, 11, 22);
    mf.Pen.Color = 0;
    mf.EndRecord();
    const OpRectangle* rect = FirstOp<OpRectangle>(mf.Picture());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->Pen, (TPenRec{0x00FF00, PenDot, 0}));
    EXPECT_EQ(rect->Brush, (TBrushRec{0x123456, BrushClear}));
    EXPECT_EQ(rect->Box, QRect(1, 2, 10, 20));
}

// Measuring with TextWidthOf leaves the measured font current, as GetFontRec shows.
TEST(Recorder, MeasuringMakesTheMeasuredFontCurrent) {
    TMyMetaFile mf;
    const TFontRec font = ArialRec(0x00FF00, 11);
    EXPECT_GT(mf.TextWidthOf(font, QStringLiteral("abc")),
              mf.TextWidthOf(font, QStringLiteral("a")));
    EXPECT_EQ(mf.GetFontRec(), font);
    EXPECT_GT(mf.TextHeightOf(ArialRec(0, 20), QString()),
              mf.TextHeightOf(ArialRec(0, 8), QString()));
}

// The copy is taken while mf has a recording open. It sees the same 40-wide picture but is closed,
// so its EndRecord changes nothing, while mf's EndRecord gives 50.
TEST(Recorder, CopiesShareThePictureButNotAnOpenRecording) {
    TMyMetaFile mf;
    mf.BeginRecord(0, 0, 40, 30);
    mf.EndRecord();
    mf.BeginRecord(0, 0, 50, 50);
    TMyMetaFile copy = mf;
    EXPECT_EQ(copy.Picture(), mf.Picture());
    EXPECT_TRUE(copy.Closed());
    copy.EndRecord(); // nothing open in the copy
    EXPECT_EQ(copy.Width(), 40);
    mf.EndRecord();
    EXPECT_EQ(mf.Width(), 50);
}
