// The report editor, scripted: the edit menu's enabling, the close question, writing back into
// the report, saving in the two code pages, printing, and the two entry points.
#include "../shell_dialogs/modal_driver.h"
#include "../windows_printing/pdf_pages.h"

#include "report/editor/form_editor.h"
#include "report/editor/text_document.h"
#include "report/protocol.h"
#include "shell/core/scripted_services.h"
#include "shell/core/texts.h"
#include "windows/printing/print_dialogs.h"
#include "windows/printing/print_service.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace marv;

namespace {

// Chooses the print target from path: an empty path returns no target, any other path makes the
// printing go to that file. SetupPrinter does nothing.
class PdfTargets : public IPrintDialogs {
public:
    std::optional<TPrintTarget> ChooseTarget(QPrinter&) override {
        if (path.isEmpty()) return std::nullopt;
        return TPrintTarget{path};
    }
    void SetupPrinter(QPrinter&) override {}
    QString path;
};

// Returns the whole file, or an empty array when it can't be opened, so a missing file reads like
// an empty one.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each test gets a fresh editor wired to scripted file dialogs and to a print service that asks
// PdfTargets for its target. Members are built in declaration order, and printing takes targets
// while the editor takes files and printing, so these declarations must stay in this order.
class Editor : public ::testing::Test {
protected:
    // Before the report is made: its start line is in the language in force.
    static void SetUpTestSuite() { SetLanguage(Language::English); }
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Lines() also holds the report's own opening lines ahead of these two, and the report
        // indents what it stores, so "  Size" is read back later as "     Size" at index 3.
        report.Add(QStringLiteral("Data file : co2.dat"));
        report.Add(QStringLiteral("  Size : 100"));
        // Tests that need clipboard text set it themselves; clearing it keeps Paste off by
        // default.
        QApplication::clipboard()->clear();
    }
    void TearDown() override {
        // Hides a still-shown editor before the fixture is destroyed.
        if (editor.isVisible()) editor.hide();
    }
    // Types at the end of the text, as a user would.
    void TypeAtEnd(const QString& text) {
        editor.Memo->moveCursor(QTextCursor::End);
        editor.Memo->insertPlainText(text);
    }
    // The first word after the report's indent.
    void SelectFirstWord() {
        QTextCursor cursor = editor.Memo->textCursor();
        // Position 3 skips the report's three-space indent, so the selection runs from the first
        // letter to the end of the first word.
        cursor.setPosition(3);
        cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
        editor.Memo->setTextCursor(cursor);
    }
    struct MenuState {
        bool cut, copy, paste, del, selectAll;
        friend bool operator==(const MenuState&, const MenuState&) = default;
    };
    MenuState EditMenu() {
        // Emitting aboutToShow makes the editor set the enabled state of the edit actions, as it
        // does before the menu opens, so the states are read only after this.
        emit editor.Edit1->aboutToShow();
        return {editor.Cut1->isEnabled(), editor.Copy1->isEnabled(), editor.Paste1->isEnabled(),
                editor.Delete1->isEnabled(), editor.miSelectAll->isEnabled()};
    }

    QTemporaryDir dir;
    TProtocol report;
    ScriptedMessages messages;
    ScriptedFileDialogs files;
    PdfTargets targets;
    TPrintService printing{targets};
    TFormEditor editor{&files, &printing};
};

} // namespace

