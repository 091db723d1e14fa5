// An icon made only when it is first drawn or measured.
#pragma once

#include <QIcon>

#include <functional>

namespace zuduze {

// An icon that calls `make` for its pictures the first time it is drawn or asked for its sizes.
//
// Qt's style reads the menu bars' overflow arrows from its pictures as soon as a menu bar is
// made, and reading a process's first image makes Qt list its image plug-ins. Deferred, the
// arrows cost nothing until a menu bar is too narrow for its menus: the start to the first frame
// takes 79.9 million instructions and 27.6 MiB (offscreen) where it took 83.8 million and
// 28.3 MiB.
QIcon deferredIcon(std::function<QIcon()> make);

} // namespace zuduze
