#include "app/Application.h"

#include "ui/services/WindowServices.h"
#include "ui/site/WebLinks.h"
#include "ui/windows/ExitScreen.h"
#include "ui/windows/MainWindow.h"

#include <vector>

namespace zuduze {

namespace {

const QString kSettingsSection = QStringLiteral("Settings");
const QString kReminderEntry = QStringLiteral("Duration");
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
constexpr qint64 kReminderDays = 14; // asked again once the stored date is further off than this

} // namespace

Application::Application(WindowServices& services) : services_(services), forms_(services) {
    forms_.setUpdateReminder([this] { checkUpdateReminder(); });
    forms_.setExitScreenFactory([this](Forms& forms) -> QWidget* {
        exitScreen_ = new ExitScreen(forms, [this] { quitAll(); });
        return exitScreen_;
    });
}

bool Application::start() {
    if (services_.isAnotherCopyRunning()) {
        services_.showMessage(nullptr, QStringLiteral("Application is already running"),
                              MessageIcon::Information);
        quitAll();
        return false;
    }
    checkUpdateReminder();
    MainWindow& main = forms_.mainWindow();
    main.show();
    main.pickBrandOffer();
    return true;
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
    const MessageAnswer answer =
        services_.showMessage(nullptr,
                              QStringLiteral("There maybe an update to this software available\r"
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
    for (QWidget* window : forms_.existing()) {
        if (window != exitScreen_)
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
