// Checks of what a window shows, shared by the window tests. Each returns what it found wrong,
// one line per control, so that a test compares it with an empty list and a failure names the
// controls.
#pragma once

#include <QColor>
#include <QList>
#include <QPair>
#include <QStringList>

class QWidget;

namespace zuduze::test {

// Two controls, by object name, that the windows' tables lay one over the other on purpose.
using Overlay = QPair<QString, QString>;

// The labels under `root` that show text but cut it off (a one-line label narrower than its
// text, a wrapping one shorter than its lines) or that run out of their parent: a font standing
// in for the one asked for may be wider.
QStringList labelsCutOff(const QWidget& root);

// Every visible control under `root` whose text does not fit its box: the labels above, and
// buttons, check boxes, group box titles, line edits and drop-down lists, measured with their
// own fonts.
QStringList textsCutOff(const QWidget& root);

// The visible controls under `root` that overlap a visible sibling, but for the `overlays`.
QStringList overlaps(const QWidget& root, const QList<Overlay>& overlays = {});

// The controls of `window` a click cannot reach: a button any point of which is not the
// button for QWidget::childAt, or another control (a box, a list, a link) whose middle is not,
// once it is scrolled into view where the window scrolls. Controls of the `overlays` are
// left out: only one of each pair is in front.
QStringList controlsNotReached(QWidget& window, const QList<Overlay>& overlays = {});

// The texts under `root` whose colour stands out from the colour behind them by less than
// WCAG's 4.5 : 1, as the control's palette has them; `exempt` names controls whose two colours
// the window tables fix (chosen outright, not by this program for legibility).
QStringList lowContrastTexts(const QWidget& root, const QStringList& exempt = {});

// WCAG's contrast ratio of two colours, from 1 (alike) to 21 (black on white).
double contrastRatio(const QColor& one, const QColor& other);

// Empty when `window`, its frame included, lies inside the available area of its screen.
QStringList outsideScreen(const QWidget& window);

// What the desktop cannot change: every named control under `root` (its menu bar aside) with
// its place relative to `root`'s central widget and its font, one line each.
QStringList controlsAndFonts(const QWidget& root);

} // namespace zuduze::test
