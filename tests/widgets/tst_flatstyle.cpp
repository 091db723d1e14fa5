#include "ui/widgets/FlatStyle.h"

#include <QApplication>
#include <QImage>
#include <QMainWindow>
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

// The pictures read only when drawn are Qt's own, at each size it ships them in.
void TestFlatStyle::overflowArrows_data() {
    QTest::addColumn<int>("pixmap");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("file");
    const int horizontal = QStyle::SP_ToolBarHorizontalExtensionButton;
    const int vertical = QStyle::SP_ToolBarVerticalExtensionButton;
    QTest::newRow("horizontal 8") << horizontal << QSize(8, 5) << "toolbar-ext-h-8.png";
    QTest::newRow("horizontal 16") << horizontal << QSize(16, 10) << "toolbar-ext-h-16.png";
    QTest::newRow("horizontal 32") << horizontal << QSize(32, 20) << "toolbar-ext-h-32.png";
    QTest::newRow("vertical 10") << vertical << QSize(10, 16) << "toolbar-ext-v-10.png";
}

void TestFlatStyle::overflowArrows() {
    QFETCH(int, pixmap);
    QFETCH(QSize, size);
    QFETCH(QString, file);
    const QIcon icon =
        QApplication::style()->standardIcon(static_cast<QStyle::StandardPixmap>(pixmap));
    QVERIFY(icon.availableSizes().contains(size));
    const QImage expected = QImage(":/qt-project.org/styles/commonstyle/images/" + file)
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(expected.size(), size);
    QCOMPARE(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             expected);
}

QTEST_MAIN(TestFlatStyle)
#include "tst_flatstyle.moc"
