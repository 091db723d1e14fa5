#include "ui/windows/ExitScreen.h"

#include "ui/Forms.h"
#include "ui/services/WindowServices.h"
#include "ui/site/PromoTexts.h"
#include "ui/site/WebLinks.h"
#include "ui/widgets/Clickable.h"
#include "ui/widgets/Look.h"
#include "ui_ExitScreen.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QStringList>
#include <QStyle>
#include <algorithm>

namespace zuduze {

namespace {

// One blank before the version, unlike the working windows' captions.
const QString kExitScreenCaption = QStringLiteral("Orvath Zuduze Ridavaviz v2.05");

// txtMessage reads back with a carriage return and a line feed at each line break, as the
// request has always carried them; the editor itself holds bare line feeds.
QString BoxText(QWidget* box) {
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->text();
    if (auto* lines = qobject_cast<QPlainTextEdit*>(box))
        return lines->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return {};
}

void SetBoxText(QWidget* box, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setText(text);
    else if (auto* lines = qobject_cast<QPlainTextEdit*>(box))
        lines->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// A check box does not wrap its caption; this breaks it between words to fit `width`.
QString WrapToWidth(const QString& text, const QFontMetrics& metrics, int width) {
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines.append(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

frmNagScreen2::frmNagScreen2(Forms& forms, std::function<void()> quitAll)
    : QWidget(nullptr), forms_(forms), quitAll_(std::move(quitAll)), ui_(new Ui::frmNagScreen2) {
    ui_->setupUi(this);
    MakeFixedWindow(this);

    ui_->Label3->setText(promo::OtherPrograms());

    for (QWidget* box :
         {static_cast<QWidget*>(ui_->txtName), static_cast<QWidget*>(ui_->txtEmail),
          static_cast<QWidget*>(ui_->txtFriendName), static_cast<QWidget*>(ui_->txtFriendEmail),
          static_cast<QWidget*>(ui_->txtMessage)})
        box->installEventFilter(this);

    connect(ui_->cmdClose, &QPushButton::clicked, this, &frmNagScreen2::cmdClose_Click);
    connect(ui_->cmdSubmit, &QPushButton::clicked, this, &frmNagScreen2::cmdSubmit_Click);
    connect(ui_->Check1, &QCheckBox::toggled, this, &frmNagScreen2::Check1_Click);
    OnClick(ui_->lblGoToHome, [this] { lblGoToHome_Click(); });

    Form_Load();
}

frmNagScreen2::~frmNagScreen2() {
    delete ui_;
}

void frmNagScreen2::Form_Load() {
    setWindowTitle(kExitScreenCaption);
    ui_->lblNagScreen2Caption->setText(kExitScreenCaption);

    setWindowIcon(ProgramIcon());
    ui_->picNagscreen2Icon->setPixmap(ProgramIcon().pixmap(32, 32));

    const auto messages = promo::SupportMessages();
    const double r = forms_.Services().Random();
    const auto k = std::clamp(static_cast<int>(r * 4), 0, static_cast<int>(messages.size()) - 1);
    ui_->Label2->setText(messages[static_cast<size_t>(k)]);

    // Above every window that is not itself on top; the flag must be in place before the
    // window is first shown.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);

    const QString forum = promo::ForumCheckCaption();
    ui_->Check1->setAccessibleName(forum);
    ui_->Check1->ensurePolished();
    const QStyle* style = ui_->Check1->style();
    const int textWidth = ui_->Check1->width() -
                          style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, ui_->Check1) -
                          style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, ui_->Check1);
    ui_->Check1->setText(WrapToWidth(forum, ui_->Check1->fontMetrics(), textWidth));
    ui_->Check1->resize(ui_->Check1->width(),
                        std::max(ui_->Check1->height(), ui_->Check1->sizeHint().height()));

    SetBoxText(ui_->txtName, kNamePlaceholder);
    SetBoxText(ui_->txtEmail, kEmailPlaceholder);
    SetBoxText(ui_->txtMessage, kMessagePlaceholder + QStringLiteral("\r\n"));
    SetBoxText(ui_->txtFriendName, kFriendNamePlaceholder);
    SetBoxText(ui_->txtFriendEmail, kFriendEmailPlaceholder);

    FitLabelsToText(ui_->centralwidget);
    FitLabelToText(ui_->lblNagScreen2Caption);
    FitLabelToText(ui_->lblGoToHome);

    CentreOnScreen(this);
    // Enter or the space bar at once presses Exit.
    ui_->cmdClose->setFocus();
}

void frmNagScreen2::Form_Unload() {
    quitAll_();
}

void frmNagScreen2::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void frmNagScreen2::cmdClose_Click() {
    quitAll_();
}

void frmNagScreen2::Check1_Click() {
    // Unticking comes back here and finds the box clear, so the box is never left ticked.
    if (!ui_->Check1->isChecked())
        return;
    ui_->Check1->setChecked(false);
    OpenHomePage(forms_.Services());
}

void frmNagScreen2::lblGoToHome_Click() {
    OpenProductFamilyPage(forms_.Services());
}

namespace {

QString PlaceholderOf(const Ui::frmNagScreen2& ui, QWidget* box) {
    if (box == ui.txtName)
        return kNamePlaceholder;
    if (box == ui.txtEmail)
        return kEmailPlaceholder;
    if (box == ui.txtMessage)
        return kMessagePlaceholder;
    if (box == ui.txtFriendName)
        return kFriendNamePlaceholder;
    if (box == ui.txtFriendEmail)
        return kFriendEmailPlaceholder;
    return {};
}

} // namespace

void frmNagScreen2::TextBox_GotFocus(QWidget* box) {
    if (TrimBlanks(BoxText(box)) == PlaceholderOf(*ui_, box))
        SetBoxText(box, QString());
}

void frmNagScreen2::TextBox_LostFocus(QWidget* box) {
    if (TrimBlanks(BoxText(box)).isEmpty())
        SetBoxText(box, PlaceholderOf(*ui_, box));
}

bool frmNagScreen2::EmailBox_KeyPress(QWidget* box, const QString& typed) {
    if (typed != QStringLiteral(" "))
        return false;
    forms_.Services().ShowMessage(this, QStringLiteral("Email Address Cannot Contain Space"),
                                  MessageIcon::Critical);
    box->setFocus();
    return true;
}

bool frmNagScreen2::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // Only focus moving between the controls counts; the window losing or regaining the
        // focus (a message box, another program) leaves the boxes alone.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        if (event->type() == QEvent::FocusIn)
            TextBox_GotFocus(box);
        else
            TextBox_LostFocus(box);
        break;
    }
    case QEvent::KeyPress:
        if (box == ui_->txtEmail || box == ui_->txtFriendEmail)
            return EmailBox_KeyPress(box, static_cast<QKeyEvent*>(event)->text());
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void frmNagScreen2::Refuse(const QString& message) {
    forms_.Services().ShowMessage(this, message, MessageIcon::Critical);
}

void frmNagScreen2::cmdSubmit_Click() {
    referral_.SenderName = TrimBlanks(BoxText(ui_->txtName));
    referral_.SenderEmail = TrimBlanks(BoxText(ui_->txtEmail));
    referral_.Message = TrimBlanks(BoxText(ui_->txtMessage));
    referral_.FriendName = TrimBlanks(BoxText(ui_->txtFriendName));
    referral_.FriendEmail = TrimBlanks(BoxText(ui_->txtFriendEmail));

    const QString& email = referral_.SenderEmail;
    const QString& friendEmail = referral_.FriendEmail;
    if (email == friendEmail) {
        Refuse(QStringLiteral("Please Enter Distinct Email Addresses"));
        return;
    }
    if (!email.contains(QLatin1Char('@')) || !friendEmail.contains(QLatin1Char('@')) ||
        !email.contains(QLatin1Char('.')) || !friendEmail.contains(QLatin1Char('.'))) {
        Refuse(QStringLiteral("Please Enter Proper Email Address"));
        return;
    }
    SendReferral(referral_, forms_.Services(), this);
}

} // namespace zuduze
