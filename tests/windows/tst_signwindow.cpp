/*
 * Drives the sign window through a whole Application built on fake services and checks what the
 * window shows, how it is laid out and how it behaves. init builds a fresh Application before each
 * test and cleanup destroys it, so no window or state carries over from one test to the next. Most
 * checks are data-driven: a *_data slot fills a table and its partner fetches one row at a time.
 * Some tests fill the window the way a user would, by typing into the main window and pressing its
 * button; others call setSign directly to loop over every catalogue entry.
 */
#include "app/Application.h"
#include "core/SignCatalogue.h"
#include "tests/support/ControlChecks.h"
#include "tests/support/Controls.h"
#include "tests/support/FakeServices.h"
#include "tests/support/LayoutChecks.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/SignWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <memory>

using namespace zuduze;
using zuduze::test::FakeServices;
using zuduze::test::labelsCutOff;
using zuduze::test::MainWindowControls;
using zuduze::test::SignWindowControls;

// Lets TreeSign be a column type in QTest data tables, which showsEveryItem_data and QFETCH in
// showsEveryItem both need.
Q_DECLARE_METATYPE(zuduze::TreeSign)

namespace {

// A tree picture as its file in the sources has it, and the picture a label shows, alike.
QImage sourcePicture(const QString& name) {
    // ZUDUZE_ASSETS_DIR is joined to the path as a string literal at build time. Both helpers
    // convert to RGB32, so QCOMPARE on two QImages compares pixels and does not fail on differing
    // storage formats.
    return QImage(QStringLiteral(ZUDUZE_ASSETS_DIR "/trees/%1.png").arg(name))
        .convertToFormat(QImage::Format_RGB32);
}
QImage shownPicture(const QLabel* label) {
    return label->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestSignWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void colours_data();
    void colours();
    void fonts_data();
    void fonts();
    void showsEveryItem_data();
    void showsEveryItem();
    void nothingCutOff();
    void valuesAsWideAsQtMeasuresThem();
    void characteristicsReadOnlyButCopyable();
    void secondRequestLeavesNoTrace();
    void links_data();
    void links();

private:
    // Asks the main window for the sign of ANN LEE, born on `day`.`month`.1984.
    void requestSign(int day, int month);
    // Each call wraps the window the Application returns at that moment in fresh controls, so the
    // accessors follow whichever window is current.
    MainWindowControls mainUi() { return MainWindowControls(app->mainWindow()); }
    SignWindowControls signUi() { return SignWindowControls(app->signWindow()); }

    std::unique_ptr<FakeServices> services;
    std::unique_ptr<Application> app;
};

void TestSignWindow::init() {
    services = std::make_unique<FakeServices>();
    // The Application is handed the fake services by reference, so it must be created after them.
    app = std::make_unique<Application>(*services);
}

void TestSignWindow::cleanup() {
    // The Application is reset first, so it is torn down while the services it was given still
    // exist.
    app.reset();
    services.reset();
}

void TestSignWindow::requestSign(int day, int month) {
    mainUi().firstNameEdit->setText("ANN");
    mainUi().lastNameEdit->setText("LEE");
    // The lists are zero-based. Day 1 picks index 0 and month 9 picks index 8. The year list is
    // taken to start at 1900, so 1984 is index 84.
    mainUi().dayList->setCurrentIndex(day - 1);
    mainUi().monthList->setCurrentIndex(month - 1);
    mainUi().yearList->setCurrentIndex(1984 - 1900);
    // Clicking the button, rather than calling the sign window directly, fills the sign window by
    // the same path as a user's request.
    mainUi().signButton->click();
}

// The window's look, read off its first frame.
void TestSignWindow::colours_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("colour");
    const QColor purple(83, 55, 104);
    const QColor panelBorder(150, 130, 175);
    const QColor brightCyan(128, 255, 255);
    // The menu bar and the offer take their colours from the running style's palette, so their
    // expected colours are read at run time and not fixed.
    const QColor desktop = QApplication::palette().window().color();
    QTest::newRow("menu bar") << "menubar" << QPoint(300, 5) << desktop;
    QTest::newRow("banner") << "forumBanner" << QPoint(2, 2) << brightCyan;
    QTest::newRow("background") << "signPanel" << QPoint(300, 2) << purple;
    QTest::newRow("panel frame") << "leftPanel" << QPoint(0, 100) << panelBorder;
    QTest::newRow("panel inside") << "rightPanel" << QPoint(2, 100) << purple;
    QTest::newRow("text box frame") << "characteristicsView" << QPoint(0, 40) << panelBorder;
    QTest::newRow("text box inside")
        << "characteristicsView" << QPoint(2, 2) << QColor(238, 232, 170);
    QTest::newRow("bottom bar") << "bottomBar" << QPoint(2, 2) << brightCyan;
    QTest::newRow("offer") << "coBrandOffer" << QPoint(2, 2)
                           << QApplication::palette().button().color();
    QTest::newRow("button face") << "backButton" << QPoint(20, 3) << QColor(192, 192, 255);
}

