// Printing the report, with Qt Print Support: the print dialog, and laying a document, or the
// part of it a selection covers, out on a printer or into the file a printer prints to. Built
// into the printing plugin (Printing.h), which the program loads only when something is printed;
// tests link it directly.
#pragma once

class QPrinter;
class QString;
class QTextCursor;
class QTextDocument;
class QWidget;

namespace zuduze {

enum class PrinterChoice { Chosen, Cancelled, NoPrinter };

// The print dialog for `printer`, with "selection" offered and chosen when `hasSelection` and no
// page range. NoPrinter, with no dialog shown, where the system's own dialog chooses among
// installed printers only and none is installed (Windows).
PrinterChoice askPrinterWithDialog(QWidget* owner, QPrinter& printer, bool hasSelection);

// Prints `selection` when it selects something, else the whole `document`, within margins of
// 2 cm and with no page numbers. False when the printer could not be started.
bool printReport(const QTextDocument& document, const QTextCursor& selection, QPrinter& printer);

// For a printer with an output file: prints as printReport does into a temporary file beside that
// file, which replaces it only once the whole document is written there. False, with the reason
// in `reason`, when it could not be; the file is then as it was before.
bool printReportToFile(const QTextDocument& document, const QTextCursor& selection,
                       QPrinter& printer, QString* reason);

} // namespace zuduze
