#pragma once
// The help window: the bundled user guide in a browser with back, forward and home buttons.
// One window, created once and reused; it is not modal.
#include "shell/core/font_rec.h"

#include <QWidget>

class QTextBrowser;
class QToolButton;

namespace marv {

class THelpWindow : public QWidget {
    Q_OBJECT
public:
    // exeDir: the program's folder, where the installed help is looked for (empty: the
    // application's own folder).
    explicit THelpWindow(QWidget* parent = nullptr, const QString& exeDir = {});

    // Opens the page of the context (10 = contents; unknown numbers open the contents) in the
    // language in force, then shows and raises the window. While a modal dialog runs, the shown
    // window goes with that dialog so it can be read and scrolled beside it.
    void ShowHelpContext(int context);

    void ApplyTexts();
    void SetInterfaceFont(const TFontRec& rec);

    // The help folder found (empty if none) and what the browser shows.
    QString HelpRoot() const { return root_; }
    QTextBrowser* Browser() const { return browser_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowProblem(const QString& message);
    void UpdateTitle();
    // Makes the window a child window of the modal dialog in force (or a window of its own when
    // none runs): a modal dialog blocks every window but its own children. `leaving` is a
    // dialog whose modal loop is ending and that must not keep the window.
    void FollowModalDialog(const QObject* leaving = nullptr);
    void SetOwner(QWidget* owner);

    QString exeDir_;
    QString root_;
    QString homeFile_;
    QTextBrowser* browser_;
    QToolButton* back_;
    QToolButton* forward_;
    QToolButton* home_;
};

} // namespace marv
