/*
 * Drives Application over FakeServices and checks what is shown, stored, opened and ended: the
 * second-copy refusal, the start-up order, the update reminder's fifteen-day rule, and every way
 * out through the exit screen. Settings, queued answers, random numbers and a date are primed
 * before the call, then read back. Windows are found among Qt's top-level widgets, so a window
 * counts whether or not the test holds it.
 */
#include "app/Application.h"
#include "tests/support/Controls.h"
#include "tests/support/FakeServices.h"
#include "ui/windows/ExitScreen.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/SignWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMap>
#include <QTest>
#include <memory>

using namespace zuduze;
using zuduze::test::FakeServices;

// Lets MessageAnswer be a QTest data column and a QList element there.
Q_DECLARE_METATYPE(zuduze::MessageAnswer)

namespace {

// Compared exactly with the box's text; a carriage return alone joins its two lines.
const QString kReminderText = "There maybe an update to this software available\r"
                              "Do you want to check for an update?";
const QString kDownloadPage = "https://www.orvath.example/rez.php?page=download-web-page";

// Counts the close events each watched window receives.
class CloseCounter : public QObject {
public:
    QMap<QString, int> closes;
    void watch(QWidget* window) { window->installEventFilter(this); }

protected:
    // Returns false so the close event still reaches the window: counting must not change what the
    // program does.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close)
            ++closes[watched->objectName()];
        return false;
    }
};

// The program's kept windows that exist now, shown or hidden.
std::vector<QWidget*> programWindows() {
    // qobject_cast keeps only the three program window types, hidden ones included, and skips
    // message boxes and other top-levels.
    std::vector<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<MainWindow*>(window) || qobject_cast<SignWindow*>(window) ||
            qobject_cast<ExitScreen*>(window))
            windows.push_back(window);
    }
    return windows;
}

QStringList visibleWindows() {
    QStringList names;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            names.append(window->objectName());
    }
    names.sort();
    return names;
}

} // namespace

class TestApplication : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void secondCopyEndsWithoutAWindow();
    void startUp_data();
    void startUp();
    void updateReminder_data();
    void updateReminder();
    void reminderStopsWhenTheDateCannotBeStored();
    void leaving_data();
    void leaving();
    void nestedQuitAllRunsNothingTwice_data();
    void nestedQuitAllRunsNothingTwice();

private:
    // Writes the settings map of FakeServices directly, bypassing the program, so it works even
    // when settings are unwritable.
    void storeDate(const QString& date) { services->settings["Settings/Duration"] = date; }
    QString storedDate() const { return services->settings.value("Settings/Duration"); }
    ExitScreen* exitScreenWindow() { return &application->exitScreen(); }

    std::unique_ptr<FakeServices> services;
    std::unique_ptr<Application> application;
};

// A fresh pair for every function and row, so answers, dates and windows never carry over.
void TestApplication::init() {
    services = std::make_unique<FakeServices>();
    application = std::make_unique<Application>(*services);
}

// The application holds a reference to services, so it is destroyed first.
void TestApplication::cleanup() {
    application.reset();
    services.reset();
}

void TestApplication::secondCopyEndsWithoutAWindow() {
    services->anotherCopyRunning = true;
    storeDate("2020-01-01"); // long due: the reminder must not get its turn either
    // Starts true so that, should no message arrive, the window check below fails rather than
    // passes by default.
    bool windowShownDuringMessage = true;
    services->onMessage = [&](const test::ShownMessage&) {
        windowShownDuringMessage = !visibleWindows().isEmpty();
    };

    // False tells the caller to end at once; one ownerless, untitled Ok box is all that is shown,
    // the program ends once with code 0, and no window is made.
    QVERIFY(!application->start());

    QCOMPARE(services->messageTexts(), QStringList{"Application is already running"});
    const test::ShownMessage& box = services->messages.constFirst();
    QCOMPARE(box.icon, MessageIcon::Information);
    QCOMPARE(box.buttons, MessageButtons::Ok);
    QVERIFY(box.title.isEmpty());
    QVERIFY(!box.owner);
    QVERIFY(!windowShownDuringMessage);
    QCOMPARE(services->endedWith, QList<int>{0});
    QVERIFY(programWindows().empty());
    QCOMPARE(storedDate(), QString("2020-01-01"));
    QVERIFY(services->opened.isEmpty());
}