TEST_F(Editor, EditMenuFollowsSelectionClipboardAndReadOnly) {
    TProtocolDocument document(report);
    struct Case {
        const char* name;
        bool readOnly, selection, clipboard;
        MenuState expected; // cut, copy, paste, delete, select all
    };
    // Cut and Delete need a selection in editable text, Copy needs only a selection, Paste needs
    // editable text and clipboard text, and Select all is on in every case.
    const Case cases[] = {
        {"editable, nothing", false, false, false, {false, false, false, false, true}},
        {"editable, selection", false, true, false, {true, true, false, true, true}},
        {"editable, clipboard", false, false, true, {false, false, true, false, true}},
        {"read-only, selection and clipboard", true, true, true, {false, true, false, false, true}},
        {"read-only, nothing", true, false, true, {false, false, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loading again at each case drops the previous case's selection before the read-only
        // state is set.
        editor.Load(document);
        editor.SetReadOnly(c.readOnly);
        if (c.clipboard)
            QApplication::clipboard()->setText(QStringLiteral("pasted"));
        else
            QApplication::clipboard()->clear();
        if (c.selection) SelectFirstWord();
        EXPECT_EQ(EditMenu(), c.expected);
    }

    // The commands act on the selection through the clipboard.
    editor.Load(document);
    editor.SetReadOnly(false);
    SelectFirstWord();
    const QString word = editor.Memo->textCursor().selectedText();
    EXPECT_EQ(word, "Sesion");
    // EditMenu runs before each command so that the action is enabled when it is triggered.
    EditMenu();
    editor.Cut1->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), word);
    // After Cut the three-space indent is followed by the space before "start:", four spaces in
    // all.
    EXPECT_TRUE(editor.Memo->toPlainText().startsWith("    start:"));
    EditMenu();
    editor.Paste1->trigger();
    // Pasting the word back restores the text exactly, so the editor's lines equal the report's
    // again.
    EXPECT_EQ(editor.Lines(), report.Lines());
    editor.miSelectAll->trigger();
    EditMenu();
    editor.Delete1->trigger();
    EXPECT_TRUE(editor.Lines().isEmpty());
}

TEST_F(Editor, TheCloseQuestion) {
    const QStringList original = report.Lines();
    struct Case {
        const char* name;
        int answer;
        bool closes;
        bool written;
    };
    // Yes writes the text back into the report and closes, No closes without writing, and Cancel
    // keeps the window open.
    const Case cases[] = {
        {"Yes keeps the edits", ResultYes, true, true},
        {"No drops them", ResultNo, true, false},
        {"Cancel stays open", ResultCancel, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case edits its own copy of the report, so one case's write-back can't affect the
        // next.
        TProtocol copy = report;
        TProtocolDocument document(copy);
        editor.Load(document);
        editor.show();
        TypeAtEnd(QStringLiteral("edited"));
        messages.shown.clear();
        // The answer is scripted before close() so that the save question asked on closing gets
        // it.
        messages.Answer(c.answer);
        editor.close();
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.shown[0].text, "Save changes ?");
        EXPECT_EQ(messages.shown[0].kind, int(MsgConfirmation));
        EXPECT_EQ(messages.shown[0].buttons, ButtonsYesNoCancel);
        EXPECT_EQ(editor.isVisible(), !c.closes);
        if (c.written) {
            // The report itself changed; the lines not edited keep their indentation.
            QStringList expected = original;
            expected.last() += QStringLiteral("edited");
            EXPECT_EQ(copy.Lines(), expected);
            EXPECT_TRUE(copy.Lines()[3].startsWith("     Size"));
            // Opening it again shows the edited text, and closing asks nothing.
            editor.Load(document);
            editor.show();
            messages.shown.clear();
            editor.close();
            EXPECT_TRUE(messages.shown.isEmpty());
            EXPECT_FALSE(editor.isVisible());
        } else {
            EXPECT_EQ(copy.Lines(), original);
        }
        // Hides the editor that the Cancel case left open.
        editor.hide();
    }
}

