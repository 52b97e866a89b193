#pragma once
// The report of a run: its indented lines, the state captions and the report lines of events.
#include <QString>
#include <QStringList>

namespace marv {

class TProtocol {
public:
    // Starts the report with the dated start line (in the current language) and an empty line.
    TProtocol();

    // Appends three spaces and the line; sets Modified. Returns the index of the new line.
    int Add(const QString& line);
    // Adds every line of the list through Add.
    void AddLines(const QStringList& lines);
    // Replaces the whole text with the lines as they are (no indent); sets Modified.
    void ReplaceLines(const QStringList& lines);

    void ReportClipboardCopy(const QString& name, const QString& form);
    void ReportGraphSaved(const QString& name, const QString& file);
    void ReportDataSaved(const QString& name, const QString& file);

    // Adds an empty line and the dated close line.
    void AppendCloseLine();
    // Writes every line ended by CR LF in the Windows-1251 code page, replacing the file.
    // Throws std::runtime_error with the "Can't write the file" text of the language in force
    // (UTF-8) when the file cannot be written; the file is then left as it was.
    void SaveToFile(const QString& path) const;

    const QStringList& Lines() const { return lines_; }
    bool Modified() const { return modified_; }

    QString SourceCaption;
    QString TransformCaption;
    QString DecompCaption;
    QString ReconstCaption;
    QString ForecastCaption;

    // The date and time as written in the start and close lines.
    static QString Timestamp();

private:
    QStringList lines_;
    bool modified_ = false;
};

// The state information: the load information and the stages' report lines, rebuilt on demand.
class TInfoProcess {
public:
    // Rebuilds the lines from the given lists, in order (load information first, then the stages).
    void BuildInfo(const QList<const QStringList*>& sources);
    const QStringList& Lines() const { return lines_; }

private:
    QStringList lines_;
};

} // namespace marv
