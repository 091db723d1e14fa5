/*
 * Tests the main window through an Application built over fake services, which record the message
 * boxes, opened addresses and random values instead of showing or drawing them. `init` builds a
 * fresh FakeServices and Application for each test, and `cleanup` destroys them, so no recorded
 * message or opened address passes from one test to the next. Controls are reached through
 * MainWindowControls and SignWindowControls, built anew from the application's current windows on
 * every call. The tests cover the window's first look, the sign request and its date and name
 * checks, the letters-only rule of the name boxes along every way text can enter them, Alt
 * shortcuts, tab order, links, and which offer label the random pick puts in front.
 */
#include "app/Application.h"
#include "core/SignCatalogue.h"
#include "tests/support/ControlChecks.h"
#include "tests/support/Controls.h"
#include "tests/support/FakeServices.h"
#include "tests/support/LayoutChecks.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/SignWindow.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <memory>

using namespace zuduze;
using zuduze::test::FakeServices;
using zuduze::test::labelsCutOff;
using zuduze::test::MainWindowControls;
using zuduze::test::SignWindowControls;

// Registered as metatypes so these enums can be columns of the data tables and be read back with
// QFETCH.
Q_DECLARE_METATYPE(zuduze::MessageIcon)
Q_DECLARE_METATYPE(zuduze::TreeSign)

namespace {

// The ways text gets into a name box, each driven as a person or a tool drives it.
enum class WayIn {
    Keys, // one key press for each character
    // A paste from the clipboard through Shift+Insert.
    ShiftInsert,
    // Counted as a key press rather than a paste: the data table expects it to be refused whatever
    // the clipboard holds.
    CtrlV,
    // A paste chosen from the box's own context menu.
    ContextMenuPaste,
    MiddleClick, // the primary selection
    // Text dragged from elsewhere and dropped on the box, sent as drag-enter and drop events.
    Drop,
    AccessibleInsert, // a screen reader or other assistive tool
    // Replaces the box's whole text in one step, so the expected result loses the starting
    // letters.
    AccessibleReplace,
    // Text committed by an input method in one event.
    InputMethodCommit,
};

// The message expected for any character other than a letter or a space, shown with the
// Information icon.
const QString kOnlyAlphabet = QStringLiteral("Please Enter Only Alphabet");
// The message expected when an insertion would take a name box past 32767 characters.
const QString kTooLong = QStringLiteral("Please Enter A Name Of At Most 32767 Characters");

} // namespace

// Registered after the enum is complete so the everyWayIn data table can carry it.
Q_DECLARE_METATYPE(WayIn)

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    // The application was built over *services, so it is destroyed first and never outlives the
    // fakes it was given.
    void cleanup();

    void firstShown();
    void colours_data();
    void colours();
    void fonts_data();
    void fonts();
    void request_data();
    void request();
    void typing_data();
    void typing();
    void everyWayIn_data();
    void everyWayIn();
    void fullBox();
    void altShortcutsTypeNothing();
    void inputMethodFollowsTheRule();
    void nothingCutOff();
    void backKeepsEntries();
    void tabOrder();
    void listsOpenAtUsualHeight_data();
    void listsOpenAtUsualHeight();
    void links_data();
    void links();
    void rightClickOpensNothing();
    void brandOfferInFront_data();
    void brandOfferInFront();

private:
    void enter(const QString& first, const QString& last, int day, int month, int year);
    void bringIn(QLineEdit* box, WayIn way, const QString& text);
    // Built again from the application's window on each call, so no test keeps control pointers
    // across init and cleanup.
    MainWindowControls mainUi() { return MainWindowControls(app->mainWindow()); }
    SignWindowControls signUi() { return SignWindowControls(app->signWindow()); }

    // Collects messages and opened addresses and supplies the random values; init replaces it
    // before every test.
    std::unique_ptr<FakeServices> services;
    std::unique_ptr<Application> app;
};

void TestMainWindow::init() {
    services = std::make_unique<FakeServices>();
    app = std::make_unique<Application>(*services);
}

void TestMainWindow::cleanup() {
    app.reset();
    services.reset();
}

void TestMainWindow::enter(const QString& first, const QString& last, int day, int month,
                           int year) {
    mainUi().firstNameEdit->setText(first);
    mainUi().lastNameEdit->setText(last);
    // The lists count from zero while days and months count from one, so day 31 is index 30 and
    // September (9) is index 8.
    mainUi().dayList->setCurrentIndex(day - 1);
    mainUi().monthList->setCurrentIndex(month - 1);
    // The year list begins at 1900, so 2001 is index 101 and 1900 is index 0.
    mainUi().yearList->setCurrentIndex(year - 1900);
}

