#include "tests/support/Controls.h"
#include "tests/support/FakeServices.h"
#include "tests/support/LayoutChecks.h"
#include "ui/site/ReferralRequest.h"
#include "ui/windows/ExitScreen.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QUrlQuery>
#include <memory>

using namespace zuduze;
using zuduze::test::ExitScreenControls;
using zuduze::test::FakeServices;

namespace {

const QString kHome = "https://www.orvath.example/rez.php?page=home-page";
const QString kStarwick = "https://www.orvath.example/rez.php?page=starwick";

} // namespace

class TestExitScreen : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void supportMessagePick_data();
    void supportMessagePick();
    void firstShown();
    void nothingCutOff();
    void exitRoads_data();
    void exitRoads();
    void tabOrder();
    void links_data();
    void links();
    void placeholders_data();
    void placeholders();
    void blankTypedIntoEmail_data();
    void blankTypedIntoEmail();
    void submitRefusals_data();
    void submitRefusals();
    void sendReferralRefusals_data();
    void sendReferralRefusals();
    void validRequestAddress();
    void valuesStayOneValueEach_data();
    void valuesStayOneValueEach();
    void entryLengths_data();
    void entryLengths();
    void longestRequest();
    void requestNotOpened();

private:
    void Show();
    QWidget* Box(const QString& name) { return screen->findChild<QWidget*>(name); }
    QString Text(const QString& name);
    void Fill(const QString& name, const QString& email, const QString& friendName,
              const QString& friendEmail);

    std::unique_ptr<FakeServices> services;
    std::unique_ptr<ExitScreen> screen;
    int quitCalls = 0;
};

void TestExitScreen::init() {
    services = std::make_unique<FakeServices>();
    quitCalls = 0;
    screen = std::make_unique<ExitScreen>(*services);
    QObject::connect(screen.get(), &ExitScreen::quitRequested, [this] { ++quitCalls; });
}

void TestExitScreen::cleanup() {
    screen.reset();
    services.reset();
}

void TestExitScreen::Show() {
    screen->show();
    screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(screen.get()));
}

QString TestExitScreen::Text(const QString& name) {
    if (auto* line = screen->findChild<QLineEdit*>(name))
        return line->text();
    return screen->findChild<QPlainTextEdit*>(name)->toPlainText();
}

void TestExitScreen::Fill(const QString& name, const QString& email, const QString& friendName,
                          const QString& friendEmail) {
    ExitScreenControls(*screen).senderNameEdit->setText(name);
    ExitScreenControls(*screen).senderEmailEdit->setText(email);
    ExitScreenControls(*screen).friendNameEdit->setText(friendName);
    ExitScreenControls(*screen).friendEmailEdit->setText(friendEmail);
}

void TestExitScreen::supportMessagePick_data() {
    QTest::addColumn<double>("r");
    QTest::addColumn<QString>("opening"); // how the picked message begins
    QTest::newRow("0") << 0.0 << "Programs like this one can only be made";
    QTest::newRow("just below 0.25") << 0.2499 << "Programs like this one can only be made";
    QTest::newRow("0.25") << 0.25 << "Please visit the Orvath Forum regularly";
    QTest::newRow("0.5") << 0.5 << "The Orvath Forum is a free online place";
    QTest::newRow("0.75") << 0.75 << "The Orvath Forum needs your help";
    QTest::newRow("just below 1") << 0.9999 << "The Orvath Forum needs your help";
}

void TestExitScreen::supportMessagePick() {
    QFETCH(double, r);
    QFETCH(QString, opening);
    services->randoms = {r};
    ExitScreen picked(*services);
    QVERIFY2(ExitScreenControls(picked).supportMessage->text().startsWith(opening),
             qPrintable(ExitScreenControls(picked).supportMessage->text()));
    QVERIFY(services->randoms.empty());
}

