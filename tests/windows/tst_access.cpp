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

#include <QLabel>
#include <QTest>

using namespace zuduze;
using zuduze::test::FakeServices;

// Each row picks one window, and every QLabel in it, searched recursively, must either leave its
// accessible name empty or give a name that contains the text it shows.
class TestAccess : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyWindow_data();
    void everyWindow();

private:
    std::unique_ptr<FakeServices> services;
    std::unique_ptr<Application> application;
    // Owns the report or about window that a row makes itself; the main, sign and exit windows
    // belong to the application.
    std::unique_ptr<QWidget> modal;
};

void TestAccess::init() {
    services = std::make_unique<FakeServices>();
    application = std::make_unique<Application>(*services);
    // Gives the sign window a sign before any row runs, so its labels hold that sign's texts
    // rather than empty ones that the check would skip.
    application->signWindow().setSign(signCatalogue[TreeSign::Hazel]);
}

// Resets in the reverse order of making: modal is a child of one of the application's windows, so
// it goes before them, and the application was built on the services, so they go last.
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
        modal =
            std::make_unique<ReportWindow>(app.signWindow().sign(), *services, &app.signWindow());
        shown = modal.get();
    } else if (window == "about") {
        modal = std::make_unique<AboutDialog>(*services, &app.mainWindow());
        shown = modal.get();
    } else {
        shown = &app.exitScreen();
    }

    // Rich-text labels are skipped because their text() holds markup. For example, a label showing
    // "Hazel" passes with the name "Sign: Hazel" or with no name, and fails with the name
    // "signLabel".
    for (QLabel* label : shown->findChildren<QLabel*>()) {
        const QString text = label->text().trimmed();
        if (text.isEmpty() || label->textFormat() == Qt::RichText)
            continue;
        const QString name = label->accessibleName();
        QVERIFY2(name.isEmpty() || name.contains(text),
                 qPrintable(label->objectName() + " hides its text behind " + name));
    }
}

QTEST_MAIN(TestAccess)
#include "tst_access.moc"
