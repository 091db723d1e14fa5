// The tree pictures and the program icon on screens at the scales people set: drawn from
// pictures with enough pixels for the scale, at the size the windows are laid out for. Qt takes
// the scale once per process, so each scale runs in a process of its own (QT_SCALE_FACTOR).
#include "core/SignCatalogue.h"
#include "tests/support/Controls.h"
#include "tests/support/FakeServices.h"
#include "ui/widgets/ProgramIcon.h"
#include "ui/windows/AboutDialog.h"
#include "ui/windows/ExitScreen.h"
#include "ui/windows/SignWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <array>
#include <cmath>

using namespace zuduze;
using zuduze::test::AboutDialogControls;
using zuduze::test::ExitScreenControls;
using zuduze::test::FakeServices;
using zuduze::test::SignWindowControls;

namespace {

// The pictures' files, in TreeSign order.
constexpr std::array<const char*, kTreeSignCount> kPictureFiles{
    "birch", "rowan", "ash",  "alder", "willow", "hawthorn", "oak",
    "holly", "hazel", "vine", "ivy",   "reed",   "elder"};

QImage rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage sourceFile(const QString& path) {
    QImage image(path);
    image.setDevicePixelRatio(1);
    return image;
}

qreal scaleOfThisProcess() {
    return qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
               ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
               : 1.0;
}

// Runs `function` of this test program in a process of its own, with `environment` added.
void runInProcess(const char* function, const QList<std::pair<QString, QString>>& environment) {
    QProcess child;
    QProcessEnvironment all = QProcessEnvironment::systemEnvironment();
    all.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const auto& [name, value] : environment)
        all.insert(name, value);
    child.setProcessEnvironment(all);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(function)});
    QVERIFY(child.waitForFinished(90'000));
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             output.constData());
    // Passed, not skipped.
    QVERIFY2(output.contains("PASS   : TestScaledPictures::" + QByteArray(function) + "()"),
             output.constData());
}

} // namespace

class TestScaledPictures : public QObject {
    Q_OBJECT
private slots:
    void atEachScale_data();
    void atEachScale();
    void shownAtThisScale();
    void followsItsScreen();
};

void TestScaledPictures::atEachScale_data() {
    QTest::addColumn<QString>("scale");
    for (const char* scale : {"1", "1.25", "1.5", "2"})
        QTest::newRow(scale) << QString::fromLatin1(scale);
}

void TestScaledPictures::atEachScale() {
    QFETCH(QString, scale);
    runInProcess("shownAtThisScale", {{QStringLiteral("QT_SCALE_FACTOR"), scale}});
}

// At a scale of 1 each picture is its file to the pixel, as it has always been; above 1 it has
// twice the pixels, each the @2x file's, and is laid out at the same 125 x 129. The icon has the
// pixels of the scale, drawn at that size.
void TestScaledPictures::shownAtThisScale() {
    const qreal scale = scaleOfThisProcess();
    FakeServices services;

    SignWindow signWindow(services);
    signWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&signWindow));
    QCOMPARE(signWindow.devicePixelRatioF(), scale);
    const SignWindowControls sign(signWindow);
    const bool dense = scale > 1;
    for (const SignRecord& record : signCatalogue.records) {
        const QString name =
            QString::fromLatin1(kPictureFiles[static_cast<std::size_t>(record.sign)]);
        const QImage source = sourceFile(
            QStringLiteral(ZUDUZE_ASSETS_DIR "/trees/%1%2.png").arg(name, dense ? "@2x" : ""));
        QVERIFY2(!source.isNull(), qPrintable(name));
        signWindow.setSign(record);
        const QPixmap shown = sign.treePicture->pixmap();
        QCOMPARE(shown.devicePixelRatio(), dense ? 2.0 : 1.0);
        QCOMPARE(shown.deviceIndependentSize(), QSizeF(125, 129));
        QImage pixels = shown.toImage();
        pixels.setDevicePixelRatio(1);
        QCOMPARE(rgb(pixels), rgb(source));
        // Where the screen has whole pixels to the picture's, they reach it one to one.
        if (scale == std::round(scale)) {
            QImage drawn = sign.treePicture->grab(QRect(0, 0, 125, 129)).toImage();
            drawn.setDevicePixelRatio(1);
            QCOMPARE(rgb(drawn), rgb(source));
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

// A sign window moved to a screen of another scale shows the picture with that screen's pixels.
// On a single screen the test runs itself again on two, side by side, at scales 1 and 2.
void TestScaledPictures::followsItsScreen() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2) {
        QVERIFY2(!qEnvironmentVariable("QT_QPA_PLATFORM").contains("configfile"),
                 "two screens were asked for, and one came");
        // In the working folder, and named from there: the colon after a Windows drive letter
        // would end the platform's option.
        QTemporaryDir folder(QStringLiteral("screens-XXXXXX"));
        QVERIFY(folder.isValid());
        QFile config(folder.filePath(QStringLiteral("screens.json")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(R"({"screens": [
            {"name": "plain", "x": 0, "y": 0, "width": 1280, "height": 1024, "dpr": 1},
            {"name": "dense", "x": 1280, "y": 0, "width": 1280, "height": 1024, "dpr": 2}]})");
        config.close();
        runInProcess("followsItsScreen",
                     {{QStringLiteral("QT_QPA_PLATFORM"),
                       QStringLiteral("offscreen:configfile=") +
                           QDir::current().relativeFilePath(config.fileName())}});
        return;
    }
    FakeServices services;
    SignWindow signWindow(services);
    const SignRecord& record = signCatalogue[TreeSign::Ash];
    signWindow.setSign(record);
    signWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&signWindow));
    const QLabel* picture = SignWindowControls(signWindow).treePicture;
    for (QScreen* screen : {screens[1], screens[0], screens[1]}) {
        signWindow.windowHandle()->setScreen(screen);
        QTRY_COMPARE(signWindow.devicePixelRatioF(), screen->devicePixelRatio());
        const bool dense = screen->devicePixelRatio() > 1;
        QImage pixels = picture->pixmap().toImage();
        QCOMPARE(pixels.devicePixelRatio(), dense ? 2.0 : 1.0);
        pixels.setDevicePixelRatio(1);
        QCOMPARE(
            rgb(pixels),
            rgb(sourceFile(
                QStringLiteral(ZUDUZE_ASSETS_DIR "/trees/ash%1.png").arg(dense ? "@2x" : ""))));
    }
}

QTEST_MAIN(TestScaledPictures)
#include "tst_scaledpictures.moc"
