#pragma once
// A modal window that shows the lines of the report or of the state information.
#include <QDialog>

class QPlainTextEdit;

namespace marv {

class TextWindow : public QDialog {
    Q_OBJECT
public:
    explicit TextWindow(QWidget* parent = nullptr);
    void SetContent(const QString& title, const QStringList& lines);
    QString Text() const;

private:
    QPlainTextEdit* text_ = nullptr;
};

} // namespace marv
