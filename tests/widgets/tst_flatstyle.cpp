#include "ui/widgets/FlatStyle.h"

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QProxyStyle>
#include <QTest>

using namespace zuduze;

class TestFlatStyle : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void overflowArrows_data();
    void overflowArrows();
};

void TestFlatStyle::initTestCase() {
    QMainWindow window;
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
    QVERIFY(icon.availableSizes().contains(size));
    const QIcon own = qobject_cast<QProxyStyle*>(QApplication::style())
                          ->baseStyle()
                          ->standardIcon(static_cast<QStyle::StandardPixmap>(pixmap));
    const auto pixels = [&](const QIcon& of) {
        return of.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    QCOMPARE(pixels(icon).size(), size);
    QCOMPARE(pixels(icon), pixels(own));
}

QTEST_MAIN(TestFlatStyle)
#include "tst_flatstyle.moc"
