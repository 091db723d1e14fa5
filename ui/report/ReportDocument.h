// The report: what the sign window shows, as formatted rich text. composeReport() writes it into
// a document (the report window's, or any other); it works without any window, so tests drive
// it directly. Printing it is ui/printing's.
#pragma once

class QTextDocument;

namespace zuduze {

struct SignRecord;

// Appends the report of `sign` to `document`: the credit line, each attribute's heading (bold,
// dark red) and value (black), the characteristics, and the credit line again.
void composeReport(QTextDocument& document, const SignRecord& sign);

} // namespace zuduze
