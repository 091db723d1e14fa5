/*
 * Builds the About dialog. The window gets its flat look and font before the form creates its
 * controls. Then the texts are set, the labels are fitted to them and the links are made
 * clickable. Only after that is the window fitted onto its screen and centred. The dialog owns ui_
 * and deletes it in the destructor.
 */
#include "ui/windows/AboutDialog.h"

#include "ui/AppInfo.h"
#include "ui/services/WindowServices.h"
#include "ui/site/PromoTexts.h"
#include "ui/site/WebLinks.h"
#include "ui/widgets/Clickable.h"
#include "ui/widgets/EnterPressesButton.h"
#include "ui/widgets/LabelFitting.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/ProgramIcon.h"
#include "ui/widgets/WindowPlacement.h"
#include "ui_AboutDialog.h"

namespace zuduze {

AboutDialog::AboutDialog(WindowServices& services, QWidget* owner)
    : QDialog(owner), ui_(new Ui::AboutDialog) {
    prepareFlatWindow(this, colours::purple);
    ui_->setupUi(this);
    applyLook();
    pressFocusedButtonOnEnter(this);
    // Comes after setupUi so that the layout exists to take the fixed-size constraint. The Dialog
    // flag is added on the next line because makeFixedWindow replaces the whole set of window
    // flags.
    makeFixedWindow(this);
    // A dialog to the window manager as well: it stays above the window that opened it.
    setWindowFlag(Qt::Dialog, true);
    setWindowIcon(programIcon());
    setWindowTitle(kWindowCaption);

    // Asked for at the dialog's device pixel ratio, so on a dense screen a larger picture fills
    // the same 32-pixel space.
    ui_->programIconPicture->setPixmap(programIcon().pixmap(QSize(32, 32), devicePixelRatioF()));
    ui_->versionCaption->setText(kWindowCaption);
    ui_->versionCaption->setAccessibleName(kWindowCaption);
    ui_->description->setText(promo::aboutDescription());
    ui_->homePageLink->setText(promo::aboutVisitSite());
    ui_->homePageLink->setAccessibleName(promo::aboutVisitSite());
    ui_->promotion->setText(promo::aboutPromotion());
    // Done only after every text is set, since each label takes the size of the text it holds at
    // that moment. The three one-line labels are then fitted exactly.
    fitLabelsToText(ui_->centralwidget);
    for (QLabel* label : {ui_->versionCaption, ui_->homePageLink, ui_->fullBrandLink})
        fitLabelToText(label);

    connect(ui_->okButton, &QPushButton::clicked, this, &QDialog::accept);
    onClick(ui_->homePageLink, [&services] { openHomePage(services); });
    onClick(ui_->fullBrandLink, [&services] { openFullBrandPage(services); });

    // Fitting comes before centring, because a scroll area put round the contents changes the
    // window's size, and centring uses the final size.
    fitOnScreen(this, ui_->centralwidget);
    centreOnScreen(this);
    ui_->okButton->setFocus();
}

void AboutDialog::applyLook() {
    ui_->versionCaption->setFont(fontFor(fonts::heading));
    setColours(ui_->versionCaption, {{QPalette::WindowText, colours::white}});
    setColours(ui_->description, {{QPalette::WindowText, colours::yellow}});
    ui_->promotion->setFont(fontFor(fonts::strong));
    setColours(ui_->promotion, {{QPalette::WindowText, colours::yellow}});
    for (QLabel* link : {ui_->homePageLink, ui_->fullBrandLink}) {
        link->setFont(fontFor(fonts::link));
        setColours(link, {{QPalette::WindowText, colours::cyan}});
    }
    // A plain line of the entries' border colour.
    ui_->separator->setFrameShadow(QFrame::Plain);
    setColours(ui_->separator, {{QPalette::WindowText, colours::boxBorder}});
    setFlatButtonLook(ui_->okButton);
}

AboutDialog::~AboutDialog() {
    delete ui_;
}

} // namespace zuduze
