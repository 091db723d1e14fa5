#include "ui/windows/AboutDialog.h"

#include "ui/AppInfo.h"
#include "ui/Forms.h"
#include "ui/site/PromoTexts.h"
#include "ui/site/WebLinks.h"
#include "ui/widgets/Clickable.h"
#include "ui/widgets/Look.h"
#include "ui_AboutDialog.h"

namespace zuduze {

frmAbout::frmAbout(Forms& forms, QWidget* owner)
    : QDialog(owner), forms_(forms), ui_(new Ui::frmAbout) {
    ui_->setupUi(this);
    MakeFixedWindow(this);
    // A dialog to the window manager as well: it stays above the window that opened it.
    setWindowFlag(Qt::Dialog, true);
    setWindowIcon(ProgramIcon());
    setWindowTitle(kWindowCaption);

    ui_->picIcon->setPixmap(ProgramIcon().pixmap(32, 32));
    ui_->Label2->setText(kWindowCaption);
    ui_->Label1->setText(promo::AboutDescription());
    ui_->lblHomePage->setText(promo::AboutVisitSite());
    ui_->lblHomePage->setAccessibleName(promo::AboutVisitSite());
    ui_->Label3->setText(promo::AboutPromotion());
    FitLabelsToText(ui_->centralwidget);
    for (QLabel* label : {ui_->Label2, ui_->lblHomePage, ui_->lblCoBrand})
        FitLabelToText(label);

    connect(ui_->cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    OnClick(ui_->lblHomePage, [this] { lblHomePage_Click(); });
    OnClick(ui_->lblCoBrand, [this] { lblCoBrand_Click(); });

    CentreOnScreen(this);
    ui_->cmdOK->setFocus();
}

frmAbout::~frmAbout() {
    delete ui_;
}

void frmAbout::cmdOK_Click() {
    accept();
}

void frmAbout::lblHomePage_Click() {
    OpenHomePage(forms_.Services());
}

void frmAbout::lblCoBrand_Click() {
    OpenFullBrandPage(forms_.Services());
}

} // namespace zuduze
