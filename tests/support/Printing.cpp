/*
 * Print tests get two helpers here: a watcher for print dialogs, and a reader for the text of a
 * printed PDF. The watcher's timer polls every 10 ms for an active modal print dialog. For each
 * one it records whether selection printing was offered and chosen, hands the dialog to the
 * answer, then rejects it if it is still up. printToFile fills Qt's own dialog by the object names
 * of its form. pdfText runs pdftotext as a child process with a one-minute limit, except under
 * Wine. There it starts the host's shell and waits for a result file to appear.
 */
#include "tests/support/Printing.h"

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#ifdef Q_OS_WIN
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <windows.h>
#endif

namespace zuduze::test {

PrintDialogAnswers::PrintDialogAnswers(std::function<void(QPrintDialog&)> answer)
    : answer_(std::move(answer)) {
    // Polling works because a modal dialog's exec() runs a nested event loop, in which this timer
    // keeps firing.
    connect(&timer_, &QTimer::timeout, this, &PrintDialogAnswers::look);
    timer_.start(10);
}

void PrintDialogAnswers::look() {
    // Ticks when no modal window is up, or when the modal window is not a print dialog, do
    // nothing.
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (!dialog)
        return;
    // True only when the selection option is enabled and the range is set to Selection; one entry
    // is added per dialog seen.
    selectionOffered.append(dialog->testOption(QAbstractPrintDialog::PrintSelection) &&
                            dialog->printRange() == QAbstractPrintDialog::Selection);
    if (answer_)
        answer_(*dialog);
    // An answer that accepted the dialog leaves it hidden; otherwise rejecting ends its exec() so
    // the test does not hang.
    if (dialog->isVisible())
        dialog->reject();
}

// The controls of Qt's own dialog, by the names of its form.
void printToFile(QPrintDialog& dialog, const QString& path) {
    auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
    auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    // On failure QVERIFY returns from this function and leaves the dialog up, and look() then
    // rejects it.
    QVERIFY(printers && fileName);
    // Matched by the exact text shown in the list; -1 when that entry is missing.
    const int toFile = printers->findText(QStringLiteral("Print to File (PDF)"));
    QVERIFY(toFile >= 0);
    printers->setCurrentIndex(toFile);
    fileName->setText(path);
    dialog.accept();
}

#ifdef Q_OS_WIN
// Windows has no pdftotext; under Wine the host's reads the file. Wine runs a Linux program that a
// Windows one starts, but does not let the starter wait for it or read its output: the text goes
// to a file, which appears under its name only once it is whole.
QString pdfText(const QString& path, QString* failure) {
    using ToUnix = char*(CDECL*)(LPCWSTR);
    // Outside Wine kernel32 has no such export, so toUnix is null and the check below reports it.
    const auto toUnix = reinterpret_cast<ToUnix>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
    const auto unixName = [&](const QString& name) {
        char* converted = toUnix(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(name).utf16()));
        const QString result = converted ? QString::fromUtf8(converted) : QString();
        HeapFree(GetProcessHeap(), 0, converted);
        return result;
    };
    // Under Wine, drive Z: maps to the host's root, so this path is the host's pdftotext.
    if (!toUnix || !QFileInfo::exists(QStringLiteral("Z:/usr/bin/pdftotext"))) {
        *failure = "no pdftotext: on Windows the text of a PDF is read only under Wine, with the "
                   "host's (scripts/install-deps test)";
        return {};
    }
    const QTemporaryDir folder;
    const QString text = folder.filePath("text");
    const QString failed = text + ".failed";
    // sh -c passes the following arguments as $0 and $1. The output is first written to text.part
    // and then renamed to text, so a file named text is always complete. On failure, the captured
    // stderr is renamed to text.failed instead.
    const QString script = QStringLiteral("/usr/bin/pdftotext -enc UTF-8 \"$0\" \"$1.part\" "
                                          "2>\"$1.failed.part\" && mv \"$1.part\" \"$1\" "
                                          "|| mv \"$1.failed.part\" \"$1.failed\"");
    if (!QProcess::startDetached(QStringLiteral("Z:/bin/sh"),
                                 {"-c", script, unixName(path), unixName(text)})) {
        *failure = "pdftotext could not be started through Wine";
        return {};
    }
    // qWaitFor keeps processing events while polling for either file, for up to 60000 ms.
    if (!QTest::qWaitFor([&] { return QFile::exists(text) || QFile::exists(failed); }, 60'000)) {
        *failure = "pdftotext did not finish within a minute";
        return {};
    }
    QFile result(QFile::exists(text) ? text : failed);
    const QString output = result.open(QIODevice::ReadOnly) ? QString::fromUtf8(result.readAll())
                                                            : result.errorString();
    if (result.fileName() == failed) {
        *failure = "pdftotext failed: " + output;
        return {};
    }
    return output;
}
#else
QString pdfText(const QString& path, QString* failure) {
    const QString program = QStandardPaths::findExecutable("pdftotext");
    if (program.isEmpty()) {
        *failure = "pdftotext is missing: run scripts/install-deps test";
        return {};
    }
    QProcess process;
    // Standard input is the null device, so the child never waits for input.
    process.setStandardInputFile(QProcess::nullDevice());
    // The output file "-" makes pdftotext write the text to standard output.
    process.start(program, {"-enc", "UTF-8", path, "-"});
    // Both a timeout and a non-zero exit count as failure; stderr is read after the kill.
    if (!process.waitForFinished(60'000) || process.exitCode() != 0) {
        process.kill();
        *failure = "pdftotext failed: " + QString::fromLocal8Bit(process.readAllStandardError());
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}
#endif

} // namespace zuduze::test
