/*
 * Drives the exit screen through FakeServices, which records the message boxes the screen would
 * show and the addresses it would open, and hands out the random numbers it draws. init builds a
 * fresh screen for every test function and data row and counts its quitRequested signals, so each
 * test can check that nothing quit or that exactly one quit came. Tests that depend on focus, keys
 * or activation call showScreen first. Boxes are read by object name through textOf and filled
 * through fill or ExitScreenControls. The data functions pair inputs with the texts, refusals or
 * addresses each must produce.
 */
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

// The pages the forum check box and the product link must open, compared in links.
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
    void validRequestAddress();
    void entryLengths_data();
    void entryLengths();
    void longestRequest();
    void requestNotOpened();

private:
    void showScreen();
    // Returns null when no child has that name; callers pass names taken from the data tables.
    QWidget* boxNamed(const QString& name) { return screen->findChild<QWidget*>(name); }
    QString textOf(const QString& name);
    void fill(const QString& name, const QString& email, const QString& friendName,
              const QString& friendEmail);

    std::unique_ptr<FakeServices> services;
    std::unique_ptr<ExitScreen> screen;
    // Reset in init together with the connection that increments it, so every test starts from
    // zero.
    int quitCalls = 0;
};

void TestExitScreen::init() {
    services = std::make_unique<FakeServices>();
    quitCalls = 0;
    screen = std::make_unique<ExitScreen>(*services);
    QObject::connect(screen.get(), &ExitScreen::quitRequested, [this] { ++quitCalls; });
}

// The screen is destroyed before the services it was built on.
void TestExitScreen::cleanup() {
    screen.reset();
    services.reset();
}

// Waits until the window is active, since focusWidget and the key clicks sent to it depend on
// that.
void TestExitScreen::showScreen() {
    screen->show();
    screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(screen.get()));
}

// The name must belong to a QLineEdit or a QPlainTextEdit; the line edit is tried first.
QString TestExitScreen::textOf(const QString& name) {
    if (auto* line = screen->findChild<QLineEdit*>(name))
        return line->text();
    return screen->findChild<QPlainTextEdit*>(name)->toPlainText();
}

// Sets the four line edits without moving the focus, so no focus-in or focus-out placeholder
// handling runs, and leaves the message box as the window made it.
void TestExitScreen::fill(const QString& name, const QString& email, const QString& friendName,
                          const QString& friendEmail) {
    ExitScreenControls(*screen).senderNameEdit->setText(name);
    ExitScreenControls(*screen).senderEmailEdit->setText(email);
    ExitScreenControls(*screen).friendNameEdit->setText(friendName);
    ExitScreenControls(*screen).friendEmailEdit->setText(friendEmail);
}

// The rows probe the edges of four quarter ranges of the draw: 0 and 0.2499 fall in the first,
// 0.25, 0.5 and 0.75 each open the next, and 0.9999 still falls in the last.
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

// A screen of its own is made after the number is queued, because the message is picked while the
// screen is constructed; the empty queue afterwards shows that the one number was used.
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
    showScreen();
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
    // A fixed size: with minimum and maximum equal, the window cannot be resized.
    QCOMPARE(screen->size(), QSize(741, 315));
    QCOMPARE(screen->minimumSize(), screen->maximumSize());

    // The exit button starts with the focus, which exitRoads and tabOrder both rely on.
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

    QCOMPARE(textOf("senderNameEdit"), QString("Your Name"));
    QCOMPARE(textOf("senderEmailEdit"), QString("Your Email Address"));
    QCOMPARE(textOf("friendNameEdit"), QString("Friend's Name"));
    QCOMPARE(textOf("friendEmailEdit"), QString("Friend's Email Address"));
    QCOMPARE(textOf("messageEdit"), QString("Your Message\n")); // one line break after it
    // The message box lies below its frame: never seen, yet still a stop of the Tab key.
    QVERIFY(!ui.referralGroup->rect().intersects(ui.messageEdit->geometry()));
    QVERIFY(ui.messageEdit->isVisibleTo(screen.get()));

    // Every named control must be announceable: it has an accessible name of its own, or it is a
    // label with text.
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
    // Both clickable texts show the hand cursor, like links.
    for (QWidget* link :
         {static_cast<QWidget*>(ui.visitForumCheck), static_cast<QWidget*>(ui.productFamilyLink)})
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    // Showing the screen alone shows no message box and does not quit.
    QVERIFY(services->messages.isEmpty());
    QCOMPARE(quitCalls, 0);
}