void TestExitScreen::firstShown() {
    Show();
    const ExitScreenControls ui(*screen);
    QCOMPARE(screen->windowTitle(), QString("Orvath Zuduze Ridavaviz v2.05"));
    QCOMPARE(ui.versionCaption->text(), QString("Orvath Zuduze Ridavaviz v2.05"));
    QVERIFY(!screen->windowIcon().isNull());
    QVERIFY(!ui.programIconPicture->pixmap().isNull());
    QVERIFY(screen->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(
        !(screen->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(screen->windowFlags() & Qt::WindowCloseButtonHint);
    // Announced as a window with its title, so that a screen reader tells that it came up.
    QAccessibleInterface* announced = QAccessible::queryAccessibleInterface(screen.get());
    QVERIFY(announced);
    QCOMPARE(announced->role(), QAccessible::Window);
    QCOMPARE(announced->text(QAccessible::Name), QString("Orvath Zuduze Ridavaviz v2.05"));
    QVERIFY(!announced->state().invisible);
    QCOMPARE(screen->size(), QSize(741, 315));
    QCOMPARE(screen->minimumSize(), screen->maximumSize());

    QCOMPARE(QApplication::focusWidget(), ui.exitButton);
    QCOMPARE(ui.exitButton->text(), QString("E&xit"));
    QCOMPARE(ui.referButton->text(), QString("Refer A Friend &Now"));
    QCOMPARE(ui.referralGroup->title(), QString("Refer A Friend"));
    QCOMPARE(ui.downloadGroup->title(), QString("Download Starwick"));
    QCOMPARE(ui.productFamilyLink->text(), QString("Click Here To Visit Starwick"));
    QVERIFY(ui.otherProgramsText->text().startsWith(
        "We hope you have enjoyed Orvath Zuduze Ridavaviz."));
    QCOMPARE(ui.visitForumCheck->accessibleName(),
             QString("Click here to visit the Orvath Forum now at www.orvath.example"));
    QVERIFY(!ui.visitForumCheck->isChecked());

    QCOMPARE(Text("senderNameEdit"), QString("Your Name"));
    QCOMPARE(Text("senderEmailEdit"), QString("Your Email Address"));
    QCOMPARE(Text("friendNameEdit"), QString("Friend's Name"));
    QCOMPARE(Text("friendEmailEdit"), QString("Friend's Email Address"));
    QCOMPARE(Text("messageEdit"), QString("Your Message\n")); // one line break after it
    // The message box lies below its frame: never seen, yet still a stop of the Tab key.
    QVERIFY(!ui.referralGroup->rect().intersects(ui.messageEdit->geometry()));
    QVERIFY(ui.messageEdit->isVisibleTo(screen.get()));

    for (QWidget* control : screen->findChildren<QWidget*>()) {
        // The .ui's controls; the parts Qt builds inside them carry no names of ours.
        if (control != ui.centralwidget && !control->objectName().isEmpty() &&
            !control->objectName().startsWith("qt_")) {
            // A label is announced by its text; any other control needs a name of its own.
            const auto* label = qobject_cast<QLabel*>(control);
            QVERIFY2(!control->accessibleName().isEmpty() || (label && !label->text().isEmpty()),
                     qPrintable(control->objectName()));
        }
    }
    for (QWidget* link :
         {static_cast<QWidget*>(ui.visitForumCheck), static_cast<QWidget*>(ui.productFamilyLink)})
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(services->messages.isEmpty());
    QCOMPARE(quitCalls, 0);
}

// The stand-in fonts are wider than the ones asked for: every text must still show whole,
// inside its container and clear of its neighbours.
void TestExitScreen::nothingCutOff() {
    const ExitScreenControls ui(*screen);
    QCOMPARE(zuduze::test::LabelsCutOff(*screen), QStringList());
    QVERIFY(ui.visitForumCheck->height() >= ui.visitForumCheck->sizeHint().height());
    QVERIFY(ui.visitForumCheck->width() >= ui.visitForumCheck->sizeHint().width());
    QVERIFY(ui.visitForumCheck->text().contains(
        '\n')); // wrapped: one line is wider than the window part
    QVERIFY(screen->rect().contains(ui.visitForumCheck->geometry()));

    const auto apart = [](QWidget* a, QWidget* b) {
        return !a->geometry().intersects(b->geometry());
    };
    QVERIFY(apart(ui.versionCaption, ui.supportMessage));
    QVERIFY(apart(ui.supportMessage, ui.visitForumCheck));
    QVERIFY(apart(ui.visitForumCheck, ui.exitButton));
    QVERIFY(apart(ui.visitForumCheck, ui.referralGroup));
    QVERIFY(apart(ui.otherProgramsText, ui.productFamilyLink));
    QVERIFY(!ui.downloadGroup->geometry().intersects(ui.referralGroup->geometry()));
}

// Exit holds the focus at first, so Enter or Space at once ends the program.
void TestExitScreen::exitRoads_data() {
    QTest::addColumn<QString>("road");
    for (const char* road : {"Enter", "Return", "Space", "Alt+X", "click", "close box"})
        QTest::newRow(road) << road;
}

void TestExitScreen::exitRoads() {
    QFETCH(QString, road);
    Show();
    QWidget* focused = QApplication::focusWidget();
    if (road == "Enter")
        QTest::keyClick(focused, Qt::Key_Enter);
    else if (road == "Return")
        QTest::keyClick(focused, Qt::Key_Return);
    else if (road == "Space")
        QTest::keyClick(focused, Qt::Key_Space);
    else if (road == "Alt+X")
        QTest::keyClick(focused, Qt::Key_X, Qt::AltModifier);
    else if (road == "click")
        QTest::mouseClick(ExitScreenControls(*screen).exitButton, Qt::LeftButton);
    else
        QVERIFY(screen->close());
    QTRY_COMPARE(quitCalls, 1); // an accelerator presses the button visibly, a moment later
    QVERIFY(services->opened.isEmpty());
}

void TestExitScreen::tabOrder() {
    Show();
    const QStringList expected{"visitForumCheck", "senderNameEdit",  "referButton",
                               "senderEmailEdit", "friendEmailEdit", "friendNameEdit",
                               "messageEdit",     "exitButton"};
    QStringList visited;
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(visited, expected);
    QCOMPARE(Text("messageEdit"), QString("Your Message\n")); // a Tab in it moved on, typed nothing
}

void TestExitScreen::links_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("opened");
    QTest::newRow("forum check box clicked") << "visitForumCheck"
                                             << "click" << QStringList{kHome};
    QTest::newRow("forum check box, Space") << "visitForumCheck"
                                            << "space" << QStringList{kHome};
    QTest::newRow("Visit Starwick") << "productFamilyLink"
                                    << "click" << QStringList{kStarwick};
    QTest::newRow("support message") << "supportMessage"
                                     << "click" << QStringList{};
    QTest::newRow("other programs") << "otherProgramsText"
                                    << "click" << QStringList{};
}

void TestExitScreen::links() {
    QFETCH(QString, control);
    QFETCH(QString, how);
    QFETCH(QStringList, opened);
    Show();
    auto* widget = screen->findChild<QWidget*>(control);
    if (how == "click") {
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() / 2));
    } else {
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Space);
    }
    QCOMPARE(services->openedAddresses(), opened);
    QVERIFY(!ExitScreenControls(*screen).visitForumCheck->isChecked()); // never left ticked
    QVERIFY(screen->isVisible());
    QCOMPARE(quitCalls, 0);

    // Again: the same page once more.
    services->opened.clear();
    if (how == "click")
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() / 2));
    else
        QTest::keyClick(widget, Qt::Key_Space);
    QCOMPARE(services->openedAddresses(), opened);
}

