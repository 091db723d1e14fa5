#include "tests/support/Printing.h"

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace zuduze::test {

PrintDialogAnswers::PrintDialogAnswers(std::function<void(QPrintDialog&)> answer)
    : answer_(std::move(answer)) {
    connect(&timer_, &QTimer::timeout, this, &PrintDialogAnswers::look);
    timer_.start(10);
}

void PrintDialogAnswers::look() {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (!dialog)
        return;
    selectionOffered.append(dialog->testOption(QAbstractPrintDialog::PrintSelection) &&
                            dialog->printRange() == QAbstractPrintDialog::Selection);
    if (answer_)
        answer_(*dialog);
    if (dialog->isVisible())
        dialog->reject();
}

// The controls of Qt's own dialog, by the names of its form.
void printToFile(QPrintDialog& dialog, const QString& path) {
    auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
    auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    QVERIFY(printers && fileName);
    const int toFile = printers->findText(QStringLiteral("Print to File (PDF)"));
    QVERIFY(toFile >= 0);
    printers->setCurrentIndex(toFile);
    fileName->setText(path);
    dialog.accept();
}

QString pdfText(const QString& path, QString* failure) {
    const QString program = QStandardPaths::findExecutable("pdftotext");
    if (program.isEmpty()) {
        *failure = "pdftotext is missing: run scripts/install-deps test";
        return {};
    }
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, {"-enc", "UTF-8", path, "-"});
    if (!process.waitForFinished(60'000) || process.exitCode() != 0) {
        process.kill();
        *failure = "pdftotext failed: " + QString::fromLocal8Bit(process.readAllStandardError());
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace zuduze::test