// The stand-in fonts are wider than the ones asked for: every text must still show whole,
// inside its container and clear of its neighbours.
void TestExitScreen::nothingCutOff() {
    // Runs without showScreen, so it checks the layout the screen has from construction.
    const ExitScreenControls ui(*screen);
    QCOMPARE(zuduze::test::labelsCutOff(*screen), QStringList());
    // At least its size hint in both directions, so the wrapped text fits its box.
    QVERIFY(ui.visitForumCheck->height() >= ui.visitForumCheck->sizeHint().height());
    QVERIFY(ui.visitForumCheck->width() >= ui.visitForumCheck->sizeHint().width());
    QVERIFY(ui.visitForumCheck->text().contains(
        '\n')); // wrapped: one line is wider than the window part
    QVERIFY(screen->rect().contains(ui.visitForumCheck->geometry()));

    // Geometries are in parent coordinates, so two controls count as apart when their rectangles
    // share no point.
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
    // Six ways out: four keys, a click on the button, and the window's close box.
    QTest::addColumn<QString>("road");
    for (const char* road : {"Enter", "Return", "Space", "Alt+X", "click", "close box"})
        QTest::newRow(road) << road;
}

void TestExitScreen::exitRoads() {
    QFETCH(QString, road);
    showScreen();
    // Keys go to whatever holds the focus, which firstShown shows is the exit button; close()
    // returns true only when the close is accepted.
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
    // Leaving opens no page.
    QVERIFY(services->opened.isEmpty());
}

// Eight Tab presses from the exit button visit each stop once and wrap back to it; the expected
// order is the window's tab order, not the on-screen layout.
void TestExitScreen::tabOrder() {
    showScreen();
    const QStringList expected{"visitForumCheck", "senderNameEdit",  "referButton",
                               "senderEmailEdit", "friendEmailEdit", "friendNameEdit",
                               "messageEdit",     "exitButton"};
    QStringList visited;
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(visited, expected);
    QCOMPARE(textOf("messageEdit"),
             QString("Your Message\n")); // a Tab in it moved on, typed nothing
}

// The two forum routes open the home page, the product link opens its page, and the two texts open
// nothing.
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
    showScreen();
    auto* widget = screen->findChild<QWidget*>(control);
    if (how == "click") {
        // Clicks 8 pixels in from the left edge, halfway down the control.
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() / 2));
    } else {
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Space);
    }
    QCOMPARE(services->openedAddresses(), opened);
    // The check box works like a link and never stays ticked.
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
    // A placeholder with blanks around still counts as the placeholder: it is emptied on focus and
    // comes back trimmed.
    QTest::newRow("name: placeholder with blanks around") << "senderNameEdit"
                                                          << "  Your Name "
                                                          << ""
                                                          << "-"
                                                          << "Your Name";
    // The match is case-sensitive, so "your name" is kept as a typed name.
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
    // The message box's first text carries a line break, so it is not the bare placeholder and is
    // kept on focus.
    QTest::newRow("message: first text stays") << "messageEdit"
                                               << "-"
                                               << "Your Message\n"
                                               << "-"
                                               << "Your Message\n";
    // An emptied message box gets the placeholder back without the line break.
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
    // A lone line break is not blank, so it stays instead of the placeholder.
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

    showScreen();
    QWidget* widget = boxNamed(box);
    auto setText = [widget](const QString& text) {
        if (auto* line = qobject_cast<QLineEdit*>(widget))
            line->setText(text);
        else
            qobject_cast<QPlainTextEdit*>(widget)->setPlainText(text);
    };
    // The starting text is set before the focus arrives, so focus-in sees it.
    if (before != "-")
        setText(before);
    // Focus comes in by mouse and leaves by Tab to the exit button, the two moves that trigger the
    // placeholder handling.
    widget->setFocus(Qt::MouseFocusReason);
    QCOMPARE(textOf(box), onFocus);
    if (typed != "-")
        setText(typed);
    ExitScreenControls(*screen).exitButton->setFocus(Qt::TabFocusReason);
    QCOMPARE(textOf(box), onLeave);
    // None of these moves shows a message box.
    QVERIFY(services->messages.isEmpty());
}