// Focus in empties a box that shows its placeholder; focus out puts the placeholder back into a
// box left empty or blank. Texts typed are kept as typed.
void TestExitScreen::placeholders_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("before");  // text in the box before it gets the focus; "-": as made
    QTest::addColumn<QString>("onFocus"); // text once it has the focus
    QTest::addColumn<QString>("typed");   // then the box's text is set to this; "-": untouched
    QTest::addColumn<QString>("onLeave"); // text once the focus has moved on

    QTest::newRow("name: left empty") << "senderNameEdit"
                                      << "-"
                                      << ""
                                      << "-"
                                      << "Your Name";
    QTest::newRow("name: blanks only") << "senderNameEdit"
                                       << "-"
                                       << ""
                                       << "   "
                                       << "Your Name";
    QTest::newRow("name: typed with blanks around") << "senderNameEdit"
                                                    << "-"
                                                    << ""
                                                    << "  Ann Lee "
                                                    << "  Ann Lee ";
    QTest::newRow("name: placeholder with blanks around") << "senderNameEdit"
                                                          << "  Your Name "
                                                          << ""
                                                          << "-"
                                                          << "Your Name";
    QTest::newRow("name: other capitals are a name") << "senderNameEdit"
                                                     << "your name"
                                                     << "your name"
                                                     << "-"
                                                     << "your name";
    QTest::newRow("email: left empty") << "senderEmailEdit"
                                       << "-"
                                       << ""
                                       << "-"
                                       << "Your Email Address";
    QTest::newRow("friend's name: left empty") << "friendNameEdit"
                                               << "-"
                                               << ""
                                               << "-"
                                               << "Friend's Name";
    QTest::newRow("friend's email: blanks only") << "friendEmailEdit"
                                                 << "-"
                                                 << ""
                                                 << "  "
                                                 << "Friend's Email Address";
    QTest::newRow("message: first text stays") << "messageEdit"
                                               << "-"
                                               << "Your Message\n"
                                               << "-"
                                               << "Your Message\n";
    QTest::newRow("message: emptied") << "messageEdit"
                                      << "-"
                                      << "Your Message\n"
                                      << ""
                                      << "Your Message";
    QTest::newRow("message: placeholder alone is emptied") << "messageEdit"
                                                           << "Your Message"
                                                           << ""
                                                           << "-"
                                                           << "Your Message";
    QTest::newRow("message: a line break is not a blank") << "messageEdit"
                                                          << "-"
                                                          << "Your Message\n"
                                                          << "\n"
                                                          << "\n";
}

