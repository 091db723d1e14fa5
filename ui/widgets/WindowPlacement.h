// The windows' size and place: fixed windows, centred on their screen and kept within it.
#pragma once

class QWidget;

namespace zuduze {

// Fixed size, title bar with close box only, no minimise or maximise.
void makeFixedWindow(QWidget* window);

// Centres a top-level window on the screen it is on, its frame included.
void centreOnScreen(QWidget* window);

// A window larger than the available area of its screen (a small screen at a high scale) shows
// `contents` in a scroll area that fits that area, so that every control can still be reached;
// the menu bar of a main window stays outside it. A window that fits is left as it is. Call it
// once the window's size is fixed, before it is centred.
void fitOnScreen(QWidget* window, QWidget* contents);

} // namespace zuduze
