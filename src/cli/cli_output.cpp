#include "cli/cli_output.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>
#include <stdexcept>

namespace marv::cli {
namespace {

void Save(const QString& path, const QByteArray& text) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        throw std::runtime_error(
            QStringLiteral("cannot write %1: %2").arg(path, file.errorString()).toStdString());
}

} // namespace

QByteArray FormatNumber(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

void WriteVector(const QString& path, const std::vector<double>& values) {
    QByteArray text;
    text.reserve(static_cast<qsizetype>(values.size()) * 24);
    for (double v : values)
        text += FormatNumber(v) + '\n';
    Save(path, text);
}

void WriteColumns(const QString& path, const std::vector<TSharedValues>& columns) {
    QByteArray text;
    const std::size_t rows = columns.empty() ? 0 : columns.front()->size();
    text.reserve(static_cast<qsizetype>(rows * columns.size() * 24));
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (c) text += ' ';
            text += FormatNumber((*columns[c])[r]);
        }
        text += '\n';
    }
    Save(path, text);
}

void WriteGroups(const QString& path, const std::vector<TComponentGroup>& groups) {
    QByteArray text;
    for (const TComponentGroup& g : groups) {
        switch (g.Kind) {
        case GroupKind::Trend:
            text += "trend ";
            break;
        case GroupKind::Harmonic:
            text += "harmonic " + FormatNumber(g.Period) + ' ';
            break;
        case GroupKind::PeriodTwo:
            text += "period2 " + FormatNumber(g.Period) + ' ';
            break;
        case GroupKind::Noise:
            text += "noise ";
            break;
        }
        text += NumberRanges(g.Members).toLatin1() + '\n';
    }
    Save(path, text);
}

} // namespace marv::cli