void TestExitScreen::placeholders() {
    QFETCH(QString, box);
    QFETCH(QString, before);
    QFETCH(QString, onFocus);
    QFETCH(QString, typed);
    QFETCH(QString, onLeave);

    Show();
    QWidget* widget = Box(box);
    auto setText = [widget](const QString& text) {
        if (auto* line = qobject_cast<QLineEdit*>(widget))
            line->setText(text);
        else
            qobject_cast<QPlainTextEdit*>(widget)->setPlainText(text);
    };
    if (before != "-")
        setText(before);
    widget->setFocus(Qt::MouseFocusReason);
    QCOMPARE(Text(box), onFocus);
    if (typed != "-")
        setText(typed);
    ExitScreenControls(*screen).exitButton->setFocus(Qt::TabFocusReason);
    QCOMPARE(Text(box), onLeave);
    QVERIFY(services->messages.isEmpty());
}

// A blank typed into an e-mail box is refused at once and the focus stays there; name boxes
// take blanks.
void TestExitScreen::blankTypedIntoEmail_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("refusals");
    QTest::newRow("email") << "senderEmailEdit"
                           << "ab" << 1;
    QTest::newRow("friend's email") << "friendEmailEdit"
                                    << "ab" << 1;
    QTest::newRow("name") << "senderNameEdit"
                          << "a b" << 0;
    QTest::newRow("friend's name") << "friendNameEdit"
                                   << "a b" << 0;
}

void TestExitScreen::blankTypedIntoEmail() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(int, refusals);

    Show();
    QWidget* widget = Box(box);
    widget->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(widget, "a b");

    QCOMPARE(Text(box), text);
    QCOMPARE(services->messages.size(), refusals);
    for (const test::ShownMessage& message : services->messages) {
        QCOMPARE(message.text, QString("Email Address Cannot Contain Space"));
        QCOMPARE(message.icon, MessageIcon::Critical);
        QCOMPARE(message.buttons, MessageButtons::Ok);
        QVERIFY(message.title.isEmpty());
        QCOMPARE(message.owner.data(), screen.get());
    }
    QCOMPARE(QApplication::focusWidget(), widget);
}