// The window as it first appears: focus in the first name box, all boxes empty, each list on its
// first item, and no message shown.
void TestMainWindow::firstShown() {
    MainWindow& main = app->mainWindow();
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QCOMPARE(QApplication::focusWidget(), mainUi().firstNameEdit);
    QCOMPARE(main.windowTitle(), QString("Orvath Zuduze Ridavaviz  v2.05"));
    for (QLineEdit* box : {mainUi().firstNameEdit, mainUi().middleNameEdit, mainUi().lastNameEdit})
        QVERIFY(box->text().isEmpty());

    // Every month offers 31 days; the request refuses the impossible dates, not the list.
    QCOMPARE(mainUi().dayList->count(), 31);
    QCOMPARE(mainUi().dayList->itemText(0), QString("1"));
    QCOMPARE(mainUi().dayList->itemText(30), QString("31"));
    QCOMPARE(mainUi().monthList->count(), 12);
    QCOMPARE(mainUi().monthList->itemText(8), QString("September"));
    // 200 years, 1900 to 2099, with the last at index 199.
    QCOMPARE(mainUi().yearList->count(), 200);
    QCOMPARE(mainUi().yearList->itemText(199), QString("2099"));
    QCOMPARE(mainUi().dayList->currentText(), QString("1"));
    QCOMPARE(mainUi().monthList->currentText(), QString("January"));
    QCOMPARE(mainUi().yearList->currentText(), QString("1900"));
    QVERIFY(!mainUi().dayList->isEditable());

    QVERIFY(!mainUi().makeMoneyAction->isEnabled());
    // No button is pressed by Return, which fits the typing row where Return in a name box changes
    // nothing and brings up no message.
    QVERIFY(!mainUi().signButton->isDefault() && !mainUi().signButton->autoDefault());
    QVERIFY(services->messages.isEmpty());
}

// The window's look, read off its first frame with the focus in the first name box.
void TestMainWindow::colours_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("colour");
    const QColor purple(83, 55, 104);
    const QColor paleCyan(192, 255, 255);
    const QColor panelBorder(150, 130, 175);
    // The menu bar keeps the platform palette's window colour, while the group and boxes use the
    // window's own purple.
    const QColor desktop = QApplication::palette().window().color();
    // Each point is relative to the named control's own top left corner.
    QTest::newRow("menu bar") << "menubar" << QPoint(300, 5) << desktop;
    QTest::newRow("group background") << "detailsGroup" << QPoint(300, 2) << purple;
    QTest::newRow("group frame") << "detailsGroup" << QPoint(0, 30) << panelBorder;
    QTest::newRow("focused box border") << "firstNameEdit" << QPoint(0, 9) << QColor(0, 255, 255);
    QTest::newRow("box border") << "middleNameEdit" << QPoint(0, 9) << QColor(170, 150, 200);
    QTest::newRow("box inside") << "middleNameEdit" << QPoint(60, 9) << purple;
    QTest::newRow("list border") << "monthList" << QPoint(0, 10) << QColor(170, 150, 200);
    QTest::newRow("list inside") << "monthList" << QPoint(70, 3) << purple;
    QTest::newRow("list arrow box shadow") << "monthList" << QPoint(87, 10) << QColor(28, 18, 35);
    QTest::newRow("button face") << "signButton" << QPoint(20, 3) << QColor(192, 192, 255);
    QTest::newRow("button border") << "signButton" << QPoint(20, 0) << QColor(60, 40, 90);
    QTest::newRow("banner") << "forumBanner" << QPoint(2, 2) << paleCyan;
    QTest::newRow("offers") << "offersFrame" << QPoint(2, 2) << paleCyan;
}

void TestMainWindow::colours() {
    QFETCH(QString, control);
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);
    // Each row names a control by objectName, a point inside it and the colour expected there; the
    // reading and comparing happen in test::checkColour.
    test::checkColour(app->mainWindow(), control, at, colour);
}

void TestMainWindow::fonts_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<qreal>("points");
    // Most controls use 8.25 points; the banner alone uses 9, and only the button and the offer
    // label are bold.
    QTest::newRow("caption") << "firstNameCaption" << false << false << 8.25;
    QTest::newRow("name box") << "firstNameEdit" << false << false << 8.25;
    QTest::newRow("list") << "dayList" << false << false << 8.25;
    QTest::newRow("button") << "signButton" << true << false << 8.25;
    QTest::newRow("banner") << "forumBanner" << false << true << 9.0;
    QTest::newRow("offer") << "fullBrandOffer" << true << true << 8.25;
}

void TestMainWindow::fonts() {
    QFETCH(QString, control);
    QFETCH(bool, bold);
    QFETCH(bool, underline);
    QFETCH(qreal, points);
    test::checkFont(app->mainWindow(), control, bold, underline, points);
}

