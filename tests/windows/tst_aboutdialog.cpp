/*
 * AboutDialog is tested here against its design. Before each test, init makes a fresh FakeServices
 * and an Application on it, and cleanup destroys them in reverse order. The modal test opens the
 * dialog through the Help action of the main and sign windows. Because triggering blocks until the
 * dialog closes, it drives the dialog from a zero-delay timer that runs inside the dialog's event
 * loop. The other tests build a parentless dialog and check its texts, fixed size, focus,
 * accessible names, layout, and which labels open addresses through the fake services.
 */
#include "app/Application.h"
#include "tests/support/Controls.h"
#include "tests/support/FakeServices.h"
#include "tests/support/LayoutChecks.h"
#include "ui/windows/AboutDialog.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/SignWindow.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

using namespace zuduze;
using zuduze::test::AboutDialogControls;
using zuduze::test::FakeServices;
using zuduze::test::MainWindowControls;
using zuduze::test::SignWindowControls;

class TestAboutDialog : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opensModallyFromBothHelpMenus_data();
    void opensModallyFromBothHelpMenus();
    void designState();
    void nothingCutOff();
    void links_data();
    void links();

private:
    std::unique_ptr<FakeServices> services;
    std::unique_ptr<Application> app;
};

void TestAboutDialog::init() {
    // init runs before every data row as well, so the recorded openings and messages start empty
    // for each check.
    services = std::make_unique<FakeServices>();
    app = std::make_unique<Application>(*services);
}

void TestAboutDialog::cleanup() {
    app.reset();
    services.reset();
}

// Each Help menu opens the window modally over its own window; every way of ending it closes
// and destroys it, and the window underneath is as it was.
void TestAboutDialog::opensModallyFromBothHelpMenus_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("road");
    // This gives 2 × 6 = 12 rows, named like "main window, Esc".
    for (const char* from : {"main", "sign"}) {
        for (const char* road : {"Esc", "Enter", "Return", "Space", "OK clicked", "close box"})
            QTest::newRow(qPrintable(QString("%1 window, %2").arg(from, road))) << from << road;
    }
}

void TestAboutDialog::opensModallyFromBothHelpMenus() {
    QFETCH(QString, from);
    QFETCH(QString, road);

    QWidget* window = nullptr;
    QAction* about = nullptr;
    if (from == "main") {
        window = &app->mainWindow();
        about = MainWindowControls(app->mainWindow()).aboutAction;
    } else {
        window = &app->signWindow();
        about = SignWindowControls(app->signWindow()).aboutAction;
    }
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    const QString titleBefore = window->windowTitle();

    bool seen = false;
    // A zero-delay timer fires only once the event loop runs; here that is the dialog's modal
    // loop, started by trigger() below.
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<AboutDialog*>(QApplication::activeModalWidget());
        // A failing check here returns only from the lambda: seen stays false, and the failure is
        // read after trigger() returns.
        QVERIFY(dialog);
        seen = true;
        // A failed check must not leave the window up and the test waiting for it.
        const auto closeAnyway = qScopeGuard([dialog] {
            if (dialog->isVisible())
                dialog->reject();
        });
        QCOMPARE(dialog->parentWidget(), window);
        QVERIFY(dialog->isModal());
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // QTRY_COMPARE keeps retrying until focus reaches OK or its timeout runs out.
        QTRY_COMPARE(QApplication::focusWidget(), AboutDialogControls(*dialog).okButton);
        // Esc goes to the dialog; Enter, Return and Space go to the focused OK button.
        if (road == "Esc")
            QTest::keyClick(dialog, Qt::Key_Escape);
        else if (road == "Enter")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        else if (road == "Return")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else if (road == "Space")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        else if (road == "OK clicked")
            QTest::mouseClick(AboutDialogControls(*dialog).okButton, Qt::LeftButton);
        else
            dialog->close();
    });
    about->trigger(); // returns once the window is closed

    QVERIFY(seen);
    // Checks inside the lambda cannot end this function, so a failure they recorded is caught
    // here.
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(!QApplication::activeModalWidget());
    // No AboutDialog child remains, so ending the dialog destroyed it rather than only hiding it.
    QVERIFY(window->findChildren<AboutDialog*>().isEmpty());
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), titleBefore);
    // Closing opened no page and showed no message.
    QVERIFY(services->opened.isEmpty());
    QVERIFY(services->messages.isEmpty());
}