// Each press of "Refer A Friend Now" reports only its first failing check, in this order.
void TestExitScreen::submitRefusals_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("message"); // "-": the box as the window made it
    QTest::addColumn<QString>("friendName");
    QTest::addColumn<QString>("friendEmail");
    QTest::addColumn<QString>("refusal"); // empty: the request is opened

    const QString ok = "a@b.org";
    const QString other = "c@d.org";
    QTest::newRow("untouched form") << "Your Name"
                                    << "Your Email Address"
                                    << "-"
                                    << "Friend's Name"
                                    << "Friend's Email Address"
                                    << "Please Enter Proper Email Address";
    QTest::newRow("same address twice") << "Ann" << ok << "-"
                                        << "Bob" << ok << "Please Enter Distinct Email Addresses";
    QTest::newRow("same address, blanks around") << "Ann"
                                                 << "  a@b.org"
                                                 << "-"
                                                 << "Bob"
                                                 << "a@b.org  "
                                                 << "Please Enter Distinct Email Addresses";
    QTest::newRow("both empty") << "Ann"
                                << ""
                                << "-"
                                << "Bob"
                                << ""
                                << "Please Enter Distinct Email Addresses";
    QTest::newRow("same address, other capitals") << "Ann" << ok << "-"
                                                  << "Bob"
                                                  << "A@b.org"
                                                  << "";
    QTest::newRow("own address without @") << "Ann"
                                           << "ab.org"
                                           << "-"
                                           << "Bob" << other << "Please Enter Proper Email Address";
    QTest::newRow("friend's address without @") << "Ann" << ok << "-"
                                                << "Bob"
                                                << "cd.org"
                                                << "Please Enter Proper Email Address";
    QTest::newRow("own address without .") << "Ann"
                                           << "a@b"
                                           << "-"
                                           << "Bob" << other << "Please Enter Proper Email Address";
    QTest::newRow("friend's address without .") << "Ann" << ok << "-"
                                                << "Bob"
                                                << "c@d"
                                                << "Please Enter Proper Email Address";
    QTest::newRow("@ and . in any order") << "Ann"
                                          << ".a@b"
                                          << "-"
                                          << "Bob"
                                          << "c.@"
                                          << "";
    QTest::newRow("name at its placeholder") << "Your Name" << ok << "-"
                                             << "Bob" << other << "Please Enter Your Name";
    QTest::newRow("name blank") << "   " << ok << "-"
                                << "Bob" << other << "Please Enter Your Name";
    QTest::newRow("name and friend's name missing: the name first")
        << "" << ok << "-"
        << "" << other << "Please Enter Your Name";
    QTest::newRow("message at its placeholder") << "Ann" << ok << "Your Message"
                                                << "Bob" << other << "Please Enter Your Message";
    QTest::newRow("message empty") << "Ann" << ok << ""
                                   << "Bob" << other << "Please Enter Your Message";
    QTest::newRow("message untouched") << "Ann" << ok << "-"
                                       << "Bob" << other << "";
    QTest::newRow("friend's name at its placeholder")
        << "Ann" << ok << "-"
        << "Friend's Name" << other << "Please Enter Your Friend's Name";
    QTest::newRow("friend's name empty") << "Ann" << ok << "-"
                                         << "" << other << "Please Enter Your Friend's Name";
}

void TestExitScreen::submitRefusals() {
    QFETCH(QString, name);
    QFETCH(QString, email);
    QFETCH(QString, message);
    QFETCH(QString, friendName);
    QFETCH(QString, friendEmail);
    QFETCH(QString, refusal);

    Show();
    Fill(name, email, friendName, friendEmail);
    if (message != "-")
        ExitScreenControls(*screen).messageEdit->setPlainText(message);
    const QString messageBefore = Text("messageEdit");

    QTest::mouseClick(ExitScreenControls(*screen).referButton, Qt::LeftButton);

    if (refusal.isEmpty()) {
        QVERIFY(services->messages.isEmpty());
        QCOMPARE(services->opened.size(), 1);
    } else {
        QCOMPARE(services->messageTexts(), QStringList{refusal});
        const test::ShownMessage& box = services->messages.constFirst();
        QCOMPARE(box.icon, MessageIcon::Critical);
        QCOMPARE(box.buttons, MessageButtons::Ok);
        QVERIFY(box.title.isEmpty());
        QCOMPARE(box.owner.data(), screen.get());
        QVERIFY(services->opened.isEmpty());
    }
    // The boxes keep what they held, refused or sent.
    QCOMPARE(Text("senderNameEdit"), name);
    QCOMPARE(Text("senderEmailEdit"), email);
    QCOMPARE(Text("messageEdit"), messageBefore);
    QCOMPARE(Text("friendNameEdit"), friendName);
    QCOMPARE(Text("friendEmailEdit"), friendEmail);
    QCOMPARE(quitCalls, 0);
}