// Every request goes through the button and, in a second row, through File > Get My Sign.
void TestMainWindow::request_data() {
    QTest::addColumn<bool>("viaMenu");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("message"); // empty: the sign window comes up
    QTest::addColumn<MessageIcon>("icon");
    QTest::addColumn<QString>("focus"); // the box the focus moves to; empty: it stays put

    const auto none = MessageIcon::None;
    const auto info = MessageIcon::Information;
    // Each case is added once for each road, so the button and the menu face the same checks. The
    // dates follow the calendar: 31 April and 30 February are refused as incorrect; 29 February
    // 1900 is refused with a message of its own, since 1900 is divisible by 100 but not by 400; 29
    // February 2000 passes because 2000 is divisible by 400; a single blank counts as a last name.
    for (bool viaMenu : {false, true}) {
        const char* road = viaMenu ? "menu" : "button";
        auto row = [&](const char* tag) {
            // Returns a pointer to the new row with viaMenu already streamed in, so each case
            // above can go on with << after dereferencing it.
            return &(QTest::newRow(qPrintable(QString("%1: %2").arg(road, tag))) << viaMenu);
        };
        *row("nothing entered") << ""
                                << "" << 1 << 1 << 1900 << "Please Enter First Name !" << none
                                << "firstNameEdit";
        *row("last name missing") << "ANN"
                                  << "" << 31 << 4 << 1980 << "Please Enter Your Last Name !"
                                  << none << "lastNameEdit";
        *row("31 April") << "ANN"
                         << "LEE" << 31 << 4 << 1980 << "Please Enter Correct Date Of Birth" << info
                         << "";
        *row("30 February") << "ANN"
                            << "LEE" << 30 << 2 << 2000 << "Please Enter Correct Date Of Birth"
                            << info << "";
        *row("29 February 1900") << "ANN"
                                 << "LEE" << 29 << 2 << 1900
                                 << "Please Enter Correct Date Or Month!" << info << "";
        *row("29 February 2000") << "ANN"
                                 << "LEE" << 29 << 2 << 2000 << "" << none << "";
        *row("last name a blank") << "ANN"
                                  << " " << 5 << 6 << 1980 << "" << none << "";
    }
}

void TestMainWindow::request() {
    QFETCH(bool, viaMenu);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QString, message);
    QFETCH(MessageIcon, icon);
    QFETCH(QString, focus);

    MainWindow& main = app->mainWindow();
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    enter(first, last, day, month, year);
    mainUi().yearList->setFocus(); // where the user last was
    if (viaMenu)
        mainUi().requestSignAction->trigger();
    else
        QTest::mouseClick(mainUi().signButton, Qt::LeftButton);
    if (focus.isEmpty()) // the click itself takes the focus to the button; the menu does not
        focus = viaMenu ? "yearList" : "signButton";

    // An empty expected message means the request was accepted: no message at all, the sign window
    // shown and the main window hidden.
    if (message.isEmpty()) {
        QVERIFY(services->messages.isEmpty());
        QVERIFY(app->signWindow().isVisible());
        QVERIFY(!main.isVisible());
        return;
    }
    // A refused request shows exactly one message, with the row's icon and an OK button only.
    QCOMPARE(services->messageTexts(), QStringList{message});
    QCOMPARE(services->messages[0].icon, icon);
    QCOMPARE(services->messages[0].buttons, MessageButtons::Ok);
    QVERIFY(services->messages[0].title.isEmpty()); // the program's own title
    // Focus moves to the box that needs filling, or stays on the control that made the request.
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    QVERIFY(main.isVisible());
    // A refused request neither creates nor changes the sign window.
    for (QWidget* window : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<SignWindow*>(window));
}

