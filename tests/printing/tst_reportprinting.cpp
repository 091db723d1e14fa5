#include "core/SignCatalogue.h"
#include "tests/support/FileSystemFaults.h"
#include "tests/support/Printing.h"
#include "ui/printing/ReportPrinting.h"
#include "ui/report/ReportDocument.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <memory>

using namespace zuduze;
using zuduze::test::readAll;
using zuduze::test::writeAll;

namespace {

// A printer that prints to the PDF file `path`, as the print dialog leaves it.
void printToPdf(QPrinter& printer, const QString& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
}

} // namespace

class TestReportPrinting : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

#ifdef Q_OS_WIN
    void noPrinter();
#else
    void printDialog_data();
    void printDialog();
#endif
    void printToFile_data();
    void printToFile();
    void printToFileFails_data();
    void printToFileFails();

private:
    QTextDocument report;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<test::PrivateMounts> mounts;
};

void TestReportPrinting::init() {
    report.clear();
    composeReport(report, signCatalogue[TreeSign::Oak]);
    dir = std::make_unique<QTemporaryDir>();
    mounts = std::make_unique<test::PrivateMounts>();
}

void TestReportPrinting::cleanup() {
    mounts.reset();
    dir.reset();
}

#ifdef Q_OS_WIN
// Windows' own dialog, which Qt shows there, takes installed printers only; with none, as under
// Wine, the caller is told so and no dialog waits for an answer that cannot come.
void TestReportPrinting::noPrinter() {
    if (!QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("a printer is installed: Windows' own print dialog would come up, which a test "
              "cannot answer");
    QPrinter printer;
    QCOMPARE(askPrinterWithDialog(nullptr, printer, false), PrinterChoice::NoPrinter);
    QCOMPARE(askPrinterWithDialog(nullptr, printer, true), PrinterChoice::NoPrinter);
}
#else
// The real print dialog: no page range, "selection" offered and chosen only when there is one,
// and printing to a file still there.
void TestReportPrinting::printDialog_data() {
    QTest::addColumn<bool>("hasSelection");
    QTest::newRow("nothing selected") << false;
    QTest::newRow("text selected") << true;
}

void TestReportPrinting::printDialog() {
    QFETCH(bool, hasSelection);
    bool seen = false;
    QTimer::singleShot(0, this, [&] {
        const auto closer = qScopeGuard([] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        seen = true;
        QVERIFY(!dialog->testOption(QAbstractPrintDialog::PrintPageRange));
        QCOMPARE(dialog->testOption(QAbstractPrintDialog::PrintSelection), hasSelection);
        QCOMPARE(dialog->printRange(),
                 hasSelection ? QAbstractPrintDialog::Selection : QAbstractPrintDialog::AllPages);
        QVERIFY(dialog->testOption(QAbstractPrintDialog::PrintToFile));
        // The options show what can be picked: no page range of either kind.
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            if (button->text().startsWith("&Options"))
                button->click();
        }
        QStringList ranges;
        for (QRadioButton* range : dialog->findChildren<QRadioButton*>()) {
            if (range->isVisibleTo(dialog) && range->isEnabled())
                ranges << range->text();
        }
        QVERIFY2(ranges.contains("Print all"), qPrintable(ranges.join(", ")));
        QCOMPARE(ranges.contains("Selection"), hasSelection);
        QVERIFY2(ranges.filter("Pages").isEmpty(), qPrintable(ranges.join(", ")));
        int counters = 0;
        for (QSpinBox* spin : dialog->findChildren<QSpinBox*>())
            counters += spin->isVisibleTo(dialog) ? 1 : 0;
        QCOMPARE(counters, 1); // the number of copies, and no first and last page
    });
    QPrinter printer;
    QCOMPARE(askPrinterWithDialog(nullptr, printer, hasSelection), PrinterChoice::Cancelled);
    QVERIFY(seen);
}
#endif

// Word for word what is selected, or the whole report: a page range a dialog might still hand
// back is ignored. An earlier PDF of the same name is replaced and keeps its permissions.
void TestReportPrinting::printToFile_data() {
    QTest::addColumn<QString>("selected"); // empty: nothing selected
    QTest::addColumn<bool>("pickRange");   // the printer comes with pages 2 to 2
    QTest::addColumn<bool>("existing");    // an earlier PDF of the same name, readable by its group

    QTest::newRow("whole report") << "" << false << false;
    QTest::newRow("whole report, range picked") << "" << true << false;
    QTest::newRow("selection") << "Lucky Color :Black and dark brown" << false << false;
    QTest::newRow("selection, range picked")
        << "Lucky Color :Black and dark brown" << true << false;
    QTest::newRow("over an earlier PDF") << "" << false << true;
}

void TestReportPrinting::printToFile() {
    QFETCH(QString, selected);
    QFETCH(bool, pickRange);
    QFETCH(bool, existing);
    const QString pdf = dir->filePath("report.pdf");
    QFile::Permissions permissions; // as the system keeps them: Windows has no group's
    if (existing) {
        QVERIFY(writeAll(pdf, "%PDF-1.4 an earlier print"));
        QVERIFY(
            QFile::setPermissions(pdf, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        permissions = QFile::permissions(pdf) & 0x7077;
    }
    QTextCursor selection(&report);
    if (!selected.isEmpty()) {
        selection = report.find(selected);
        QVERIFY(!selection.isNull());
    }
    QPrinter printer(QPrinter::HighResolution);
    printToPdf(printer, pdf);
    if (pickRange) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 2);
    }

    QString reason;
    QVERIFY2(printReportToFile(report, selection, printer, &reason), qPrintable(reason));

    QCOMPARE(printer.outputFileName(), pdf);
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"report.pdf"});
    if (existing)
        QCOMPARE(QFile::permissions(pdf) & 0x7077, permissions); // owner, group, others
    QString failure;
    const QString printed = test::pdfText(pdf, &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // Nothing left out, and no page number or other text of our own.
    const QString expected = selected.isEmpty() ? report.toPlainText() : selected;
    QCOMPARE(printed.simplified(), expected.simplified());
}

