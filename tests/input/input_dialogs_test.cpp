/*
 * Drives three dialogs through Qt Test: the source-format dialog, the variable-choice dialog and
 * the input-data viewer. Each slot builds its own dialog, sets it up through Prepare or SetPath,
 * and checks the enabled state of its controls, the stored settings, the help hook on F1 and the
 * decoded file text. initTestCase runs before the other slots and fixes the texts to English.
 */
#include "input/form_choice_var.h"
#include "input/form_source_dat.h"
#include "input/form_view_inp_data.h"
#include "shell/core/codepage.h"
#include "shell/core/font_rec.h"
#include "shell/core/texts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace marv;

class InputDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetLanguage(Language::English); }

    // Prepare with an unstructured format disables the names group; clicking the second layout
    // button enables it and the first disables it again, so the group follows the layout shown on
    // screen.
    void variableNamesFollowTheShownLayout() {
        TFormSourceDat dlg;
        QCOMPARE(dlg.Settings(), SourceFormat{});
        dlg.Prepare("/data/x.dat", SourceFormat{});
        QVERIFY(!dlg.RGrp_Var->isEnabled());
        dlg.Fix->button(1)->click();
        QVERIFY(dlg.RGrp_Var->isEnabled());
        dlg.Fix->button(0)->click();
        QVERIFY(!dlg.RGrp_Var->isEnabled());
        dlg.Prepare("/data/x.dat", SourceFormat{true, false, false, false});
        QVERIFY(dlg.RGrp_Var->isEnabled());
        QCOMPARE(dlg.Shown(), (SourceFormat{true, false, false, false}));
        // The viewer is titled with the file name alone, without its folder.
        QCOMPARE(dlg.Viewer().windowTitle(), QString("x.dat"));
    }

    // A disabled group must not be drawn in the interface colour, or it looks enabled: the
    // colour goes to the enabled controls only, whatever the colour (black included).
    void disabledGroupLooksDisabledInTheInterfaceColour() {
        const QColor disabledText =
            QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
        for (const QColor color : {QColor(0, 0, 0x80), QColor(Qt::black)}) {
            TFormSourceDat dlg;
            TFontRec font;
            // TFontRec keeps the colour with red in the low byte, so navy (0, 0, 0x80) becomes
            // 0x800000.
            font.Color =
                static_cast<std::uint32_t>(color.red() | color.green() << 8 | color.blue() << 16);
            dlg.SetInterfaceFont(font);
            dlg.Prepare("x.dat", SourceFormat{}); // unstructured: the names group is disabled
            dlg.show();
            QVERIFY(!dlg.RGrp_Var->isEnabled());
            QAbstractButton* enabledItem = dlg.Fix->button(0);
            QAbstractButton* disabledItem = dlg.Var->button(0);
            QCOMPARE(enabledItem->palette().color(QPalette::WindowText), color);
            QCOMPARE(disabledItem->palette().color(QPalette::WindowText), disabledText);
            QCOMPARE(dlg.RGrp_Var->palette().color(QPalette::Text), disabledText);
            // Proves the two expectations above can tell the groups apart for each colour tried.
            QVERIFY(disabledText != color);

            // What the user sees: the enabled group holds text pixels of the colour, the
            // disabled one none.
            if (color == Qt::black) continue; // black also draws the frames of both groups
            // Counts the pixels of one widget's grabbed image that exactly match the interface
            // colour.
            auto pixelsOf = [&](QWidget* widget) {
                const QImage image = widget->grab().toImage();
                int count = 0;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        count += image.pixelColor(x, y) == color;
                return count;
            };
            QVERIFY(pixelsOf(dlg.RGrp_Fix) > 0);
            QCOMPARE(pixelsOf(dlg.RGrp_Var), 0);
        }
    }

    void okStoresAndCancelKeeps() {
        TFormSourceDat dlg;
        dlg.Prepare("a.dat", dlg.Settings());
        dlg.Fix->button(1)->click();
        dlg.Var->button(0)->click();
        dlg.Sep->button(0)->click();
        dlg.Rus->button(0)->click();
        // Rejecting after four clicks must leave the stored settings as they were before Prepare.
        dlg.reject();
        QCOMPARE(dlg.Settings(), SourceFormat{});

        // Prepare starts again from the stored settings, so only the two clicks below change the
        // result that Ok stores.
        dlg.Prepare("a.dat", dlg.Settings());
        dlg.Sep->button(0)->click();
        dlg.Rus->button(0)->click();
        dlg.bOk->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.Settings(), (SourceFormat{false, true, false, false}));
    }

    void f1CallsTheHelpHook() {
        TFormSourceDat format;
        TFormChoiceVar choice;
        QList<int> contexts;
        format.HelpHook = [&](int c) { contexts << c; };
        choice.HelpHook = [&](int c) { contexts << c; };
        QTest::keyClick(&format, Qt::Key_F1);
        QTest::keyClick(&choice, Qt::Key_F1);
        // Both dialogs pass help context 60 to their hook when F1 is pressed.
        QCOMPARE(contexts, (QList<int>{60, 60}));
    }

    void viewerDecodesByTheShownCode() {
        QTemporaryDir dir;
        const QString path = dir.filePath("oem.dat");
        const QString title = QString::fromUtf8("%Ряд");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The title is written in code page 866 with CRLF line ends.
        f.write(EncodeCodePage(title, CodePage::Oem866) + "\r\n1 2 3\r\n");
        f.close();
        TFormViewInpData viewer;
        viewer.SetPath(path);
        QVERIFY(viewer.LoadFile(false));
        // Reading with false gives back the original title, and the CRLF ends come back as plain
        // line breaks with no trailing one.
        QCOMPARE(viewer.Memo1->toPlainText(), title + "\n1 2 3");
        QVERIFY(viewer.Memo1->isReadOnly());
        viewer.SetPath(dir.filePath("missing.dat"));
        // A missing file makes LoadFile return false.
        QVERIFY(!viewer.LoadFile(true));
    }

    void choiceOffersNamesAndOnlyOkLeaves() {
        TFormChoiceVar dlg;
        QVERIFY(dlg.windowTitle().isEmpty());
        QVERIFY(!(dlg.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!dlg.ListVar->isEditable());
        // An empty name list returns -1.
        QCOMPARE(dlg.ChooseVariable({}), -1);
        dlg.Prepare({"TIME", "TEMP", "PRESS"});
        QCOMPARE(dlg.ListVar->count(), 3);
        QCOMPARE(dlg.ListVar->currentIndex(), 0);
        dlg.show();
        // Reject leaves the dialog shown, so the choice can end only through Ok, which hides it.
        dlg.reject();
        QVERIFY(dlg.isVisible());
        dlg.ListVar->setCurrentIndex(1);
        dlg.bOk->click();
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.ListVar->currentText(), QString("TEMP"));
    }
};

QTEST_MAIN(InputDialogsTest)
#include "input_dialogs_test.moc"
