// The stage dialogs: what they show, what they refuse and what they return.
#include "../shell_dialogs/modal_driver.h"
#include "shell/core/scripted_services.h"
#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "shell/dialogs/help_context.h"
#include "stages/dialogs/form_par_constr_add.h"
#include "stages/dialogs/form_prm_constrn.h"
#include "stages/dialogs/form_prm_forecast.h"
#include "stages/dialogs/form_prm_rebuild.h"
#include "stages/dialogs/form_prm_reconst.h"
#include "stages/dialogs/stage_dialogs_qt.h"

#include <QButtonGroup>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

using namespace marv;

class StageDialogsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before every test function, so each test starts in English whatever
    // language the previous one left behind; the expected strings below are English.
    void init() { SetLanguage(Language::English); }

    void transformationStartsFromTheWholeSeries() {
        TFormPrmRebuild dlg;
        // For a series of 100 points the first point may range over 1..99 and the last starts at
        // 100, so the default cut is the whole series. The step can reach 99, and the linear map
        // starts as A = 1, B = 0.
        dlg.Prepare(100);
        QCOMPARE(dlg.SpEd_Beg->minimum(), 1);
        QCOMPARE(dlg.SpEd_Beg->maximum(), 99);
        QCOMPARE(dlg.SpEd_End->minimum(), 2);
        QCOMPARE(dlg.SpEd_End->value(), 100);
        QCOMPARE(dlg.SpEd_Stp->maximum(), 99);
        QCOMPARE(dlg.Ed_A->text(), QString("1"));
        QCOMPARE(dlg.Ed_B->text(), QString("0"));
    }

    void transformationRefusesShortCutsAndWrongNumbers() {
        ScriptedMessages messages;
        TFormPrmRebuild dlg;
        dlg.Prepare(100);
        // The result is cleared first so that a refused accept() shows as result 0 and not as a
        // leftover value.
        dlg.setResult(0);
        // 8 < 2*2 + 5: fewer than three points would remain.
        dlg.SpEd_Beg->setValue(5);
        dlg.SpEd_End->setValue(8);
        dlg.SpEd_Stp->setValue(2);
        // The second tab is shown on purpose: a refused range must switch back to tab 0, where the
        // first, last and step fields are.
        dlg.TabbedNotebook->setCurrentIndex(1);
        dlg.accept();
        QCOMPARE(dlg.result(), 0);
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].text, LoadText(txt::TooFewPoints));
        QCOMPARE(messages.shown[0].kind, int(MsgError));
        QCOMPARE(dlg.TabbedNotebook->currentIndex(), 0);

        // With the last point at 9, the cut 5..9 by step 2 passes the range check (9 = 2*2 + 5),
        // so each loop pass reaches the number check. Starting on tab 0 shows that a bad number
        // switches to tab 1, which holds A and B.
        dlg.SpEd_End->setValue(9);
        for (const char* bad : {"abc", "inf", ""}) {
            dlg.TabbedNotebook->setCurrentIndex(0);
            dlg.Ed_B->setText(bad);
            dlg.accept();
            QCOMPARE(dlg.result(), 0);
            QCOMPARE(messages.shown.back().text, "Number is wrong :" + QString(bad));
            QCOMPARE(dlg.TabbedNotebook->currentIndex(), 1);
        }
        // A comma is read as a decimal point and exponent notation is accepted: "2,5" gives 2.5
        // and "-1e-3" gives -0.001.
        dlg.Ed_A->setText("2,5");
        dlg.Ed_B->setText("-1e-3");
        dlg.accept();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        const TTransformRequest& r = dlg.Request();
        QCOMPARE(r.Choice, TTransformRequest::Transform);
        QCOMPARE(r.First, 5);
        QCOMPARE(r.Last, 9);
        QCOMPARE(r.Step, 2);
        QCOMPARE(r.A, 2.5);
        QCOMPARE(r.B, -0.001);
    }

    void transformationReturnsToTheSource() {
        TFormPrmRebuild dlg;
        // Ask runs the dialog modally, so the button is clicked from the hook that WhenShown runs
        // once a TFormPrmRebuild is shown; clicked tells whether the hook ran.
        auto clicked = test::WhenShown(test::ModalOf<TFormPrmRebuild>(),
                                       [&](QWidget*) { dlg.bDuplSour->click(); });
        // Returning to the source still counts as an answer: Ask gives a request whose choice is
        // ReturnToSource, and the dialog result is ResultIgnore, not Accepted.
        const std::optional<TTransformRequest> r = dlg.Ask(50);
        QVERIFY(*clicked);
        QVERIFY(r);
        QCOMPARE(r->Choice, TTransformRequest::ReturnToSource);
        QCOMPARE(dlg.result(), int(ResultIgnore));
        QCOMPARE(dlg.bDuplSour->toolTip(), QString("Return to source time series"));
    }

    void decompositionResetsComponentsWhenTheLagChanges() {
        TFormPrmConstrn dlg;
        // These are the defaults for a series of 100 points. The lag may reach N - 1 = 99 and
        // starts at 20, and centering and normalizing both start on button id 1.
        dlg.Prepare(PrepareDecompParams(TDecompParams{}, 100));
        QCOMPARE(dlg.SpEd_MrvLen->maximum(), 99);
        QCOMPARE(dlg.SpEd_MrvLen->value(), 20);
        QCOMPARE(dlg.Centr->checkedId(), 1);
        QCOMPARE(dlg.Norm->checkedId(), 1);
        // Five components and precision 9 through "In addition ...".
        int shownMaximum = 0;
        // The hook stands in for showing "In addition ...". It gets the prepared additional
        // dialog, and returning true means OK. The offered maximum of 20 is min(L, K) with L = 20
        // and K = 100 - 20 + 1 = 81.
        dlg.AdditionalHook = [&](TFormParConstrAdd& add) {
            shownMaximum = add.SpEd_CountPC->maximum();
            add.SpEd_CountPC->setValue(5);
            add.SpEd_Exact->setValue(9);
            return true;
        };
        dlg.AskAdditional();
        QCOMPARE(shownMaximum, 20);
        QCOMPARE(dlg.Params().Components, 5);
        QCOMPARE(dlg.Params().Precision, 9);
        // Changing the lag proposes the largest number again; the precision stays.
        dlg.SpEd_MrvLen->setValue(90);
        QCOMPARE(dlg.Params().Components, 11);
        QCOMPARE(dlg.Params().Precision, 9);
        // Cancel in the additional dialog changes nothing.
        dlg.AdditionalHook = [](TFormParConstrAdd& add) {
            add.SpEd_CountPC->setValue(3);
            return false;
        };
        dlg.AskAdditional();
        QCOMPARE(dlg.Params().Components, 11);

        // Centering id 2 is "Twice" and normalizing id 0 is off; accept() copies the lag and both
        // groups into Params.
        dlg.Centr->button(2)->setChecked(true);
        dlg.Norm->button(0)->setChecked(true);
        dlg.accept();
        QCOMPARE(dlg.Params().Lag, 90);
        QCOMPARE(dlg.Params().Centering, 2);
        QCOMPARE(dlg.Params().Normalize, false);
    }

    // The method of "In addition ...": fast proposes at most L - 2 components, has no
    // precision, and the choice stays for the next show and the next change of the lag.
    void additionalMethodChoice() {
        TFormPrmConstrn dlg;
        dlg.Prepare(PrepareDecompParams(TDecompParams{}, 100));
        int fastMaximum = 0;
        bool precisionEnabled = true;
        dlg.AdditionalHook = [&](TFormParConstrAdd& add) {
            // The first show must offer the exact method (id 0). Returning false otherwise leaves
            // Fast unset, and the checks below then fail.
            if (add.Method->checkedId() != 0) return false;
            // "Maximum" is checked before switching to fast. This lets the test see the count
            // follow the new maximum L - 2 = 18 for L = 20, and see the precision field become
            // disabled.
            add.ChBox_MaxCountPC->click();
            add.Method->button(1)->click();
            fastMaximum = add.SpEd_CountPC->maximum();
            precisionEnabled = add.SpEd_Exact->isEnabled();
            if (add.SpEd_CountPC->value() != fastMaximum) return false; // "Maximum" follows
            add.ChBox_MaxCountPC->click();
            add.SpEd_CountPC->setValue(5);
            return true;
        };
        dlg.AskAdditional();
        QCOMPARE(fastMaximum, 18);
        QVERIFY(!precisionEnabled);
        QVERIFY(dlg.Params().Fast);
        QCOMPARE(dlg.Params().Components, 5);
        // Fast keeps its cap of L - 2. With L = 90 the count is min(88, K = 11) = 11; with L = 30
        // it is min(28, K = 71) = 28.
        dlg.SpEd_MrvLen->setValue(90);
        QCOMPARE(dlg.Params().Components, 11);
        dlg.SpEd_MrvLen->setValue(30);
        QCOMPARE(dlg.Params().Components, 28);
        // Back to exact: the maximum is min(L, K) again.
        dlg.AdditionalHook = [&](TFormParConstrAdd& add) {
            // The second show must still have fast selected and precision disabled. Switching back
            // to exact raises the maximum to min(30, 71) = 30, and the hook answers OK only if
            // precision was enabled again.
            if (add.Method->checkedId() != 1 || add.SpEd_Exact->isEnabled()) return false;
            add.Method->button(0)->click();
            fastMaximum = add.SpEd_CountPC->maximum();
            return add.SpEd_Exact->isEnabled();
        };
        dlg.AskAdditional();
        QCOMPARE(fastMaximum, 30);
        QVERIFY(!dlg.Params().Fast);
    }

    void lagFieldTakesAtMostThreeTypedDigits() {
        TFormPrmConstrn dlg;
        // N = 8000 lets the arrows take the lag up to 7999, while typing is cut at three digits:
        // "1234" keeps only "123".
        dlg.Prepare(PrepareDecompParams(TDecompParams{}, 8000));
        QLineEdit* edit = dlg.SpEd_MrvLen->findChild<QLineEdit*>();
        edit->selectAll();
        QTest::keyClicks(edit, "1234");
        QCOMPARE(edit->text(), QString("123"));
        dlg.SpEd_MrvLen->setValue(1500); // the arrows reach N - 1
        QCOMPARE(dlg.SpEd_MrvLen->text(), QString("1500"));
    }

    void maximumFixesTheCountUntilTheNextOpening() {
        TFormParConstrAdd add;
        // Here the first argument acts as the largest count and the third as the count to show;
        // the other arguments are passed the same way in every call.
        add.Prepare(11, 9, 5, 6, false);
        QCOMPARE(add.SpEd_CountPC->value(), 5);
        QVERIFY(add.SpEd_CountPC->isEnabled());
        // Checking "Maximum" sets the count to the largest value and locks the field; unchecking
        // it unlocks the field.
        add.ChBox_MaxCountPC->click();
        QCOMPARE(add.SpEd_CountPC->value(), 11);
        QVERIFY(!add.SpEd_CountPC->isEnabled());
        add.ChBox_MaxCountPC->click();
        QVERIFY(add.SpEd_CountPC->isEnabled());
        add.ChBox_MaxCountPC->click();
        // Prepare clears "Maximum" even when it was left checked, so each opening starts with the
        // field unlocked.
        add.Prepare(11, 9, 5, 6, false);
        QVERIFY(!add.ChBox_MaxCountPC->isChecked());
        QVERIFY(add.SpEd_CountPC->isEnabled());
        // A count above the maximum comes down to it; with a maximum of 2 nothing to choose.
        add.Prepare(4, 2, 20, 6, false);
        QCOMPARE(add.SpEd_CountPC->value(), 4);
        // With a largest count of 2, the field stays locked whether "Maximum" is on or off. The
        // precision field takes changes only through its arrows, up to 9.
        add.Prepare(2, 1, 2, 6, false);
        QVERIFY(!add.SpEd_CountPC->isEnabled());
        add.ChBox_MaxCountPC->click();
        add.ChBox_MaxCountPC->click();
        QVERIFY(!add.SpEd_CountPC->isEnabled());
        QVERIFY(add.SpEd_Exact->findChild<QLineEdit*>()->isReadOnly());
        QCOMPARE(add.SpEd_Exact->maximum(), 9);
    }

    void reconstructionMovesComponentsBetweenTheLists() {
        TFormPrmReconst dlg;
        // Eigenvalues 6, 3 and 1 sum to 10, so the first component carries 6/10 = 60%. With true
        // the list starts with the mean row, giving 1 + 3 = 4 rows. Nothing is chosen yet, which
        // shows as 0% with both exclude buttons disabled.
        dlg.Prepare(TComponentOffer{{6.0, 3.0, 1.0}, 3, true, {}});
        QCOMPARE(dlg.SrcList->count(), 4);
        QCOMPARE(dlg.SrcList->item(0)->text(), QString("      Marvolenti average"));
        QCOMPARE(dlg.SrcList->item(1)->text(), QString("  1   PC; % var = 60.000%"));
        QVERIFY(!dlg.ExcludeBtn->isEnabled());
        QVERIFY(!dlg.ExAllBtn->isEnabled());
        QCOMPARE(dlg.Label2->text(), QString("0%"));

        dlg.SrcList->clearSelection();
        dlg.SrcList->item(0)->setSelected(true);
        dlg.SrcList->item(2)->setSelected(true);
        dlg.IncludeBtn->click();
        QCOMPARE(dlg.DstList->count(), 2);
        // Only 3/10 counts when the mean and the second component are moved, so the share is
        // 30.000%. The flags hold one entry per source row with the mean first, here marking the
        // mean and PC 2.
        QCOMPARE(dlg.Label2->text(), QString("30.000%")); // the mean adds nothing
        QCOMPARE(dlg.SrcList->currentRow(), 0);
        QVERIFY(dlg.ExcludeBtn->isEnabled());
        QCOMPARE(*dlg.Chosen(), (TSelectionFlags{1, 0, 1, 0}));

        dlg.IncAllBtn->click();
        QCOMPARE(dlg.SrcList->count(), 0);
        QVERIFY(!dlg.IncludeBtn->isEnabled());
        QCOMPARE(dlg.Label2->text(), QString("100.000%"));
        dlg.ExAllBtn->click();
        QCOMPARE(dlg.DstList->count(), 0);
        // With nothing chosen, Chosen() is empty and OK ends the dialog as Rejected. The result is
        // cleared first, so Rejected must come from the click.
        QVERIFY(!dlg.Chosen()); // OK now acts as Cancel
        dlg.setResult(0);
        dlg.bOk->click();
        QCOMPARE(dlg.result(), int(QDialog::Rejected));

        // A second Prepare starts over. Two offered components with false give two rows and no
        // mean row, and the chosen list is emptied.
        dlg.Prepare(TComponentOffer{{6.0, 3.0, 1.0}, 2, false, {}});
        QCOMPARE(dlg.SrcList->count(), 2);
        QCOMPARE(dlg.DstList->count(), 0);
    }

    void forecastShowsItsValues() {
        QWidget owner;
        TStageDialogsQt dialogs(&owner);
        TFormPrmForecast& dlg = dialogs.Forecast();
        // Before any request, the forecast dialog shows count 1 and method 0, and the count can
        // reach 999.
        QCOMPARE(dlg.Shown().Count, 1);
        QCOMPARE(dlg.Shown().Method, 0);
        QCOMPARE(dlg.SEd_CountPnt->maximum(), 999);
        auto clicked = test::WhenShown(test::ModalOf<TFormPrmForecast>(), [&](QWidget*) {
            QCOMPARE(dlg.SEd_CountPnt->value(), 24);
            dlg.Method->button(0)->click();
            dlg.bOk->click();
        });
        // AskForecast prepares the dialog from the given values, so the hook sees 24. The method
        // chosen in the dialog (0) replaces the given 1 in the result.
        const std::optional<TForecastParams> p = dialogs.AskForecast(TForecastParams{24, 1});
        QVERIFY(*clicked);
        QVERIFY(p);
        QCOMPARE(p->Count, 24);
        QCOMPARE(p->Method, 0);
    }

    void textsAndHelpInBothLanguages() {
        QWidget owner;
        TStageDialogsQt dialogs(&owner);
        struct Row {
            QWidget* dialog;
            int help;
            const char* english;
            const char* russian;
        };
        const Row rows[] = {
            {&dialogs.Rebuild(), 300, "Transformation parameters", "Параметры преобразования "},
            {&dialogs.Constrn(), 310, "Decomposition parameters", "Параметры разложения"},
            {&dialogs.Constrn().Additional(), 311, "Additional parameters",
             "Дополнительные параметры"},
            {&dialogs.Reconst(), 320, "Reconstruction parameters", "Параметры восстановления"},
            {&dialogs.Forecast(), 330, "Forecast parameters", "Параметры прогноза"},
        };
        // Russian comes first and English last, so the dialogs end with English texts for the
        // button checks after the loop. Titles are compared exactly, whitespace included, and each
        // dialog must keep its help context in both languages.
        for (Language language : {Language::Russian, Language::English}) {
            SetLanguage(language);
            dialogs.ApplyTexts();
            for (const Row& row : rows) {
                QCOMPARE(row.dialog->windowTitle(), language == Language::English
                                                        ? QString(row.english)
                                                        : QString::fromUtf8(row.russian));
                QCOMPARE(HelpContextOf(row.dialog), row.help);
            }
        }
        QCOMPARE(dialogs.Constrn().bAdd->text(), QString("In addition ..."));
        QCOMPARE(dialogs.Constrn().Centr->button(2)->text(), QString("Twice"));
    }
};

QTEST_MAIN(StageDialogsTest)
#include "tst_stage_dialogs.moc"