// Printing to a file is saved as the report is: an old PDF stays byte for byte when the new one
// cannot be written whole, nothing is left behind, and the reason says why.
void TestReportPrinting::printToFileFails_data() {
    // "mounted" full file system, file size "limit", folder "gone", old PDF "in use"
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("oldFile");
    QTest::addColumn<QString>("reason"); // empty: the system's own words, whatever they are

#ifdef Q_OS_WIN
    // Windows makes no full disk and no file size limit for a test; an old PDF held open by
    // another program fails the print as late, once the new one is written whole.
    QTest::newRow("PDF in use") << "in use" << true << "";
    QTest::newRow("folder gone") << "gone" << false << "";
#else
    const QString full = "Not all of it could be written: the disk may be full.";
    QTest::newRow("full file system, over a PDF") << "mounted" << true << full;
    QTest::newRow("full file system, new name") << "mounted" << false << full;
    QTest::newRow("file size limit, over a PDF") << "limit" << true << full;
    QTest::newRow("file size limit, new name") << "limit" << false << full;
    QTest::newRow("folder gone") << "gone" << false << "No such file or directory";
#endif
}

void TestReportPrinting::printToFileFails() {
    QFETCH(QString, fault);
    QFETCH(bool, oldFile);
    QFETCH(QString, reason);
    const QString folder = dir->filePath("disk");
    if (fault != "gone")
        QVERIFY(QDir(dir->path()).mkdir("disk"));
    if (fault == "mounted" && !mounts->mountSmall(folder, 64))
        QSKIP(qPrintable(mounts->why() + "; the file size limit rows stand in for it"));
    const QString pdf = folder + "/report.pdf";
    const QByteArray old = "%PDF-1.4 an earlier print";
    if (oldFile)
        QVERIFY(writeAll(pdf, old));
    if (fault == "mounted")
        QVERIFY(test::fillUp(folder));
    QFile holder(pdf); // another program's handle, which does not let the file be replaced
    if (fault == "in use")
        QVERIFY(holder.open(QIODevice::ReadOnly));
    QPrinter printer(QPrinter::HighResolution);
    printToPdf(printer, pdf);

    QString why;
    {
        std::unique_ptr<test::FileSizeLimit> limit;
        if (fault == "limit") {
            limit = std::make_unique<test::FileSizeLimit>(2048); // less than the report
            QVERIFY(limit->isSet());
        }
        QVERIFY(!printReportToFile(report, QTextCursor(&report), printer, &why));
    }

    if (reason.isEmpty())
        QVERIFY2(why.size() > 3, qPrintable(why));
    else
        QCOMPARE(why, reason);
    QCOMPARE(printer.outputFileName(), pdf);
    QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    left.removeAll("filler");
    QCOMPARE(left, oldFile ? QStringList{"report.pdf"} : QStringList{});
    if (oldFile)
        QCOMPARE(readAll(pdf), old);
}

QTEST_MAIN(TestReportPrinting)
#include "tst_reportprinting.moc"