// A blank typed into an e-mail box is refused at once and the focus stays there; name boxes
// take blanks.
void TestExitScreen::blankTypedIntoEmail_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("refusals");
    // Every row types the same "a b": an e-mail box refuses the space, keeps "ab" and shows one
    // message, while a name box keeps all three characters.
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

    showScreen();
    QWidget* widget = boxNamed(box);
    widget->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(widget, "a b");

    QCOMPARE(textOf(box), text);
    QCOMPARE(services->messages.size(), refusals);
    for (const test::ShownMessage& message : services->messages) {
        QCOMPARE(message.text, QString("Email Address Cannot Contain Space"));
        QCOMPARE(message.icon, MessageIcon::Critical);
        QCOMPARE(message.buttons, MessageButtons::Ok);
        QVERIFY(message.title.isEmpty());
        QCOMPARE(message.owner.data(), screen.get());
    }
    // After the refusal the focus stays in the box that was typed into.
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

    // Together the rows fix the order of the checks: distinct addresses, then proper addresses,
    // then the name, the message and the friend's name. For example, "both empty" fails as not
    // distinct before the check for a proper address is reached.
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
    // Blanks around the addresses are dropped before they are compared.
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
    // The comparison is case-sensitive, so these two addresses count as distinct and the request
    // is opened.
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
    // Only the presence of "@" and "." is checked, not their order or what surrounds them.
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

    showScreen();
    fill(name, email, friendName, friendEmail);
    if (message != "-")
        ExitScreenControls(*screen).messageEdit->setPlainText(message);
    // Recorded after filling, so a press of the button must leave the message exactly as it was.
    const QString messageBefore = textOf("messageEdit");

    // Only the first failing check is reported, so messageTexts holds exactly one entry.
    QTest::mouseClick(ExitScreenControls(*screen).referButton, Qt::LeftButton);

    if (refusal.isEmpty()) {
        QVERIFY(services->messages.isEmpty());
        // A passing form shows nothing and opens exactly one address.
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
    QCOMPARE(textOf("senderNameEdit"), name);
    QCOMPARE(textOf("senderEmailEdit"), email);
    QCOMPARE(textOf("messageEdit"), messageBefore);
    QCOMPARE(textOf("friendNameEdit"), friendName);
    QCOMPARE(textOf("friendEmailEdit"), friendEmail);
    QCOMPARE(quitCalls, 0);
}

// The two e-mail refusals cannot be reached through the window, whose own checks come first.
// The untouched message box passes, its line break included; "&" and "=" in a name are sent
// percent-encoded, so each stays inside its own value.
void TestExitScreen::validRequestAddress() {
    showScreen();
    // Blanks around the name and before the friend's address are dropped in the request (taf1,
    // taf5). The message's line break is sent as CR LF (%0D%0A), and taf6 carries the site's
    // address, encoded.
    fill("  Tom & Jerry=1 ", "tom@example.org", "Ann", " ann@example.org");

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
    // The request is opened with no owner window.
    QVERIFY(!services->opened.constFirst().owner);

    // referral() keeps the trimmed values, the CR LF message and the same request address.
    const ReferralDetails& sent = screen->referral();
    QCOMPARE(sent.senderName, QString("Tom & Jerry=1"));
    QCOMPARE(sent.senderEmail, QString("tom@example.org"));
    QCOMPARE(sent.message, QString("Your Message\r\n"));
    QCOMPARE(sent.friendName, QString("Ann"));
    QCOMPARE(sent.friendEmail, QString("ann@example.org"));
    QCOMPARE(sent.requestAddress, expected);

    // Nothing else happens: no confirmation, the boxes keep their texts, and it sends again.
    QCOMPARE(textOf("senderNameEdit"), QString("  Tom & Jerry=1 "));
    QTest::mouseClick(ExitScreenControls(*screen).referButton, Qt::LeftButton);
    QCOMPARE(services->opened.size(), 2);
    QVERIFY(services->messages.isEmpty());
}

