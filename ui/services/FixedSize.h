// Keeps a window of fixed size at that size whatever the window system asks of it.
//
// The fixed windows offer no maximise button, but a title bar the program draws itself (Qt's
// on a Wayland desktop that draws no window frames) offers one anyway, and a compositor may
// maximise or show full screen any window. The window goes back to its normal state once the
// window system reports the new one; a minimised window stays with the desktop, which gives it
// back.
#pragma once

class QWidget;

namespace zuduze {

// Watches `window`, a top-level window of fixed size, for the rest of its life.
void holdFixedSize(QWidget* window);

} // namespace zuduze
