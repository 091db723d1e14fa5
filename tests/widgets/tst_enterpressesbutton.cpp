// Enter presses the push button that has the focus in every window, whatever kind of window it
// is: main windows, dialogs and the exit screen.
#include "core/SignCatalogue.h"
#include "tests/support/FakeServices.h"
#include "tests/support/Printing.h"
#include "ui/windows/AboutDialog.h"
#include "ui/windows/ExitScreen.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/ReportWindow.h"
#include "ui/windows/SignWindow.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace zuduze;
using zuduze::test::FakeServices;

class TestEnterPressesButton : public QObject {
    Q_OBJECT
private slots:
    void enterPressesFocusedButton_data();
    void enterPressesFocusedButton();
};

// Enter presses the button that has the focus, as Space does, in every window; in a text box it
// presses nothing.
void TestEnterPressesButton::enterPressesFocusedButton_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("focus");  // the control that has the focus
    QTest::addColumn<QString>("button"); // the button watched
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("clicks");

    QTest::newRow("main, sign button") << "main"
                                       << "signButton"
                                       << "signButton" << int(Qt::Key_Return) << 1;
    QTest::newRow("main, sign button, keypad") << "main"
                                               << "signButton"
                                               << "signButton" << int(Qt::Key_Enter) << 1;
    QTest::newRow("main, first name box") << "main"
                                          << "firstNameEdit"
                                          << "signButton" << int(Qt::Key_Return) << 0;
    QTest::newRow("main, last name box") << "main"
                                         << "lastNameEdit"
                                         << "signButton" << int(Qt::Key_Return) << 0;
    QTest::newRow("sign, print") << "sign"
                                 << "printButton"
                                 << "printButton" << int(Qt::Key_Return) << 1;
    QTest::newRow("sign, back") << "sign"
                                << "backButton"
                                << "backButton" << int(Qt::Key_Return) << 1;
    QTest::newRow("report, save") << "report"
                                  << "saveButton"
                                  << "saveButton" << int(Qt::Key_Return) << 1;
    QTest::newRow("report, print") << "report"
                                   << "printButton"
                                   << "printButton" << int(Qt::Key_Return) << 1;
    QTest::newRow("about, ok") << "about"
                               << "okButton"
                               << "okButton" << int(Qt::Key_Return) << 1;
    QTest::newRow("exit screen, exit") << "exit"
                                       << "exitButton"
                                       << "exitButton" << int(Qt::Key_Return) << 1;
    QTest::newRow("exit screen, refer") << "exit"
                                        << "referButton"
                                        << "referButton" << int(Qt::Key_Return) << 1;
}

void TestEnterPressesButton::enterPressesFocusedButton() {
    QFETCH(QString, window);
    QFETCH(QString, focus);
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, clicks);
    // Made on their own, so that a press announces what it wants and nothing more happens.
    FakeServices services;
    std::unique_ptr<QWidget> shown;
    if (window == "main")
        shown = std::make_unique<MainWindow>(services);
    else if (window == "sign")
        shown = std::make_unique<SignWindow>(services);
    else if (window == "report")
        shown = std::make_unique<ReportWindow>(signCatalogue[TreeSign::Hazel], services, nullptr);
    else if (window == "about")
        shown = std::make_unique<AboutDialog>(services, nullptr);
    else
        shown = std::make_unique<ExitScreen>(services);
    shown->show();
    shown->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(shown.get()));

    auto* watched = shown->findChild<QPushButton*>(button);
    QVERIFY(watched);
    QSignalSpy pressed(watched, &QPushButton::clicked);
    auto* focused = shown->findChild<QWidget*>(focus);
    QVERIFY(focused);
    focused->setFocus();
    QCOMPARE(QApplication::focusWidget(), focused);
    test::PrintDialogAnswers printDialogs; // the report's Print brings one up: cancelled
    QTest::keyClick(focused, Qt::Key(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    // A press shows the button down at once; the click follows.
    QCOMPARE(watched->isDown() || pressed.count() > 0, clicks > 0);
    QTRY_COMPARE(pressed.count(), clicks);
}

QTEST_MAIN(TestEnterPressesButton)
#include "tst_enterpressesbutton.moc"
