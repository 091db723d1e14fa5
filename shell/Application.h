// The program as a whole: start-up, the update reminder, and the end of the program. main()
// makes one Application over the real services and runs it; tests make one over a fake.
#pragma once

#include "Forms.h"

namespace zuduze {

class WindowServices;

class Application {
public:
    explicit Application(WindowServices& services);

    // The start-up sequence. False when the program is to end at once (a second copy).
    bool StartApplication();

    Forms& forms() { return forms_; }

private:
    WindowServices& services_;
    Forms forms_;
};

} // namespace zuduze
