// The multigraph options dialog, the pair dialog and the font dialog of the font buttons.
#include "../shell_dialogs/modal_driver.h"
#include "scripted_fonts.h"

#include "graphs/pickers/color_style_boxes.h"
#include "shell/core/font_convert.h"
#include "shell/core/scripted_services.h"
#include "shell/core/texts.h"
#include "shell/dialogs/help_context.h"
#include "windows/dialogs/font_chooser.h"
#include "windows/dialogs/form_enter_dbl.h"
#include "windows/dialogs/form_opt_multi_grph.h"
#include "windows/dialogs/graph_options_dialogs.h"

#include <QFontDatabase>
#include <QFontDialog>
#include <QTabWidget>
#include <QtTest>

using namespace marv;
using marv::test::ScriptedFonts;
using M = TMultiOptions;

class TestOtherDialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetLanguage(Language::English); }

    // Both round trips start from a record whose Title and WorkRect differ from the built-in ones.
    // If Load or Options dropped or reset a field, the comparisons below would show it.
    void multigraphControlsWriteTheirFields() {
        // The dialog gets its fonts from this scripted service. Setting fonts.answer decides what
        // the next font pick returns, and fonts.shown records each font the picker was opened
        // with.
        ScriptedFonts fonts;
        TFormOptMultiGrph dialog(fonts);
        M record = BuiltInMultiOptions();
        record.Title = "Eigenvectors";
        record.WorkRect = {1, 2, 3, 4};

        dialog.Load(record);
        dialog.bOk->click();
        // Load followed by OK without any edit must hand back the loaded record exactly.
        QVERIFY(dialog.Options() == record); // nothing edited, nothing changed

        dialog.Load(record);
        QCOMPARE(dialog.Ed_Title->text(), "Eigenvectors");
        // SEd_NL feeds Rows and SEd_NV feeds Cols, as the expected record below shows.
        dialog.SEd_NL->setValue(4);
        dialog.SEd_NV->setValue(9);
        // The click turns ShowTitle off, since it starts on. The title text typed afterwards is
        // still written back into Title.
        dialog.ChBox_ShowTitle->click();
        dialog.Ed_Title->setText("Components");
        dialog.ChBox_ShowLegTop->click();
        dialog.Ed_LegTop->setText("top");
        dialog.Ed_LegLow->setText("low");
        // The next font pick returns this record. Clicking sb_FontLegLow opens the picker on the
        // current FontLegLow and stores the answer there.
        fonts.answer = TFontRec{"Chosen", 0x0000FF, 8, FontStrikeOut};
        dialog.sb_FontLegLow->click();
        dialog.bOk->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        M expected = record;
        expected.Rows = 4;
        expected.Cols = 9;
        expected.ShowTitle = 0;
        expected.Title = "Components";
        expected.ShowLegTop = 0;
        expected.TopLeg = "top";
        expected.LowLeg = "low";
        expected.FontLegLow = *fonts.answer;
        QVERIFY(dialog.Options() == expected);
        // The picker was opened with the loaded FontLegLow, not with the answer or a built-in
        // font.
        QVERIFY(fonts.shown.last() == record.FontLegLow);
    }

    void multigraphEnabledStatesAndHelp() {
        ScriptedFonts fonts;
        TFormOptMultiGrph dialog(fonts);
        M record = BuiltInMultiOptions();
        record.ShowTitle = 0;
        dialog.Load(record);
        // With ShowTitle off after Load, the title's font button and edit box start disabled,
        // while the top legend's stay enabled.
        QVERIFY(!dialog.sb_FontTitle->isEnabled());
        QVERIFY(!dialog.Ed_Title->isEnabled());
        QVERIFY(dialog.sb_FontLegTop->isEnabled() && dialog.Ed_LegTop->isEnabled());
        dialog.ChBox_ShowTitle->click();
        QVERIFY(dialog.sb_FontTitle->isEnabled() && dialog.Ed_Title->isEnabled());
        // Both legend boxes are on after Load, so a single click turns each one off and disables
        // its font button and edit box.
        for (QCheckBox* show : {dialog.ChBox_ShowLegTop, dialog.ChBox_ShowLegLow})
            show->click();
        for (QWidget* off : std::initializer_list<QWidget*>{dialog.sb_FontLegTop, dialog.Ed_LegTop,
                                                            dialog.sb_FontLegLow, dialog.Ed_LegLow})
            QVERIFY(!off->isEnabled());

        const QStringList pages = {"Location", "Title", "Commentaries"};
        QCOMPARE(dialog.Notebook->count(), pages.size());
        // The dialog opens on its first page. Every page then reports the same help context as the
        // others.
        QCOMPARE(dialog.Notebook->currentIndex(), 0);
        for (int page = 0; page < pages.size(); ++page) {
            QCOMPARE(dialog.Notebook->tabText(page), pages[page]);
            dialog.Notebook->setCurrentIndex(page);
            QCOMPARE(HelpContextOf(dialog.Notebook->currentWidget()), 250);
        }
    }

    // The caller names the dialog; Cancel leaves the record as it was.
    void multigraphThroughTheService() {
        ScriptedFonts fonts;
        TGraphOptionsDialogs dialogs(&fonts);
        M record = BuiltInMultiOptions();
        const M original = record;
        QString caption;
        // The handler runs when the next TFormOptMultiGrph goes modal. The returned value is
        // dereferenced afterwards to prove that the dialog was really shown.
        auto cancelled = test::WhenShown(test::ModalOf<TFormOptMultiGrph>(), [&](QWidget* w) {
            auto* d = static_cast<TFormOptMultiGrph*>(w);
            caption = d->windowTitle();
            // This change is made before Cancel and must not reach the record.
            d->SEd_NL->setValue(1);
            d->bCancel->click();
        });
        // EditMultiGraph returns false on Cancel. The caption passed here becomes the dialog's
        // window title.
        QVERIFY(!dialogs.EditMultiGraph(record, "Pair multigraphics options"));
        QVERIFY(*cancelled);
        QCOMPARE(caption, "Pair multigraphics options");
        QVERIFY(record == original);

        auto accepted = test::WhenShown(test::ModalOf<TFormOptMultiGrph>(), [&](QWidget* w) {
            auto* d = static_cast<TFormOptMultiGrph*>(w);
            caption = d->windowTitle();
            d->SEd_NV->setValue(2);
            d->bOk->click();
        });
        // On OK it returns true and writes the edited values into the caller's record.
        QVERIFY(dialogs.EditMultiGraph(record, "Individual multigraphics options"));
        QVERIFY(*accepted);
        QCOMPARE(caption, "Individual multigraphics options");
        QCOMPARE(int(record.Cols), 2);
        // Rows keeps its original value because the 1 typed in the cancelled dialog was discarded
        // and each call loads the record afresh.
        QCOMPARE(int(record.Rows), int(original.Rows));
    }

    // Each row feeds the test of the same name. On acceptance the pair comes back ordered, so 4
    // and 2 give (2, 4), and equal numbers are refused.
    void pairMustHoldTwoDifferentNumbers_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("smaller");
        QTest::addColumn<int>("larger");
        QTest::newRow("in order") << 2 << 5 << true << 2 << 5;
        QTest::newRow("reversed") << 4 << 2 << true << 2 << 4;
        QTest::newRow("equal") << 3 << 3 << false << 0 << 0;
    }
    void pairMustHoldTwoDifferentNumbers() {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(bool, accepted);
        QFETCH(int, smaller);
        QFETCH(int, larger);
        // Captures message boxes instead of showing them, so the error can be counted and
        // inspected.
        ScriptedMessages messages;
        TFormEnterDbl dialog;
        // A limit of 6 admits every value in the rows above, so no spin box clamps its input.
        dialog.SetLimit(6);
        dialog.SEd_F1->setValue(first);
        dialog.SEd_F2->setValue(second);
        dialog.BitBtn1->click();
        // Equal numbers leave the dialog without the Accepted result, while different ones accept
        // it.
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        if (accepted) {
            QCOMPARE(dialog.Pair(), std::make_pair(smaller, larger));
            QVERIFY(messages.shown.isEmpty());
        } else {
            // Equal numbers produce exactly one error box with an OK button only.
            QCOMPARE(messages.shown.size(), 1);
            QCOMPARE(messages.shown[0].text, "Values must be different");
            QCOMPARE(messages.shown[0].kind, int(MsgError));
            QCOMPARE(messages.shown[0].buttons, int(ButtonsOk));
        }
    }

    void pairNumbersStayWithinTheSeries() {
        TFormEnterDbl dialog;
        // A fresh dialog offers 1 and 2, which are different values inside any limit.
        QCOMPARE(dialog.SEd_F1->value(), 1);
        QCOMPARE(dialog.SEd_F2->value(), 2);
        QCOMPARE(dialog.windowTitle(), "Enter pair");
        QCOMPARE(HelpContextOf(dialog.SEd_F1), 50);
        dialog.SetLimit(8125);
        // SetLimit sets the upper bound of both spin boxes.
        QCOMPARE(dialog.SEd_F2->maximum(), 8125);
        dialog.SEd_F2->setValue(8125);
        dialog.SetLimit(5);
        QCOMPARE(dialog.SEd_F1->minimum(), 1);
        QCOMPARE(dialog.SEd_F1->maximum(), 5);
        // Lowering the limit from 8125 to 5 clamps the value already in SEd_F2 down to 5, while
        // the lower bound stays at 1.
        QCOMPARE(dialog.SEd_F2->value(), 5);
        dialog.SetLimit(20000); // four digits at most
        QCOMPARE(dialog.SEd_F2->maximum(), 9999);
    }

    // The modal loop: equal numbers keep it open, OK gives the ordered pair, Cancel nothing.
    void askingForAPair() {
        ScriptedMessages messages;
        TFormEnterDbl dialog;
        bool stayedOpen = false;
        // The handler drives the dialog object directly, because AskPair shows that same object.
        // The widget argument is therefore ignored.
        auto answered = test::WhenShown(test::ModalOf<TFormEnterDbl>(), [&](QWidget*) {
            dialog.SEd_F1->setValue(7);
            dialog.SEd_F2->setValue(7);
            dialog.BitBtn1->click();
            // After the refused equal pair the dialog is still visible, so the modal loop goes on.
            stayedOpen = dialog.isVisible();
            // Changing 7 and 7 to 7 and 3 gives a valid pair, and AskPair returns it ordered as
            // (3, 7).
            dialog.SEd_F2->setValue(3);
            dialog.BitBtn1->click();
        });
        // AskPair sets the limit, runs the modal loop and returns the ordered pair on acceptance.
        QCOMPARE(dialog.AskPair(10), std::make_optional(std::make_pair(3, 7)));
        QVERIFY(*answered);
        QVERIFY(stayedOpen);
        // Only the equal attempt raised a message.
        QCOMPARE(messages.shown.size(), 1);

        auto cancelled = test::WhenShown(test::ModalOf<TFormEnterDbl>(), [&](QWidget*) {
            dialog.SEd_F1->setValue(1);
            dialog.BitBtn2->click();
        });
        // Cancel yields no pair, whatever values the spin boxes hold.
        QCOMPARE(dialog.AskPair(10), std::nullopt);
        QVERIFY(*cancelled);
    }

    // What the user leaves alone comes back as it was: the "System" stand-in name, a colour
    // the box has no item for. A chosen face, size, style and colour come back as chosen.
    void fontDialogGivesBackTheChosenFont() {
        TFontChooser chooser;
        // The face picker is a child widget inside the chooser rather than a separate window.
        QVERIFY(chooser.Fonts->parentWidget() == &chooser);
        const TFontRec system{"System", 0x123456, 11, FontItalic};
        chooser.Prepare(system);
        // Prepare followed by Chosen without any edit returns the prepared record unchanged.
        QVERIFY(chooser.Chosen() == system);

        // A face other than the interface font's that has a bold style.
        QString family;
        // The loop keeps the last family that has a Bold style and differs from the prepared
        // font's family. This guarantees that the chosen name cannot be mistaken for the prepared
        // one.
        for (const QString& f : QFontDatabase::families())
            if (f != FontFromRec(system).family() && QFontDatabase::styles(f).contains("Bold"))
                family = f;
        // The test needs at least one such family to be installed.
        QVERIFY(!family.isEmpty());
        QFont other(family);
        other.setPointSize(14);
        other.setBold(true);
        other.setUnderline(true);
        chooser.Fonts->setCurrentFont(other);
        chooser.Clr_Font->setCurrentIndex(9); // red
        const TFontRec chosen = chooser.Chosen();
        // A chosen family name is kept to its first 31 characters.
        QCOMPARE(chosen.Name, family.left(31));
        QCOMPARE(int(chosen.Size), 14);
        // Bold and underline come from the picked font, and the prepared italic is no longer set.
        QCOMPARE(int(chosen.Style), int(FontBold | FontUnderline));
        QCOMPARE(chosen.Color, 0x0000FFu);

        // The modal loop, answered and cancelled.
        auto ok =
            test::WhenShown(test::ModalOf<TFontChooser>(), [&](QWidget*) { chooser.bOk->click(); });
        // OK without edits returns the prepared record as it was.
        QVERIFY(chooser.ChooseFont(system) == std::make_optional(system));
        QVERIFY(*ok);
        auto cancel = test::WhenShown(test::ModalOf<TFontChooser>(),
                                      [&](QWidget*) { chooser.bCancel->click(); });
        QCOMPARE(chooser.ChooseFont(system), std::nullopt);
        QVERIFY(*cancel);
    }
};

QTEST_MAIN(TestOtherDialogs)
#include "tst_other_dialogs.moc"
