// The report: what the sign window shows, as formatted rich text. composeReport() writes it into
// a document (the report window's, or any other); printReport() lays a document, or the part of
// it a selection covers, out on a printer; printReportToFile() does the same into the file a
// printer prints to, the way a report is saved. They work without any window, so tests drive them
// directly.
#pragma once

class QPrinter;
class QString;
class QTextCursor;
class QTextDocument;

namespace zuduze {

struct SignRecord;

// Appends the report of `sign` to `document`: the credit line, each attribute's heading (bold,
// dark red) and value (black), the characteristics, and the credit line again.
void composeReport(QTextDocument& document, const SignRecord& sign);

// Prints `selection` when it selects something, else the whole `document`, within margins of
// 2 cm and with no page numbers. False when the printer could not be started.
bool printReport(const QTextDocument& document, const QTextCursor& selection, QPrinter& printer);

// For a printer with an output file: prints as printReport does into a temporary file beside that
// file, which replaces it only once the whole document is written there. False, with the reason
// in `reason`, when it could not be; the file is then as it was before.
bool printReportToFile(const QTextDocument& document, const QTextCursor& selection,
                       QPrinter& printer, QString* reason);

} // namespace zuduze
