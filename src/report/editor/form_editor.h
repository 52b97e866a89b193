#pragma once
// The report editor: a modal text window that shows the report for editing or the state
// information read-only, writes the edited text back into its document, saves the text in the
// ANSI or OEM code page, prints it, and asks before edits are lost.
#include "shell/core/codepage.h"
#include "shell/core/font_rec.h"

#include <QDialog>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QToolButton;

namespace marv {

class IFileDialogs;
class ITextDocument;
class TPrintService;
class TProtocol;

class TFormEditor : public QDialog {
    Q_OBJECT
public:
    // Saving asks for file names through files, printing goes through printing; either may be
    // missing, and then its commands are disabled.
    explicit TFormEditor(IFileDialogs* files = nullptr, TPrintService* printing = nullptr,
                         QWidget* parent = nullptr);

    // The Report command: the report, editable; a "Yes" to the close question keeps the edits.
    void EditReport(TProtocol& report);
    // The Info command (and any other text to read): the lines under the title, read-only.
    void ShowReadOnly(const QString& title, const QStringList& lines);
    // Sets the title, loads the document and shows the editor modally.
    void Open(ITextDocument& document, const QString& title, bool readOnly);

    // Shows the document's lines; the text counts as unchanged.
    void Load(ITextDocument& document);
    void SetReadOnly(bool readOnly);
    // Replaces the document's lines by the text's, exactly as they stand.
    void WriteBack();
    // The text's lines.
    QStringList Lines() const;
    bool Modified() const;

    // The commands; false when cancelled or failed (failures are shown).
    bool SaveAnsi();
    bool SaveOem();
    bool PrintText();
    // Enables the edit menu's items for the selection, the clipboard and the read-only state.
    void UpdateEditMenu();

    void ApplyTexts();
    void SetInterfaceFont(const TFontRec& rec);

    QMenuBar* MainMenu;
    QMenu* File1;
    QMenu* Edit1;
    QAction* miSaveAnsi;
    QAction* miSaveOEM;
    QAction* miPrint;
    QAction* miExit;
    QAction* Cut1;
    QAction* Copy1;
    QAction* Paste1;
    QAction* Delete1;
    QAction* miSelectAll;
    QToolButton* SaveBtn;
    QToolButton* bPrint;
    QPlainTextEdit* Memo;
    QLabel* StatLine;

public slots:
    // Closing asks about unsaved edits: Yes writes them back, No drops them, Cancel stays.
    void reject() override;

protected:
    bool event(QEvent* event) override;

private:
    std::optional<QString> AskFile(int title);
    // Writes the text's lines, each ended by CR LF, in the code page; throws with the file name.
    void WriteFile(const QString& path, CodePage page) const;

    IFileDialogs* files_;
    TPrintService* printing_;
    ITextDocument* document_ = nullptr;
};

} // namespace marv
