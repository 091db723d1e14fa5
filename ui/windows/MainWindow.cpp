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

frmMain::frmMain(Forms& forms) : QMainWindow(nullptr), forms_(forms), ui_(new Ui::frmMain) {
    ui_->setupUi(this);
    setWindowIcon(ProgramIcon());
    ui_->centralwidget->setFixedSize(414, 250);
    MakeFixedWindow(this);

    ui_->Label61->setText(promo::ForumBanner());
    ui_->lblCobrand->setText(promo::CoBrandOffer());
    ui_->lblFullBrand->setText(promo::FullBrandOffer());
    FitLabelsToText(ui_->centralwidget);

    auto* keyFilter = new NameKeyFilter(
        [this](QLineEdit*) {
            forms_.Services().ShowMessage(this, QString::fromUtf8(kOnlyAlphabetMessage),
                                          MessageIcon::Information);
        },
        this);
    for (QLineEdit* box : {ui_->txtFName, ui_->txtMName, ui_->txtlName})
        keyFilter->Watch(box);

    WindowServices& services = forms_.Services();
    connect(ui_->Command1, &QPushButton::clicked, this, &frmMain::Command1_Click);
    connect(ui_->mnuAstro, &QAction::triggered, this, &frmMain::Command1_Click);
    connect(ui_->mnuExit, &QAction::triggered, this, &QWidget::close);
    connect(ui_->mnuAbout, &QAction::triggered, this, [this] { forms_.ShowAbout(this); });
    ConnectWebLinks(services, {ui_->mnuOnline, ui_->mnuVisit, ui_->mnuUpdate, ui_->mnuDonate,
                               ui_->mnumakemoney, ui_->Label61, ui_->lblCobrand});
    OnClick(ui_->lblFullBrand, [&services] { OpenFullBrandPage(services); });

    Form_Load();
}

frmMain::~frmMain() { delete ui_; }

void frmMain::Form_Load() {
    forms_.RunUpdateReminder();

    for (int day = 1; day <= 31; ++day)
        ui_->cmbDate->addItem(QString::number(day));
    for (const char* month : {"January", "February", "March", "April", "May", "June", "July",
                              "August", "September", "October", "November", "December"})
        ui_->cmbMonth->addItem(QLatin1String(month));
    for (int year = 1900; year <= 2099; ++year)
        ui_->cmbYear->addItem(QString::number(year));
    ui_->cmbDate->setCurrentIndex(0);
    ui_->cmbMonth->setCurrentIndex(0);
    ui_->cmbYear->setCurrentIndex(0);

    CentreOnScreen(this);
    ui_->txtFName->setFocus();
}

BirthDetails frmMain::ReadBirthDetails() const {
    BirthDetails details;
    details.FirstName = ui_->txtFName->text().toStdString();
    details.MiddleName = ui_->txtMName->text().toStdString();
    details.LastName = ui_->txtlName->text().toStdString();
    details.DayIndex = ui_->cmbDate->currentIndex();
    details.MonthIndex = ui_->cmbMonth->currentIndex();
    details.YearText = ui_->cmbYear->currentText().toStdString();
    return details;
}

void frmMain::Command1_Click() {
    const BirthDetails details = ReadBirthDetails();
    if (const auto failure = ValidateBirthDetails(details)) {
        const MessageIcon icon = failure->Kind == MessageKind::Information
                                     ? MessageIcon::Information
                                     : MessageIcon::None;
        forms_.Services().ShowMessage(this, QString::fromStdString(failure->Message), icon);
        if (failure->Focus == FocusTarget::FirstName)
            ui_->txtFName->setFocus();
        else if (failure->Focus == FocusTarget::LastName)
            ui_->txtlName->setFocus();
        return;
    }
    const auto sign = SignForDate(details.MonthIndex, details.DayIndex);
    if (!sign) // the check lets through only days that have a sign
        return;
    ShowSign(SignCatalogue[*sign]);
}

void frmMain::ShowSign(const SignRecord& record) {
    frmDisplay& display = forms_.Display();
    display.SetTitle(record.Title);
    display.SetPicture(record.PictureIndex);
    display.FillSignWindow(record);
    display.ShowCentredFirstTime();
    hide();
    forms_.HideExitScreen();
}

void frmMain::BrandLabelDraw() {
    const double r = forms_.Services().Random();
    // Half-way values go to the even neighbour, as the default rounding mode does.
    const int n = static_cast<int>(std::nearbyint(6.0 * r + 1.0));
    if (n % 2 == 1 && n != 7)
        ui_->lblCobrand->raise();
    else if (n % 2 == 0)
        ui_->lblFullBrand->raise();
}

void frmMain::closeEvent(QCloseEvent* event) {
    forms_.ShowExitScreen();
    event->accept();
}

} // namespace zuduze
