/*
 * Shared test steps that find a window's control by object name and compare what it shows or does
 * with the expected value: one pixel of the grabbed window, the font it is set to, or the address
 * recorded in FakeServices after its menu entry or link label is used. addSharedLinkRows fills a
 * data table whose two columns match checkLink's control and address arguments.
 */
#include "tests/support/ControlChecks.h"

#include "tests/support/FakeServices.h"

#include <QAction>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QTest>

namespace zuduze::test {

void checkColour(QWidget& window, const QString& control, QPoint at, const QColor& colour) {
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The whole window is grabbed, so the control's point is mapped into window coordinates before
    // the pixel is read.
    const QImage frame = window.grab().toImage();
    const QWidget* widget = window.findChild<QWidget*>(control);
    QVERIFY(widget);
    QCOMPARE(frame.pixelColor(widget->mapTo(&window, at)), colour);
}

void checkFont(const QWidget& window, const QString& control, bool bold, bool underline,
               qreal points) {
    const QWidget* widget = window.findChild<QWidget*>(control);
    QVERIFY(widget);
    const QFont font = widget->font();
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.underline(), underline);
    QCOMPARE(font.pointSizeF(), points);
    // QFontInfo reports the family actually resolved; it equals the requested one only when no
    // substitute was chosen.
    QCOMPARE(QFontInfo(font).family(), font.family());
    QVERIFY(font.family() == "Verdana" || font.family() == "DejaVu Sans");
}

void checkLink(QWidget& window, const FakeServices& services, const QString& control,
               const QString& address) {
    window.show();
    // A QAction is triggered directly; anything else by that name must be a QLabel, clicked with
    // the mouse.
    if (auto* action = window.findChild<QAction*>(control)) {
        QCOMPARE(action->isEnabled(), !address.isEmpty());
        action->trigger();
    } else {
        auto* label = window.findChild<QLabel*>(control);
        QVERIFY(label);
        label->raise();
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(label, Qt::LeftButton);
    }
    // Exactly one opened address is expected for a non-empty address and none for an empty one, so
    // a second open also fails the check.
    QCOMPARE(services.openedAddresses(), address.isEmpty() ? QStringList() : QStringList{address});
    QVERIFY(window.isVisible()); // the window stays as it was
}

void addSharedLinkRows() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("address");
    const QString base = "https://www.orvath.example/rez.php?page=";
    auto row = [&](const char* control, const char* page) {
        // The row is named after its control; an empty page gives an empty address, which
        // checkLink reads as a switched-off entry.
        QTest::newRow(control) << control << (*page ? base + page : QString());
    };
    row("onlineHelpAction", "help-web-page");
    row("visitUsAction", "home-page");
    row("updateAction", "download-web-page");
    row("donateAction", "donate");
    row("makeMoneyAction", ""); // switched off: choosing it is not possible
    row("forumBanner", "home-page");
    row("coBrandOffer", "co-brand");
}

} // namespace zuduze::test
