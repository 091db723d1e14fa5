// Checks of one named control of a window, shared by the window tests that run them on their own
// controls from tables of their own: the colour it is drawn in, its font, the page it opens.
#pragma once

#include <QColor>
#include <QPoint>
#include <QString>

class QWidget;

namespace zuduze::test {

class FakeServices;

// Shows `window` and checks the colour of the pixel at `at` within its control `control`.
void checkColour(QWidget& window, const QString& control, QPoint at, const QColor& colour);

// The font of `window`'s control `control`; the family asked for must be the one drawn with, so
// that Qt never has to look for a substitute.
void checkFont(const QWidget& window, const QString& control, bool bold, bool underline,
               qreal points);

// Chooses `window`'s menu entry, or clicks its link label, `control`: `address` opens (empty:
// nothing does, and a menu entry is switched off) and the window stays as it was.
void checkLink(QWidget& window, const FakeServices& services, const QString& control,
               const QString& address);

// The rows of a links test for the links the main and sign windows share: control, address.
void addSharedLinkRows();

} // namespace zuduze::test
