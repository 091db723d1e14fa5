// What a screen reader can announce in every window: Qt's labels give assistive technology
// their name only, so a label whose name is a short tag would hide the text it shows.
#include "app/Application.h"
#include "core/SignCatalogue.h"
#include "tests/support/FakeServices.h"
#include "ui/windows/AboutDialog.h"
#include "ui/windows/ExitScreen.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/ReportWindow.h"
#include "ui/windows/SignWindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace zuduze;
using zuduze::test::FakeServices;

class TestAccess : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyWindow_data();
    void everyWindow();
    void enterPressesFocusedButton_data();
    void enterPressesFocusedButton();

private:
    std::unique_ptr<FakeServices> services;
    std::unique_ptr<Application> application;
    std::unique_ptr<QWidget> modal;
};

void TestAccess::init() {
    services = std::make_unique<FakeServices>();
    application = std::make_unique<Application>(*services);
    application->signWindow().setSign(signCatalogue[TreeSign::Hazel]);
}

void TestAccess::cleanup() {
    modal.reset();
    application.reset();
    services.reset();
}

void TestAccess::everyWindow_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("main") << "main";
    QTest::newRow("sign") << "sign";
    QTest::newRow("report") << "report";
    QTest::newRow("about") << "about";
    QTest::newRow("exit screen") << "exit";
}

void TestAccess::everyWindow() {
    QFETCH(QString, window);
    Application& app = *application;
    QWidget* shown = nullptr;
    if (window == "main") {
        shown = &app.mainWindow();
    } else if (window == "sign") {
        shown = &app.signWindow();
    } else if (window == "report") {
        modal = std::make_unique<ReportWindow>(app.signWindow().sign(), *services,
                                               &app.signWindow());
        shown = modal.get();
    } else if (window == "about") {
        modal = std::make_unique<AboutDialog>(*services, &app.mainWindow());
        shown = modal.get();
    } else {
        shown = &app.exitScreen();
    }

    for (QLabel* label : shown->findChildren<QLabel*>()) {
        const QString text = label->text().trimmed();
        if (text.isEmpty() || label->textFormat() == Qt::RichText)
            continue;
        const QString name = label->accessibleName();
        QVERIFY2(name.isEmpty() || name.contains(text),
                 qPrintable(label->objectName() + " hides its text behind " + name));
    }
}


// Enter presses the button that has the focus, as Space does, in every window; in a text box it
// presses nothing.
void TestAccess::enterPressesFocusedButton_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("focus");  // the control that has the focus
    QTest::addColumn<QString>("button"); // the button watched
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("clicks");

    QTest::newRow("main, sign button") << "main" << "signButton" << "signButton" << int(Qt::Key_Return) << 1;
    QTest::newRow("main, sign button, keypad")
        << "main" << "signButton" << "signButton" << int(Qt::Key_Enter) << 1;
    QTest::newRow("main, first name box") << "main" << "firstNameEdit" << "signButton" << int(Qt::Key_Return) << 0;
    QTest::newRow("main, last name box") << "main" << "lastNameEdit" << "signButton" << int(Qt::Key_Return) << 0;
    QTest::newRow("sign, print") << "sign" << "printButton" << "printButton" << int(Qt::Key_Return) << 1;
    QTest::newRow("sign, back") << "sign" << "backButton" << "backButton" << int(Qt::Key_Return) << 1;
    QTest::newRow("report, save") << "report" << "saveButton" << "saveButton" << int(Qt::Key_Return) << 1;
    QTest::newRow("report, print") << "report" << "printButton" << "printButton" << int(Qt::Key_Return) << 1;
    QTest::newRow("about, ok") << "about" << "okButton" << "okButton" << int(Qt::Key_Return) << 1;
    QTest::newRow("exit screen, exit") << "exit" << "exitButton" << "exitButton" << int(Qt::Key_Return) << 1;
    QTest::newRow("exit screen, refer") << "exit" << "referButton" << "referButton" << int(Qt::Key_Return) << 1;
}

void TestAccess::enterPressesFocusedButton() {
    QFETCH(QString, window);
    QFETCH(QString, focus);
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, clicks);
    // Made on their own, so that a press announces what it wants and nothing more happens.
    std::unique_ptr<QWidget> shown;
    if (window == "main")
        shown = std::make_unique<MainWindow>(*services);
    else if (window == "sign")
        shown = std::make_unique<SignWindow>(*services);
    else if (window == "report")
        shown = std::make_unique<ReportWindow>(signCatalogue[TreeSign::Hazel], *services, nullptr);
    else if (window == "about")
        shown = std::make_unique<AboutDialog>(*services, nullptr);
    else
        shown = std::make_unique<ExitScreen>(*services);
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
    QTest::keyClick(focused, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    // A press shows the button down at once; the click follows.
    QCOMPARE(watched->isDown() || pressed.count() > 0, clicks > 0);
    QTRY_COMPARE(pressed.count(), clicks);
}

QTEST_MAIN(TestAccess)
#include "tst_access.moc"
