// Enter (either key) presses the push button that has the focus, as Space does, in every window:
// the desktops' convention, which Qt keeps only for the default buttons of dialogs.
#pragma once

class QWidget;

namespace zuduze {

// For every push button under `window` at the time of the call.
void pressFocusedButtonOnEnter(QWidget* window);

} // namespace zuduze
