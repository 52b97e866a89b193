/*
 * Writes the tool's result files as text, with every number printed by FormatNumber. TTextFile
 * gathers text in a buffer over a QSaveFile and writes it out once it reaches a chunk of 1 MiB, so
 * WriteVector and WriteColumns call Pass after each line and Commit at the end. Any failure to
 * open, write or commit throws std::runtime_error naming the path. WriteGroups builds its short
 * text whole and hands it to Save.
 */
#include "cli/cli_output.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>
#include <stdexcept>

namespace marv::cli {
namespace {

[[noreturn]] void CannotWrite(const QString& path, const QSaveFile& file) {
    throw std::runtime_error(
        QStringLiteral("cannot write %1: %2").arg(path, file.errorString()).toStdString());
}

// A result file written in pieces, so that the text of a long series is never held whole, and
// put in place only once it is complete.
class TTextFile {
public:
    explicit TTextFile(const QString& path) : path_(path), file_(path) {
        if (!file_.open(QIODevice::WriteOnly)) CannotWrite(path_, file_);
        // Pass flushes only after the line that crosses the chunk size, so the buffer is given a
        // little room beyond a chunk.
        text_.reserve(Chunk + 64);
    }
    QByteArray& Text() { return text_; }
    // Writes what has gathered once it is a chunk.
    void Pass() {
        if (text_.size() >= Chunk) Flush();
    }
    void Commit() {
        Flush();
        // QSaveFile replaces the target only on commit, so a run that throws earlier leaves any
        // existing file untouched.
        if (!file_.commit()) CannotWrite(path_, file_);
    }

private:
    static constexpr qsizetype Chunk = 1 << 20;
    void Flush() {
        // A short write counts as a failure, just like an error.
        if (file_.write(text_) != text_.size()) CannotWrite(path_, file_);
        text_.clear();
    }
    QString path_;
    QSaveFile file_;
    QByteArray text_;
};

void Save(const QString& path, const QByteArray& text) {
    TTextFile file(path);
    file.Text() = text;
    file.Commit();
}

} // namespace

QByteArray FormatNumber(double v) {
    char buf[40];
    // 17 significant digits let any double read back exactly, so 0.1 is written as
    // 0.10000000000000001.
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

void WriteVector(const QString& path, const std::vector<double>& values) {
    TTextFile file(path);
    for (double v : values) {
        file.Text() += FormatNumber(v) + '\n';
        file.Pass();
    }
    file.Commit();
}

void WriteColumns(const QString& path, const std::vector<TSharedValues>& columns) {
    TTextFile file(path);
    QByteArray& text = file.Text();
    // The row count comes from the first column, so every column must hold at least that many
    // values. No columns gives an empty file.
    const std::size_t rows = columns.empty() ? 0 : columns.front()->size();
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (c) text += ' ';
            text += FormatNumber((*columns[c])[r]);
        }
        text += '\n';
        file.Pass();
    }
    file.Commit();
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
