// The colour and pen-style pickers: choosing by value, and what the boxes show.
#include "graphs/pickers/color_style_boxes.h"

#include <QAbstractItemView>
#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QtTest>

using namespace marv;

namespace {

// Runs of dark pixels along the row of an image: the lengths of the dashes of a sample line.
QList<int> DarkRuns(const QImage& image, int y, int x0, int x1) {
    // Pixels with grey below 64 count as dark. A light pixel closes the current run, and a run
    // that reaches x1 is added after the loop, so the result lists dash lengths in pixels.
    QList<int> runs;
    int run = 0;
    for (int x = x0; x < x1; ++x) {
        if (qGray(image.pixel(x, y)) < 64) {
            ++run;
        } else if (run > 0) {
            runs << run;
            run = 0;
        }
    }
    if (run > 0) runs << run;
    return runs;
}

// Only the RGB bits are compared; alpha is masked off on both sides.
int CountColor(const QImage& image, QRgb rgb) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF) ? 1 : 0;
    return n;
}

} // namespace

class TestPickers : public QObject {
    Q_OBJECT
private slots:
    // Both boxes start on item 0, with 16 colours and 5 styles. Colour items carry no text, and
    // the delegate sizes each item to PickerItemHeight.
    void boxesStartWithTheirEmptyItemsAndTheFirstChosen() {
        TColorBox colors;
        TStyleBox styles;
        QCOMPARE(colors.count(), 16);
        QCOMPARE(styles.count(), 5);
        QCOMPARE(colors.currentIndex(), 0);
        QCOMPARE(styles.currentIndex(), 0);
        for (int i = 0; i < colors.count(); ++i)
            QVERIFY(colors.itemText(i).isEmpty());
        const QSize item = colors.view()->itemDelegate()->sizeHint(QStyleOptionViewItem(),
                                                                   colors.model()->index(0, 0));
        QCOMPARE(item.height(), PickerItemHeight);
    }

    // Each row gives the value to set, the item expected and the value read back. Values not in
    // the table, and system colours marked by SystemColorFlag, select item 0 and read back
    // 0x000000.
    void colourIsChosenByExactValue_data() {
        QTest::addColumn<quint32>("value");
        QTest::addColumn<int>("item");
        QTest::addColumn<quint32>("readBack");
        QTest::newRow("grey") << 0x808080u << 7 << 0x808080u;
        QTest::newRow("red") << 0x0000FFu << 9 << 0x0000FFu;
        QTest::newRow("white") << 0xFFFFFFu << 15 << 0xFFFFFFu;
        QTest::newRow("not in the table") << 0x123456u << 0 << 0x000000u;
        QTest::newRow("system colour") << (SystemColorFlag | 5u) << 0 << 0x000000u;
    }
    void colourIsChosenByExactValue() {
        QFETCH(quint32, value);
        QFETCH(int, item);
        QFETCH(quint32, readBack);
        TColorBox box;
        // Setting 0xFF00FF first shows that each later value moves the box away from an earlier
        // choice.
        box.SetClr(0xFF00FF);
        box.SetClr(value);
        QCOMPARE(box.currentIndex(), item);
        QCOMPARE(box.Clr(), readBack);
        QCOMPARE(box.property("Clr").toUInt(), readBack);
    }

    // A listed style selects the item of the same index. PenClear is not listed: it selects no
    // item (-1) yet still reads back unchanged, and a later user pick reads back as its index.
    void styleIsChosenByIndexAndUnlistedStylesPassThrough() {
        TStyleBox box;
        box.SetStl(2);
        QCOMPARE(box.currentIndex(), 2);
        QCOMPARE(box.Stl(), 2);
        box.SetStl(PenClear);
        QCOMPARE(box.currentIndex(), -1);
        QCOMPARE(box.Stl(), int(PenClear));
        box.setCurrentIndex(4); // the user picks one
        QCOMPARE(box.Stl(), 4);
    }

    // The sample row is the middle one, scanned over x 2..109. A solid line is a single run of 110
    // - 2 = 108 pixels. For broken lines, only the dark dash lengths are listed, gaps excluded: 18
    // for a dash, 3 for a dot, 9 and 3 for dash-dot.
    void styleItemsDrawTheirDashPattern() {
        struct Case {
            int style;
            QList<int> firstRuns;
        };
        const Case cases[] = {
            {PenSolid, {}}, {PenDash, {18, 18}}, {PenDot, {3, 3, 3}}, {PenDashDot, {9, 3, 9}}};
        for (const Case& c : cases) {
            QImage image(120, PickerItemHeight, QImage::Format_RGB32);
            image.fill(Qt::white);
            {
                QPainter painter(&image);
                PaintStyleItem(painter, image.rect(), c.style, Qt::white);
            }
            const QList<int> runs = DarkRuns(image, PickerItemHeight / 2, 2, 110);
            if (c.style == PenSolid)
                QCOMPARE(runs, QList<int>{108});
            else
                QCOMPARE(runs.mid(0, c.firstRuns.size()), c.firstRuns);
            // Column 0 is dark at row 5, where the frame drawn around the sample passes.
            QVERIFY2(qGray(image.pixel(0, 5)) < 64, "the frame around the sample");
        }
    }

    void closedBoxesShowTheChosenSwatchAndSample() {
        TColorBox colors;
        colors.resize(120, 24);
        // 0x0000FF is drawn as pure red, qRgb(255, 0, 0). Over 200 such pixels show the swatch in
        // the closed box, and switching to 0x00FF00 leaves no red at all.
        colors.SetClr(0x0000FF);
        QVERIFY(CountColor(colors.grab().toImage(), qRgb(255, 0, 0)) > 200);
        colors.SetClr(0x00FF00);
        const QImage lime = colors.grab().toImage();
        QCOMPARE(CountColor(lime, qRgb(255, 0, 0)), 0);
        QVERIFY(CountColor(lime, qRgb(0, 255, 0)) > 200);

        TStyleBox styles;
        styles.resize(120, 24);
        styles.SetStl(PenDot);
        const QImage dotted = styles.grab().toImage();
        int dots = 0;
        // The best row in 4..19 must hold at least eight 3-pixel dots between x 8 and 70.
        for (int y = 4; y < 20; ++y)
            dots = std::max<int>(dots, DarkRuns(dotted, y, 8, 70).count(3));
        QVERIFY2(dots >= 8, "a dotted line in the edit field");
    }
};

QTEST_MAIN(TestPickers)
#include "tst_pickers.moc"