TEST_F(Editor, SavingInBothCodePagesAndAfterwardsNoQuestion) {
    TProtocol copy = report;
    TProtocolDocument document(copy);
    editor.Load(document);
    editor.show();
    TypeAtEnd(QStringLiteral("Начало"));
    const QString ansi = dir.filePath("ansi.txt");
    const QString oem = dir.filePath("oem.txt");
    // Each save asks one file dialog: the Save button takes the ANSI path, then miSaveOEM takes
    // the OEM path.
    files.Answers = {ansi, oem};
    editor.SaveBtn->click();
    EXPECT_EQ(files.Requests.last().defaultSuffix, "txt");
    EXPECT_EQ(files.Requests.last().filter, "Text files - (*.txt)|*.txt|All files -(*.*)|*.*");
    editor.miSaveOEM->trigger();
    // "Начало" is CD E0 F7 E0 EB EE in Windows-1251 and 8D A0 E7 A0 AB AE in CP866; lines end
    // in CR LF.
    EXPECT_TRUE(FileBytes(ansi).endsWith("Size : 100\xCD\xE0\xF7\xE0\xEB\xEE\r\n"));
    EXPECT_TRUE(FileBytes(oem).endsWith("Size : 100\x8D\xA0\xE7\xA0\xAB\xAE\r\n"));
    EXPECT_TRUE(FileBytes(ansi).startsWith("   Sesion start:"));
    // One CR LF for each report line means every line, the last included, ends with CR LF.
    EXPECT_EQ(FileBytes(ansi).count("\r\n"), copy.Lines().size());
    // Saving wrote the text back: the report holds it and closing asks nothing.
    EXPECT_TRUE(copy.Lines().last().endsWith(QStringLiteral("Начало")));
    // Saving clears the modified state, which is why the close below asks no question.
    EXPECT_FALSE(editor.Modified());
    messages.shown.clear();
    editor.close();
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_FALSE(editor.isVisible());
}

