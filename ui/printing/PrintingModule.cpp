// The printing module's entry: the Printing the program asks for (Printing.h), made of the
// functions of ReportPrinting.h.
#include "ui/printing/Printing.h"
#include "ui/printing/ReportPrinting.h"
#include "ui/services/WindowServices.h"

#include <QPrinter>
#include <QTextCursor>

namespace zuduze {

namespace {

class ModulePrinting final : public Printing {
public:
    bool askPrinter(QWidget* owner, QPrinter& printer, bool hasSelection) override {
        return askPrinterWithDialog(owner, printer, hasSelection);
    }

    PrintOutcome printReport(QWidget* owner, const QTextDocument& document,
                             const QTextCursor& selection, WindowServices& services) override {
        PrintOutcome outcome;
        QPrinter printer(QPrinter::HighResolution);
        // If the services report no printer chosen, the default outcome, Cancelled, is returned.
        // Otherwise the result starts as Printed and changes only if writing a file fails.
        if (!services.askPrinter(owner, printer, selection.hasSelection()))
            return outcome;
        outcome.result = PrintOutcome::Result::Printed;
        // An empty output file name means a printer was chosen. A file name means printing to
        // file, and on failure the reason goes into outcome.reason and the file name into
        // outcome.file.
        if (printer.outputFileName().isEmpty()) {
            zuduze::printReport(document, selection, printer);
        } else if (!printReportToFile(document, selection, printer, &outcome.reason)) {
            outcome.result = PrintOutcome::Result::NotWritten;
            outcome.file = printer.outputFileName();
        }
        return outcome;
    }
};

} // namespace

} // namespace zuduze

// Exported with C linkage so the function has an unmangled name, and it returns the same static
// instance on every call.
extern "C" Q_DECL_EXPORT zuduze::Printing* zuduzePrinting() {
    static zuduze::ModulePrinting printing;
    return &printing;
}