void TestMainWindow::typing_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("refused");

    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    const int shift = Qt::ShiftModifier;
    // A small letter goes in as a capital, so typing c after AB leaves ABC.
    QTest::newRow("small letter") << "AB" << int(Qt::Key_C) << none << "c"
                                  << "ABC" << false;
    QTest::newRow("capital") << "AB" << int(Qt::Key_C) << shift << "C"
                             << "ABC" << false;
    QTest::newRow("space") << "AB" << int(Qt::Key_Space) << none << " "
                           << "AB " << false;
    // Backspace removes the last letter without a message; Return, the arrow and Delete change
    // nothing and bring up no message either.
    QTest::newRow("backspace") << "AB" << int(Qt::Key_Backspace) << none << "\b"
                               << "A" << false;
    QTest::newRow("enter") << "AB" << int(Qt::Key_Return) << none << "\r"
                           << "AB" << false;
    QTest::newRow("left arrow") << "AB" << int(Qt::Key_Left) << none << ""
                                << "AB" << false;
    // The cursor sits at the end after setText, so Delete has nothing to its right to remove.
    QTest::newRow("delete") << "AB" << int(Qt::Key_Delete) << none << "\x7f"
                            << "AB" << false;
    // Digits, punctuation and brackets are refused with the letters-only message and leave the
    // text as it was.
    QTest::newRow("digit") << "AB" << int(Qt::Key_5) << none << "5"
                           << "AB" << true;
    QTest::newRow("apostrophe") << "AB" << int(Qt::Key_Apostrophe) << none << "'"
                                << "AB" << true;
    QTest::newRow("at sign") << "AB" << int(Qt::Key_At) << shift << "@"
                             << "AB" << true;
    QTest::newRow("left bracket") << "AB" << int(Qt::Key_BracketLeft) << none << "["
                                  << "AB" << true;
    QTest::newRow("grave accent") << "AB" << int(Qt::Key_QuoteLeft) << none << "`"
                                  << "AB" << true;
    QTest::newRow("left brace") << "AB" << int(Qt::Key_BraceLeft) << shift << "{"
                                << "AB" << true;
    // A letter outside ASCII is refused like punctuation.
    QTest::newRow("accented letter")
        << "AB" << int(Qt::Key_Eacute) << none << QString(QChar(0xE9)) << "AB" << true;
    // A character with no Qt key of its own, delivered only as the event's text.
    QTest::newRow("beyond Latin-1")
        << "AB" << int(Qt::Key_unknown) << none << QString(QChar(0x0416)) << "AB" << true;
    // Escape carries a control character as its text and is refused like any other non-letter.
    QTest::newRow("escape") << "AB" << int(Qt::Key_Escape) << none << "\x1b"
                            << "AB" << true;
    // A real X server sends the control character; Qt Test sends the letter: both are refused.
    QTest::newRow("ctrl+v as X sends it") << "AB" << int(Qt::Key_V) << ctrl << "\x16"
                                          << "AB" << true;
    QTest::newRow("ctrl+v as Qt Test sends it") << "AB" << int(Qt::Key_V) << ctrl << "v"
                                                << "AB" << true;
    // Ctrl+A must not select: typing() first puts the cursor at position 1 so a select-all would
    // show up as a selection.
    QTest::newRow("ctrl+a does not select") << "AB" << int(Qt::Key_A) << ctrl << "\x01"
                                            << "AB" << true;
    QTest::newRow("ctrl+z does not undo") << "AB" << int(Qt::Key_Z) << ctrl << "\x1a"
                                          << "AB" << true;
    // Ctrl+Backspace would delete a whole word; here it is refused and the text stays AB CD.
    QTest::newRow("ctrl+backspace deletes no word")
        << "AB CD" << int(Qt::Key_Backspace) << ctrl << "\b"
        << "AB CD" << true;
    // Alt with a key that is no shortcut types its character, which the filter sees like any.
    const int alt = Qt::AltModifier;
    // Alt+S and Alt+Q are no shortcuts in this window, so they type their letter, which goes in as
    // a capital.
    QTest::newRow("alt+s") << "AB" << int(Qt::Key_S) << alt << "s"
                           << "ABS" << false;
    QTest::newRow("alt+q") << "AB" << int(Qt::Key_Q) << alt << "q"
                           << "ABQ" << false;
    // Alt with a digit or a period types that character, which the rule refuses.
    QTest::newRow("alt+1") << "AB" << int(Qt::Key_1) << alt << "1"
                           << "AB" << true;
    QTest::newRow("alt+period") << "AB" << int(Qt::Key_Period) << alt << "."
                                << "AB" << true;
    // AltGr as Windows reports it, on a German layout.
    QTest::newRow("altgr+q, at sign") << "AB" << int(Qt::Key_Q) << (ctrl | alt) << "@"
                                      << "AB" << true;
    // Ctrl and Alt together, as AltGr arrives there, typing a character that is no letter:
    // refused.
    QTest::newRow("altgr+e, euro sign")
        << "AB" << int(Qt::Key_E) << (ctrl | alt) << QString(QChar(0x20AC)) << "AB" << true;
}

void TestMainWindow::typing() {
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, after);
    QFETCH(bool, refused);

    // The clipboard holds letters, so a Ctrl+V that pasted would show PASTED in the box; the rows
    // expect the key to be refused instead.
    QApplication::clipboard()->setText(QStringLiteral("PASTED"));
    // Each row runs on all three name boxes, each reset to the start text with the message log
    // cleared, so every box is checked on its own.
    for (QLineEdit* box :
         {mainUi().firstNameEdit, mainUi().middleNameEdit, mainUi().lastNameEdit}) {
        services->messages.clear();
        box->setText(start);
        if (key == Qt::Key_A && modifiers == Qt::ControlModifier)
            box->setCursorPosition(1); // a select-all would show as a selection
        // Press and release are sent separately with the row's text, so the box gets the exact
        // character a platform would send, control characters included.
        QTest::sendKeyEvent(QTest::Press, box, Qt::Key(key), text,
                            Qt::KeyboardModifiers(modifiers));
        QTest::sendKeyEvent(QTest::Release, box, Qt::Key(key), text,
                            Qt::KeyboardModifiers(modifiers));
        QCOMPARE(box->text(), after);
        // No key may leave a selection behind.
        QVERIFY(!box->hasSelectedText());
        // A refused key shows the letters-only message exactly once, with the Information icon.
        if (refused) {
            QCOMPARE(services->messageTexts(), QStringList{"Please Enter Only Alphabet"});
            QCOMPARE(services->messages[0].icon, MessageIcon::Information);
        } else {
            QVERIFY(services->messages.isEmpty());
        }
    }
}

