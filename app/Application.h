// The program as a whole: start-up, the update reminder and the end of the program. main()
// makes one Application over the real services and runs it; tests make one over a fake.
//
// Start: the single-copy guard, the update reminder, the main window and its brand label. From
// then on the windows drive everything: closing the main or the sign window shows the exit
// screen, and only the exit screen's Exit or close box comes back here, to quitAll.
#pragma once

#include "ui/Forms.h"

#include <QPointer>

namespace zuduze {

class WindowServices;

class Application {
public:
    explicit Application(WindowServices& services);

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

    Forms& forms() { return forms_; }

private:
    WindowServices& services_;
    Forms forms_;
    QPointer<QWidget> exitScreen_;
    bool quitting_ = false;
};

} // namespace zuduze
