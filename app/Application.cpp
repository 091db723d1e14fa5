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
    forms_.SetUpdateReminder([this] { CheckUpdateReminder(); });
    forms_.SetExitScreenFactory([this](Forms& forms) -> QWidget* {
        exitScreen_ = new frmNagScreen2(forms, [this] { QuitAll(); });
        return exitScreen_;
    });
}

bool Application::StartApplication() {
    if (services_.PreviousInstance()) {
        services_.ShowMessage(nullptr, QStringLiteral("Application is already running"),
                              MessageIcon::Information);
        QuitAll();
        return false;
    }
    CheckUpdateReminder();
    frmMain& main = forms_.Main();
    main.show();
    main.BrandLabelDraw();
    return true;
}

void Application::CheckUpdateReminder() {
    const QString stored = services_.GetSetting(kSettingsSection, kReminderEntry);
    const QDate today = services_.Today();
    const QString todayText = today.toString(kDateFormat);
    if (stored.isEmpty()) {
        services_.SaveSetting(kSettingsSection, kReminderEntry, todayText);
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
        services_.ShowMessage(nullptr,
                              QStringLiteral("There maybe an update to this software available\r"
                                             "Do you want to check for an update?"),
                              MessageIcon::Information, MessageButtons::YesNo);
    if (!services_.SaveSetting(kSettingsSection, kReminderEntry, todayText))
        return;
    if (answer == MessageAnswer::Yes)
        OpenDownloadPage(services_);
}

void Application::QuitAll() {
    if (quitting_)
        return;
    quitting_ = true;
    // The exit screen goes last: the working windows' close handlers show it, and must not
    // bring it back once it has been closed.
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* window : forms_.Existing()) {
        if (window != exitScreen_)
            windows.emplace_back(window);
    }
    windows.emplace_back(exitScreen_);
    for (const QPointer<QWidget>& window : windows) {
        if (window)
            window->close();
    }
    services_.EndProcess(0);
}

} // namespace zuduze
