#pragma once
// The raw file viewer: the whole data file, read-only, decoded by the shown OEM/ANSI choice.
#include <QDialog>
#include <QString>

class QPlainTextEdit;

namespace marv {

class TFormViewInpData : public QDialog {
    Q_OBJECT
public:
    explicit TFormViewInpData(QWidget* parent = nullptr);

    // Remembers the file and takes its name (without folder) as the title.
    void SetPath(const QString& path);
    const QString& Path() const { return path_; }
    // Reads the file into the memo, with the hourglass cursor; false if it cannot be read.
    // Very large files are shown up to a limit, with a closing line saying so.
    bool LoadFile(bool ansiCode);

    QPlainTextEdit* Memo1;

private:
    QString path_;
};

} // namespace marv