// Every insertion into a name box passes the rule of a typed character, whatever its way in: an
// insertion of letters and spaces goes in as capitals, one with anything else inserts nothing and
// brings up the message once. Keys type one character at a time, so each key has its own say.
void TestMainWindow::everyWayIn_data() {
    QTest::addColumn<WayIn>("way");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("messages");

    struct Content {
        const char* tag;
        QString text;
        QString inserted;    // what one insertion of `text` adds; null: the insertion is refused
        QString refusal;     // the message of a refused insertion
        QString typed;       // what typing `text` key by key adds
        int refusedKeys = 0; // and how many of those keys are refused
    };
    // Far past the limit; with no typed value it never runs by keys, only by the single-insertion
    // ways.
    const QString letters(100000, QChar('n'));
    const QString upToLimit(32765, QChar('n')); // 32767 with the two letters already there
    // One character past 32767 on its own, so it is refused even before the two starting letters
    // count.
    const QString pastLimit(32768, QChar('n'));
    // Letters, a space, then a four-byte UTF-8 character that takes two UTF-16 units; bringIn
    // sends that pair as one key.
    const QString emoji = QString::fromUtf8("ANN \xF0\x9F\x98\x80");
    // Worked example, "mixed": typing abc123 x'y refuses 1, 2, 3 and the apostrophe, four
    // messages, leaving ABC XY; inserted at once, the whole text is refused with one message.
    // Typed tab and newline keys are dropped with no message, so refusedKeys stays 0, while an
    // insertion holding either is refused.
    const Content contents[] = {
        {"capitals", "ANN", "ANN", "", "ANN"},
        {"small letters", "lee", "LEE", "", "LEE"},
        {"letters with a space", "mary ann", "MARY ANN", "", "MARY ANN"},
        {"digit", "hello9", QString(), kOnlyAlphabet, "HELLO", 1},
        {"punctuation", "o'neil", QString(), kOnlyAlphabet, "ONEIL", 1},
        {"mixed", "abc123 x'y", QString(), kOnlyAlphabet, "ABC XY", 4},
        {"tab", "ann\tlee", QString(), kOnlyAlphabet, "ANNLEE"},
        {"newline", "ann\nlee", QString(), kOnlyAlphabet, "ANNLEE"},
        {"e acute", QString::fromUtf8("ren\xC3\xA9"), QString(), kOnlyAlphabet, "REN", 1},
        {"dotless i", QString::fromUtf8("y\xC4\xB1ld\xC4\xB1z"), QString(), kOnlyAlphabet, "YLDZ",
         2},
        {"emoji", emoji, QString(), kOnlyAlphabet, "ANN ", 1},
        {"empty", "", "", "", ""},
        {"100000 letters", letters, QString(), kTooLong, QString()},
        {"letters up to the limit", upToLimit, upToLimit.toUpper(), "", QString()},
        {"letters past the limit", pastLimit, QString(), kTooLong, QString()},
    };
    // Ways paired with the words used in the row tags.
    const std::pair<WayIn, const char*> ways[] = {
        {WayIn::Keys, "keys"},
        {WayIn::ShiftInsert, "shift+insert"},
        {WayIn::CtrlV, "ctrl+v"},
        {WayIn::ContextMenuPaste, "context menu paste"},
#ifndef Q_OS_WIN // Windows has no primary selection, and a middle click pastes nothing there
        {WayIn::MiddleClick, "middle click"},
#endif
        {WayIn::Drop, "drop"},
        {WayIn::AccessibleInsert, "accessible insert"},
        {WayIn::AccessibleReplace, "accessible replace"},
        {WayIn::InputMethodCommit, "input method commit"},
    };
    const QString start = "AB"; // every box holds this before the text comes in
    // Every way meets every content, giving one row per pair unless a way skips a content.
    for (const auto& [way, wayTag] : ways) {
        for (const Content& content : contents) {
            QString after;
            QStringList messages;
            // Keys type one character at a time, so the expected text is start plus what was
            // typed, with one message per refused key: for "mixed", AB + ABC XY and four messages.
            if (way == WayIn::Keys) {
                if (content.typed.isNull()) // nobody types a name that long key by key
                    continue;
                after = start + content.typed;
                for (int i = 0; i < content.refusedKeys; ++i)
                    messages << kOnlyAlphabet;
            } else if (way == WayIn::CtrlV) { // a refused key, whatever the clipboard holds
                after = start;
                messages << kOnlyAlphabet;
            } else if (content.inserted.isNull()) {
                after = start;
                messages << content.refusal;
            } else {
                // Replace swaps the whole text, so AB goes; every other way appends after AB.
                after =
                    way == WayIn::AccessibleReplace ? content.inserted : start + content.inserted;
            }
            // Tags read as way: content, for example "drop: digit".
            QTest::newRow(qPrintable(QString("%1: %2").arg(wayTag, content.tag)))
                << way << content.text << after << messages;
        }
    }
}

