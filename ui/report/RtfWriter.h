// Rich Text Format out of a QTextDocument, which Qt cannot write itself. The report window saves
// its report through this; it is a pure function from the document to the file's bytes.
//
// Kept: the paragraphs, and per run the font, its size, bold, italic, underline, strike-out and
// the text colour. Links keep their look but not their target: as HYPERLINK fields they would
// show up in unrtf as the field's instruction instead of the text. Not kept: paragraph alignment
// and spacing, lists, tables (their cells come out as paragraphs) and images.
#pragma once

#include <QByteArray>

class QTextDocument;

namespace zuduze {

// The document's text is written as ASCII: every other UTF-16 unit as "\uN\'hh", N signed and hh
// its Windows-1252 byte (or "?" where that code page has none), so readers that know Unicode
// take N and the others the byte.
QByteArray rtfFromDocument(const QTextDocument& document);

} // namespace zuduze
