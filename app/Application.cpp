#include "app/Application.h"

#include "core/SignCatalogue.h"
#include "ui/services/WindowServices.h"
#include "ui/site/WebLinks.h"
#include "ui/windows/AboutDialog.h"
#include "ui/windows/ExitScreen.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/ReportWindow.h"
#include "ui/windows/SignWindow.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

#include <functional>
#include <vector>

namespace zuduze {

namespace {

const QString kSettingsSection = QStringLiteral("Settings");
const QString kReminderEntry = QStringLiteral("Duration");
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
constexpr qint64 kReminderDays = 14; // asked again once the stored date is further off than this

// Runs `action` once `window` has drawn its next frame, from the event loop.
void afterNextFrame(QWidget* window, std::function<void()> action) {
    class FrameWatch final : public QObject {
    public:
        FrameWatch(QWidget* painted, std::function<void()> then)
            : QObject(painted), then_(std::move(then)) {
            painted->installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint && !posted_) {
                posted_ = true;
                QTimer::singleShot(0, parent(), std::move(then_));
                deleteLater();
            }
            return false;
        }

    private:
        std::function<void()> then_;
        bool posted_ = false;
    };
    // The central widget fills the window, so it is painted in every frame.
    auto* mainWindow = qobject_cast<QMainWindow*>(window);
    new FrameWatch(mainWindow && mainWindow->centralWidget() ? mainWindow->centralWidget() : window,
                   std::move(action));
}

} // namespace

Application::Application(WindowServices& services) : services_(services) {}

Application::~Application() {
    delete exitScreen_.data();
    delete sign_.data();
    delete main_.data();
}

bool Application::start() {
    if (services_.isAnotherCopyRunning()) {
        services_.showMessage(
            nullptr,
            QCoreApplication::translate("zuduze::Application", "Application is already running"),
            MessageIcon::Information);
        quitAll();
        return false;
    }
    checkUpdateReminder();
    MainWindow& main = mainWindow();
    main.show();
    main.pickBrandOffer();
    return true;
}

MainWindow& Application::mainWindow() {
    if (!main_) {
        // Loading the main window has always asked the reminder once more; it asks nothing
        // when the first call already stored today.
        checkUpdateReminder();
        main_ = new MainWindow(services_);
        QObject::connect(main_, &MainWindow::signRequested, main_,
                         [this](const SignRecord& record) { showSign(record); });
        QObject::connect(main_, &MainWindow::aboutRequested, main_, [this] { showAbout(main_); });
        QObject::connect(main_, &MainWindow::closed, main_, [this] { showExitScreen(); });
    }
    return *main_;
}

SignWindow& Application::signWindow() {
    if (!sign_) {
        sign_ = new SignWindow(services_);
        QObject::connect(sign_, &SignWindow::reportRequested, sign_, [this] { showReport(sign_); });
        QObject::connect(sign_, &SignWindow::backRequested, sign_, [this] { showMainWindow(); });
        QObject::connect(sign_, &SignWindow::aboutRequested, sign_, [this] { showAbout(sign_); });
        QObject::connect(sign_, &SignWindow::closed, sign_, [this] { showExitScreen(); });
    }
    return *sign_;
}

ExitScreen& Application::exitScreen() {
    if (!exitScreen_) {
        exitScreen_ = new ExitScreen(services_);
        QObject::connect(exitScreen_, &ExitScreen::quitRequested, exitScreen_,
                         [this] { quitAll(); });
    }
    return *exitScreen_;
}

void Application::showSign(const SignRecord& record) {
    SignWindow& sign = signWindow();
    sign.setSign(record);
    sign.showCentredFirstTime();
    mainWindow().hide();
    if (exitScreen_) {
        exitScreen_->hide();
    } else {
        // Made hidden, ready for when a window closes, but only once the sign window is drawn:
        // making it would otherwise hold back that first frame. Whatever needs it sooner makes
        // it then.
        afterNextFrame(&sign, [this] { exitScreen().hide(); });
    }
}

void Application::showMainWindow() {
    exitScreen().hide();
    MainWindow& main = mainWindow();
    main.show();
    main.raise();
    main.activateWindow();
}

void Application::showExitScreen() {
    ExitScreen& screen = exitScreen();
    screen.show();
    screen.raise();
    screen.activateWindow();
}

void Application::showReport(QWidget* owner) {
    ReportWindow report(signWindow().sign(), services_, owner);
    report.exec();
}

void Application::showAbout(QWidget* owner) {
    AboutDialog about(services_, owner);
    about.exec();
}

std::vector<QWidget*> Application::existingWindows() const {
    std::vector<QWidget*> windows;
    for (QWidget* window :
         {static_cast<QWidget*>(main_.data()), static_cast<QWidget*>(sign_.data()),
          static_cast<QWidget*>(exitScreen_.data())}) {
        if (window)
            windows.push_back(window);
    }
    return windows;
}

void Application::checkUpdateReminder() {
    const QString stored = services_.setting(kSettingsSection, kReminderEntry);
    const QDate today = services_.today();
    const QString todayText = today.toString(kDateFormat);
    if (stored.isEmpty()) {
        services_.saveSetting(kSettingsSection, kReminderEntry, todayText);
        return;
    }
    const QDate last = QDate::fromString(stored, kDateFormat);
    if (!last.isValid())
        return;
    const qint64 days = today.daysTo(last);
    if (days >= -kReminderDays && days <= kReminderDays)
        return;

    // A lone carriage return between the sentences, as the message has always been written;
    // the message box breaks the line there.
    const MessageAnswer answer = services_.showMessage(
        nullptr,
        QCoreApplication::translate("zuduze::Application",
                                    "There maybe an update to this software available\r"
                                    "Do you want to check for an update?"),
        MessageIcon::Information, MessageButtons::YesNo);
    if (!services_.saveSetting(kSettingsSection, kReminderEntry, todayText))
        return;
    if (answer == MessageAnswer::Yes)
        openDownloadPage(services_);
}

void Application::quitAll() {
    if (quitting_)
        return;
    quitting_ = true;
    // The exit screen goes last: the working windows' close handlers show it, and must not
    // bring it back once it has been closed.
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* window : existingWindows()) {
        if (window != exitScreen_.data())
            windows.emplace_back(window);
    }
    windows.emplace_back(exitScreen_);
    for (const QPointer<QWidget>& window : windows) {
        if (window)
            window->close();
    }
    services_.endProcess(0);
}

} // namespace zuduze