void TestSignWindow::colours() {
    QFETCH(QString, control);
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);
    // Every row requests the same date, 1 September, and checks one point of one named control
    // against one colour.
    requestSign(1, 9);
    test::checkColour(app->signWindow(), control, at, colour);
}

void TestSignWindow::fonts_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<qreal>("points");
    // Most rows expect 8.25 points; only the title and the banner differ.
    QTest::newRow("heading") << "rulingPlanetHeading" << false << true << 8.25;
    QTest::newRow("value") << "famousPeopleValue" << true << false << 8.25;
    QTest::newRow("title") << "signTitle" << true << false << 12.0;
    QTest::newRow("text box heading") << "characteristicsHeading" << true << true << 8.25;
    QTest::newRow("text box") << "characteristicsView" << false << false << 8.25;
    QTest::newRow("banner") << "forumBanner" << true << true << 9.0;
    QTest::newRow("offer") << "coBrandOffer" << true << true << 8.25;
    QTest::newRow("button") << "printButton" << true << false << 8.25;
}

void TestSignWindow::fonts() {
    QFETCH(QString, control);
    QFETCH(bool, bold);
    QFETCH(bool, underline);
    QFETCH(qreal, points);
    // No sign is requested here, so the fonts are checked on the sign window as the Application
    // first creates it.
    test::checkFont(app->signWindow(), control, bold, underline, points);
}

void TestSignWindow::showsEveryItem_data() {
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<TreeSign>("sign");
    QTest::addColumn<QString>("picture");
    // The dates are spread over the year, and each is paired with the sign and the picture file
    // name expected for it.
    QTest::newRow("24 December") << 24 << 12 << TreeSign::Birch << "birch";
    QTest::newRow("10 June") << 10 << 6 << TreeSign::Oak << "oak";
    QTest::newRow("2 September") << 2 << 9 << TreeSign::Vine << "vine";
    QTest::newRow("30 November") << 30 << 11 << TreeSign::Elder << "elder";
    QTest::newRow("21 January") << 21 << 1 << TreeSign::Rowan << "rowan";
}

void TestSignWindow::showsEveryItem() {
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(TreeSign, sign);
    QFETCH(QString, picture);

    requestSign(day, month);

    const SignRecord& record = signCatalogue[sign];
    // A string_view carries its own size and need not end in a null, so the conversion passes the
    // length explicitly.
    auto toQString = [](std::string_view text) {
        return QString::fromUtf8(text.data(), text.size());
    };
    const SignWindowControls ui = signUi();
    QCOMPARE(ui.signTitle->text(), toQString(record.title));
    // The picture must match, pixel for pixel, the source file named in the row, and the shown
    // pixmap must be 125 by 129.
    QCOMPARE(shownPicture(ui.treePicture), sourcePicture(picture));
    QCOMPARE(ui.treePicture->pixmap().size(), QSize(125, 129));
    QCOMPARE(ui.rulingPlanetValue->text(), toQString(record.rulingPlanet));
    QCOMPARE(ui.rulingDeityValue->text(), toQString(record.rulingDeity));
    QCOMPARE(ui.rulingAnimalValue->text(), toQString(record.rulingAnimal));
    QCOMPARE(ui.oghamTermValue->text(), toQString(record.oghamTerm));
    QCOMPARE(ui.luckyColorValue->text(), toQString(record.luckyColor));
    QCOMPARE(ui.luckyMonthValue->text(), toQString(record.luckyMonth));
    QCOMPARE(ui.luckyLetterValue->text(), toQString(record.luckyLetter));
    QCOMPARE(ui.luckyGemstoneValue->text(), toQString(record.luckyGemstone));
    QCOMPARE(ui.luckyFlowerValue->text(), toQString(record.luckyFlower));
    QCOMPARE(ui.classValue->text(), toQString(record.treeClass));
    QCOMPARE(ui.polarityValue->text(), toQString(record.polarity));
    QCOMPARE(ui.famousPeopleValue->text(), toQString(record.famousPeople));
    QCOMPARE(ui.characteristicsView->toPlainText(), toQString(record.characteristics));
    // Read out by a screen reader with what each value is.
    QCOMPARE(ui.luckyColorValue->accessibleName(), "Lucky Color: " + toQString(record.luckyColor));
    // Each accessible name is a fixed prefix followed by the record's value.
    QCOMPARE(ui.signTitle->accessibleName(), "Your sign: " + toQString(record.title));
    QCOMPARE(ui.famousPeopleValue->accessibleName(),
             "Some Famous People born under this Sign: " + toQString(record.famousPeople));
    // The characteristics box must start scrolled to the top, at value 0, even after it is filled.
    QCOMPARE(ui.characteristicsView->verticalScrollBar()->value(), 0);
    QVERIFY(ui.characteristicsView->isReadOnly());
    // The window title must match this literal exactly, including the two blanks before the
    // version.
    QCOMPARE(app->signWindow().windowTitle(), QString("Orvath Zuduze Ridavaviz  v2.05"));
}