TEST_F(Editor, ABadPathIsShownAndLeavesNoFile) {
    TProtocol copy = report;
    TProtocolDocument document(copy);
    // The missing/ directory is never created, so the file cannot be written.
    const QString bad = dir.filePath("missing/report.txt");
    // Save as ANSI writes back only once the file is written; Save as OEM before.
    for (const bool oem : {false, true}) {
        SCOPED_TRACE(oem ? "OEM" : "ANSI");
        editor.Load(document);
        editor.show();
        TypeAtEnd(QStringLiteral("x"));
        // Taken each round, because the OEM round runs after the ANSI round on the same report.
        const QStringList before = copy.Lines();
        files.Answers = {bad};
        messages.shown.clear();
        EXPECT_FALSE(oem ? editor.SaveOem() : editor.SaveAnsi());
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_TRUE(messages.shown[0].text.startsWith("Can't write the file "));
        EXPECT_FALSE(QFile::exists(bad));
        // The report has changed only in the OEM round, because that save writes back before
        // trying the file.
        EXPECT_EQ(copy.Lines() != before, oem);
        editor.hide();
    }
    // A cancelled dialog does nothing at all.
    files.Answers = {std::nullopt};
    messages.shown.clear();
    EXPECT_FALSE(editor.SaveAnsi());
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(Editor, PrintsTheTextAndReadOnlyInfoStillSavesAndPrints) {
    const QStringList info = {"Data file : co2.dat", "  Size : 100", "Lag : 24"};
    // Read-only mode must still allow printing and saving.
    TLinesDocument document(info);
    editor.Load(document);
    editor.SetReadOnly(true);
    // Sends the printing to a PDF file whose text is read back below.
    targets.path = dir.filePath("info.pdf");
    editor.bPrint->click();
    // A message shown while printing is counted as a test failure.
    for (const ShownMessage& m : messages.shown)
        ADD_FAILURE() << m.text.toStdString();
    const QString text = test::PdfText(targets.path);
    EXPECT_TRUE(text.contains("co2.dat")) << "pdftotext (poppler-utils) is needed";
    EXPECT_TRUE(text.contains("Size : 100"));
    EXPECT_TRUE(text.contains("Lag : 24"));
    const QString saved = dir.filePath("info.txt");
    files.Answers = {saved};
    editor.miSaveAnsi->trigger();
    // Unlike the report, these lines are saved as given, with no added indent and each ended by CR
    // LF, and the document itself stays unchanged.
    EXPECT_EQ(FileBytes(saved), QByteArray("Data file : co2.dat\r\n  Size : 100\r\nLag : 24\r\n"));
    EXPECT_EQ(document.Lines(), info);
}

// The two entry points of the main window: the report editable under "Report", other lines
// read-only under their title; hints of the items go to the editor's status line.
TEST_F(Editor, EntryPoints) {
    QString title;
    bool readOnly = true;
    // The handler runs once the modal editor is shown, and EditReport returns only after the
    // handler closes it; the check below confirms the handler was reached.
    auto report1 = test::WhenShown(test::ModalOf<TFormEditor>(), [&](QWidget*) {
        title = editor.windowTitle();
        readOnly = editor.Memo->isReadOnly();
        editor.Memo->moveCursor(QTextCursor::End);
        editor.Memo->insertPlainText(QStringLiteral("!"));
        // Yes is scripted before miExit, so the exit's save question keeps the appended "!", which
        // then reaches the report and marks it modified.
        messages.Answer(ResultYes);
        editor.miExit->trigger();
    });
    editor.EditReport(report);
    ASSERT_TRUE(*report1);
    EXPECT_EQ(title, "Report");
    EXPECT_FALSE(readOnly);
    EXPECT_TRUE(report.Lines().last().endsWith("100!"));
    EXPECT_TRUE(report.Modified());

    QString hint;
    auto info = test::WhenShown(test::ModalOf<TFormEditor>(), [&](QWidget*) {
        title = editor.windowTitle();
        readOnly = editor.Memo->isReadOnly();
        // showStatusText sends the action's status tip to the editor, which shows it on StatLine.
        editor.miSaveOEM->showStatusText(&editor);
        hint = editor.StatLine->text();
        editor.close();
    });
    editor.ShowReadOnly(QStringLiteral("Current state information"), {"a", "b"});
    ASSERT_TRUE(*info);
    EXPECT_EQ(title, "Current state information");
    EXPECT_TRUE(readOnly);
    EXPECT_EQ(hint, "Save as OEM code text");
    EXPECT_EQ(editor.SaveBtn->toolTip(), "Save");
    EXPECT_EQ(editor.miExit->shortcut(), QKeySequence(Qt::Key_F10));
}

// Both languages; the grabs go to SHOTS_DIR for a person to look at.
TEST_F(Editor, MenusInBothLanguages) {
    // Languages are switched before the report is made, so its opening line is in that language;
    // the texts are then applied and checked before the grab.
    struct Case {
        Language language;
        const char* code;
        QString saveAnsi, edit, selectAll;
    };
    const Case cases[] = {
        {Language::English, "en", "Save as &ANSI ...", "&Edit", "&Select all"},
        {Language::Russian, "ru", "Сохранить в &ANSI ...", "&Редактировать", "&Отметить все"},
    };
    QDir().mkpath(QStringLiteral(SHOTS_DIR));
    for (const Case& c : cases) {
        SetLanguage(c.language);
        TProtocol shown; // its start line in the language shown
        shown.AddLines({QStringLiteral("Data file : co2.dat"), QStringLiteral("  Size : 100")});
        TProtocolDocument document(shown);
        editor.ApplyTexts();
        EXPECT_EQ(editor.miSaveAnsi->text(), c.saveAnsi);
        EXPECT_EQ(editor.Edit1->title(), c.edit);
        EXPECT_EQ(editor.miSelectAll->text(), c.selectAll);
        editor.setWindowTitle(LoadText(35));
        editor.Load(document);
        editor.show();
        editor.miSaveAnsi->showStatusText(&editor);
        // Gives the shown window time to paint before it is grabbed.
        QTest::qWait(20);
        editor.grab().save(QStringLiteral(SHOTS_DIR "/report-editor-%1.png").arg(c.code));
        editor.hide();
    }
    // Puts English back so that later tests see the English texts.
    SetLanguage(Language::English);
}
