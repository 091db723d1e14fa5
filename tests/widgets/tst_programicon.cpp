#include "ui/widgets/ProgramIcon.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace zuduze;

namespace {

QImage shipped(int side) {
    return QImage(QStringLiteral(":/icon/zuduze-ridavaviz-%1.png").arg(side))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage pixels(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class TestProgramIcon : public QObject {
    Q_OBJECT
private slots:
    void offersSizesUpToTheSwitcher();
    void picksThePictureForEachSize_data();
    void picksThePictureForEachSize();
    void disabledIsGreyed();
    void paintsCentredInItsBox();
};

// A window system that takes several sizes (X11) is offered those up to the task switcher's
// at the screen's scale (1 here): the large pictures would only cost time at start.
void TestProgramIcon::offersSizesUpToTheSwitcher() {
    const QList<QSize> expected = {{16, 16}, {32, 32}, {48, 48}, {64, 64}};
    QCOMPARE(programIcon().availableSizes(), expected);
    QVERIFY(!programIcon().isNull());
}

// A shipped size is that picture untouched; any other is the next larger picture scaled down,
// and nothing is ever scaled up past the largest.
void TestProgramIcon::picksThePictureForEachSize_data() {
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<QSize>("given");
    QTest::addColumn<int>("drawnFrom");
    for (int side : {16, 32, 48, 64, 128, 256})
        QTest::addRow("%d", side) << QSize(side, side) << QSize(side, side) << side;
    QTest::newRow("between two") << QSize(40, 40) << QSize(40, 40) << 48;
    QTest::newRow("below the smallest") << QSize(10, 10) << QSize(10, 10) << 16;
    QTest::newRow("above the largest") << QSize(512, 512) << QSize(256, 256) << 256;
    QTest::newRow("not square") << QSize(100, 20) << QSize(20, 20) << 32;
}

void TestProgramIcon::picksThePictureForEachSize() {
    QFETCH(QSize, asked);
    QFETCH(QSize, given);
    QFETCH(int, drawnFrom);
    const QPixmap pixmap = programIcon().pixmap(asked);
    QCOMPARE(pixmap.size(), given);
    QCOMPARE(programIcon().actualSize(asked), given);
    const QImage expected =
        shipped(drawnFrom).scaled(given, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QCOMPARE(pixels(pixmap), expected);
}

void TestProgramIcon::disabledIsGreyed() {
    const QImage normal = pixels(programIcon().pixmap(32, QIcon::Normal));
    const QImage disabled = pixels(programIcon().pixmap(32, QIcon::Disabled));
    QCOMPARE(disabled.size(), normal.size());
    QVERIFY(disabled != normal);
}

void TestProgramIcon::paintsCentredInItsBox() {
    QImage canvas(80, 32, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        programIcon().paint(&painter, canvas.rect());
    }
    QCOMPARE(canvas.copy(24, 0, 32, 32), shipped(32));
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x : {0, 23, 56, 79})
            QCOMPARE(qAlpha(canvas.pixel(x, y)), 0);
    }
}

QTEST_MAIN(TestProgramIcon)
#include "tst_programicon.moc"
