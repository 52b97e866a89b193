#pragma once
// The picture files of marvolenti-cli --pictures: their names, and a result window drawn into
// one through its DrawInRect.
#include <QSize>
#include <QString>

namespace marv {
class IDrawInRect;
}

namespace marv::cli {

// A caption as a file name part: lower case, letters and digits kept (Cyrillic ones too), every
// other run of characters one '-', none at either end. "EVAL in percents" gives
// "eval-in-percents".
QString CaptionSlug(const QString& caption);

// "05-eigenvectors.png": the two-digit position, the slug of the caption, the format.
QString PictureFileName(int position, const QString& caption, const QString& format);

// Draws the window into a picture of the given size and writes it in the format: png and bmp
// as a bitmap on white; svg and wmf through the recorded pictures and our own writers. Throws
// std::runtime_error when the file cannot be written, std::invalid_argument for another format.
void WriteWindowPicture(IDrawInRect& window, QSize size, const QString& format,
                        const QString& path);

} // namespace marv::cli
