/*
 * Builds the window where a name and a date of birth are entered, and turns a request into either
 * a message or the signRequested signal. The constructor styles the window, fills the day, month
 * and year lists and wires the button, the menu actions and the web links. requestSign reads the
 * boxes into BirthDetails, runs validateBirthDetails, and on success looks up the day's sign with
 * signForDate and emits its record from signCatalogue. The owner may call pickBrandOffer to decide
 * which of the two stacked offers shows.
 */
#include "ui/windows/MainWindow.h"

#include "core/BirthDetails.h"
#include "core/SignCatalogue.h"
#include "core/TreeCalendar.h"
#include "ui/AppInfo.h"
#include "ui/services/WindowServices.h"
#include "ui/site/PromoTexts.h"
#include "ui/site/WebLinks.h"
#include "ui/widgets/Clickable.h"
#include "ui/widgets/EnterPressesButton.h"
#include "ui/widgets/LabelFitting.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/NameInput.h"
#include "ui/widgets/ProgramIcon.h"
#include "ui/widgets/WindowPlacement.h"
#include "ui_MainWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <cmath>

namespace zuduze {

void MainWindow::applyLook() {
    // The menu bar keeps the desktop's font and colours; everything else was made with the
    // window's.
    keepDesktopLook(ui_->menubar);
    // Auto-filling makes the menu bar and the central area paint their palette's window colour.
    ui_->menubar->setAutoFillBackground(true);
    ui_->centralwidget->setAutoFillBackground(true);
    for (QGroupBox* group : {ui_->detailsGroup, ui_->nameGroup})
        setColours(group,
                   {{QPalette::WindowText, colours::white}, {QPalette::Mid, colours::frame}});
    for (QLabel* caption : {ui_->firstNameCaption, ui_->middleNameCaption, ui_->lastNameCaption,
                            ui_->dateOfBirthCaption})
        setColours(caption, {{QPalette::WindowText, colours::yellow}});
    // Line edits and drop-down lists, and the lists' popups, which take their palette.
    for (QWidget* box :
         std::initializer_list<QWidget*>{ui_->firstNameEdit, ui_->middleNameEdit, ui_->lastNameEdit,
                                         ui_->dayList, ui_->monthList, ui_->yearList}) {
        setColours(box, {{QPalette::Base, colours::purple},
                         {QPalette::Text, colours::cyan},
                         {QPalette::ButtonText, colours::cyan},
                         {QPalette::Mid, colours::boxBorder},
                         {QPalette::Highlight, colours::boxHighlight},
                         {QPalette::HighlightedText, colours::white}});
    }
    setFlatButtonLook(ui_->signButton);
    ui_->forumBanner->setFont(fontFor(fonts::banner));
    setColours(ui_->forumBanner,
               {{QPalette::Window, colours::paleCyan}, {QPalette::WindowText, colours::black}},
               true);
    setColours(ui_->offersFrame, {{QPalette::Window, colours::paleCyan}}, true);
    // The two offers lie one over the other: each fills its background to hide the other.
    for (QLabel* offer : {ui_->coBrandOffer, ui_->fullBrandOffer}) {
        offer->setFont(fontFor(fonts::strongLink));
        setColours(offer,
                   {{QPalette::Window, colours::paleCyan}, {QPalette::WindowText, colours::link}},
                   true);
    }
}

MainWindow::MainWindow(WindowServices& services)
    : QMainWindow(nullptr), services_(services), ui_(new Ui::MainWindow) {
    prepareFlatWindow(this, colours::purple);
    // setupUi creates every widget that the calls below touch, so it must come before applyLook
    // and the rest.
    ui_->setupUi(this);
    pressFocusedButtonOnEnter(this);
    setWindowTitle(kWindowCaption);
    setWindowIcon(programIcon());
    ui_->centralwidget->setFixedSize(414, 250);
    makeFixedWindow(this);
    applyLook();

    ui_->forumBanner->setText(promo::forumBanner());
    ui_->coBrandOffer->setText(promo::coBrandOffer());
    ui_->fullBrandOffer->setText(promo::fullBrandOffer());
    // Laid out for Verdana and DejaVu Sans, yet each system's rasteriser measures them a few
    // pixels apart (in DejaVu, "The Ruling Animal" takes 103 pixels on Windows, 100 on Linux):
    // a text wider than its label widens the label, whatever the font.
    fitLabelsToText(ui_->centralwidget);

    for (QLineEdit* box : {ui_->firstNameEdit, ui_->middleNameEdit, ui_->lastNameEdit}) {
        // Each of the three name boxes reports a broken rule as an information message over this
        // window.
        keepToNameRule(box, [this](const QString& message) {
            services_.showMessage(this, message, MessageIcon::Information);
        });
    }

    connect(ui_->signButton, &QPushButton::clicked, this, &MainWindow::requestSign);
    connect(ui_->requestSignAction, &QAction::triggered, this, &MainWindow::requestSign);
    // Close goes through closeEvent, so the Exit item also emits closed.
    connect(ui_->exitAction, &QAction::triggered, this, &QWidget::close);
    connect(ui_->aboutAction, &QAction::triggered, this, &MainWindow::aboutRequested);
    connectWebLinks(services,
                    {ui_->onlineHelpAction, ui_->visitUsAction, ui_->updateAction,
                     ui_->donateAction, ui_->makeMoneyAction, ui_->forumBanner, ui_->coBrandOffer});
    onClick(ui_->fullBrandOffer, [&services] { openFullBrandPage(services); });

    // Every month is offered 31 days; an impossible date such as 31 February is left to the check
    // in requestSign.
    for (int day = 1; day <= 31; ++day)
        ui_->dayList->addItem(QString::number(day));
    for (const char* month :
         {QT_TR_NOOP("January"), QT_TR_NOOP("February"), QT_TR_NOOP("March"), QT_TR_NOOP("April"),
          QT_TR_NOOP("May"), QT_TR_NOOP("June"), QT_TR_NOOP("July"), QT_TR_NOOP("August"),
          QT_TR_NOOP("September"), QT_TR_NOOP("October"), QT_TR_NOOP("November"),
          QT_TR_NOOP("December")})
        ui_->monthList->addItem(tr(month));
    // The year goes on as text, so its index is never used.
    for (int year = 1900; year <= 2099; ++year)
        ui_->yearList->addItem(QString::number(year));
    // A dozen rows that scroll are easier to pick from than a column of every entry.
    for (QComboBox* list : {ui_->dayList, ui_->monthList, ui_->yearList})
        list->setMaxVisibleItems(12);
    // The window opens at 1 January 1900.
    ui_->dayList->setCurrentIndex(0);
    ui_->monthList->setCurrentIndex(0);
    ui_->yearList->setCurrentIndex(0);

    fitOnScreen(this, ui_->centralwidget);
    centreOnScreen(this);
    ui_->firstNameEdit->setFocus();
}

MainWindow::~MainWindow() {
    delete ui_;
}

// Names go as typed, untrimmed; day and month as zero-based indices, the year as text: 5 March
// 1984 gives dayIndex 4, monthIndex 2, yearText "1984".
BirthDetails MainWindow::readBirthDetails() const {
    BirthDetails details;
    details.firstName = ui_->firstNameEdit->text().toStdString();
    details.middleName = ui_->middleNameEdit->text().toStdString();
    details.lastName = ui_->lastNameEdit->text().toStdString();
    details.dayIndex = ui_->dayList->currentIndex();
    details.monthIndex = ui_->monthList->currentIndex();
    details.yearText = ui_->yearList->currentText().toStdString();
    return details;
}

void MainWindow::requestSign() {
    const BirthDetails details = readBirthDetails();
    // A refused entry gives an information icon for Information failures and none otherwise. The
    // message is translated in the "BirthDetails" context only when it is shown. Focus moves to
    // the first or last name box only when the failure points there.
    if (const auto failure = validateBirthDetails(details)) {
        const MessageIcon icon = failure->kind == MessageKind::Information
                                     ? MessageIcon::Information
                                     : MessageIcon::None;
        services_.showMessage(
            this, QCoreApplication::translate("BirthDetails", failure->message.c_str()), icon);
        if (failure->focus == FocusTarget::FirstName)
            ui_->firstNameEdit->setFocus();
        else if (failure->focus == FocusTarget::LastName)
            ui_->lastNameEdit->setFocus();
        return;
    }
    // Month index first, then day index.
    const auto sign = signForDate(details.monthIndex, details.dayIndex);
    if (!sign) // the check lets through only days that have a sign
        return;
    emit signRequested(signCatalogue[*sign]);
}

void MainWindow::pickBrandOffer() {
    // Worked values: r = 0.3 gives 6 × 0.3 + 1 = 2.8, rounded to 3, which is odd, so the co-brand
    // offer rises. r = 0.25 gives 2.5, rounded to the even 2, so the full-brand offer rises.
    const double r = services_.random();
    // Half-way values go to the even neighbour, as the default rounding mode does.
    const int n = static_cast<int>(std::nearbyint(6.0 * r + 1.0));
    // n = 7 raises neither offer, leaving whichever is already on top.
    if (n % 2 == 1 && n != 7)
        ui_->coBrandOffer->raise();
    else if (n % 2 == 0)
        ui_->fullBrandOffer->raise();
}

// Every close, by the close box or the Exit item, is accepted and announced.
void MainWindow::closeEvent(QCloseEvent* event) {
    emit closed();
    event->accept();
}

} // namespace zuduze
