// Printing, in a module of its own that the program loads the first time something is printed:
// Qt Print Support, which printing needs, is a library the program would otherwise load and
// relocate at every start, for a report most runs never print.
#pragma once

#include <QString>

class QPrinter;
class QTextCursor;
class QTextDocument;
class QWidget;

namespace zuduze {

class WindowServices;

// How printing the report ended.
struct PrintOutcome {
    enum class Result { Cancelled, Printed, NotWritten };
    Result result = Result::Cancelled;
    // For NotWritten: the file printed to and why it could not be written.
    QString file;
    QString reason;
};

// What the module offers; its functions are those of ReportPrinting.h.
class Printing {
public:
    virtual ~Printing() = default;
    // The print dialog for `printer` (askPrinterWithDialog).
    virtual bool askPrinter(QWidget* owner, QPrinter& printer, bool hasSelection) = 0;
    // Asks `services` for a printer, with the selection offered when there is one, and prints
    // the selection or the whole document on it: to a file the way printReportToFile does.
    virtual PrintOutcome printReport(QWidget* owner, const QTextDocument& document,
                                     const QTextCursor& selection, WindowServices& services) = 0;
};

// The module, loaded on first use from the program's private library folder and kept for the
// run. Null when it cannot be loaded, with the message that says so and why in `message`.
Printing* loadPrinting(QString* message);

// The name of the function the module exports, which returns its Printing.
inline constexpr char kPrintingEntry[] = "zuduzePrinting";

} // namespace zuduze