// The reminder runs twice at start (the start-up, then the main window's load); whatever the
// first run did, the second asks nothing.
void TestApplication::startUp_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QList<MessageAnswer>>("answers");
    QTest::addColumn<QStringList>("opened");
    // An empty stored column means nothing is stored, the first run; each queued answer stands for
    // one message the start must show, so the list's length is the number expected.
    QTest::newRow("first run") << "" << QList<MessageAnswer>{} << QStringList{};
    // With today 2026-12-13, as the stored-date check implies, 2026-12-01 is 12 days back and not
    // due; 2026-11-01 is 42 days back and due.
    QTest::newRow("not due") << "2026-12-01" << QList<MessageAnswer>{} << QStringList{};
    QTest::newRow("due, Yes") << "2026-11-01" << QList<MessageAnswer>{MessageAnswer::Yes}
                              << QStringList{kDownloadPage};
    QTest::newRow("due, No") << "2026-11-01" << QList<MessageAnswer>{MessageAnswer::No}
                             << QStringList{};
}

void TestApplication::startUp() {
    QFETCH(QString, stored);
    QFETCH(QList<MessageAnswer>, answers);
    QFETCH(QStringList, opened);

    if (!stored.isEmpty())
        storeDate(stored);
    services->answers.assign(answers.begin(), answers.end());
    QStringList shownWhileAsking;
    // Stays empty both when no window was up during a question and when nothing was asked.
    services->onMessage = [&](const test::ShownMessage&) { shownWhileAsking = visibleWindows(); };
    // Two random numbers are queued; the check that exactly one is left shows the brand label was
    // drawn once even though the reminder runs twice.
    services->randoms = {0.0, 0.7};

    QVERIFY(application->start());

    QCOMPARE(services->messages.size(), answers.size());
    QVERIFY(shownWhileAsking.isEmpty());
    QCOMPARE(services->openedAddresses(), opened);
    // The date is kept only when nothing was asked over a stored date; a first run writes today,
    // and either answer to a due reminder rewrites today.
    QCOMPARE(storedDate(), answers.isEmpty() && !stored.isEmpty() ? stored : QString("2026-12-13"));

    QCOMPARE(visibleWindows(), QStringList{"MainWindow"});
    QCOMPARE(programWindows().size(), std::size_t(1));  // no other window yet
    QCOMPARE(services->randoms.size(), std::size_t(1)); // one brand label draw
    QVERIFY(services->endedWith.isEmpty());
}

