#pragma once
// The text the report editor shows and where its edits go back: the report itself, or a list
// of lines of the editor's own (the state information).
#include <QStringList>

namespace marv {

class TProtocol;

class ITextDocument {
public:
    virtual ~ITextDocument() = default;
    virtual QStringList Lines() const = 0;
    // Takes the edited lines as they stand.
    virtual void ReplaceLines(const QStringList& lines) = 0;
};

// The report: edits written back replace its lines without adding any indent.
class TProtocolDocument : public ITextDocument {
public:
    explicit TProtocolDocument(TProtocol& report) : report_(report) {}
    QStringList Lines() const override;
    void ReplaceLines(const QStringList& lines) override;

private:
    TProtocol& report_;
};

// Lines held by the document itself.
class TLinesDocument : public ITextDocument {
public:
    explicit TLinesDocument(QStringList lines) : lines_(std::move(lines)) {}
    QStringList Lines() const override { return lines_; }
    void ReplaceLines(const QStringList& lines) override { lines_ = lines; }

private:
    QStringList lines_;
};

} // namespace marv