void TestAboutDialog::designState() {
    AboutDialog about(*services, nullptr);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const AboutDialogControls ui(about);

    QCOMPARE(about.windowTitle(), QString("Orvath Zuduze Ridavaviz  v2.05"));
    QCOMPARE(ui.versionCaption->text(), QString("Orvath Zuduze Ridavaviz  v2.05"));
    QCOMPARE(ui.homePageLink->text(), QString("Click here to visit www.orvath.example"));
    QCOMPARE(ui.fullBrandLink->text(), QString("Click here for more details."));
    QVERIFY(ui.description->text().startsWith("Orvath Zuduze Ridavaviz is an astrology program"));
    QVERIFY(ui.promotion->text().startsWith("Looking for a home business opportunity?"));
    QCOMPARE(ui.programIconPicture->pixmap().size(), QSize(32, 32));
    QVERIFY(!about.windowIcon().isNull());

    QCOMPARE(about.size(), QSize(402, 248));
    // Equal minimum and maximum sizes keep the window from being resized.
    QCOMPARE(about.minimumSize(), about.maximumSize());
    QVERIFY(!(about.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(ui.okButton->isDefault());
    for (QLabel* link : {ui.homePageLink, ui.fullBrandLink})
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    for (QLabel* text : {ui.description, ui.versionCaption, ui.promotion})
        QCOMPARE(text->cursor().shape(), Qt::ArrowCursor);
    // OK is the only stop of the Tab key.
    QCOMPARE(ui.okButton->nextInFocusChain()->focusPolicy() & Qt::TabFocus, 0);
    // Every child widget is checked except the central widget and Qt's internal ones, whose names
    // start with "qt_".
    for (QWidget* control : about.findChildren<QWidget*>()) {
        if (control != ui.centralwidget && !control->objectName().startsWith("qt_")) {
            // A label is announced by its text; any other control needs a name of its own.
            const auto* label = qobject_cast<QLabel*>(control);
            QVERIFY2(!control->accessibleName().isEmpty() || (label && !label->text().isEmpty()),
                     qPrintable(control->objectName()));
        }
    }
}

// The stand-in for Verdana is wider: every text must still show whole, inside the window and
// clear of the other texts.
void TestAboutDialog::nothingCutOff() {
    AboutDialog about(*services, nullptr);
    QList<QLabel*> texts;
    // Labels without text are left out; the count below expects five texts.
    for (QLabel* label : about.findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        texts.append(label);
    }
    QCOMPARE(zuduze::test::labelsCutOff(about), QStringList());
    QCOMPARE(texts.size(), 5);
    // Each pair is checked in both orders, so a failure names either one first.
    for (QLabel* a : texts) {
        for (QLabel* b : texts) {
            if (a != b)
                QVERIFY2(!a->geometry().intersects(b->geometry()),
                         qPrintable(a->objectName() + " overlaps " + b->objectName()));
        }
    }
    const QRect ok = AboutDialogControls(about).okButton->geometry();
    QVERIFY(about.rect().contains(ok));
    // The separator must end above the top of the OK button.
    QVERIFY(AboutDialogControls(about).separator->geometry().bottom() < ok.top());
}

// Only the two underlined labels are links; the window stays open after each.
void TestAboutDialog::links_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("opened");
    // Each link opens this address with its own page name appended.
    const QString base = "https://www.orvath.example/rez.php?page=";
    QTest::newRow("visit the site") << "homePageLink" << QStringList{base + "home-page"};
    QTest::newRow("more details") << "fullBrandLink" << QStringList{base + "fully-branded"};
    QTest::newRow("promotional paragraph") << "promotion" << QStringList{};
    QTest::newRow("description") << "description" << QStringList{};
    QTest::newRow("title") << "versionCaption" << QStringList{};
}

void TestAboutDialog::links() {
    QFETCH(QString, control);
    QFETCH(QStringList, opened);

    AboutDialog about(*services, nullptr);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    auto* label = about.findChild<QLabel*>(control);
    QVERIFY(label);
    // The click lands at the label's centre.
    QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());

    // A label that is not a link must open nothing, which is the empty list.
    QCOMPARE(services->openedAddresses(), opened);
    for (const auto& address : services->opened)
        QVERIFY(!address.owner); // the page openers open without an owner window
    // The dialog stays open after a click on any label.
    QVERIFY(about.isVisible());
}

QTEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
