// The program's windows, created on first use and then kept (main, sign and exit screen), or
// created afresh for each modal opening (report, About). Every window reaches the outside world
// through the services it finds here.
//
// Flow of one request: frmMain checks the entry (core), finds the sign, fills frmDisplay through
// Display(), shows it and hides itself; frmDisplay's Print opens the report, Back brings frmMain
// back. Closing either working window brings up the exit screen, which the shell supplies.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace zuduze {

class WindowServices;
class frmMain;
class frmDisplay;

class Forms {
public:
    explicit Forms(WindowServices& services);
    ~Forms();
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

    WindowServices& Services() const { return services_; }

    // Each creates its window hidden on first use, running its load handler, and keeps it.
    frmMain& Main();
    frmDisplay& Display();
    QWidget& ExitScreen();

    // The shell's part: the exit screen and the update reminder that the main window runs when
    // it loads. Without them, no exit screen is made and no reminder runs.
    using ExitScreenFactory = std::function<QWidget*(Forms&)>;
    void SetExitScreenFactory(ExitScreenFactory factory) { exitScreenFactory_ = std::move(factory); }
    void SetUpdateReminder(std::function<void()> reminder) { updateReminder_ = std::move(reminder); }
    void RunUpdateReminder();

    // Shows the exit screen, creating it first if need be.
    void ShowExitScreen();
    // Hides the exit screen; creates it hidden if it does not exist yet.
    void HideExitScreen();

    // Modal windows, each created for one opening and destroyed when closed.
    void ShowReport(QWidget* owner);
    void ShowAbout(QWidget* owner);

    // Every kept window that exists now, shown or hidden.
    std::vector<QWidget*> Existing() const;

private:
    WindowServices& services_;
    ExitScreenFactory exitScreenFactory_;
    std::function<void()> updateReminder_;
    // Top-level windows own no parent, so the registry deletes them; QPointer notices a window
    // that deleted itself.
    QPointer<frmMain> main_;
    QPointer<frmDisplay> display_;
    QPointer<QWidget> exitScreen_;
};

} // namespace zuduze
