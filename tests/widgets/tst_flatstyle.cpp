/*
 * FlatStyle is checked here against what Qt itself draws. initTestCase installs it as the
 * application style once, and the later tests read it back through QApplication::style(). The
 * overflow-arrow test compares each standard icon with the one the proxy's base style gives, pixel
 * for pixel, at the sizes that style ships. The arc test strokes every eighthArc path both ways
 * round and requires the same antialiased pixels as QPainter::drawArc.
 */
#include "ui/widgets/EighthArc.h"
#include "ui/widgets/FlatStyle.h"

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QProxyStyle>
#include <QTest>

using namespace zuduze;

class TestFlatStyle : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void overflowArrows_data();
    void overflowArrows();
    void eighthArcsAsQtDrawsThem_data();
    void eighthArcsAsQtDrawsThem();
};

void TestFlatStyle::initTestCase() {
    QMainWindow window;
    // Only the style stays afterwards; the window is just the argument and is destroyed at the end
    // of this function.
    FlatStyle::applyTo(&window);
    QVERIFY(qobject_cast<FlatStyle*>(QApplication::style()));
}

// The overflow arrows, read only when drawn, are the base style's own, at each size it ships.
void TestFlatStyle::overflowArrows_data() {
    QTest::addColumn<int>("pixmap");
    QTest::addColumn<QSize>("size");
    const int horizontal = QStyle::SP_ToolBarHorizontalExtensionButton;
    const int vertical = QStyle::SP_ToolBarVerticalExtensionButton;
    QTest::newRow("horizontal 8") << horizontal << QSize(8, 5);
    QTest::newRow("horizontal 16") << horizontal << QSize(16, 10);
    QTest::newRow("horizontal 32") << horizontal << QSize(32, 20);
    QTest::newRow("vertical 10") << vertical << QSize(10, 16);
}

void TestFlatStyle::overflowArrows() {
    QFETCH(int, pixmap);
    QFETCH(QSize, size);
    const QIcon icon =
        QApplication::style()->standardIcon(static_cast<QStyle::StandardPixmap>(pixmap));
    // The size must be one the icon lists, so the pixmap below is a picture as shipped, not one
    // scaled to fit.
    QVERIFY(icon.availableSizes().contains(size));
    // The cast assumes the installed style is a QProxyStyle; on any other style it yields null.
    const QIcon own = qobject_cast<QProxyStyle*>(QApplication::style())
                          ->baseStyle()
                          ->standardIcon(static_cast<QStyle::StandardPixmap>(pixmap));
    // Both sides are converted to one format so the QImage comparison compares pixels rather than
    // formats.
    const auto pixels = [&](const QIcon& of) {
        return of.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    QCOMPARE(pixels(icon).size(), size);
    QCOMPARE(pixels(icon), pixels(own));
}

// Every eighth, both ways round, stroked smooth as the rounded borders stroke their one-pixel
// corners: the same pixels as QPainter::drawArc, wherever the circle lies.
void TestFlatStyle::eighthArcsAsQtDrawsThem_data() {
    QTest::addColumn<QRectF>("box");
    QTest::addColumn<int>("penWidth");
    QTest::newRow("corner of a one-pixel border") << QRectF(0.5, 0.5, 5, 5) << 1;
    QTest::newRow("corner at whole pixels") << QRectF(2, 7, 5, 5) << 1;
    QTest::newRow("far from the origin") << QRectF(645.5, 513.5, 5, 5) << 1;
    QTest::newRow("large") << QRectF(3.25, 2.75, 40, 40) << 1;
}

void TestFlatStyle::eighthArcsAsQtDrawsThem() {
    QFETCH(QRectF, box);
    QFETCH(int, penWidth);
    // The box is grown by 4 pixels on each side and rounded out to whole pixels. For example,
    // (0.5, 0.5, 5, 5) becomes (-3.5, -3.5, 13, 13) and then QRect(-4, -4, 14, 14). The
    // translation below then puts the box at (4.5, 4.5).
    const QRect canvas = box.adjusted(-4, -4, 4, 4).toAlignedRect();
    const QPen pen(Qt::darkMagenta, penWidth, Qt::SolidLine, Qt::SquareCap);
    const auto draw = [&](auto stroke) {
        QImage image(canvas.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(-canvas.topLeft());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(pen);
        stroke(painter);
        return image;
    };
    // from runs from -2 to 7, so the start angles run from -90 to 315 degrees in 45-degree steps.
    // drawArc takes sixteenths of a degree. For example, from 2 with turn -1 gives start 1440 and
    // span -720.
    for (int from = -2; from < 8; ++from) {
        for (int turn : {1, -1}) {
            const QImage expected = draw(
                [&](QPainter& painter) { painter.drawArc(box, from * 45 * 16, turn * 45 * 16); });
            const QImage drawn = draw(
                [&](QPainter& painter) { painter.strokePath(eighthArc(box, from, turn), pen); });
            // Equality is exact, antialiasing included; the message names the failing pair.
            QVERIFY2(drawn == expected,
                     qPrintable(QString("from %1, turn %2").arg(from).arg(turn)));
        }
    }
}

QTEST_MAIN(TestFlatStyle)
#include "tst_flatstyle.moc"
