// The windows' look given to their widgets: the flat style, the colours of the one table of
// colours and the fonts of the one table of fonts, and the desktop's own look for the parts that
// keep it.
#pragma once

#include "ui/widgets/Colours.h"
#include "ui/widgets/Fonts.h"

#include <QPalette>

#include <initializer_list>
#include <utility>

class QAbstractScrollArea;
class QPushButton;
class QWidget;

namespace zuduze {

// Gives a window, before its controls are made, the interface font, its background and the flat
// style, so that its controls are made with them rather than told of a change afterwards.
void prepareFlatWindow(QWidget* window, const QColor& background);

// The flat windows' push button: bold, pale violet, a dark border that thickens with the focus.
void setFlatButtonLook(QPushButton* button);

// A read-only text box of the flat windows: black on khaki, a one-pixel border, its scroll bar
// in the desktop's look.
void setTextBoxLook(QAbstractScrollArea* box);

// Gives `widget` the desktop's font and every one of the desktop's colours, whatever its window
// has: for the parts of a flat window that keep the desktop's look (a menu bar, a scroll bar).
void keepDesktopLook(QWidget* widget);

// Gives `widget` every one of the desktop's colours and the font of `spec`, and has it drawn
// the desktop's way in a flat window: for the controls of a window that look like the
// desktop's but keep the window's own font (the exit screen's buttons and boxes).
void keepDesktopColours(QWidget* widget, const FontSpec& spec = fonts::text);

// Gives `widget` these colours, the rest of its palette staying its parent's, and whether it
// fills its background with its Window colour.
void setColours(QWidget* widget,
                std::initializer_list<std::pair<QPalette::ColorRole, QColor>> roles,
                bool fillBackground = false);

} // namespace zuduze
