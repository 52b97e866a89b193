/*
 * A modal text window that shows a document's lines in a fixed-pitch memo, lets the user edit,
 * save and print them, and passes edits back to the document. Open stores the document, fills the
 * memo through Load, sets the read-only state and runs exec(). While exec() runs, saving or a Yes
 * on closing hands the memo lines to the document's ReplaceLines through WriteBack; the pointer is
 * dropped when exec() returns. Captions come from the text tables in ApplyTexts, and their hints
 * reach the status line through event(). Saving and printing rely on the file dialog and print
 * services passed in, and are disabled when these are null.
 */
#include "report/editor/form_editor.h"

#include "report/editor/text_document.h"
#include "shell/core/file_dialogs.h"
#include "shell/core/font_convert.h"
#include "shell/core/settings.h"
#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "shell/core/ui_services.h"
#include "shell/dialogs/help_context.h"
#include "shell/dialogs/interface_font.h"
#include "shell/dialogs/program_icons.h"
#include "windows/printing/print_service.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QScreen>
#include <QStatusTipEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace marv {
namespace {

// The help topic passed to SetHelpContext, the point size of printed text and the side of a tool
// button in pixels.
constexpr int kHelpTopic = 22;
constexpr int kPrintFontSize = 10;
constexpr int kButtonSize = 27;

// Items are created with a name only; ApplyTexts sets their captions and hints, so all texts are
// assigned in one place.
QAction* AddItem(QMenu* menu, const char* name) {
    QAction* action = menu->addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

void SetItemTexts(QAction* action, int caption, int hint) {
    action->setText(LoadText(caption));
    action->setStatusTip(LoadText(hint));
}

// The text is split at '|': the part before the first bar becomes the tooltip and everything after
// it the status-line hint. For example "Save|Save the text" gives "Save" and "Save the text".
// Without a bar the status hint is empty.
void SetButtonHint(QToolButton* button, int text) {
    const QString hint = LoadText(text);
    button->setToolTip(hint.section(QLatin1Char('|'), 0, 0));
    button->setStatusTip(hint.section(QLatin1Char('|'), 1));
}

} // namespace

TFormEditor::TFormEditor(IFileDialogs* files, TPrintService* printing, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      files_(files), printing_(printing) {
    setObjectName(QStringLiteral("FormEditor"));
    // The menu bar is given to the layout with setMenuBar below, so it sits above the speed panel
    // across the whole window.
    MainMenu = new QMenuBar(this);
    File1 = MainMenu->addMenu(QString());
    miSaveAnsi = AddItem(File1, "miSaveAnsi");
    miSaveOEM = AddItem(File1, "miSaveOEM");
    miPrint = AddItem(File1, "miPrint");
    File1->addSeparator();
    miExit = AddItem(File1, "miExit");
    miExit->setShortcut(Qt::Key_F10);
    miExit->setShortcutContext(Qt::WindowShortcut);
    addAction(miExit); // F10 works also while the menu is closed
    Edit1 = MainMenu->addMenu(QString());
    Cut1 = AddItem(Edit1, "Cut1");
    Copy1 = AddItem(Edit1, "Copy1");
    Paste1 = AddItem(Edit1, "Paste1");
    Delete1 = AddItem(Edit1, "Delete1");
    Edit1->addSeparator();
    miSelectAll = AddItem(Edit1, "miSelectAll");

    auto* speedPanel = new QFrame(this);
    speedPanel->setObjectName(QStringLiteral("SpeedPanel"));
    speedPanel->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    SaveBtn = new QToolButton(speedPanel);
    SaveBtn->setObjectName(QStringLiteral("SaveBtn"));
    SaveBtn->setIcon(ToolbarIcon(QStringLiteral("savedata")));
    bPrint = new QToolButton(speedPanel);
    bPrint->setObjectName(QStringLiteral("bPrint"));
    bPrint->setIcon(ToolbarIcon(QStringLiteral("print")));
    // The print button starts one pixel before the save button ends.
    for (QToolButton* button : {SaveBtn, bPrint}) {
        button->setIconSize(QSize(20, 20));
        button->setFixedSize(kButtonSize, kButtonSize);
    }
    // Example: SaveBtn sits at x = 3, so bPrint sits at 3 + 27 - 1 = 29. The panel is 27 + 4 = 31
    // pixels high, which leaves 2 pixels above and below the buttons.
    SaveBtn->move(3, 2);
    bPrint->move(SaveBtn->x() + kButtonSize - 1, 2);
    speedPanel->setFixedHeight(kButtonSize + 4);

    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    // No wrapping and a fixed-pitch font keep column-aligned report lines aligned on screen.
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    StatLine = new QLabel(this);
    StatLine->setObjectName(QStringLiteral("StatLine"));
    StatLine->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StatLine->setMinimumHeight(StatLine->fontMetrics().height() + 6);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MainMenu);
    layout->addWidget(speedPanel);
    // Stretch factor 1 gives the memo all the height the window gains on resize, while the panel
    // and the status line keep their size.
    layout->addWidget(Memo, 1);
    layout->addWidget(StatLine);

    connect(miSaveAnsi, &QAction::triggered, this, &TFormEditor::SaveAnsi);
    connect(SaveBtn, &QToolButton::clicked, this, &TFormEditor::SaveAnsi);
    connect(miSaveOEM, &QAction::triggered, this, &TFormEditor::SaveOem);
    connect(miPrint, &QAction::triggered, this, &TFormEditor::PrintText);
    connect(bPrint, &QToolButton::clicked, this, &TFormEditor::PrintText);
    connect(miExit, &QAction::triggered, this, &TFormEditor::close);
    // Selection and clipboard are read each time the menu opens, so the items are enabled
    // correctly without following every change.
    connect(Edit1, &QMenu::aboutToShow, this, &TFormEditor::UpdateEditMenu);
    connect(Cut1, &QAction::triggered, Memo, &QPlainTextEdit::cut);
    connect(Copy1, &QAction::triggered, Memo, &QPlainTextEdit::copy);
    connect(Paste1, &QAction::triggered, Memo, &QPlainTextEdit::paste);
    // Delete removes the selection without touching the clipboard, unlike Cut.
    connect(Delete1, &QAction::triggered, this,
            [this] { Memo->textCursor().removeSelectedText(); });
    connect(miSelectAll, &QAction::triggered, Memo, &QPlainTextEdit::selectAll);
    // A menu closed again ends its hint.
    for (QMenu* menu : {File1, Edit1})
        connect(menu, &QMenu::aboutToHide, StatLine, &QLabel::clear);

    // Without a file dialog service or a print service the matching commands stay disabled;
    // AskFile and PrintText also check for null themselves.
    for (QAction* save : {miSaveAnsi, miSaveOEM})
        save->setEnabled(files_ != nullptr);
    SaveBtn->setEnabled(files_ != nullptr);
    miPrint->setEnabled(printing_ != nullptr);
    bPrint->setEnabled(printing_ != nullptr);

    resize(512, 380);
    SetHelpContext(*this, kHelpTopic);
    ApplyTexts();
    // Run once here so the edit items have a state before the menu first opens.
    UpdateEditMenu();
}

void TFormEditor::ApplyTexts() {
    File1->setTitle(LoadText(txt::MenuFile));
    SetItemTexts(miSaveAnsi, txt::MenuSaveAnsi, txt::HintSaveAnsi);
    SetItemTexts(miSaveOEM, txt::MenuSaveOem, txt::HintSaveOem);
    SetItemTexts(miPrint, txt::MenuPrintText, txt::HintPrintText);
    SetItemTexts(miExit, txt::MenuExit, txt::HintExitEditor);
    Edit1->setTitle(LoadText(txt::MenuEdit));
    SetItemTexts(Cut1, txt::MenuCut, txt::HintCut);
    SetItemTexts(Copy1, txt::MenuCopy, txt::HintCopy);
    SetItemTexts(Paste1, txt::MenuPaste, txt::HintPaste);
    SetItemTexts(Delete1, txt::MenuDelete, txt::HintDelete);
    SetItemTexts(miSelectAll, txt::MenuSelectAll, txt::HintSelectAll);
    SetButtonHint(SaveBtn, txt::EditorSaveButton);
    SetButtonHint(bPrint, txt::EditorPrintButton);
}

void TFormEditor::SetInterfaceFont(const TFontRec& rec) {
    // ApplyInterfaceFont acts on the whole dialog, so the memo's font is saved before the call and
    // put back after it.
    const QFont memoFont = Memo->font(); // the text keeps its fixed pitch, so columns line up
    ApplyInterfaceFont(*this, rec);
    Memo->setFont(memoFont);
}

bool TFormEditor::event(QEvent* event) {
    // The hints of the menu items and buttons go to the editor's own status line.
    if (event->type() == QEvent::StatusTip) {
        // The event is consumed here, so the hint shows in StatLine.
        StatLine->setText(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QDialog::event(event);
}

void TFormEditor::EditReport(TProtocol& report) {
    // The document lives on this stack frame. Open does not return until the window is closed, so
    // document_ never outlives it.
    TProtocolDocument document(report);
    Open(document, LoadText(txt::ReportTitle), false);
}

void TFormEditor::ShowReadOnly(const QString& title, const QStringList& lines) {
    TLinesDocument document(lines);
    Open(document, title, true);
}

void TFormEditor::Open(ITextDocument& document, const QString& title, bool readOnly) {
    setWindowTitle(title);
    Load(document);
    SetReadOnly(readOnly);
    StatLine->clear();
    // The window is centred on the primary screen each time it opens; when no screen is reported
    // it keeps its position.
    if (QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    exec();
    document_ = nullptr; // the document lives only as long as this call
}

void TFormEditor::Load(ITextDocument& document) {
    document_ = &document;
    const QStringList lines = document.Lines();
    Memo->setPlainText(lines.join(QLatin1Char('\n')));
    // Resetting the flag makes the loaded text the unmodified state that Modified() and reject()
    // go by.
    Memo->document()->setModified(false);
    Memo->moveCursor(QTextCursor::Start);
}

void TFormEditor::SetReadOnly(bool readOnly) {
    Memo->setReadOnly(readOnly);
    // A read-only text still lets the user select and copy it.
    if (readOnly)
        Memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    UpdateEditMenu();
}

QStringList TFormEditor::Lines() const {
    const QString text = Memo->toPlainText();
    // An empty memo yields no lines rather than one empty line. Otherwise the text splits at each
    // '\n', so "a\nb\n" gives "a", "b" and a final empty line.
    if (text.isEmpty()) return {};
    return text.split(QLatin1Char('\n'));
}

bool TFormEditor::Modified() const {
    return Memo->document()->isModified();
}

void TFormEditor::WriteBack() {
    // The memo counts as saved even when there is no document to receive the lines.
    if (document_) document_->ReplaceLines(Lines());
    Memo->document()->setModified(false);
}

void TFormEditor::UpdateEditMenu() {
    const bool selected = Memo->textCursor().hasSelection();
    const bool editable = !Memo->isReadOnly();
    const QMimeData* clip = QApplication::clipboard()->mimeData();
    // Paste needs a writable memo and text on the clipboard, while Copy and Select All also work
    // read-only.
    Paste1->setEnabled(editable && clip && clip->hasText());
    Cut1->setEnabled(selected && editable);
    Delete1->setEnabled(selected && editable);
    Copy1->setEnabled(selected);
    miSelectAll->setEnabled(true);
}

std::optional<QString> TFormEditor::AskFile(int title) {
    // Without a file dialog service no path is offered and the save is skipped.
    if (!files_) return std::nullopt;
    return files_->SaveFile(
        {LoadText(title), LoadText(txt::TextFileFilter), QStringLiteral("txt"), {}});
}

void TFormEditor::WriteFile(const QString& path, CodePage page) const {
    QByteArray bytes;
    // Each line is encoded separately in the chosen code page, and every line, the last one
    // included, ends with CR LF.
    for (const QString& line : Lines()) {
        bytes += EncodeCodePage(line, page);
        bytes += "\r\n";
    }
    // Written whole or not at all: a failed save leaves no cut-off file behind.
    QSaveFile file(path);
    // commit() replaces the target only after all bytes are written. The error message shows the
    // path with the platform's separators.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(
            (LoadText(txt::CantWriteFile) + QDir::toNativeSeparators(path)).toStdString());
}

bool TFormEditor::SaveAnsi() {
    const std::optional<QString> path = AskFile(txt::HintSaveAnsi);
    if (!path) return false;
    try {
        WriteFile(*path, CodePage::Ansi1251);
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
        return false;
    }
    // Only after a successful write does the document receive the lines and the memo count as
    // unmodified.
    WriteBack();
    return true;
}

bool TFormEditor::SaveOem() {
    const std::optional<QString> path = AskFile(txt::HintSaveOem);
    if (!path) return false;
    // Here the document receives the lines before the file is written, so after a failed write the
    // lines are already in the document and the memo counts as unmodified.
    WriteBack();
    try {
        WriteFile(*path, CodePage::Oem866);
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

bool TFormEditor::PrintText() {
    if (!printing_) return false;
    // Prints in the interface font's family at 10 points, with Style and Color set to 0, whatever
    // size the interface uses.
    TFontRec rec = InterfaceFont();
    rec.Size = kPrintFontSize;
    rec.Style = 0;
    rec.Color = 0;
    try {
        return printing_->PrintText(Lines(), FontFromRec(rec));
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
    } catch (...) {
        ShowError(LoadText(txt::CantPrint));
    }
    return false;
}

void TFormEditor::reject() {
    // QDialog sends Escape, the window's close button and close() from miExit through reject(), so
    // this is where every way of closing asks about unsaved edits.
    if (Modified()) {
        switch (Messages().ShowMessage(LoadText(txt::SaveChangesQuery), MsgConfirmation,
                                       ButtonsYesNoCancel)) {
        case ResultYes:
            // Yes hands the edits to the document only; no file is written.
            WriteBack();
            break;
        case ResultNo:
            break;
        default:
            return; // Cancel, or the box closed otherwise: stay
        }
    }
    QDialog::reject();
}

} // namespace marv
