#include "ui/printing/ReportPrinting.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <filesystem>
#include <memory>
#include <system_error>

namespace zuduze {

namespace {

// Lays `document` out on the printer's pages within margins of 2 cm and prints it page by page.
// QTextDocument::print would add page numbers: the report has no footer of its own.
bool printDocument(const QTextDocument& document, QPrinter& printer) {
    std::unique_ptr<QTextDocument> copy(document.clone());
    copy->documentLayout()->setPaintDevice(&printer);
    // The margins go round the page, not into the layout, which would scale them once more.
    copy->setDocumentMargin(0);
    const QPointF margin(2 / 2.54 * printer.logicalDpiX(), 2 / 2.54 * printer.logicalDpiY());
    const QSizeF page(printer.width() - 2 * margin.x(), printer.height() - 2 * margin.y());
    copy->setPageSize(page);

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (int index = 0; index < copy->pageCount(); ++index) {
        if (index > 0 && !printer.newPage())
            return false;
        const QRectF view(QPointF(0, index * page.height()), page);
        painter.save();
        painter.translate(margin - view.topLeft());
        copy->drawContents(&painter, view);
        painter.restore();
    }
    return painter.end();
}

// A new, empty file beside `target`, named after it (so that its suffix, which can set the
// printer's output format, stays the same). Empty, with the reason, when none could be made.
QString makeFileBeside(const QFileInfo& target, QString* reason) {
    const QDir folder = target.absoluteDir();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = folder.filePath(
            QStringLiteral(".%1-%2")
                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))
                .arg(target.fileName()));
        QFile file(name);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (target.exists())
                file.setPermissions(QFile::permissions(target.absoluteFilePath()));
            return name;
        }
        if (!QFileInfo::exists(name)) {
            *reason = file.errorString();
            return {};
        }
    }
    *reason = QCoreApplication::translate("zuduze::ReportPrinting",
                                          "No temporary file could be made beside it.");
    return {};
}

// The PDF engine ignores failed writes. A whole PDF ends with the offset of its cross-reference
// table, counted by the engine as it wrote; after a failed write it points elsewhere.
bool isWholePdf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 64)
        return false;
    if (!file.read(5).startsWith("%PDF-") || !file.seek(file.size() - 64))
        return false;
    static const QRegularExpression tail(QStringLiteral("startxref\\s+(\\d+)\\s+%%EOF\\s*$"));
    const QRegularExpressionMatch found = tail.match(QString::fromLatin1(file.read(64)));
    bool valid = false;
    const qint64 table = found.captured(1).toLongLong(&valid);
    return found.hasMatch() && valid && file.seek(table) && file.read(4) == "xref";
}

} // namespace

PrinterChoice askPrinterWithDialog(QWidget* owner, QPrinter& printer, bool hasSelection) {
#ifdef Q_OS_WIN
    // Qt shows Windows' own dialog there. Without an installed printer Qt's printer prints to
    // PDF, a printer that dialog does not take: it would not come up, as if cancelled.
    if (printer.outputFormat() != QPrinter::NativeFormat)
        return PrinterChoice::NoPrinter;
#endif
    QPrintDialog dialog(&printer, owner);
    // Keeps printing to a file, the page size and collating; only the page range goes, since
    // the selection alone decides what is printed.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, hasSelection);
    dialog.setPrintRange(hasSelection ? QAbstractPrintDialog::Selection
                                      : QAbstractPrintDialog::AllPages);
    // Qt's own dialog keeps offering "Pages from ... to" without that option; picked, it would
    // be ignored. Its controls go, found by the names of Qt's form; a native dialog has none.
    if (auto* range = dialog.findChild<QWidget*>(QStringLiteral("gbPrintRange"))) {
        for (const char* name :
             {"printRange", "from", "label_3", "to", "pagesRadioButton", "pagesLineEdit"}) {
            if (auto* control = range->findChild<QWidget*>(QLatin1String(name)))
                control->hide();
        }
    }
    return dialog.exec() == QDialog::Accepted ? PrinterChoice::Chosen : PrinterChoice::Cancelled;
}

bool printReport(const QTextDocument& document, const QTextCursor& selection, QPrinter& printer) {
    // The selection alone decides what is printed, never a range from the print dialog.
    printer.setPrintRange(QPrinter::AllPages);
    printer.setPageRanges({});
    if (!selection.hasSelection())
        return printDocument(document, printer);
    QTextDocument part;
    part.setDefaultFont(document.defaultFont());
    QTextCursor(&part).insertFragment(selection.selection());
    return printDocument(part, printer);
}

bool printReportToFile(const QTextDocument& document, const QTextCursor& selection,
                       QPrinter& printer, QString* reason) {
    const QString outputFile = printer.outputFileName();
    QFileInfo target(outputFile);
    if (target.isSymLink()) // the file it leads to is replaced, not the link
        target.setFile(target.symLinkTarget());
    const QString temporary = makeFileBeside(target, reason);
    if (temporary.isEmpty())
        return false;

    printer.setOutputFileName(temporary);
    const bool printed = printReport(document, selection, printer);
    printer.setOutputFileName(outputFile);
    // Other formats than PDF (a printer driver's own, on some systems) cannot be checked here.
    const bool whole =
        printed && (printer.outputFormat() != QPrinter::PdfFormat || isWholePdf(temporary));
    std::error_code failure;
    if (whole)
        std::filesystem::rename(QFile(temporary).filesystemFileName(),
                                QFile(target.absoluteFilePath()).filesystemFileName(), failure);
    if (whole && !failure)
        return true;

    QFile::remove(temporary);
    if (!whole) {
        // What stopped the writing is not reported by the printer; most often the disk is full.
        *reason = QCoreApplication::translate(
            "zuduze::ReportPrinting", "Not all of it could be written: the disk may be full.");
    } else {
        *reason = QString::fromStdString(failure.message());
    }
    return false;
}

} // namespace zuduze
