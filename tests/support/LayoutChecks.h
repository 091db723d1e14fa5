// Checks of what a window shows, shared by the window tests.
#pragma once

#include <QStringList>

class QWidget;

namespace zuduze::test {

// The labels under `root` that show text but cut it off (a one-line label narrower than its
// text, a wrapping one shorter than its lines) or that run out of their parent: a font standing
// in for the one asked for may be wider.
QStringList LabelsCutOff(const QWidget& root);

} // namespace zuduze::test
