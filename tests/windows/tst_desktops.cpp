// Every window on the desktops people set up: the application font at 6 to 24 points, a light
// and a dark colour scheme, and (one CTest entry each, see tests/CMakeLists.txt) scales from 1 to
// 2 on screens of the sizes that go with them. On each, for every visible control: it lies over
// no sibling but where the windows' tables lay two in one place; its text fits its box; a click
// anywhere on a button reaches the button, and every other control can be reached; every text
// stands out from what it stands on; the window lies inside its screen; and nothing of it but
// the menu bar moves or changes its font with the desktop's. The German entry does the same with
// the windows' German texts.
#include "app/Application.h"
#include "app/Translations.h"
#include "core/SignCatalogue.h"
#include "tests/support/Controls.h"
#include "tests/support/FakeServices.h"
#include "tests/support/LayoutChecks.h"
#include "ui/services/QtWindowServices.h"
#include "ui/windows/AboutDialog.h"
#include "ui/windows/ExitScreen.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/ReportWindow.h"
#include "ui/windows/SignWindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

using namespace zuduze;
using zuduze::test::FakeServices;
using zuduze::test::MainWindowControls;
using zuduze::test::Overlay;

namespace {

// The controls the windows' tables lay over each other: the two brand offers share one place
// (the table puts one in front), and three pairs overlap by the 15 twips (one pixel) by which
// their positions in the tables do.
const QList<Overlay> kOverlays{{"coBrandOffer", "fullBrandOffer"},
                               {"detailsGroup", "offersFrame"},
                               {"leftPanel", "characteristicsHeading"},
                               {"forumSlogan", "visitSiteLink"}};
// What a click is not meant to reach: the offer behind the other, and the exit screen's message
// box, which the form places below its panel's lower edge, where it is never seen.
const QList<Overlay> kOutOfReach{{"coBrandOffer", "fullBrandOffer"}, {"messageEdit", ""}};

// The windows larger than the available area of the screens the test runs on (their sizes in
// device-independent pixels: 1366 x 768 at a scale of 1.5, 1280 x 1024 at 2). The offscreen
// platform draws no title bar; under a window manager's, the report (515 x 506) is too large
// there as well.
const QMap<QString, QStringList> kTooLarge{{"911x512", {"sign"}},
                                           {"640x512", {"sign", "exit screen"}}};

QString sizeText(const QSize& size) {
    return QString("%1x%2").arg(size.width()).arg(size.height());
}

// A dark colour scheme as Fusion users set one up: light text on dark grey.
QPalette darkPalette() {
    QPalette dark(QColor(53, 53, 53), QColor(53, 53, 53));
    const QColor light(240, 240, 240);
    const QColor accent(42, 130, 218);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                            QPalette::BrightText, QPalette::HighlightedText, QPalette::ToolTipText})
        dark.setColor(role, light);
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    dark.setColor(QPalette::ToolTipBase, QColor(25, 25, 25));
    dark.setColor(QPalette::Highlight, accent);
    dark.setColor(QPalette::Link, accent);
    dark.setColor(QPalette::LinkVisited, accent.darker(130));
    dark.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, QColor(127, 127, 127));
    return dark;
}

// A window of the program, made and shown on the desktop set up now, with what it needs.
class OpenWindow {
public:
    OpenWindow() : app(services) {}

    QWidget* open(const QString& window, const QString& detail) {
        if (window == "main") {
            // The draw raises one offer: round(6r + 1) odd, the co-brand; even, the full brand.
            services.randoms = {detail == "co-brand" ? 0.3 : 0.8};
            app.start();
            return &app.mainWindow();
        }
        if (window == "exit screen") {
            app.exitScreen().show();
            return &app.exitScreen();
        }
        if (window == "about") {
            about = std::make_unique<AboutDialog>(services, &app.mainWindow());
            about->show();
            return about.get();
        }
        // The sign window and the report, through a request on the main window.
        app.start();
        const MainWindowControls ui(app.mainWindow());
        ui.firstNameEdit->setText("ANN");
        ui.lastNameEdit->setText("LEE");
        const QDate date = QDate::fromString(window == "report" ? "1 1" : detail, "d M");
        ui.dayList->setCurrentIndex(date.day() - 1);
        ui.monthList->setCurrentIndex(date.month() - 1);
        ui.signButton->click();
        SignWindow& sign = app.signWindow();
        if (window == "sign")
            return &sign;
        report = std::make_unique<ReportWindow>(sign.sign(), services, &sign);
        report->show();
        return report.get();
    }

    FakeServices services;
    Application app;
    std::unique_ptr<AboutDialog> about;
    std::unique_ptr<ReportWindow> report;
};

bool exitScreenMade() {
    const auto windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(),
                       [](QWidget* window) { return qobject_cast<ExitScreen*>(window); });
}

QStringList whatIsWrong(QWidget& shown) {
    QStringList wrong;
    wrong += zuduze::test::outsideScreen(shown);
    wrong += zuduze::test::overlaps(shown, kOverlays);
    wrong += zuduze::test::textsCutOff(shown);
    wrong += zuduze::test::controlsNotReached(shown, kOutOfReach);
    wrong += zuduze::test::lowContrastTexts(shown);
    return wrong;
}

} // namespace