// A stand-in font may be wider than the one the layout was drawn for: nothing may be cut off or
// run out of its panel, for any sign.
void TestSignWindow::nothingCutOff() {
    // Each index from 0 to kTreeSignCount - 1 is cast to TreeSign, so every catalogue entry is
    // laid out in turn in the same window. The expected empty list means no label may be reported
    // as cut off.
    for (std::size_t i = 0; i < kTreeSignCount; ++i) {
        const SignRecord& record = signCatalogue[static_cast<TreeSign>(i)];
        app->signWindow().setSign(record);
        QCOMPARE(labelsCutOff(app->signWindow()), QStringList());
    }
}

// The sign's one-line values are as wide as the label's own size hint, for every sign.
void TestSignWindow::valuesAsWideAsQtMeasuresThem() {
    // measured counts the labels checked across all signs. The final check that it reaches 100
    // keeps the test from passing when the filter matches nothing.
    int measured = 0;
    for (std::size_t i = 0; i < kTreeSignCount; ++i) {
        app->signWindow().setSign(signCatalogue[static_cast<TreeSign>(i)]);
        const auto labels = app->signWindow().findChildren<QLabel*>();
        for (const QLabel* label : labels) {
            // Only labels whose dynamic property role is "value" and that do not wrap are checked;
            // wrapped labels are skipped.
            if (label->property("role").toString() != "value" || label->wordWrap())
                continue;
            ++measured;
            // The label's text serves as the failure message, naming the value that is not at its
            // hint size.
            QVERIFY2(label->size() == label->sizeHint(), qPrintable(label->text()));
        }
    }
    QVERIFY(measured >= 100);
}

void TestSignWindow::characteristicsReadOnlyButCopyable() {
    app->signWindow().setSign(signCatalogue[TreeSign::Holly]);
    QPlainTextEdit* box = signUi().characteristicsView;
    const QString text = box->toPlainText();
    // Typing and pressing Delete must leave the text as it was, so the box takes key events but
    // cannot be edited.
    QTest::keyClicks(box, "xyz");
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(box->toPlainText(), text);
    // Ctrl+A followed by Ctrl+C must put the whole, unchanged text on the clipboard.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), text);
}

void TestSignWindow::secondRequestLeavesNoTrace() {
    requestSign(1, 9); // Hazel
    SignWindow* first = &app->signWindow();
    // Back returns to the main window before the second request, the way a user would go.
    signUi().backButton->click();
    requestSign(5, 11); // Reed

    // Both requests must land in the same SignWindow object, which is refilled rather than
    // replaced.
    QCOMPARE(&app->signWindow(), first); // the same window, filled again
    // Joining four texts with '|' lets one check search all of them for words left over from the
    // first sign.
    const QString shown =
        QStringList{signUi().signTitle->text(), signUi().rulingDeityValue->text(),
                    signUi().famousPeopleValue->text(), signUi().characteristicsView->toPlainText()}
            .join('|');
    QVERIFY(!shown.contains("Hazel") && !shown.contains("Manannan"));
    QCOMPARE(signUi().signTitle->text(), QString("The Reed Tree"));
    QCOMPARE(shownPicture(signUi().treePicture), sourcePicture("reed"));
}

void TestSignWindow::links_data() {
    // The rows come from test::addSharedLinkRows, which supplies the control and address columns
    // fetched in links.
    test::addSharedLinkRows();
}

void TestSignWindow::links() {
    QFETCH(QString, control);
    QFETCH(QString, address);
    // checkLink receives the window, the fake services, the control's name and the address
    // expected for it.
    test::checkLink(app->signWindow(), *services, control, address);
}

// QTEST_MAIN creates the application object and runs every private slot. The moc include supplies
// the Q_OBJECT code for a class declared in a .cpp file.
QTEST_MAIN(TestSignWindow)
#include "tst_signwindow.moc"
