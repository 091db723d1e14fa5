#include "ui/windows/SignWindow.h"

#include "core/SignCatalogue.h"
#include "ui/Forms.h"
#include "ui/site/PromoTexts.h"
#include "ui/site/WebLinks.h"
#include "ui/widgets/Look.h"
#include "ui/windows/MainWindow.h"
#include "ui_SignWindow.h"

#include <QCloseEvent>
#include <array>

namespace zuduze {

namespace {

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString PicturePath(int pictureIndex) {
    static constexpr std::array<const char*, kPictureCount> kNames{
        "alder", "ash", "birch", "hawthorn", "hazel", "holly", "ivy",
        "oak",   "reed", "rowan", "vine", "willow", "elder"};
    if (pictureIndex < 1 || pictureIndex > kPictureCount)
        return {};
    return QStringLiteral(":/trees/%1.jpg").arg(QLatin1String(kNames[pictureIndex - 1]));
}

frmDisplay::frmDisplay(Forms& forms) : QMainWindow(nullptr), forms_(forms), ui_(new Ui::frmDisplay) {
    ui_->setupUi(this);
    setWindowIcon(ProgramIcon());
    ui_->centralwidget->setFixedSize(746, 521);
    MakeFixedWindow(this);

    ui_->Label61->setText(promo::ForumBanner());
    ui_->lblCobrand->setText(promo::CoBrandOffer());
    FitLabelsToText(ui_->centralwidget);

    WindowServices& services = forms_.Services();
    connect(ui_->Command1, &QPushButton::clicked, this, &frmDisplay::Command1_Click);
    connect(ui_->mnuPrint, &QAction::triggered, this, &frmDisplay::Command1_Click);
    connect(ui_->cmdBack, &QPushButton::clicked, this, &frmDisplay::cmdBack_Click);
    connect(ui_->mnuBack, &QAction::triggered, this, &frmDisplay::cmdBack_Click);
    connect(ui_->mnuExit, &QAction::triggered, this, &QWidget::close);
    connect(ui_->mnuAbout, &QAction::triggered, this, [this] { forms_.ShowAbout(this); });
    ConnectWebLinks(services, {ui_->mnuOnline, ui_->mnuVisit, ui_->mnuUpdate, ui_->mnuDonate,
                               ui_->mnumakemoney, ui_->Label61, ui_->lblCobrand});
}

frmDisplay::~frmDisplay() { delete ui_; }

// A screen reader announces a value together with what it is: "Lucky Color: White".
static void ShowValue(QLabel* label, const QString& value) {
    label->setText(value);
    label->setAccessibleName(label->accessibleDescription() + QStringLiteral(": ") + value);
    FitLabelToText(label);
}

void frmDisplay::SetTitle(std::string_view title) { ShowValue(ui_->lblName, FromView(title)); }

void frmDisplay::SetPicture(int pictureIndex) {
    ui_->picZuduze->setPixmap(QPixmap(PicturePath(pictureIndex)));
}

void frmDisplay::FillSignWindow(const SignRecord& record) {
    const std::pair<QLabel*, std::string_view> values[] = {
        {ui_->lblRullingPlanet, record.RulingPlanet},   {ui_->lblRullingDeity, record.RulingDeity},
        {ui_->lblRullingAnimal, record.RulingAnimal},   {ui_->lblOghamTerm, record.OghamTerm},
        {ui_->lblLuckyColor, record.LuckyColor},        {ui_->lblLuckyMonth, record.LuckyMonth},
        {ui_->lblLuckyLetter, record.LuckyLetter},      {ui_->lblLuckyGemStone, record.LuckyGemStone},
        {ui_->lblLuckyFlower, record.LuckyFlower},      {ui_->lblClass, record.Class},
        {ui_->lblPolarity, record.Polarity},            {ui_->lblFamousPersonBorn, record.FamousPeople},
    };
    for (const auto& [label, value] : values)
        ShowValue(label, FromView(value));
    ui_->txtCharacterstic->setPlainText(FromView(record.Characteristics));
    ui_->picZuduze->setAccessibleDescription(ui_->lblName->text());
}

void frmDisplay::ShowCentredFirstTime() {
    if (!shownBefore_) {
        shownBefore_ = true;
        CentreOnScreen(this);
    }
    show();
    raise();
    activateWindow();
}

void frmDisplay::Command1_Click() { forms_.ShowReport(this); }

void frmDisplay::cmdBack_Click() {
    hide();
    forms_.HideExitScreen();
    frmMain& main = forms_.Main();
    main.show();
    main.raise();
    main.activateWindow();
}

void frmDisplay::closeEvent(QCloseEvent* event) {
    forms_.ShowExitScreen();
    event->accept();
}

} // namespace zuduze
