#pragma once
// What the four graph options dialogs share: a notebook above OK and Cancel, page memory with
// a help topic per page, the font buttons, texts from the text table, and the OK that refuses
// a number field holding no number.
#include "shell/core/font_rec.h"

#include <QDialog>
#include <QHash>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace marv {

class IFontChooser;

class TOptionsDialogFrame : public QDialog {
    Q_OBJECT
public:
    // Texts of the current language: caption, page titles and every labelled control.
    void ApplyTexts();
    void SetInterfaceFont(const TFontRec& rec);

    QTabWidget* Notebook;
    QPushButton* bOk;
    QPushButton* bCancel;

public slots:
    // Reads the controls back (Commit) and closes with OK, or stays open when Commit refuses.
    void accept() override;

protected:
    // A new caption widens the dialog so that the frame can show it whole.
    void changeEvent(QEvent* event) override;

    TOptionsDialogFrame(IFontChooser& fonts, int captionText, QWidget* parent);

    // Reads the controls into the dialog's record; false keeps the dialog open.
    virtual bool Commit() = 0;

    // Help topic base + 10 x page index, or base on every page.
    void SetHelpTopics(int base, bool perPage);

    // Controls whose text comes from the text table (0: no text). A label's buddy takes the
    // label along when it is enabled or disabled (Enable).
    QWidget* AddPage(int titleText);
    QGroupBox* MakeGroup(QWidget* parent, int titleText, const char* name = nullptr);
    QCheckBox* MakeCheck(QWidget* parent, int text, const char* name);
    QLabel* MakeLabel(QWidget* parent, int text, QWidget* buddy);
    QLineEdit* MakeEdit(QWidget* parent, const char* name, int maxLength = 255);
    QSpinBox* MakeSpin(QWidget* parent, const char* name, int minimum, int maximum);
    // A "Font ..." button that lets the user choose the font found by font() (asked at each
    // click, so it may lie in a record that is replaced).
    QPushButton* MakeFontButton(QWidget* parent, const char* name, std::function<TFontRec&()> font);
    void SetTextOf(QWidget* widget, int text);
    void SetItemTexts(QComboBox* box, std::vector<int> texts);

    void Enable(QWidget* widget, bool on);

    // Shows the error for a field that holds no number, turns to its page and puts the cursor
    // in it; returns false, for Commit to return.
    bool RefuseBadNumber(QLineEdit* field);

private:
    IFontChooser& fonts_;
    int captionText_;
    std::vector<int> pageTexts_;
    std::vector<std::pair<QWidget*, int>> texts_;
    std::vector<std::pair<QComboBox*, std::vector<int>>> itemTexts_;
    QHash<QWidget*, QLabel*> labels_;
};

} // namespace marv
