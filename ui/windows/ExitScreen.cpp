#include "ui/windows/ExitScreen.h"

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
#include "ui_ExitScreen.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QStringList>
#include <QStyle>
#include <QTextCursor>
#include <algorithm>

namespace zuduze {

namespace {

// messageEdit reads back with a carriage return and a line feed at each line break, as the
// request has always carried them; the editor itself holds bare line feeds.
QString boxText(QWidget* box) {
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->text();
    if (auto* lines = qobject_cast<QPlainTextEdit*>(box))
        return lines->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return {};
}

void setBoxText(QWidget* box, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setText(text);
    else if (auto* lines = qobject_cast<QPlainTextEdit*>(box))
        lines->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// A check box does not wrap its caption; this breaks it between words to fit `width`.
QString wrapToWidth(const QString& text, const QFontMetrics& metrics, int width) {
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

// A top-level QWidget is announced as a mere "filler", which screen readers pass over in
// silence; the exit screen is a window of its own and is announced as one.
QAccessibleInterface* announceAsWindow(const QString& className, QObject* object) {
    if (className == QLatin1String(ExitScreen::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

ExitScreen::ExitScreen(WindowServices& services)
    : QWidget(nullptr), services_(services), ui_(new Ui::ExitScreen) {
    static const bool announced = [] {
        QAccessible::installFactory(announceAsWindow);
        return true;
    }();
    Q_UNUSED(announced);
    prepareFlatWindow(this, colours::white);
    ui_->setupUi(this);
    applyLook();
    pressFocusedButtonOnEnter(this);
    makeFixedWindow(this);

    ui_->otherProgramsText->setText(promo::otherPrograms());
    // A longer translation, as another system's rasteriser measures it, may need a line more
    // than there is room for above the link; the text then takes the panel's width, inside the
    // margins the link keeps.
    QLabel* const others = ui_->otherProgramsText;
    const int margin = ui_->productFamilyLink->x();
    if (others->heightForWidth(others->width()) > ui_->productFamilyLink->y() - others->y())
        others->setGeometry(margin, others->y(), ui_->downloadGroup->width() - 2 * margin,
                            others->height());

    for (QWidget* box :
         {static_cast<QWidget*>(ui_->senderNameEdit), static_cast<QWidget*>(ui_->senderEmailEdit),
          static_cast<QWidget*>(ui_->friendNameEdit), static_cast<QWidget*>(ui_->friendEmailEdit),
          static_cast<QWidget*>(ui_->messageEdit)})
        box->installEventFilter(this);

    connect(ui_->exitButton, &QPushButton::clicked, this, &ExitScreen::quitRequested);
    connect(ui_->referButton, &QPushButton::clicked, this, &ExitScreen::referFriend);
    connect(ui_->visitForumCheck, &QCheckBox::toggled, this, &ExitScreen::visitForum);
    onClick(ui_->productFamilyLink, [&services] { openProductFamilyPage(services); });

    setWindowTitle(kExitScreenCaption);
    setAccessibleName(kExitScreenCaption);
    ui_->versionCaption->setText(kExitScreenCaption);
    ui_->versionCaption->setAccessibleName(kExitScreenCaption);

    setWindowIcon(programIcon());
    ui_->programIconPicture->setPixmap(programIcon().pixmap(QSize(32, 32), devicePixelRatioF()));

    const auto messages = promo::supportMessages();
    const double r = services_.random();
    const auto k = std::clamp(static_cast<int>(r * 4), 0, static_cast<int>(messages.size()) - 1);
    ui_->supportMessage->setText(messages[static_cast<size_t>(k)]);

    // Above every window that is not itself on top; the flag must be in place before the
    // window is first shown.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);

    const QString forum = promo::forumCheckCaption();
    ui_->visitForumCheck->setAccessibleName(forum);
    ui_->visitForumCheck->ensurePolished();
    const QStyle* style = ui_->visitForumCheck->style();
    const int textWidth =
        ui_->visitForumCheck->width() -
        style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, ui_->visitForumCheck) -
        style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, ui_->visitForumCheck);
    ui_->visitForumCheck->setText(
        wrapToWidth(forum, ui_->visitForumCheck->fontMetrics(), textWidth));
    ui_->visitForumCheck->resize(
        ui_->visitForumCheck->width(),
        std::max(ui_->visitForumCheck->height(), ui_->visitForumCheck->sizeHint().height()));

    ui_->senderNameEdit->setMaxLength(kNameMaxLength);
    ui_->friendNameEdit->setMaxLength(kNameMaxLength);
    ui_->senderEmailEdit->setMaxLength(kEmailMaxLength);
    ui_->friendEmailEdit->setMaxLength(kEmailMaxLength);
    connect(ui_->messageEdit, &QPlainTextEdit::textChanged, this, &ExitScreen::limitMessageLength);

    setBoxText(ui_->senderNameEdit, namePlaceholder());
    setBoxText(ui_->senderEmailEdit, emailPlaceholder());
    setBoxText(ui_->messageEdit, messagePlaceholder() + QStringLiteral("\r\n"));
    setBoxText(ui_->friendNameEdit, friendNamePlaceholder());
    setBoxText(ui_->friendEmailEdit, friendEmailPlaceholder());

    fitLabelsToText(ui_->centralwidget);
    fitLabelToText(ui_->versionCaption);
    fitLabelToText(ui_->productFamilyLink);

    fitOnScreen(this, ui_->centralwidget);
    centreOnScreen(this);
    // Enter or the space bar at once presses Exit.
    ui_->exitButton->setFocus();
}

void ExitScreen::applyLook() {
    ui_->versionCaption->setFont(fontFor(fonts::caption));
    ui_->supportMessage->setFont(fontFor(fonts::heading));
    for (QLabel* label : {ui_->versionCaption, ui_->supportMessage})
        setColours(label, {{QPalette::WindowText, colours::black}});
    // The box to tick keeps the desktop's look; its caption is blue on the window's white.
    keepDesktopColours(ui_->visitForumCheck, fonts::invitation);
    setColours(ui_->visitForumCheck, {{QPalette::WindowText, colours::forumBlue}});
    // The buttons and the boxes keep the desktop's look, in the window's font.
    keepDesktopColours(ui_->exitButton);
    keepDesktopColours(ui_->referButton, fonts::strong);
    for (QWidget* box : std::initializer_list<QWidget*>{ui_->senderNameEdit, ui_->senderEmailEdit,
                                                        ui_->friendNameEdit, ui_->friendEmailEdit,
                                                        ui_->messageEdit})
        keepDesktopColours(box);
    for (QGroupBox* panel : {ui_->referralGroup, ui_->downloadGroup}) {
        panel->setFont(fontFor(fonts::heading));
        setColours(panel,
                   {{QPalette::Window, colours::navy},
                    {QPalette::WindowText, colours::white},
                    {QPalette::Mid, colours::navy}},
                   true);
    }
    ui_->otherProgramsText->setFont(fontFor(fonts::paragraph));
    setColours(ui_->otherProgramsText, {{QPalette::WindowText, colours::white}});
    ui_->productFamilyLink->setFont(fontFor(fonts::strongBanner));
    setColours(ui_->productFamilyLink, {{QPalette::WindowText, colours::brightYellow}});
}

ExitScreen::~ExitScreen() {
    delete ui_;
}

void ExitScreen::closeEvent(QCloseEvent* event) {
    emit quitRequested();
    event->accept();
}

void ExitScreen::visitForum() {
    // Unticking comes back here and finds the box clear, so the box is never left ticked.
    if (!ui_->visitForumCheck->isChecked())
        return;
    ui_->visitForumCheck->setChecked(false);
    openHomePage(services_);
}

namespace {

QString placeholderOf(const Ui::ExitScreen& ui, QWidget* box) {
    if (box == ui.senderNameEdit)
        return namePlaceholder();
    if (box == ui.senderEmailEdit)
        return emailPlaceholder();
    if (box == ui.messageEdit)
        return messagePlaceholder();
    if (box == ui.friendNameEdit)
        return friendNamePlaceholder();
    if (box == ui.friendEmailEdit)
        return friendEmailPlaceholder();
    return {};
}

} // namespace

void ExitScreen::clearPlaceholder(QWidget* box) {
    if (trimBlanks(boxText(box)) == placeholderOf(*ui_, box))
        setBoxText(box, QString());
}

void ExitScreen::restorePlaceholder(QWidget* box) {
    if (trimBlanks(boxText(box)).isEmpty())
        setBoxText(box, placeholderOf(*ui_, box));
}

bool ExitScreen::refuseSpace(QWidget* box, const QString& typed) {
    if (typed != QStringLiteral(" "))
        return false;
    services_.showMessage(this, tr("Email Address Cannot Contain Space"), MessageIcon::Critical);
    box->setFocus();
    return true;
}

bool ExitScreen::eventFilter(QObject* watched, QEvent* event) {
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
            clearPlaceholder(box);
        else
            restorePlaceholder(box);
        break;
    }
    case QEvent::KeyPress:
        if (box == ui_->senderEmailEdit || box == ui_->friendEmailEdit)
            return refuseSpace(box, static_cast<QKeyEvent*>(event)->text());
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void ExitScreen::refuse(const QString& message) {
    services_.showMessage(this, message, MessageIcon::Critical);
}

void ExitScreen::limitMessageLength() {
    const qsizetype excess = ui_->messageEdit->toPlainText().size() - kMessageMaxLength;
    if (excess <= 0)
        return;
    // What was typed or pasted last ends at the caret; that is what goes.
    QTextCursor cursor = ui_->messageEdit->textCursor();
    int end = cursor.position();
    if (end < excess) // set from elsewhere: the end goes
        end = kMessageMaxLength + static_cast<int>(excess);
    cursor.setPosition(end - static_cast<int>(excess));
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

void ExitScreen::referFriend() {
    referral_.senderName = trimBlanks(boxText(ui_->senderNameEdit));
    referral_.senderEmail = trimBlanks(boxText(ui_->senderEmailEdit));
    referral_.message = trimBlanks(boxText(ui_->messageEdit));
    referral_.friendName = trimBlanks(boxText(ui_->friendNameEdit));
    referral_.friendEmail = trimBlanks(boxText(ui_->friendEmailEdit));

    const QString& email = referral_.senderEmail;
    const QString& friendEmail = referral_.friendEmail;
    if (email == friendEmail) {
        refuse(tr("Please Enter Distinct Email Addresses"));
        return;
    }
    if (!email.contains(QLatin1Char('@')) || !friendEmail.contains(QLatin1Char('@')) ||
        !email.contains(QLatin1Char('.')) || !friendEmail.contains(QLatin1Char('.'))) {
        refuse(tr("Please Enter Proper Email Address"));
        return;
    }
    sendReferral(referral_, services_, this);
}

} // namespace zuduze
