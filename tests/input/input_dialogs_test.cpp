#include "input/form_choice_var.h"
#include "input/form_source_dat.h"
#include "input/form_view_inp_data.h"
#include "shell/core/codepage.h"
#include "shell/core/texts.h"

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
        QCOMPARE(dlg.Viewer().windowTitle(), QString("x.dat"));
    }

    void okStoresAndCancelKeeps() {
        TFormSourceDat dlg;
        dlg.Prepare("a.dat", dlg.Settings());
        dlg.Fix->button(1)->click();
        dlg.Var->button(0)->click();
        dlg.Sep->button(0)->click();
        dlg.Rus->button(0)->click();
        dlg.reject();
        QCOMPARE(dlg.Settings(), SourceFormat{});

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
        QCOMPARE(contexts, (QList<int>{60, 60}));
    }

    void viewerDecodesByTheShownCode() {
        QTemporaryDir dir;
        const QString path = dir.filePath("oem.dat");
        const QString title = QString::fromUtf8("%Ряд");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(EncodeCodePage(title, CodePage::Oem866) + "\r\n1 2 3\r\n");
        f.close();
        TFormViewInpData viewer;
        viewer.SetPath(path);
        QVERIFY(viewer.LoadFile(false));
        QCOMPARE(viewer.Memo1->toPlainText(), title + "\n1 2 3");
        QVERIFY(viewer.Memo1->isReadOnly());
        viewer.SetPath(dir.filePath("missing.dat"));
        QVERIFY(!viewer.LoadFile(true));
    }

    void choiceOffersNamesAndOnlyOkLeaves() {
        TFormChoiceVar dlg;
        QVERIFY(dlg.windowTitle().isEmpty());
        QVERIFY(!(dlg.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!dlg.ListVar->isEditable());
        QCOMPARE(dlg.ChooseVariable({}), -1);
        dlg.Prepare({"TIME", "TEMP", "PRESS"});
        QCOMPARE(dlg.ListVar->count(), 3);
        QCOMPARE(dlg.ListVar->currentIndex(), 0);
        dlg.show();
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
