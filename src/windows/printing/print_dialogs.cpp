/*
 * Answers the print service's question of where a job goes. Without any installed printer it asks
 * straight for a PDF file name through the file dialogs; otherwise it runs the platform print
 * dialog on the caller's printer and reads back whether a file was chosen there.
 */
#include "windows/printing/print_dialogs.h"

#include "shell/core/file_dialogs.h"
#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace marv {

std::optional<QString> AskPdfFile(IFileDialogs& files) {
    return files.SaveFile(
        {LoadText(txt::PrintToPdfTitle), LoadText(txt::PdfFileFilter), QStringLiteral("pdf"), {}});
}

std::optional<TPrintTarget> TQtPrintDialogs::ChooseTarget(QPrinter& printer) {
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        const std::optional<QString> path = AskPdfFile(files_);
        if (!path) return std::nullopt;
        return TPrintTarget{*path};
    }
    QPrintDialog dialog(&printer, parent_);
    // The user gets no page range or selection to choose from.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // A file chosen in the print dialog is written like any other PDF file: whole or not at all.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        if (printer.outputFileName().isEmpty()) return std::nullopt;
        return TPrintTarget{printer.outputFileName()};
    }
    // An empty path stands for the printer itself, set up as the dialog left it.
    return TPrintTarget{};
}

void TQtPrintDialogs::SetupPrinter(QPrinter& printer) {
    QPageSetupDialog dialog(&printer, parent_);
    dialog.exec();
}

} // namespace marv