class TestDesktops : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void windows_data();
    void windows();
    void messageBox_data();
    void messageBox();

private:
    void setDesktop(qreal points, const QString& colours);
    // The window on the desktop of the row, and its controls' places and fonts on the desktop
    // Qt starts with.
    QWidget* openOnDesktop(OpenWindow& opened, QStringList* startPlaces);
    void desktops_data();

    QFont startFont;
    QPalette startPalette;
};

void TestDesktops::initTestCase() {
    // In the desktop's language (LANGUAGE, set per CTest entry): German texts are the longest.
    installTranslations();
    startFont = QApplication::font();
    startPalette = QApplication::palette();
    const QScreen* screen = QGuiApplication::primaryScreen();
    qInfo("screen %dx%d available, scale %.2f", screen->availableGeometry().width(),
          screen->availableGeometry().height(), screen->devicePixelRatio());
}

void TestDesktops::cleanup() {
    QApplication::setFont(startFont);
    QApplication::setPalette(startPalette);
}

void TestDesktops::setDesktop(qreal points, const QString& colours) {
    QFont font = startFont;
    font.setPointSizeF(points);
    QApplication::setFont(font);
    QApplication::setPalette(colours == "dark" ? darkPalette() : startPalette);
}

// The desktops: the application font at each size, with a light and a dark colour scheme.
void TestDesktops::desktops_data() {
    QTest::addColumn<qreal>("points");
    QTest::addColumn<QString>("colours");
}

void TestDesktops::windows_data() {
    desktops_data();
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("detail");
    const QList<QPair<QString, QString>> windows{
        {"main", "co-brand"}, {"main", "full brand"}, {"sign", "1 1"}, {"sign", "20 2"},
        {"sign", "20 12"},    {"report", ""},         {"about", ""},   {"exit screen", ""}};
    for (const auto& [window, detail] : windows) {
        for (const qreal points : {6.0, 9.0, 11.0, 12.0, 16.0, 24.0}) {
            for (const char* colours : {"light", "dark"}) {
                const QString tag = QString("%1%2, %3 pt, %4")
                                        .arg(window, detail.isEmpty() ? "" : " " + detail)
                                        .arg(points)
                                        .arg(colours);
                QTest::newRow(qPrintable(tag)) << points << colours << window << detail;
            }
        }
    }
}

void TestDesktops::windows() {
    QFETCH(qreal, points);
    QFETCH(QString, colours);
    QFETCH(QString, window);
    QFETCH(QString, detail);

    QStringList startPlaces;
    {
        OpenWindow opened;
        QWidget* shown = opened.open(window, detail);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        startPlaces = zuduze::test::controlsAndFonts(*shown);
    }

    setDesktop(points, colours);
    OpenWindow opened;
    QWidget* shown = opened.open(window, detail);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    const QStringList wrong = whatIsWrong(*shown);
    QVERIFY2(wrong.isEmpty(), qPrintable("\n" + wrong.join("\n")));
    // Only a window larger than its screen's available area scrolls.
    const QSize screen = shown->screen()->availableGeometry().size();
    const QStringList tooLarge = kTooLarge.value(sizeText(screen));
    QCOMPARE(shown->findChild<QScrollArea*>("contentsScrollArea") != nullptr,
             tooLarge.contains(window));
    // What waits for the sign window's first frame (making the exit screen) runs, also where
    // the window scrolls.
    if (window == "sign")
        QTRY_VERIFY(exitScreenMade());
    // Nothing of the window moves or changes its font with the desktop's font or colours.
    QStringList moved;
    const QStringList places = zuduze::test::controlsAndFonts(*shown);
    for (qsizetype i = 0; i < std::max(places.size(), startPlaces.size()); ++i) {
        const QString now = places.value(i), before = startPlaces.value(i);
        if (now != before)
            moved.append(before + "  ->  " + now);
    }
    QVERIFY2(moved.isEmpty(), qPrintable("\n" + moved.join("\n")));
}

void TestDesktops::messageBox_data() {
    desktops_data();
    for (const qreal points : {6.0, 9.0, 11.0, 12.0, 16.0, 24.0}) {
        for (const char* colours : {"light", "dark"})
            QTest::addRow("%g pt, %s", points, colours) << points << colours;
    }
}

// The program's message boxes keep the desktop's look: they are laid out for its font.
void TestDesktops::messageBox() {
    QFETCH(qreal, points);
    QFETCH(QString, colours);
    setDesktop(points, colours);
    QtWindowServices services;
    QStringList wrong{"no message box came up"};
    QTimer::singleShot(0, this, [&wrong] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        if (QTest::qWaitForWindowExposed(box))
            wrong = whatIsWrong(*box);
        box->close();
    });
    services.showMessage(nullptr,
                         "There maybe an update to this software available\r"
                         "Do you want to check for an update?",
                         MessageIcon::Information, MessageButtons::YesNo, QString());
    QVERIFY2(wrong.isEmpty(), qPrintable("\n" + wrong.join("\n")));
}

QTEST_MAIN(TestDesktops)
#include "tst_desktops.moc"
