#include "ui/windows/ReportWindow.h"

#include "ui/AppInfo.h"
#include "ui/printing/Printing.h"
#include "ui/report/ReportDocument.h"
#include "ui/report/RtfWriter.h"
#include "ui/services/WindowServices.h"
#include "ui/site/PromoTexts.h"
#include "ui/site/WebLinks.h"
#include "ui/widgets/Clickable.h"
#include "ui/widgets/EnterPressesButton.h"
#include "ui/widgets/LabelFitting.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/ProgramIcon.h"
#include "ui/widgets/WindowPlacement.h"
#include "ui_ReportWindow.h"

#include <QDir>
#include <QSaveFile>
#include <QTextCursor>
#include <algorithm>

namespace zuduze {

namespace {

// A one-line label sized to its text, kept centred where its box was centred.
void fitCentred(QLabel* label) {
    const int centre = label->geometry().center().x();
    fitLabelToText(label, LabelFit::Exact);
    label->move(std::max(0, centre - label->width() / 2), label->y());
}

// A write can stop short (the disk filled up); the next one then says why.
bool writeAll(QIODevice& device, const QByteArray& data) {
    for (qsizetype done = 0; done < data.size();) {
        const qint64 written = device.write(data.constData() + done, data.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

} // namespace

ReportWindow::ReportWindow(const SignRecord& sign, WindowServices& services, QWidget* owner)
    : QDialog(owner), services_(services), ui_(new Ui::ReportWindow), links_(services) {
    prepareFlatWindow(this, colours::purple);
    ui_->setupUi(this);
    applyLook();
    pressFocusedButtonOnEnter(this);
    setWindowTitle(kWindowCaption);
    setWindowIcon(programIcon());
    makeFixedWindow(this);
    setWindowFlag(Qt::Dialog); // a dialog of the sign window, not a window of its own

    ui_->forumSlogan->setText(promo::forumSlogan());
    ui_->visitSiteLink->setText(promo::visitSite());
    ui_->fullBrandOffer->setText(promo::fullBrandOffer());
    fitCentred(ui_->forumSlogan);
    fitCentred(ui_->visitSiteLink);
    fitLabelToText(ui_->fullBrandOffer, LabelFit::Grow);

    connect(ui_->saveButton, &QPushButton::clicked, this, &ReportWindow::save);
    connect(ui_->printButton, &QPushButton::clicked, this, &ReportWindow::print);
    onClick(ui_->forumSlogan, [&services] { openHomePage(services); });
    onClick(ui_->visitSiteLink, [&services] { openHomePage(services); });
    onClick(ui_->fullBrandOffer, [&services] { openFullBrandPage(services); });

    links_.hook(*ui_->reportView, *this);
    composeReport(*ui_->reportView->document(), sign);
    // The box's own caret was carried along to the end; the report opens at its top.
    ui_->reportView->moveCursor(QTextCursor::Start);

    fitOnScreen(this, ui_->centralwidget);
    centreOnScreen(this);
}

void ReportWindow::applyLook() {
    for (QLabel* link : {ui_->forumSlogan, ui_->visitSiteLink}) {
        link->setFont(fontFor(fonts::link));
        setColours(link, {{QPalette::WindowText, colours::cyan}});
    }
    ui_->fullBrandOffer->setFont(fontFor(fonts::strongLink));
    setColours(ui_->fullBrandOffer, {{QPalette::WindowText, colours::brightCyan}});
    setTextBoxLook(ui_->reportView);
    ui_->reportView->setFont(fontFor(fonts::report));
    for (QPushButton* button : {ui_->saveButton, ui_->printButton})
        setFlatButtonLook(button);
}

ReportWindow::~ReportWindow() {
    delete ui_;
}

void ReportWindow::done(int result) {
    links_.unhook();
    QDialog::done(result);
}

void ReportWindow::save() {
    const QString path = services_.askSaveFileName(
        this, {kAppTitle, tr("Rich Text Format (*.rtf)"), QStringLiteral("rtf")});
    if (path.isEmpty())
        return;

    // Written to a temporary file that replaces the old one only once complete, so a failed save
    // leaves the old file as it was. Unbuffered: commit() renames even when its own flush fails
    // (a full disk), so every byte must be known written before it.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
        writeAll(file, rtfFromDocument(*ui_->reportView->document())) && file.commit())
        return;
    const QString reason = file.errorString();
    if (file.isOpen()) { // the temporary file goes before the message is up
        file.cancelWriting();
        file.commit();
    }
    services_.showMessage(this,
                          tr("The report could not be saved as \"%1\".\r\n\r\n%2")
                              .arg(QDir::toNativeSeparators(path), reason),
                          MessageIcon::Critical);
}

void ReportWindow::print() {
    QString message;
    ReportPrinter* printer = loadReportPrinter(&message);
    if (!printer) {
        services_.showMessage(this, message, MessageIcon::Critical);
        return;
    }
    const PrintOutcome outcome =
        printer->printReport(this, *ui_->reportView->document(), ui_->reportView->textCursor());
    if (outcome.result == PrintOutcome::Result::NotWritten)
        services_.showMessage(this,
                              tr("The report could not be printed to \"%1\".\r\n\r\n%2")
                                  .arg(QDir::toNativeSeparators(outcome.file), outcome.reason),
                              MessageIcon::Critical);
    else if (outcome.result == PrintOutcome::Result::NoPrinter)
        services_.showMessage(this, tr("The report cannot be printed: no printer is installed."),
                              MessageIcon::Information);
}

} // namespace zuduze