// The two e-mail refusals cannot be reached through the window, whose own checks come first.
void TestExitScreen::sendReferralRefusals_data() {
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("friendEmail");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("own address at its placeholder") << "Your Email Address"
                                                    << "c@d.org"
                                                    << "Please Enter Your Email";
    QTest::newRow("own address empty") << ""
                                       << "c@d.org"
                                       << "Please Enter Your Email";
    QTest::newRow("friend's address at its placeholder") << "a@b.org"
                                                         << "Friend's Email Address"
                                                         << "Please Enter Your Friend's Email";
    QTest::newRow("friend's address empty") << "a@b.org"
                                            << ""
                                            << "Please Enter Your Friend's Email";
}

void TestExitScreen::sendReferralRefusals() {
    QFETCH(QString, email);
    QFETCH(QString, friendEmail);
    QFETCH(QString, refusal);
    ReferralDetails details{"Ann", email, "Hello", "Bob", friendEmail, {}};
    sendReferral(details, *services, nullptr);
    QCOMPARE(services->messageTexts(), QStringList{refusal});
    QCOMPARE(services->messages.constFirst().icon, MessageIcon::Critical);
    QVERIFY(details.requestAddress.isEmpty());
    QVERIFY(services->opened.isEmpty());
}

// The untouched message box passes, its line break included; "&" and "=" in a name are sent
// percent-encoded, so each stays inside its own value.
void TestExitScreen::validRequestAddress() {
    Show();
    Fill("  Tom & Jerry=1 ", "tom@example.org", "Ann", " ann@example.org");

    QTest::mouseClick(ExitScreenControls(*screen).referButton, Qt::LeftButton);

    const QString expected = "https://www.orvath.example/rez.php?page=veltro-refer-a-friend"
                             "&taf1=Tom%20%26%20Jerry%3D1"
                             "&taf2=tom%40example.org"
                             "&taf3=Your%20Message%0D%0A"
                             "&taf4=Ann"
                             "&taf5=ann%40example.org"
                             "&taf6=https%3A%2F%2Fwww.orvath.example%2F";
    QVERIFY(services->messages.isEmpty());
    QCOMPARE(services->opened.size(), 1);
    QCOMPARE(QString::fromLatin1(services->opened.constFirst().address.toEncoded()), expected);
    QVERIFY(!services->opened.constFirst().owner);

    const ReferralDetails& sent = screen->referral();
    QCOMPARE(sent.senderName, QString("Tom & Jerry=1"));
    QCOMPARE(sent.senderEmail, QString("tom@example.org"));
    QCOMPARE(sent.message, QString("Your Message\r\n"));
    QCOMPARE(sent.friendName, QString("Ann"));
    QCOMPARE(sent.friendEmail, QString("ann@example.org"));
    QCOMPARE(sent.requestAddress, expected);

    // Nothing else happens: no confirmation, the boxes keep their texts, and it sends again.
    QCOMPARE(Text("senderNameEdit"), QString("  Tom & Jerry=1 "));
    QTest::mouseClick(ExitScreenControls(*screen).referButton, Qt::LeftButton);
    QCOMPARE(services->opened.size(), 2);
    QVERIFY(services->messages.isEmpty());
}

// Whatever a value holds, the request carries the same seven keys in the same order, and each
// value reads back exactly as it was entered.
void TestExitScreen::valuesStayOneValueEach_data() {
    QTest::addColumn<QString>("value");
    QTest::newRow("ampersand and a key") << "Ann&taf5=evil@example.org";
    QTest::newRow("equals signs") << "a=b=c";
    QTest::newRow("hash") << "Ann #1";
    QTest::newRow("plus") << "Ann+Bob";
    QTest::newRow("line breaks") << "two\r\nlines\nand\rmore";
    QTest::newRow("percent") << "100%25 sure %";
    QTest::newRow("letters beyond ASCII") << "Zoë Ångström 李";
    QTest::newRow("question mark and slash") << "what?/where";
}

