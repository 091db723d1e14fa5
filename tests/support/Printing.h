// What the printing tests share: the person at the print dialogs the printing plugin shows (the
// tests answer Qt's own dialog, as the program shows it, rather than a stand-in), and the text a
// printed PDF file holds.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

class QPrintDialog;

namespace zuduze::test {

// While it lives, every print dialog that comes up is recorded and handed to `answer`; whatever
// is still up afterwards is cancelled. Without an answer, every dialog is cancelled.
class PrintDialogAnswers final : public QObject {
public:
    explicit PrintDialogAnswers(std::function<void(QPrintDialog&)> answer = {});

    // For each dialog that came up, whether it offered "selection" (and had it chosen).
    QList<bool> selectionOffered;

private:
    void look();

    std::function<void(QPrintDialog&)> answer_;
    QTimer timer_;
};

// Chooses printing to the PDF file `path` in `dialog` and accepts it.
void printToFile(QPrintDialog& dialog, const QString& path);

// The text of the PDF file at `path`, as pdftotext reads it; empty, with `failure` set, when it
// could not be read.
QString pdfText(const QString& path, QString* failure);

} // namespace zuduze::test