void TestMainWindow::everyWayIn() {
    QFETCH(WayIn, way);
    QFETCH(QString, text);
    QFETCH(QString, after);
    QFETCH(QStringList, messages);
    // Rows for the middle click stay in the table on every platform and are skipped at run time
    // where the clipboard offers no primary selection.
    if (way == WayIn::MiddleClick && !QApplication::clipboard()->supportsSelection())
        QSKIP("this platform has no primary selection; the end-to-end tests paste one");

    MainWindow& main = app->mainWindow();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    for (QLineEdit* box :
         {mainUi().firstNameEdit, mainUi().middleNameEdit, mainUi().lastNameEdit}) {
        box->setText("AB");
        // The box takes the focus, as a key press or paste needs.
        box->setFocus();
        services->messages.clear();
        bringIn(box, way, text);
        // A QVERIFY that fails inside bringIn returns only from bringIn, so this check ends the
        // test there instead of comparing whatever text is left.
        if (QTest::currentTestFailed())
            return;
        QCoreApplication::processEvents(); // whatever was left for the event loop to finish
        // Sizes are compared first so that a mismatch on a 32767-character text reports two
        // lengths before it prints both strings.
        QCOMPARE(box->text().size(), after.size());
        QCOMPARE(box->text(), after);
        QCOMPARE(services->messageTexts(), messages);
        for (const auto& message : services->messages)
            QCOMPARE(message.icon, MessageIcon::Information);
    }
}

// A box holding as much as a name may: one more letter, typed or pasted, is refused, not dropped
// without a word.
void TestMainWindow::fullBox() {
    // Exactly the 32767 characters that kTooLong names as the most a name may hold.
    const QString full(32767, QChar('N'));
    QLineEdit* box = mainUi().firstNameEdit;
    box->setText(full);
    // One typed letter and one pasted letter, each refused with the too-long message: two messages
    // in all, and the text unchanged.
    QTest::keyClick(box, Qt::Key_A);
    bringIn(box, WayIn::ShiftInsert, "a");
    QCOMPARE(box->text(), full);
    QCOMPARE(services->messageTexts(), QStringList({kTooLong, kTooLong}));

    // Backspace frees one place, so the next typed letter fits and goes in as a capital: 32766 Ns
    // and an A, with no new message.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_A);
    QCOMPARE(box->text(), full.left(32766) + "A");
    QCOMPARE(services->messages.size(), 2);
}

void TestMainWindow::bringIn(QLineEdit* box, WayIn way, const QString& text) {
    QClipboard* clipboard = QApplication::clipboard();
    switch (way) {
    case WayIn::Keys:
        // One key per character; a high surrogate is taken with the unit after it, so a character
        // beyond the Basic Multilingual Plane arrives whole as a single key.
        for (qsizetype i = 0; i < text.size(); ++i) {
            QString typed = text.mid(i, text.at(i).isHighSurrogate() ? 2 : 1);
            // Skips the second unit of a pair, which was already sent with the first.
            i += typed.size() - 1;
            const QChar c = typed.front();
            // Any character not matched below is sent as Key_unknown carrying only its text, as
            // from a layout with no Qt key for it.
            Qt::Key key = Qt::Key_unknown;
            Qt::KeyboardModifiers modifiers = Qt::NoModifier;
            if (c.unicode() < 128 && c.isLetter()) {
                // ASCII letters map onto Key_A to Key_Z: 'c' gives Key_A + 2, that is Key_C, and a
                // capital adds Shift as a keyboard would.
                key = Qt::Key(Qt::Key_A + (c.toUpper().unicode() - 'A'));
                if (c.isUpper())
                    modifiers = Qt::ShiftModifier;
            } else if (c.unicode() < 128 && c.isDigit()) {
                key = Qt::Key(Qt::Key_0 + (c.unicode() - '0'));
            } else if (c == ' ') {
                key = Qt::Key_Space;
            } else if (c == '\'') {
                key = Qt::Key_Apostrophe;
            } else if (c == '\t') {
                key = Qt::Key_Tab;
            } else if (c == '\n') {
                // A newline is typed as Return, whose text is a carriage return.
                key = Qt::Key_Return;
                typed = "\r";
            }
            QTest::sendKeyEvent(QTest::Press, box, key, typed, modifiers);
            QTest::sendKeyEvent(QTest::Release, box, key, typed, modifiers);
        }
        break;
    case WayIn::ShiftInsert:
        // The clipboard is filled before the key so the paste reads this text.
        clipboard->setText(text);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case WayIn::CtrlV:
        clipboard->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case WayIn::ContextMenuPaste: {
        clipboard->setText(text);
        const QPoint at = box->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
        QApplication::sendEvent(box, &event);
        // The menu appears through the event loop, so the test waits for it before looking for
        // Paste.
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QAction* paste = nullptr;
        for (QAction* action : menu->actions()) {
            // The action is found by its text, which begins with the mnemonic marker.
            if (action->text().startsWith("&Paste"))
                paste = action;
        }
        QVERIFY(paste);
        if (paste->isEnabled()) { // Qt greys it out while the clipboard holds no text
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
        } else {
            menu->close();
        }
        // Waits for the menu to go, whether it was closed by the click or by close(), so the next
        // step finds no popup open.
        QTRY_VERIFY(!QApplication::activePopupWidget());
        break;
    }
    case WayIn::MiddleClick:
        // Selection mode fills the primary selection, which a middle click pastes.
        clipboard->setText(text, QClipboard::Selection);
        // Near the right edge, past the existing text, so the paste appends.
        QTest::mouseClick(box, Qt::MiddleButton, {}, QPoint(box->width() - 2, box->height() / 2));
        break;
    case WayIn::Drop: {
        QMimeData data;
        data.setText(text);
        // Past the end of the text, where a drop appends.
        const QPoint at(box->width() - 2, box->height() / 2);
        // The enter event comes first so the box can accept the drag before it gets the drop.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &drop);
        break;
    }
    case WayIn::AccessibleInsert:
    case WayIn::AccessibleReplace: {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
        QVERIFY(accessible && accessible->editableTextInterface());
        if (way == WayIn::AccessibleInsert)
            accessible->editableTextInterface()->insertText(int(box->text().size()), text);
        else
            accessible->editableTextInterface()->replaceText(0, int(box->text().size()), text);
        break;
    }
    case WayIn::InputMethodCommit: {
        // A commit with no preedit text, the way an input method finishes a character.
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(box, &commit);
        break;
    }
    }
}

