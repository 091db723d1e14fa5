#include "ui/windows/SignWindow.h"

#include "ui/AppInfo.h"
#include "ui/site/PromoTexts.h"
#include "ui/site/WebLinks.h"
#include "ui/widgets/EnterPressesButton.h"
#include "ui/widgets/Look.h"
#include "ui_SignWindow.h"

#include <QCloseEvent>
#include <array>
#include <string_view>

namespace zuduze {

namespace {

QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A screen reader announces a value together with what it is: "Lucky Color: White".
void showValue(QLabel* label, const QString& value) {
    label->setText(value);
    label->setAccessibleName(label->accessibleDescription() + QStringLiteral(": ") + value);
    fitLabelToText(label);
}

} // namespace

QString picturePath(int pictureIndex) {
    static constexpr std::array<const char*, kPictureCount> kNames{
        "alder", "ash", "birch", "hawthorn", "hazel", "holly", "ivy",
        "oak",   "reed", "rowan", "vine", "willow", "elder"};
    if (pictureIndex < 1 || pictureIndex > kPictureCount)
        return {};
    return QStringLiteral(":/trees/%1.jpg").arg(QLatin1String(kNames[pictureIndex - 1]));
}

SignWindow::SignWindow(WindowServices& services) : QMainWindow(nullptr), ui_(new Ui::SignWindow) {
    ui_->setupUi(this);
    pressFocusedButtonOnEnter(this);
    setWindowTitle(kWindowCaption);
    setWindowIcon(programIcon());
    ui_->centralwidget->setFixedSize(746, 521);
    makeFixedWindow(this);

    ui_->forumBanner->setText(promo::forumBanner());
    ui_->coBrandOffer->setText(promo::coBrandOffer());
    fitLabelsToText(ui_->centralwidget);

    connect(ui_->printButton, &QPushButton::clicked, this, &SignWindow::reportRequested);
    connect(ui_->printAction, &QAction::triggered, this, &SignWindow::reportRequested);
    connect(ui_->backButton, &QPushButton::clicked, this, &SignWindow::goBack);
    connect(ui_->backAction, &QAction::triggered, this, &SignWindow::goBack);
    connect(ui_->exitAction, &QAction::triggered, this, &QWidget::close);
    connect(ui_->aboutAction, &QAction::triggered, this, &SignWindow::aboutRequested);
    connectWebLinks(services, {ui_->onlineHelpAction, ui_->visitUsAction, ui_->updateAction,
                               ui_->donateAction, ui_->makeMoneyAction, ui_->forumBanner,
                               ui_->coBrandOffer});
}

SignWindow::~SignWindow() { delete ui_; }

void SignWindow::setSign(const SignRecord& record) {
    sign_ = record;
    showValue(ui_->signTitle, fromView(record.title));
    setPicture(record.pictureIndex);
    const std::pair<QLabel*, std::string_view> values[] = {
        {ui_->rulingPlanetValue, record.rulingPlanet},   {ui_->rulingDeityValue, record.rulingDeity},
        {ui_->rulingAnimalValue, record.rulingAnimal},   {ui_->oghamTermValue, record.oghamTerm},
        {ui_->luckyColorValue, record.luckyColor},       {ui_->luckyMonthValue, record.luckyMonth},
        {ui_->luckyLetterValue, record.luckyLetter},     {ui_->luckyGemstoneValue, record.luckyGemstone},
        {ui_->luckyFlowerValue, record.luckyFlower},     {ui_->classValue, record.treeClass},
        {ui_->polarityValue, record.polarity},           {ui_->famousPeopleValue, record.famousPeople},
    };
    for (const auto& [label, value] : values)
        showValue(label, fromView(value));
    ui_->characteristicsView->setPlainText(fromView(record.characteristics));
    ui_->treePicture->setAccessibleDescription(ui_->signTitle->text());
}

void SignWindow::setPicture(int pictureIndex) {
    ui_->treePicture->setPixmap(QPixmap(picturePath(pictureIndex)));
}

void SignWindow::showCentredFirstTime() {
    if (!shownBefore_) {
        shownBefore_ = true;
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

void SignWindow::closeEvent(QCloseEvent* event) {
    emit closed();
    event->accept();
}

} // namespace zuduze
