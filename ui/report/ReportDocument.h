// The report: what the sign window shows, as formatted rich text. composeReport() writes it into
// a document (the report window's, or any other); printReport() lays a document, or the part of
// it a selection covers, out on a printer. Both work without any window, so tests drive them
// directly.
#pragma once

class QPrinter;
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

} // namespace zuduze
