#pragma once
// The modal questions of printing, as an interface: where a job goes and the printer setup.
// The program uses the print dialog of an installed printer, or a file dialog for a PDF file
// when there is none; tests answer with a file name.
#include <QString>
#include <optional>

class QPrinter;
class QWidget;

namespace marv {

class IFileDialogs;

// Where a job goes: the printer, as its dialog left it, or a PDF file.
struct TPrintTarget {
    QString PdfPath; // empty: the printer
};

class IPrintDialogs {
public:
    virtual ~IPrintDialogs() = default;
    // Asks where a job goes; nothing when the user cancels.
    virtual std::optional<TPrintTarget> ChooseTarget(QPrinter& printer) = 0;
    // Lets the user choose the paper and its orientation (and the printer, where the platform
    // offers it).
    virtual void SetupPrinter(QPrinter& printer) = 0;
};

// The platform's dialogs: QPrintDialog (whose "print to file" choice becomes a PDF target) when
// a printer is installed, else the save dialog for a PDF file; QPageSetupDialog for the setup.
class TQtPrintDialogs : public IPrintDialogs {
public:
    explicit TQtPrintDialogs(IFileDialogs& files) : files_(files) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    std::optional<TPrintTarget> ChooseTarget(QPrinter& printer) override;
    void SetupPrinter(QPrinter& printer) override;

private:
    IFileDialogs& files_;
    QWidget* parent_ = nullptr;
};

// Asks for the name of a PDF file to print into; nothing when cancelled.
std::optional<QString> AskPdfFile(IFileDialogs& files);

} // namespace marv