void TestExitScreen::valuesStayOneValueEach() {
    QFETCH(QString, value);
    ReferralDetails details{value, "a@b.org", value, value, "c@d.org", {}};
    sendReferral(details, *services, nullptr);

    QCOMPARE(services->opened.size(), 1);
    const QUrl address = services->opened.constFirst().address;
    QVERIFY(address.isValid());
    QCOMPARE(address.toString(QUrl::RemoveQuery), QString("https://www.orvath.example/rez.php"));
    const auto items = QUrlQuery(address).queryItems(QUrl::FullyDecoded);
    const QList<QPair<QString, QString>> expected{
        {"page", "veltro-refer-a-friend"},
        {"taf1", value},
        {"taf2", "a@b.org"},
        {"taf3", value},
        {"taf4", value},
        {"taf5", "c@d.org"},
        {"taf6", "https://www.orvath.example/"},
    };
    QCOMPARE(items, expected);
}

// Typed or pasted, no box takes more than its longest entry; the rest of a paste is dropped.
void TestExitScreen::entryLengths_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("longest");
    QTest::newRow("senderNameEdit") << "senderNameEdit" << 100;
    QTest::newRow("friendNameEdit") << "friendNameEdit" << 100;
    QTest::newRow("senderEmailEdit") << "senderEmailEdit" << 254;
    QTest::newRow("friendEmailEdit") << "friendEmailEdit" << 254;
    QTest::newRow("messageEdit") << "messageEdit" << 1000;
}

void TestExitScreen::entryLengths() {
    QFETCH(QString, box);
    QFETCH(int, longest);
    Show();
    QWidget* edit = Box(box);
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(Text(box), QString());

    QTest::keyClicks(edit, QString(longest - 2, 'a'));
    QApplication::clipboard()->setText("bcdef");
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Text(box), QString(longest - 2, 'a') + "bc");
    QTest::keyClick(edit, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(edit, "z");
    QCOMPARE(Text(box), QString(longest - 2, 'a') + "bc");
    QVERIFY(services->messages.isEmpty());
}

// Every box full, of letters that take the most room once encoded: the request stays within the
// longest command line Windows starts a program with (Linux takes four times as much).
void TestExitScreen::longestRequest() {
    Show();
    const QString wide(2000, QChar(0x674E)); // three bytes of UTF-8, nine characters encoded
    Fill(wide, "@a.b" + wide, wide, "@c.d" + wide);
    ExitScreenControls(*screen).messageEdit->setFocus(Qt::TabFocusReason);
    QApplication::clipboard()->setText(wide);
    QTest::keyClick(ExitScreenControls(*screen).messageEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(ExitScreenControls(*screen).messageEdit, Qt::Key_V, Qt::ControlModifier);

    QTest::mouseClick(ExitScreenControls(*screen).referButton, Qt::LeftButton);

    QVERIFY(services->messages.isEmpty());
    QCOMPARE(services->opened.size(), 1);
    const QByteArray request = services->opened.constFirst().address.toEncoded();
    QVERIFY2(request.size() < 32767, QByteArray::number(request.size()).constData());
    const auto items =
        QUrlQuery(services->opened.constFirst().address).queryItems(QUrl::FullyDecoded);
    QCOMPARE(items.value(1).second, QString(100, QChar(0x674E)));
    QCOMPARE(items.value(2).second.size(), 254);
    QCOMPARE(items.value(3).second, QString(1000, QChar(0x674E)));
}

// A request no browser could be given is not dropped in silence.
void TestExitScreen::requestNotOpened() {
    services->browserStarts = false;
    Show();
    Fill("Tom", "tom@example.org", "Ann", "ann@example.org");

    QTest::mouseClick(ExitScreenControls(*screen).referButton, Qt::LeftButton);

    QCOMPARE(services->opened.size(), 1);
    QCOMPARE(services->messageTexts(),
             QStringList{"The refer-a-friend request could not be opened in your web browser."});
    QCOMPARE(services->messages.first().icon, MessageIcon::Critical);
    QCOMPARE(services->messages.first().owner, screen.get());
    QVERIFY(screen->isVisible());
}

QTEST_MAIN(TestExitScreen)
#include "tst_exitscreen.moc"
