#pragma once
// The line interpreter of one data file read: titles, comments, the header of named columns
// and the values, collected on a stack.
#include "input/series_store.h"
#include "input/source_format.h"

#include <QByteArray>
#include <QString>

namespace marv {

class TOwnFormat {
public:
    // target receives the title and comments; chooser is asked for the variable of a
    // file with named columns.
    TOwnFormat(const SourceFormat& format, TInputData& target, IVariableChooser& chooser);

    // Interprets one raw line. On a faulty line shows the error message and returns false;
    // reading then stops.
    bool InterpretLine(const QByteArray& raw);
    // The same for a line already decoded.
    bool InterpretText(QString line);

    TTempData Collected;
    int Column;         // 1-based column read in the column layout; 0 until the header
    QString Delimiters; // token separators
    bool HeaderPending = true;
    const SourceFormat Format;
    QChar DecimalSeparator; // '.' or ','
    QString VarName;        // the chosen variable (named columns)

private:
    bool Push(double value);
    bool ChooseVariable(const QString& header);

    TInputData& target_;
    IVariableChooser& chooser_;
};

} // namespace marv
