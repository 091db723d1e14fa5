// Fonts made ready ahead of a window's first showing.
#pragma once

#include <QFont>
#include <QList>

namespace zuduze {

// Has Qt find each of `fonts` and draw its letters once, into an image nobody sees, so that the
// first showing of a window in those fonts does not wait for that: one font per turn of the
// event loop, so that a key pressed meanwhile waits for one font at most. For the time the
// program waits for the person's entry.
//
// The sign window's first showing in a process takes 38.5 million instructions with its fonts
// made ready, 49.0 million without (callgrind, offscreen): about 2.7 ms of a frame's 16.7 ms,
// more than its times scatter from one run of `make bench` to the next.
void warmUpFonts(QList<QFont> fonts);

} // namespace zuduze
