// The tree pictures and the program icon on screens at the scales people set: drawn from
// pictures with enough pixels for the scale, at the size the windows are laid out for. Qt takes
// the scale once per process, so each scale runs in a process of its own (QT_SCALE_FACTOR).
#include "core/SignCatalogue.h"
#include "tests/support/Controls.h"
#include "tests/support/FakeServices.h"
#include "ui/windows/AboutDialog.h"
#include "ui/windows/ExitScreen.h"
#include "ui/widgets/Look.h"
#include "ui/windows/SignWindow.h"

#include <QApplication>
#include <QProcess>
#include <QTest>

#include <array>
#include <cmath>

using namespace zuduze;
using zuduze::test::AboutDialogControls;
using zuduze::test::ExitScreenControls;
using zuduze::test::FakeServices;
using zuduze::test::SignWindowControls;

namespace {

// The picture list's files, in its order.
constexpr std::array<const char*, kPictureCount> kPictureFiles{
    "alder", "ash",  "birch", "hawthorn", "hazel",  "holly", "ivy",
    "oak",   "reed", "rowan", "vine",     "willow", "elder"};

QImage Rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage SourceFile(const QString& path) {
    QImage image(path);
    image.setDevicePixelRatio(1);
    return image;
}

qreal ScaleOfThisProcess() {
    return qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
               ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
               : 1.0;
}

} // namespace

class TestScaledPictures : public QObject {
    Q_OBJECT
private slots:
    void atEachScale_data();
    void atEachScale();
    void shownAtThisScale();
};

void TestScaledPictures::atEachScale_data() {
    QTest::addColumn<QString>("scale");
    for (const char* scale : {"1", "1.25", "1.5", "2"})
        QTest::newRow(scale) << QString::fromLatin1(scale);
}

// Runs shownAtThisScale in a process of this program at each scale.
void TestScaledPictures::atEachScale() {
    QFETCH(QString, scale);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("shownAtThisScale")});
    QVERIFY(child.waitForFinished(90'000));
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             output.constData());
}

// At a scale of 1 each picture is its file to the pixel, as it has always been; above 1 it has
// twice the pixels, each the @2x file's, and is laid out at the same 125 x 129. The icon has the
// pixels of the scale, drawn at that size.
void TestScaledPictures::shownAtThisScale() {
    const qreal scale = ScaleOfThisProcess();
    FakeServices services;

    SignWindow signWindow(services);
    signWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&signWindow));
    QCOMPARE(signWindow.devicePixelRatioF(), scale);
    const SignWindowControls sign(signWindow);
    const bool dense = scale > 1;
    for (const SignRecord& record : signCatalogue.records) {
        const QString name = QString::fromLatin1(kPictureFiles[record.pictureIndex - 1]);
        const QImage source = SourceFile(QStringLiteral(ZUDUZE_ASSETS_DIR "/trees/%1%2.png")
                                             .arg(name, dense ? "@2x" : ""));
        QVERIFY2(!source.isNull(), qPrintable(name));
        signWindow.setSign(record);
        const QPixmap shown = sign.treePicture->pixmap();
        QCOMPARE(shown.devicePixelRatio(), dense ? 2.0 : 1.0);
        QCOMPARE(shown.deviceIndependentSize(), QSizeF(125, 129));
        QImage pixels = shown.toImage();
        pixels.setDevicePixelRatio(1);
        QCOMPARE(Rgb(pixels), Rgb(source));
        // Where the screen has whole pixels to the picture's, they reach it one to one.
        if (scale == std::round(scale)) {
            QImage drawn = sign.treePicture->grab(QRect(0, 0, 125, 129)).toImage();
            drawn.setDevicePixelRatio(1);
            QCOMPARE(Rgb(drawn), Rgb(source));
        }
    }

    // The icon drawn at the screen's pixels, not its 32 x 32 picture enlarged.
    const int iconSide = qRound(32 * scale);
    const QImage iconPixels = programIcon()
                                  .pixmap(QSize(iconSide, iconSide), 1.0)
                                  .toImage()
                                  .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    AboutDialog about(services, nullptr);
    ExitScreen exitScreen(services);
    for (const QLabel* icon : {AboutDialogControls(about).programIconPicture,
                               ExitScreenControls(exitScreen).programIconPicture}) {
        const QPixmap shown = icon->pixmap();
        QCOMPARE(shown.size(), QSize(iconSide, iconSide));
        QCOMPARE(shown.deviceIndependentSize(), QSizeF(32, 32));
        QImage pixels = shown.toImage();
        pixels.setDevicePixelRatio(1);
        QCOMPARE(pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied), iconPixels);
    }
}

QTEST_MAIN(TestScaledPictures)
#include "tst_scaledpictures.moc"
