// The printing plugin: the ReportPrinter the program loads (Printing.h), made of the functions
// of ReportPrinting.h.
#include "ui/printing/Printing.h"
#include "ui/printing/ReportPrinting.h"

#include <QObject>
#include <QPrinter>
#include <QTextCursor>

namespace zuduze {

// Q_PLUGIN_METADATA and Q_INTERFACES carry the same IID that Printing.h declares, which lets
// qobject_cast in loadReportPrinter recognise this object as a ReportPrinter.
class PrintingPlugin final : public QObject, public ReportPrinter {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZUDUZE_REPORT_PRINTER_IID)
    Q_INTERFACES(zuduze::ReportPrinter)

public:
    PrintOutcome printReport(QWidget* owner, const QTextDocument& document,
                             const QTextCursor& selection) override {
        PrintOutcome outcome;
        QPrinter printer(QPrinter::HighResolution);
        // Cancelled returns the default outcome unchanged, while NoPrinter gets its own result so
        // the caller can tell it apart from a cancel.
        switch (askPrinterWithDialog(owner, printer, selection.hasSelection())) {
        case PrinterChoice::Cancelled:
            return outcome;
        case PrinterChoice::NoPrinter:
            outcome.result = PrintOutcome::Result::NoPrinter;
            return outcome;
        case PrinterChoice::Chosen:
            break;
        }
        outcome.result = PrintOutcome::Result::Printed;
        // With no output file name, the report goes to the chosen printer. With a file name,
        // printReportToFile writes it, and on failure the outcome becomes NotWritten with the file
        // and the reason.
        if (printer.outputFileName().isEmpty()) {
            zuduze::printReport(document, selection, printer);
        } else if (!printReportToFile(document, selection, printer, &outcome.reason)) {
            outcome.result = PrintOutcome::Result::NotWritten;
            outcome.file = printer.outputFileName();
        }
        return outcome;
    }
};

} // namespace zuduze

#include "PrintingPlugin.moc"
