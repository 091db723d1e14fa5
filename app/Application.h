// The program as a whole: it owns the windows, connects what they ask for, and runs start-up,
// the update reminder and the end of the program. main() makes one Application over the real
// services and runs it; tests make one over a fake.
//
// Start: the single-copy guard, the update reminder, the main window and its brand offer. Then
// the windows' signals drive everything: a good entry on the main window shows its sign in the
// sign window; Print there opens the report, Back brings the main window back; Help > About opens
// the About window; closing the main or the sign window shows the exit screen, and only the exit
// screen's Exit or close box ends the program, through quitAll().
//
// The main window, the sign window and the exit screen are made on first use and kept; the report
// and the About window are made afresh for each opening, modal, and destroyed when closed.
#pragma once

#include <QPointer>
#include <vector>

class QWidget;

namespace zuduze {

class ExitScreen;
class MainWindow;
class SignWindow;
class WindowServices;
struct SignRecord;

class Application final {
    Q_DISABLE_COPY_MOVE(Application)
public:
    explicit Application(WindowServices& services);
    ~Application();

    // The start-up sequence. False when the program is to end at once (a second copy); the
    // caller then returns without running the event loop.
    bool start();

    // Asks whether to look for a newer version once fifteen days or more lie between today and
    // the date it last asked (or first ran). Safe to call more than once in a run.
    void checkUpdateReminder();

    // Closes every window that exists, running its close handler, then ends the program with
    // exit status 0. A call made while one is under way (the exit screen's own close handler)
    // changes nothing: the running call ends the program.
    void quitAll();

    // Each is created hidden on first use and then kept.
    MainWindow& mainWindow();
    SignWindow& signWindow();
    ExitScreen& exitScreen();

private:
    void showSign(const SignRecord& record);
    void showMainWindow();
    void showExitScreen();
    void showReport(QWidget* owner);
    void showAbout(QWidget* owner);
    // Every kept window that exists now, shown or hidden.
    std::vector<QWidget*> existingWindows() const;

    WindowServices& services_;
    // Top-level windows have no parent, so the application deletes them; QPointer notices a
    // window that deleted itself.
    QPointer<MainWindow> main_;
    QPointer<SignWindow> sign_;
    QPointer<ExitScreen> exitScreen_;
    bool quitting_ = false;
};

} // namespace zuduze
