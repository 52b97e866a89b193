// Colours, fonts and screen measurement shared by the recorder and the replay.
#include "graphs/picture/my_metafile.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <optional>

namespace marv {

int ScreenPpi() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const int ppi = int(std::lround(screen->logicalDotsPerInchY()));
            if (ppi > 0) return ppi;
        }
    }
    return 96;
}

QString FontFamilyOf(const TFontRec& rec) {
    if (rec.Name.isEmpty() || rec.Name.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0)
        return SystemFontFamily();
    return rec.Name;
}

namespace {

void ApplyStyle(QFont& font, const TFontRec& rec) {
    font.setBold((rec.Style & FontBold) != 0);
    font.setItalic((rec.Style & FontItalic) != 0);
    font.setUnderline((rec.Style & FontUnderline) != 0);
    font.setStrikeOut((rec.Style & FontStrikeOut) != 0);
}

int PointsOf(const TFontRec& rec) {
    return rec.Size > 0 ? rec.Size : 10;
}

} // namespace

int FontPixelHeight(const TFontRec& rec) {
    // Points to pixels rounded to the nearest pixel, as the screen's font mapper does.
    return std::max(1, int((PointsOf(rec) * ScreenPpi() + 36) / 72));
}

QFont PictureFontFromRec(const TFontRec& rec) {
    QFont font(FontFamilyOf(rec));
    font.setPixelSize(FontPixelHeight(rec));
    ApplyStyle(font, rec);
    return font;
}

namespace {

// Graph layouts measure many short texts in a handful of fonts: keep the metrics of the
// last font measured.
const QFontMetrics& MetricsOf(const TFontRec& rec) {
    thread_local TFontRec lastRec;
    thread_local int lastPpi = 0;
    thread_local std::optional<QFontMetrics> metrics;
    const int ppi = ScreenPpi();
    if (!metrics || lastPpi != ppi || lastRec.Name != rec.Name || lastRec.Size != rec.Size ||
        lastRec.Style != rec.Style) {
        metrics.emplace(PictureFontFromRec(rec));
        lastRec = rec;
        lastPpi = ppi;
    }
    return *metrics;
}

} // namespace

int TextHeightOf(const TFontRec& rec, const QString& /*text*/) {
    return MetricsOf(rec).height();
}

int TextWidthOf(const TFontRec& rec, const QString& text) {
    return MetricsOf(rec).horizontalAdvance(text);
}

std::vector<int> CharAdvancesOf(const TFontRec& rec, const QString& text) {
    const QFontMetrics& fm = MetricsOf(rec);
    std::vector<int> advances;
    advances.reserve(std::size_t(text.size()));
    for (const QChar ch : text)
        advances.push_back(fm.horizontalAdvance(ch));
    return advances;
}

} // namespace marv