void TestApplication::updateReminder_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("storedAfter");
    QTest::addColumn<QStringList>("opened");

    // Fifteen days or more between the stored date and today, in either direction, make the
    // reminder ask; fourteen do not. Whatever the answer, asking stores today; only Yes opens the
    // download page.
    const QDate today(2026, 12, 13);
    const auto yes = MessageAnswer::Yes;
    const auto no = MessageAnswer::No;
    const QStringList none;
    const QStringList download{kDownloadPage};
    QTest::newRow("first run stores today") << today << "" << no << false << "2026-12-13" << none;
    QTest::newRow("stored today") << today << "2026-12-13" << no << false << "2026-12-13" << none;
    QTest::newRow("14 days before")
        << today << "2026-11-29" << yes << false << "2026-11-29" << none;
    QTest::newRow("15 days before, Yes")
        << today << "2026-11-28" << yes << true << "2026-12-13" << download;
    QTest::newRow("15 days before, No")
        << today << "2026-11-28" << no << true << "2026-12-13" << none;
    QTest::newRow("14 days after") << today << "2026-12-27" << yes << false << "2026-12-27" << none;
    QTest::newRow("15 days after, Yes")
        << today << "2026-12-28" << yes << true << "2026-12-13" << download;
    QTest::newRow("15 days after, No")
        << today << "2026-12-28" << no << true << "2026-12-13" << none;
    QTest::newRow("years before, No")
        << today << "2019-05-02" << no << true << "2026-12-13" << none;
    // 2026-12-20 to 2027-01-04 is 11 days to the end of December plus 4, so 15; the change of
    // month and year does not shorten the count.
    QTest::newRow("14 days across the new year")
        << QDate(2027, 1, 4) << "2026-12-21" << yes << false << "2026-12-21" << none;
    QTest::newRow("15 days across the new year")
        << QDate(2027, 1, 4) << "2026-12-20" << no << true << "2027-01-04" << none;
    // 2028 is a leap year: 2028-02-15 to 2028-03-01 is 14 days to 29 February plus 1, so 15; the
    // leap day is counted.
    QTest::newRow("14 days across 29 February")
        << QDate(2028, 3, 1) << "2028-02-16" << yes << false << "2028-02-16" << none;
    QTest::newRow("15 days across 29 February")
        << QDate(2028, 3, 1) << "2028-02-15" << yes << true << "2028-03-01" << download;
    // A stored value that is not a real date in year-month-day form is neither asked about nor
    // replaced.
    QTest::newRow("unreadable: other date form")
        << today << "13/11/2025" << yes << false << "13/11/2025" << none;
    QTest::newRow("unreadable: no date") << today << "soon" << yes << false << "soon" << none;
    QTest::newRow("unreadable: no such day")
        << today << "2025-02-30" << yes << false << "2025-02-30" << none;
}

void TestApplication::updateReminder() {
    QFETCH(QDate, today);
    QFETCH(QString, stored);
    QFETCH(MessageAnswer, answer);
    QFETCH(bool, asked);
    QFETCH(QString, storedAfter);
    QFETCH(QStringList, opened);

    services->currentDate = today;
    if (!stored.isEmpty())
        storeDate(stored);
    services->answers = {answer};

    application->checkUpdateReminder();

    QCOMPARE(services->messages.size(), asked ? 1 : 0);
    if (asked) {
        const test::ShownMessage& box = services->messages.constFirst();
        QCOMPARE(box.text, kReminderText);
        QCOMPARE(box.icon, MessageIcon::Information);
        QCOMPARE(box.buttons, MessageButtons::YesNo);
        QVERIFY(box.title.isEmpty());
        QVERIFY(!box.owner);
    }
    QCOMPARE(storedDate(), storedAfter);
    QCOMPARE(services->openedAddresses(), opened);

    // Asking again at once finds nothing due.
    services->messages.clear();
    // After asking, today is stored, zero days apart; rows that did not ask left the date as it
    // was, so neither case asks now.
    application->checkUpdateReminder();
    QVERIFY(services->messages.isEmpty());
}

void TestApplication::reminderStopsWhenTheDateCannotBeStored() {
    // Storing fails, yet storeDate still fills the map because it bypasses the program. The person
    // is asked and answers Yes, but nothing is opened and the old date stays.
    services->settingsWritable = false;
    storeDate("2026-11-01");
    services->answers = {MessageAnswer::Yes};

    application->checkUpdateReminder();

    QCOMPARE(services->messages.size(), 1);
    QVERIFY(services->opened.isEmpty());
    QCOMPARE(storedDate(), QString("2026-11-01"));
}

// Every road out of the working state leads to the exit screen and keeps the program running;
// only the exit screen's Exit or close box ends it.
void TestApplication::leaving_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("viaMenu");
    QTest::addColumn<bool>("exitButton");
    // Two windows, two ways to leave and two ways to end give eight rows.
    for (const char* window : {"main", "sign"}) {
        for (bool viaMenu : {true, false}) {
            for (bool exitButton : {true, false}) {
                QTest::newRow(qPrintable(QString("%1 window %2, then %3")
                                             .arg(window, viaMenu ? "File > Exit" : "close box",
                                                  exitButton ? "Exit" : "close box")))
                    << window << viaMenu << exitButton;
            }
        }
    }
}

