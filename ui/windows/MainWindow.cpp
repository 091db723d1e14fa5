#include "ui/windows/MainWindow.h"

#include "core/BirthDetails.h"
#include "core/SignCatalogue.h"
#include "core/TreeCalendar.h"
#include "ui/Forms.h"
#include "ui/services/WindowServices.h"
#include "ui/site/PromoTexts.h"
#include "ui/site/WebLinks.h"
#include "ui/widgets/Clickable.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/NameKeyFilter.h"
#include "ui/windows/SignWindow.h"
#include "ui_MainWindow.h"

#include <QCloseEvent>
#include <cmath>

namespace zuduze {

MainWindow::MainWindow(Forms& forms) : QMainWindow(nullptr), forms_(forms), ui_(new Ui::MainWindow) {
    ui_->setupUi(this);
    setWindowIcon(programIcon());
    ui_->centralwidget->setFixedSize(414, 250);
    makeFixedWindow(this);

    ui_->forumBanner->setText(promo::forumBanner());
    ui_->coBrandOffer->setText(promo::coBrandOffer());
    ui_->fullBrandOffer->setText(promo::fullBrandOffer());
    fitLabelsToText(ui_->centralwidget);

    auto* keyFilter = new NameKeyFilter(
        [this](QLineEdit*) {
            forms_.services().showMessage(this, QString::fromUtf8(kOnlyAlphabetMessage),
                                          MessageIcon::Information);
        },
        this);
    for (QLineEdit* box : {ui_->firstNameEdit, ui_->middleNameEdit, ui_->lastNameEdit})
        keyFilter->watch(box);

    WindowServices& services = forms_.services();
    connect(ui_->signButton, &QPushButton::clicked, this, &MainWindow::requestSign);
    connect(ui_->requestSignAction, &QAction::triggered, this, &MainWindow::requestSign);
    connect(ui_->exitAction, &QAction::triggered, this, &QWidget::close);
    connect(ui_->aboutAction, &QAction::triggered, this, [this] { forms_.showAbout(this); });
    connectWebLinks(services, {ui_->onlineHelpAction, ui_->visitUsAction, ui_->updateAction, ui_->donateAction,
                               ui_->makeMoneyAction, ui_->forumBanner, ui_->coBrandOffer});
    onClick(ui_->fullBrandOffer, [&services] { openFullBrandPage(services); });

    load();
}

MainWindow::~MainWindow() { delete ui_; }

void MainWindow::load() {
    forms_.runUpdateReminder();

    for (int day = 1; day <= 31; ++day)
        ui_->dayList->addItem(QString::number(day));
    for (const char* month : {"January", "February", "March", "April", "May", "June", "July",
                              "August", "September", "October", "November", "December"})
        ui_->monthList->addItem(QLatin1String(month));
    for (int year = 1900; year <= 2099; ++year)
        ui_->yearList->addItem(QString::number(year));
    ui_->dayList->setCurrentIndex(0);
    ui_->monthList->setCurrentIndex(0);
    ui_->yearList->setCurrentIndex(0);

    centreOnScreen(this);
    ui_->firstNameEdit->setFocus();
}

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
    if (const auto failure = validateBirthDetails(details)) {
        const MessageIcon icon = failure->kind == MessageKind::Information
                                     ? MessageIcon::Information
                                     : MessageIcon::None;
        forms_.services().showMessage(this, QString::fromStdString(failure->message), icon);
        if (failure->focus == FocusTarget::FirstName)
            ui_->firstNameEdit->setFocus();
        else if (failure->focus == FocusTarget::LastName)
            ui_->lastNameEdit->setFocus();
        return;
    }
    const auto sign = signForDate(details.monthIndex, details.dayIndex);
    if (!sign) // the check lets through only days that have a sign
        return;
    showSign(signCatalogue[*sign]);
}

void MainWindow::showSign(const SignRecord& record) {
    SignWindow& display = forms_.signWindow();
    display.setTitle(record.title);
    display.setPicture(record.pictureIndex);
    display.showValues(record);
    display.showCentredFirstTime();
    hide();
    forms_.hideExitScreen();
}

void MainWindow::pickBrandOffer() {
    const double r = forms_.services().random();
    // Half-way values go to the even neighbour, as the default rounding mode does.
    const int n = static_cast<int>(std::nearbyint(6.0 * r + 1.0));
    if (n % 2 == 1 && n != 7)
        ui_->coBrandOffer->raise();
    else if (n % 2 == 0)
        ui_->fullBrandOffer->raise();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    forms_.showExitScreen();
    event->accept();
}

} // namespace zuduze
