// The fixed windows on a Wayland desktop that draws no window frames, where Qt draws the title
// bar with maximise and minimise buttons of its own. Run on Qt's Wayland platform under weston
// (tests/e2e/run-weston), which ends the connection of a window that does not take the size of
// a maximised state it was granted. Each request is made as Qt's title bar makes it.
#include "core/SignCatalogue.h"
#include "tests/support/FakeServices.h"
#include "ui/services/QtWindowServices.h"
#include "ui/windows/AboutDialog.h"
#include "ui/windows/ExitScreen.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/ReportWindow.h"
#include "ui/windows/SignWindow.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

using namespace zuduze;
using zuduze::test::FakeServices;

namespace {

constexpr Qt::WindowStates kLargeStates = Qt::WindowMaximized | Qt::WindowFullScreen;

// Counts a widget's paints and remembers every window state it was told of.
class Watch final : public QObject {
public:
    explicit Watch(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    int paints = 0;
    Qt::WindowStates seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        else if (event->type() == QEvent::WindowStateChange)
            seen |= static_cast<QWidget*>(watched)->windowState();
        return false;
    }
};

} // namespace

class TestWindowState : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void staysItsSize_data();
    void staysItsSize();
    void messageBoxTitleWhole();

private:
    // Paints the witness twice, each paint waiting for the compositor to have shown the one
    // before: by then it has answered every request made earlier, an error included.
    bool settle();
    // Lets the compositor answer the last frame of every window before one is destroyed. Qt 6.4's
    // Wayland plugin destroys a window's pending frame callback on the main thread while its event
    // thread may be destroying the same one, which aborts the process (fixed in Qt 6.5); a window
    // left unpainted for this long has none pending.
    static void quiesce() { QTest::qWait(300); }
    // Asks `window` for a state as Qt's title bar does; what went wrong, or empty.
    QString requestState(QWidget* window, const QString& how);

    std::unique_ptr<FakeServices> services;
    std::unique_ptr<QWidget> shown;
    // A plain window whose frames tell when the compositor has caught up.
    std::unique_ptr<QWidget> witness;
};

void TestWindowState::initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        QSKIP("needs a Wayland compositor: tests/e2e/run-weston with QT_QPA_PLATFORM=wayland");
}

void TestWindowState::init() {
    services = std::make_unique<FakeServices>();
    witness = std::make_unique<QWidget>();
    witness->resize(60, 60);
    witness->show();
    QVERIFY(QTest::qWaitForWindowExposed(witness.get()));
}

void TestWindowState::cleanup() {
    quiesce();
    shown.reset();
    witness.reset();
    services.reset();
}

bool TestWindowState::settle() {
    auto* watch = new Watch(witness.get());
    const auto painted = [&](int count) {
        witness->update();
        return QTest::qWaitFor([&] { return watch->paints >= count; }, 5000);
    };
    const bool settled = painted(1) && painted(2);
    delete watch;
    return settled;
}

QString TestWindowState::requestState(QWidget* window, const QString& how) {
    const QSize size = window->size();
    if (window->minimumSize() != size || window->maximumSize() != size)
        return QStringLiteral("not of fixed size");
    auto* watch = new Watch(window);
    QWindow* handle = window->windowHandle();
    if (how == QLatin1String("maximise"))
        handle->setWindowStates(handle->windowStates() ^ Qt::WindowMaximized);
    else if (how == QLatin1String("full screen"))
        handle->setWindowStates(handle->windowStates() | Qt::WindowFullScreen);
    else
        handle->setWindowState(Qt::WindowMinimized);
    // Granted, then undone.
    if (how != QLatin1String("minimise")) {
        if (!QTest::qWaitFor([&] { return bool(watch->seen & kLargeStates); }, 5000))
            return QStringLiteral("never granted");
        if (!QTest::qWaitFor(
                [&] { return !(window->windowState() & kLargeStates) && window->size() == size; },
                5000))
            return QStringLiteral("not undone");
    }
    delete watch;
    // A new frame after all that, as a title bar's button drawn pressed and released makes one.
    window->update();
    if (!settle())
        return QStringLiteral("the compositor did not answer");
    if (!window->isVisible() || window->size() != size || (window->windowState() & kLargeStates))
        return QStringLiteral("left at another size or state");
    return {};
}

void TestWindowState::staysItsSize_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("how");
    for (const char* window : {"main", "sign", "report", "about", "exit screen"})
        QTest::newRow(qPrintable(QString("%1, maximise").arg(window))) << window << "maximise";
    QTest::newRow("main, full screen") << "main"
                                       << "full screen";
    QTest::newRow("exit screen, full screen") << "exit screen"
                                              << "full screen";
    QTest::newRow("main, minimise") << "main"
                                    << "minimise";
}

// The program goes on, and the window is back in its normal state at its own size.
void TestWindowState::staysItsSize() {
    QFETCH(QString, window);
    QFETCH(QString, how);
    const SignRecord& oak = signCatalogue[TreeSign::Oak];
    if (window == "main") {
        shown = std::make_unique<MainWindow>(*services);
    } else if (window == "sign") {
        auto sign = std::make_unique<SignWindow>(*services);
        sign->setSign(oak);
        shown = std::move(sign);
    } else if (window == "report") {
        shown = std::make_unique<ReportWindow>(oak, *services, nullptr);
    } else if (window == "about") {
        shown = std::make_unique<AboutDialog>(*services, nullptr);
    } else {
        shown = std::make_unique<ExitScreen>(*services);
    }
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    QCOMPARE(requestState(shown.get(), how), QString());
}

// A box owned by no window, with the program's title. Qt's title bar draws the title in 14
// pixels centred over the whole bar, and its three buttons of 18 pixels, spaced 5 apart and 8
// from the right edge, cover the title wherever it reaches them.
void TestWindowState::messageBoxTitleWhole() {
    int frameWidth = 0;
    QString title;
    QString problem = QStringLiteral("no box");
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !QTest::qWaitForWindowExposed(box))
            return;
        title = box->windowTitle();
        frameWidth = box->frameGeometry().width();
        problem = requestState(box, QStringLiteral("maximise"));
        quiesce();
        box->button(QMessageBox::Ok)->click();
    });
    QtWindowServices real;
    real.showMessage(nullptr, QStringLiteral("Application is already running"),
                     MessageIcon::Information, MessageButtons::Ok, QString());

    QCOMPARE(problem, QString());
    QFont titleFont = QGuiApplication::font();
    titleFont.setPixelSize(14);
    const int buttons = 3 * 18 + 2 * 5 + 8 + 5;
    const int needed = QFontMetrics(titleFont).horizontalAdvance(title) + 2 * buttons;
    QVERIFY2(frameWidth >= needed, qPrintable(QString("%1 < %2").arg(frameWidth).arg(needed)));
}

QTEST_MAIN(TestWindowState)
#include "tst_windowstate.moc"