// Alt with a real shortcut acts and types nothing into the name box that has the focus.
void TestMainWindow::altShortcutsTypeNothing() {
    MainWindow& window = app->mainWindow();
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QLineEdit* box = mainUi().lastNameEdit;
    box->setFocus();

    QTest::keyClick(box, Qt::Key_Z, Qt::AltModifier); // presses the sign button
    // The first name is empty, so the request is refused with the first-name message; QTRY waits
    // for the shortcut to act through the event loop.
    QTRY_COMPARE(services->messageTexts(), QStringList{"Please Enter First Name !"});
    // The focus is put back in the box before each shortcut, since the press before it may have
    // moved it.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_D, Qt::AltModifier); // Donate
    QCOMPARE(services->openedAddresses(),
             QStringList{"https://www.orvath.example/rez.php?page=donate"});
    // Alt+F and Alt+H must open the File and Help menus, found by objectName, and are closed again
    // before the next key.
    for (const char* menu : {"fileMenu", "helpMenu"}) {
        box->setFocus();
        QTest::keyClick(box, menu == QByteArray("fileMenu") ? Qt::Key_F : Qt::Key_H,
                        Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(), window.findChild<QMenu*>(menu));
        QApplication::activePopupWidget()->close();
    }
    // None of the Alt presses typed into the box, and only the refused request left a message.
    QCOMPARE(box->text(), QString());
    QCOMPARE(services->messages.size(), 1);
}

void TestMainWindow::listsOpenAtUsualHeight_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("rows"); // rows seen at once; the rest scroll
    QTest::newRow("day") << "dayList" << 12;
    QTest::newRow("month") << "monthList" << 12;
    QTest::newRow("year") << "yearList" << 12;
}

void TestMainWindow::listsOpenAtUsualHeight() {
    QFETCH(QString, list);
    QFETCH(int, rows);
    MainWindow& window = app->mainWindow();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* box = window.findChild<QComboBox*>(list);
    QVERIFY(box);
    // The popup is opened directly so its view can be measured.
    box->showPopup();
    QAbstractItemView* view = box->view();
    QTRY_VERIFY(view->isVisible());
    const int rowHeight = view->sizeHintForRow(0);
    // Rows in sight are the viewport's height divided by the first row's height, rounded down: a
    // 240-pixel viewport with 20-pixel rows shows 12.
    const int seen = view->viewport()->height() / rowHeight;
    box->hidePopup();
    QCOMPARE(seen, rows);
}

// An input method shows what it composes before it commits it; the commit is an insertion like any
// other.
void TestMainWindow::inputMethodFollowsTheRule() {
    QLineEdit* box = mainUi().lastNameEdit;
    // Typed letters go in as capitals, giving REN.
    QTest::keyClicks(box, "ren");
    // Preedit text only, so nothing is inserted and no message comes up yet.
    QInputMethodEvent compose(QStringLiteral("e"), {});
    QApplication::sendEvent(box, &compose);
    QVERIFY(services->messages.isEmpty());
    // Committing an accented letter is refused: the text stays REN and one message appears.
    QInputMethodEvent accented;
    accented.setCommitString(QString::fromUtf8("\xC3\xA9"));
    QApplication::sendEvent(box, &accented);
    QCOMPARE(box->text(), QString("REN"));
    QCOMPARE(services->messageTexts(), QStringList{"Please Enter Only Alphabet"});

    // Two letters committed at once go in as capitals, then s is typed: REN + EE + S = RENEES, and
    // the count of messages stays at one.
    QInputMethodEvent letters;
    letters.setCommitString(QStringLiteral("ee"));
    QApplication::sendEvent(box, &letters);
    QTest::keyClicks(box, "s");
    QCOMPARE(box->text(), QString("RENEES"));
    QCOMPARE(services->messages.size(), 1);
}

// A stand-in font may be wider than the one the layout was drawn for: nothing may be cut off or
// run out of its panel.
void TestMainWindow::nothingCutOff() {
    // labelsCutOff lists each text that does not fit; the window must give an empty list.
    QCOMPARE(labelsCutOff(app->mainWindow()), QStringList());
}

