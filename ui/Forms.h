// The program's windows, created on first use and then kept (main, sign and exit screen), or
// created afresh for each modal opening (report, About). Every window reaches the outside world
// through the services it finds here.
//
// Flow of one request: MainWindow checks the entry (core), finds the sign, fills SignWindow through
// signWindow(), shows it and hides itself; SignWindow's Print opens the report, Back brings MainWindow
// back. Closing either working window brings up the exit screen, which the shell supplies.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace zuduze {

class WindowServices;
class MainWindow;
class SignWindow;

class Forms {
public:
    explicit Forms(WindowServices& services);
    ~Forms();
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

    WindowServices& services() const { return services_; }

    // Each creates its window hidden on first use, running its load handler, and keeps it.
    MainWindow& mainWindow();
    SignWindow& signWindow();
    QWidget& exitScreen();

    // The shell's part: the exit screen and the update reminder that the main window runs when
    // it loads. Without them, no exit screen is made and no reminder runs.
    using ExitScreenFactory = std::function<QWidget*(Forms&)>;
    void setExitScreenFactory(ExitScreenFactory factory) { exitScreenFactory_ = std::move(factory); }
    void setUpdateReminder(std::function<void()> reminder) { updateReminder_ = std::move(reminder); }
    void runUpdateReminder();

    // Shows the exit screen, creating it first if need be.
    void showExitScreen();
    // Hides the exit screen; creates it hidden if it does not exist yet.
    void hideExitScreen();

    // Modal windows, each created for one opening and destroyed when closed.
    void showReport(QWidget* owner);
    void showAbout(QWidget* owner);

    // Every kept window that exists now, shown or hidden.
    std::vector<QWidget*> existing() const;

private:
    WindowServices& services_;
    ExitScreenFactory exitScreenFactory_;
    std::function<void()> updateReminder_;
    // Top-level windows own no parent, so the registry deletes them; QPointer notices a window
    // that deleted itself.
    QPointer<MainWindow> main_;
    QPointer<SignWindow> display_;
    QPointer<QWidget> exitScreen_;
};

} // namespace zuduze
