/*
 * Read-only viewer of a data file's lines, decoded with the same DecodeDataLine the tokenizer
 * provides. SetPath names the file and the window title. LoadFile fills the memo and stops with a
 * "..." line once ViewLimitBytes have been read.
 */
#include "form_view_inp_data.h"

#include "input/tokenizer.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace marv {
namespace {

// More than any data file of a series needs; the memo stays responsive.
constexpr qint64 ViewLimitBytes = 8 * 1024 * 1024;

// The wait cursor lasts as long as this object, so every return from LoadFile restores the cursor.
struct HourglassCursor {
    HourglassCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~HourglassCursor() { QGuiApplication::restoreOverrideCursor(); }
    HourglassCursor(const HourglassCursor&) = delete;
    HourglassCursor& operator=(const HourglassCursor&) = delete;
};

} // namespace

TFormViewInpData::TFormViewInpData(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(Memo1);
    resize(600, 400);
}

void TFormViewInpData::SetPath(const QString& path) {
    path_ = path;
    setWindowTitle(QFileInfo(path).fileName());
}

bool TFormViewInpData::LoadFile(bool ansiCode) {
    HourglassCursor hourglass;
    Memo1->clear();
    QFile file(path_);
    // Only regular files: a pipe would block here until something writes into it.
    if (!QFileInfo(path_).isFile() || !file.open(QIODevice::ReadOnly)) return false;
    QStringList lines;
    qint64 total = 0;
    while (!file.atEnd()) {
        if (total >= ViewLimitBytes) {
            lines << QStringLiteral("...");
            break;
        }
        // Caps one read at the limit, so a single huge line pushes total to the limit and the next
        // pass ends with "...".
        QByteArray raw = file.readLine(ViewLimitBytes);
        total += raw.size();
        // Strips all trailing CR and LF bytes, so LF, CRLF and lone CR endings all leave the bare
        // text.
        while (raw.endsWith('\n') || raw.endsWith('\r'))
            raw.chop(1);
        QString line = DecodeDataLine(raw, ansiCode);
        // NUL characters become U+FFFD so they appear as visible marks in the memo.
        line.replace(QChar(0), QChar::ReplacementCharacter);
        lines << line;
    }
    // On a read error nothing is shown and the memo stays cleared.
    if (file.error() != QFileDevice::NoError) return false;
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    return true;
}

} // namespace marv
