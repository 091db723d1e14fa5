// Printing, in a Qt plugin that the program loads the first time something is printed: Qt Print
// Support, which printing needs, is a library the program would otherwise load and relocate at
// every start (0.3 MiB and 2.2 million instructions before the first frame), for a report most
// runs never print. The plugin asks for the printer with the print dialog itself.
#pragma once

#include <QString>
#include <QtPlugin>

class QTextCursor;
class QTextDocument;
class QWidget;

namespace zuduze {

// How printing the report ended.
struct PrintOutcome {
    // NoPrinter: none is installed, and the system offers nothing to print on without one.
    enum class Result { Cancelled, Printed, NotWritten, NoPrinter };
    Result result = Result::Cancelled;
    // For NotWritten: the file printed to and why it could not be written.
    QString file;
    QString reason;
};

// What the plugin offers; its work is done by the functions of ReportPrinting.h.
class ReportPrinter {
public:
    virtual ~ReportPrinter() = default;
    // The print dialog, with "selection" offered and chosen when `selection` selects something;
    // then the selection or the whole document printed on the printer chosen, to a file the way
    // printReportToFile does.
    virtual PrintOutcome printReport(QWidget* owner, const QTextDocument& document,
                                     const QTextCursor& selection) = 0;
};

// The plugin, loaded on first use from the program's private library folder and kept for the
// run. Null when it cannot be loaded, with the message that says so and why in `message`.
ReportPrinter* loadReportPrinter(QString* message);

} // namespace zuduze

#define ZUDUZE_REPORT_PRINTER_IID "example.orvath.ZuduzeRidavaviz.ReportPrinter/1"
Q_DECLARE_INTERFACE(zuduze::ReportPrinter, ZUDUZE_REPORT_PRINTER_IID)