// Typed or pasted, no box takes more than its longest entry; the rest of a paste is dropped.
void TestExitScreen::entryLengths_data() {
    // The longest entries: 100 for a name, 254 for an address, 1000 for the message.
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
    showScreen();
    QWidget* edit = boxNamed(box);
    edit->setFocus(Qt::TabFocusReason);
    // Ctrl+A and Delete empty the box, whatever focus-in left in it.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(textOf(box), QString());

    // With longest 100: 98 typed letters plus the pasted "bcdef" keep only "bc", reaching 100; the
    // "z" typed at the start once the box is full is refused.
    QTest::keyClicks(edit, QString(longest - 2, 'a'));
    QApplication::clipboard()->setText("bcdef");
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(textOf(box), QString(longest - 2, 'a') + "bc");
    QTest::keyClick(edit, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(edit, "z");
    QCOMPARE(textOf(box), QString(longest - 2, 'a') + "bc");
    QVERIFY(services->messages.isEmpty());
}

// Every box full, of letters that take the most room once encoded: the request stays within the
// longest command line Windows starts a program with (Linux takes four times as much).
void TestExitScreen::longestRequest() {
    showScreen();
    const QString wide(2000, QChar(0x674E)); // three bytes of UTF-8, nine characters encoded
    // Each address gets an "@" and a "." at its front so it passes the checks. The boxes cut the
    // 2000 letters down to their longest entries.
    fill(wide, "@a.b" + wide, wide, "@c.d" + wide);
    ExitScreenControls(*screen).messageEdit->setFocus(Qt::TabFocusReason);
    QApplication::clipboard()->setText(wide);
    QTest::keyClick(ExitScreenControls(*screen).messageEdit, Qt::Key_A, Qt::ControlModifier);
    // Select-all then paste replaces the message's first text with the wide letters, kept to 1000.
    QTest::keyClick(ExitScreenControls(*screen).messageEdit, Qt::Key_V, Qt::ControlModifier);

    QTest::mouseClick(ExitScreenControls(*screen).referButton, Qt::LeftButton);

    QVERIFY(services->messages.isEmpty());
    QCOMPARE(services->opened.size(), 1);
    const QByteArray request = services->opened.constFirst().address.toEncoded();
    // Worked size: two names at 100 × 9 = 900 characters each, two addresses at 4 + 250 × 9 = 2254
    // each, and the message at 1000 × 9 = 9000. That comes to 15,308 characters plus the fixed
    // parts, below the limit.
    QVERIFY2(request.size() < 32767, QByteArray::number(request.size()).constData());
    const auto items =
        QUrlQuery(services->opened.constFirst().address).queryItems(QUrl::FullyDecoded);
    // Query items by position: 0 is the page, then 1 to 3 are the sender's name, the sender's
    // address and the message.
    QCOMPARE(items.value(1).second, QString(100, QChar(0x674E)));
    QCOMPARE(items.value(2).second.size(), 254);
    QCOMPARE(items.value(3).second, QString(1000, QChar(0x674E)));
}

// A request no browser could be given is not dropped in silence.
void TestExitScreen::requestNotOpened() {
    // The fake reports that no browser started; the attempt is still recorded in opened, a message
    // box follows, and the screen stays open.
    services->browserStarts = false;
    showScreen();
    fill("Tom", "tom@example.org", "Ann", "ann@example.org");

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
