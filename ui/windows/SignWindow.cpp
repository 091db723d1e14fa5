#include "ui/windows/SignWindow.h"

#include "ui/AppInfo.h"
#include "ui/site/PromoTexts.h"
#include "ui/site/WebLinks.h"
#include "ui/widgets/EnterPressesButton.h"
#include "ui/widgets/LabelFitting.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/ProgramIcon.h"
#include "ui/widgets/TreePictures.h"
#include "ui/widgets/WindowPlacement.h"
#include "ui_SignWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace zuduze {

namespace {

// The catalogue's texts in the person's language; names, not translated, come back as they are.
QString fromView(std::string_view text) {
    return QCoreApplication::translate("SignCatalogue", std::string(text).c_str());
}

// A screen reader announces a value together with what it is: "Lucky Color: White".
void showValue(QLabel* label, const QString& value) {
    label->setText(value);
    label->setAccessibleName(label->accessibleDescription() + QStringLiteral(": ") + value);
    fitLabelToText(label);
}

// The fonts of the window's texts, from the table of fonts.
QFont headingFont() {
    return fontFor(fonts::link);
}
QFont valueFont() {
    return fontFor(fonts::strong);
}
QFont titleFont() {
    return fontFor(fonts::title);
}
QFont strongLinkFont() {
    return fontFor(fonts::strongLink);
}
QFont bannerFont() {
    return fontFor(fonts::strongBanner);
}

// WCAG's contrast ratio of two colours, from 1 (alike) to 21 (black on white).
double contrast(const QColor& one, const QColor& other) {
    const auto luminance = [](const QColor& colour) {
        const auto linear = [](double c) {
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
               0.0722 * linear(colour.blueF());
    };
    const double a = luminance(one), b = luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The co-branding offer's blue stands on the desktop's button face, unless a dark colour scheme
// would leave it unreadable there: then on a light face.
QColor offerBackground() {
    const QColor desktop = QApplication::palette().button().color();
    constexpr double kReadable = 4.5; // WCAG's least contrast for text
    return contrast(colours::link, desktop) >= kReadable ? desktop : colours::lightButtonFace;
}

} // namespace

void SignWindow::applyLook() {
    // The menu bar keeps the desktop's font and colours; everything else was made with the
    // window's.
    keepDesktopLook(ui_->menubar);
    ui_->menubar->setAutoFillBackground(true);
    ui_->centralwidget->setAutoFillBackground(true);
    for (QFrame* panel : {ui_->leftPanel, ui_->rightPanel}) {
        panel->setFrameShape(QFrame::StyledPanel);
        setColours(panel, {{QPalette::Mid, colours::frame}});
    }
    const auto labels = ui_->signPanel->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        const QString role = label->property("role").toString();
        if (role == QLatin1String("heading")) {
            label->setFont(headingFont());
            setColours(label, {{QPalette::WindowText, colours::yellow}});
        } else if (role == QLatin1String("value")) {
            label->setFont(valueFont());
            setColours(label, {{QPalette::WindowText, colours::cyan}});
        }
    }
    ui_->signTitle->setFont(titleFont());
    setColours(ui_->signTitle, {{QPalette::WindowText, colours::green}});
    ui_->characteristicsHeading->setFont(strongLinkFont());
    setColours(ui_->characteristicsHeading, {{QPalette::WindowText, colours::yellow}});
    setTextBoxLook(ui_->characteristicsView);
    ui_->forumBanner->setFont(bannerFont());
    setColours(ui_->forumBanner,
               {{QPalette::Window, colours::brightCyan}, {QPalette::WindowText, colours::black}},
               true);
    setColours(ui_->bottomBar, {{QPalette::Window, colours::brightCyan}}, true);
    ui_->coBrandOffer->setFont(strongLinkFont());
    setColours(ui_->coBrandOffer,
               {{QPalette::Window, offerBackground()}, {QPalette::WindowText, colours::link}},
               true);
    setFlatButtonLook(ui_->printButton);
    setFlatButtonLook(ui_->backButton);
}

SignWindow::SignWindow(WindowServices& services) : QMainWindow(nullptr), ui_(new Ui::SignWindow) {
    prepareFlatWindow(this, colours::purple);
    ui_->setupUi(this);
    pressFocusedButtonOnEnter(this);
    applyLook();
    // The text box lays its text out again at the first resize of its viewport, which Qt holds
    // back until the window is first shown: after the first sign's text is in. Given now, while
    // the box is empty, it costs nothing.
    for (QWidget* part :
         {static_cast<QWidget*>(ui_->characteristicsView), ui_->characteristicsView->viewport()}) {
        QResizeEvent firstResize(part->size(), QSize());
        QCoreApplication::sendEvent(part, &firstResize);
        part->setAttribute(Qt::WA_PendingResizeEvent, false);
    }
    setWindowTitle(kWindowCaption);
    setWindowIcon(programIcon());
    ui_->centralwidget->setFixedSize(746, 521);
    makeFixedWindow(this);

    ui_->forumBanner->setText(promo::forumBanner());
    ui_->coBrandOffer->setText(promo::coBrandOffer());
    // Laid out for Verdana and DejaVu Sans, yet each system's rasteriser measures them a few
    // pixels apart (in DejaVu, "The Ruling Animal" takes 103 pixels on Windows, 100 on Linux):
    // a text wider than its label widens the label, whatever the font.
    fitLabelsToText(ui_->centralwidget);

    connect(ui_->printButton, &QPushButton::clicked, this, &SignWindow::reportRequested);
    connect(ui_->printAction, &QAction::triggered, this, &SignWindow::reportRequested);
    connect(ui_->backButton, &QPushButton::clicked, this, &SignWindow::goBack);
    connect(ui_->backAction, &QAction::triggered, this, &SignWindow::goBack);
    connect(ui_->exitAction, &QAction::triggered, this, &QWidget::close);
    connect(ui_->aboutAction, &QAction::triggered, this, &SignWindow::aboutRequested);
    connectWebLinks(services,
                    {ui_->onlineHelpAction, ui_->visitUsAction, ui_->updateAction,
                     ui_->donateAction, ui_->makeMoneyAction, ui_->forumBanner, ui_->coBrandOffer});
}

SignWindow::~SignWindow() {
    delete ui_;
}

void SignWindow::setSign(const SignRecord& record) {
    sign_ = record;
    showValue(ui_->signTitle, fromView(record.title));
    showPicture();
    const std::pair<QLabel*, std::string_view> values[] = {
        {ui_->rulingPlanetValue, record.rulingPlanet},
        {ui_->rulingDeityValue, record.rulingDeity},
        {ui_->rulingAnimalValue, record.rulingAnimal},
        {ui_->oghamTermValue, record.oghamTerm},
        {ui_->luckyColorValue, record.luckyColor},
        {ui_->luckyMonthValue, record.luckyMonth},
        {ui_->luckyLetterValue, record.luckyLetter},
        {ui_->luckyGemstoneValue, record.luckyGemstone},
        {ui_->luckyFlowerValue, record.luckyFlower},
        {ui_->classValue, record.treeClass},
        {ui_->polarityValue, record.polarity},
        {ui_->famousPeopleValue, record.famousPeople},
    };
    for (const auto& [label, value] : values)
        showValue(label, fromView(value));
    ui_->characteristicsView->setPlainText(fromView(record.characteristics));
    ui_->treePicture->setAccessibleDescription(ui_->signTitle->text());
}

void SignWindow::showPicture() {
    ui_->treePicture->setPixmap(treePicture(sign_.sign, devicePixelRatioF()));
}

void SignWindow::showCentredFirstTime() {
    if (!shownBefore_) {
        shownBefore_ = true;
        fitOnScreen(this, ui_->centralwidget);
        centreOnScreen(this);
    }
    show();
    raise();
    activateWindow();
}

void SignWindow::goBack() {
    hide();
    emit backRequested();
}

bool SignWindow::event(QEvent* event) {
    // Moved to a screen of another scale: the picture with the pixels for that one.
    if (event->type() == QEvent::ScreenChangeInternal && !sign_.title.empty())
        showPicture();
    return QMainWindow::event(event);
}

void SignWindow::closeEvent(QCloseEvent* event) {
    emit closed();
    event->accept();
}

} // namespace zuduze
