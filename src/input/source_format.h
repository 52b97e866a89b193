#pragma once
// How a data file is laid out, and the two questions the reader may have to ask the user.
#include <QString>
#include <QStringList>

namespace marv {

// The four layout settings, with their values at program start.
struct SourceFormat {
    bool Structured = false;  // false: free layout; true: columns
    bool NamesPresent = true; // columns only: the first data line names the variables
    bool DecimalPoint = true; // false: decimal comma
    bool AnsiCode = true;     // false: lines are in the OEM code page (CP866)
    // The longest series read; the batch tool's fast decomposition takes longer ones.
    int MaxLength = 8125;

    friend bool operator==(const SourceFormat&, const SourceFormat&) = default;
};

// Picks the variable of a file with named columns.
class IVariableChooser {
public:
    virtual ~IVariableChooser() = default;
    // 0-based index into names; -1 refuses (the load then fails with FailureText()).
    virtual int ChooseVariable(const QStringList& names) = 0;
    // Why the last choice was refused; empty gives the reader's general error text.
    virtual QString FailureText() const { return {}; }
};

// Asks the user for the layout of a file before it is read.
class ISourceFormatDialog {
public:
    virtual ~ISourceFormatDialog() = default;
    // Shows format; true on OK, and only then format takes the shown settings.
    virtual bool Ask(const QString& path, SourceFormat& format) = 0;
};

// A chooser for batch runs: picks the column by its name (exact, else ignoring case) or by
// its 1-based number.
class FixedVariableChooser : public IVariableChooser {
public:
    explicit FixedVariableChooser(QString nameOrNumber) : wanted_(std::move(nameOrNumber)) {}
    int ChooseVariable(const QStringList& names) override;
    QString FailureText() const override { return failure_; }

private:
    QString wanted_;
    QString failure_;
};

} // namespace marv
