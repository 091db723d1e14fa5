// Small layout helpers shared by the windows.
#pragma once

#include <QIcon>
#include <QPalette>

#include <initializer_list>
#include <utility>

class QLabel;
class QPushButton;
class QWidget;

namespace zuduze {

// The program's tree icon at every size it ships in.
QIcon programIcon();

// The family of the windows' text: Verdana where it is installed (Windows), elsewhere the font
// that stands in for it, named outright so that Qt need not search for a substitute.
QString interfaceFontFamily();

// Whether that family is one the windows were laid out for, so that their texts fit as drawn;
// any other may be wider, and the windows then fit their labels to it.
bool interfaceFontFitsLayout();

enum class LabelFit {
    Grow,  // a box drawn for its text: widen (one line) or heighten (wrapping) when too small
    Exact, // a one-line label that takes the width of its text
};

// Fits a label to its text, keeping its top-left corner, but moves it back inside its container
// rather than letting it run past the container's edge: a font standing in for the one asked
// for may be wider, and no text may be cut off.
void fitLabelToText(QLabel* label, LabelFit fit = LabelFit::Exact);

// LabelFit::Grow for every text label under `root`.
void fitLabelsToText(QWidget* root);

// The colours the flat windows share.
namespace colours {
inline const QColor purple(83, 55, 104);   // the windows' background
inline const QColor cyan(0, 255, 255);     // entries and values
inline const QColor yellow(255, 255, 128); // captions and headings
inline const QColor frame(150, 130, 175);  // group and panel borders
inline const QColor link(0, 0, 255);       // the brand offers
} // namespace colours

// The windows' font: the interface family at 8.25 points.
QFont interfaceFont();

// Gives a window, before its controls are made, the interface font, its background and the flat
// style, so that its controls are made with them rather than told of a change afterwards.
void prepareFlatWindow(QWidget* window, const QColor& background);

// The flat windows' push button: bold, pale violet, a dark border that thickens with the focus.
void setFlatButtonLook(QPushButton* button);
// Its font, over the window's.
QFont buttonFont();

// Gives `widget` the desktop's font and every one of the desktop's colours, whatever its window
// has: for the parts of a flat window that keep the desktop's look (a menu bar, a scroll bar).
void keepDesktopLook(QWidget* widget);

// A font that sets only what it names; the rest comes from the widget's parent.
QFont fontWith(bool bold, bool underline, qreal points = 0);

// Gives `widget` these colours, the rest of its palette staying its parent's, and whether it
// fills its background with its Window colour.
void setColours(QWidget* widget,
                std::initializer_list<std::pair<QPalette::ColorRole, QColor>> roles,
                bool fillBackground = false);

// Fixed size, title bar with close box only, no minimise or maximise.
void makeFixedWindow(QWidget* window);

// Centres a top-level window on the screen it is on.
void centreOnScreen(QWidget* window);

} // namespace zuduze