void TestApplication::leaving() {
    QFETCH(QString, window);
    QFETCH(bool, viaMenu);
    QFETCH(bool, exitButton);

    QVERIFY(application->start());
    MainWindow& main = application->mainWindow();
    QMainWindow* closing = &main;
    QAction* exitEntry = test::MainWindowControls(main).exitAction;
    // Naming a person and pressing the sign button brings up the sign window, which is then left
    // through its own exitAction.
    if (window == "sign") {
        test::MainWindowControls(main).firstNameEdit->setText("Ann");
        test::MainWindowControls(main).lastNameEdit->setText("Lee");
        test::MainWindowControls(main).signButton->click();
        closing = &application->signWindow();
        exitEntry = closing->findChild<QAction*>("exitAction");
    }
    // Exactly the window about to be left is visible, so the sign button hid the main window.
    QCOMPARE(visibleWindows(), QStringList{closing->objectName()});

    if (viaMenu)
        exitEntry->trigger();
    else
        QVERIFY(closing->close());

    // Leaving shows the exit screen alone and does not end the program.
    QCOMPARE(visibleWindows(), QStringList{"ExitScreen"});
    QVERIFY(services->endedWith.isEmpty());
    ExitScreen* exitScreen = exitScreenWindow();
    QVERIFY(exitScreen);
    QVERIFY(QTest::qWaitForWindowActive(exitScreen));

    if (exitButton)
        QTest::mouseClick(test::ExitScreenControls(*exitScreen).exitButton, Qt::LeftButton);
    else
        exitScreen->close();

    // Only now does the program end, once, with code 0, and no window remains shown.
    QCOMPARE(services->endedWith, QList<int>{0});
    QVERIFY(visibleWindows().isEmpty());
}

// The exit screen's close handler calls quitAll, also while quitAll closes the windows. Whichever
// way the end begins, every close handler runs once (the sign window's when the user closed it)
// and the program is ended once, also when Exit is pressed again before the event loop stops.
void TestApplication::nestedQuitAllRunsNothingTwice_data() {
    QTest::addColumn<QString>("road");
    QTest::newRow("Exit button") << "Exit";
    QTest::newRow("close box") << "close box";
}

void TestApplication::nestedQuitAllRunsNothingTwice() {
    QFETCH(QString, road);

    QVERIFY(application->start());
    MainWindow& main = application->mainWindow();
    test::MainWindowControls(main).firstNameEdit->setText("Ann");
    test::MainWindowControls(main).lastNameEdit->setText("Lee");
    test::MainWindowControls(main)
        .signButton->click(); // the main window hidden, the sign window made
    // The exit screen is made, hidden, once the sign window has been drawn.
    QTRY_COMPARE(programWindows().size(), std::size_t(3));
    QVERIFY(!exitScreenWindow()->isVisible());
    CloseCounter counter;
    for (QWidget* each : programWindows())
        counter.watch(each);
    // The person closes the sign window, counting its one close and bringing up the exit screen.
    application->signWindow().close();
    ExitScreen* exitScreen = exitScreenWindow();
    QVERIFY(exitScreen->isVisible());

    if (road == "Exit")
        test::ExitScreenControls(*exitScreen).exitButton->click();
    else
        exitScreen->close();
    // A second Exit press on the same button, before any event loop stops, must neither close a
    // window again nor end the program a second time.
    test::ExitScreenControls(*exitScreen).exitButton->click();

    // Each window closed exactly once, whether the end came through Exit or through the close box.
    const QMap<QString, int> once{{"MainWindow", 1}, {"SignWindow", 1}, {"ExitScreen", 1}};
    QCOMPARE(counter.closes, once);
    QCOMPARE(services->endedWith, QList<int>{0});
    QVERIFY(visibleWindows().isEmpty());
}

QTEST_MAIN(TestApplication)
#include "tst_application.moc"