void TestMainWindow::backKeepsEntries() {
    app->mainWindow().show();
    mainUi().middleNameEdit->setText("MAE");
    // Day 30, September, year 2001; that date gives the sign checked on the sign window's title.
    enter("ANN", "LEE", 30, 9, 2001);
    mainUi().requestSignAction->trigger();
    QVERIFY(app->signWindow().isVisible());
    QCOMPARE(signUi().signTitle->text(), QString("The Ivy Tree"));

    // Going back hides the sign window and shows the main window with every entry as it was left.
    signUi().backAction->trigger();
    QVERIFY(app->mainWindow().isVisible());
    QVERIFY(!app->signWindow().isVisible());
    QCOMPARE(mainUi().firstNameEdit->text(), QString("ANN"));
    QCOMPARE(mainUi().middleNameEdit->text(), QString("MAE"));
    QCOMPARE(mainUi().lastNameEdit->text(), QString("LEE"));
    QCOMPARE(mainUi().dayList->currentText(), QString("30"));
    QCOMPARE(mainUi().monthList->currentText(), QString("September"));
    QCOMPARE(mainUi().yearList->currentText(), QString("2001"));

    // The sign button and the sign window's back button make the same round trip as the two
    // actions.
    QTest::mouseClick(mainUi().signButton, Qt::LeftButton);
    QTest::mouseClick(signUi().backButton, Qt::LeftButton);
    QVERIFY(app->mainWindow().isVisible());
}

void TestMainWindow::tabOrder() {
    QStringList order;
    QWidget* widget = mainUi().firstNameEdit;
    // Walks the focus chain once round from the first name box, keeping only widgets that take Tab
    // focus, so labels and frames in the chain do not count.
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            order.append(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget != mainUi().firstNameEdit);
    // The sign button comes straight after the last name, before the three date lists.
    QCOMPARE(order, (QStringList{"firstNameEdit", "middleNameEdit", "lastNameEdit", "signButton",
                                 "dayList", "monthList", "yearList"}));
}

void TestMainWindow::links_data() {
    // The rows that test::addSharedLinkRows adds, followed by one for the full-brand offer label
    // and its address.
    test::addSharedLinkRows();
    QTest::newRow("fullBrandOffer") << "fullBrandOffer"
                                    << "https://www.orvath.example/rez.php?page=fully-branded";
}

void TestMainWindow::links() {
    QFETCH(QString, control);
    QFETCH(QString, address);
    test::checkLink(app->mainWindow(), *services, control, address);
}

void TestMainWindow::rightClickOpensNothing() {
    app->mainWindow().show();
    // A right click on the banner, a hover over it and a middle click on the offer label: none of
    // these may open an address.
    QTest::mouseClick(mainUi().forumBanner, Qt::RightButton);
    QTest::mouseMove(mainUi().forumBanner);
    QTest::mouseClick(mainUi().fullBrandOffer, Qt::MiddleButton);
    QVERIFY(services->opened.isEmpty());
}

void TestMainWindow::brandOfferInFront_data() {
    QTest::addColumn<double>("r");
    QTest::addColumn<QString>("front");
    // n = 6r + 1 rounded, halves to the even neighbour: 1, 3, 5 co-brand; 2, 4, 6 full brand;
    // 7 leaves the full-brand label in front, where it starts.
    QTest::newRow("0 gives 1") << 0.0 << "coBrandOffer";
    QTest::newRow("0.0625 gives 1") << 0.0625 << "coBrandOffer";
    // 6 × 0.125 + 1 = 1.75, which rounds to 2, so the full-brand label comes to the front.
    QTest::newRow("0.125 gives 2") << 0.125 << "fullBrandOffer";
    QTest::newRow("0.25 gives 2.5, so 2") << 0.25 << "fullBrandOffer";
    QTest::newRow("0.375 gives 3") << 0.375 << "coBrandOffer";
    QTest::newRow("0.5 gives 4") << 0.5 << "fullBrandOffer";
    QTest::newRow("0.625 gives 5") << 0.625 << "coBrandOffer";
    QTest::newRow("0.75 gives 5.5, so 6") << 0.75 << "fullBrandOffer";
    // 6 × 0.9375 + 1 = 6.625, which rounds to 7.
    QTest::newRow("0.9375 gives 7") << 0.9375 << "fullBrandOffer";
    QTest::newRow("just below 1 gives 7") << 0.999999 << "fullBrandOffer";
}

void TestMainWindow::brandOfferInFront() {
    QFETCH(double, r);
    QFETCH(QString, front);
    // The fake hands out this one value for the pick.
    services->randoms = {r};
    app->mainWindow().pickBrandOffer();
    // Which label is in front is read from the order of offersFrame's children: raising a widget
    // moves it to the end of its parent's child list, so the later of the two is the one on top.
    const QObjectList stack = mainUi().offersFrame->children();
    const qsizetype co = stack.indexOf(mainUi().coBrandOffer);
    const qsizetype full = stack.indexOf(mainUi().fullBrandOffer);
    QCOMPARE(co > full ? QString("coBrandOffer") : QString("fullBrandOffer"), front);
}

// Creates the application object the windows need and runs each private slot in turn, with init
// and cleanup around every test.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
