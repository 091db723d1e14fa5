// The windows' look, shared by all of them: the one table of their colours and fonts, the flat
// style given to each window before its controls are made, and small layout helpers (fitting a
// label to its text, a fixed window centred on its screen and kept within it).
#pragma once

#include <QIcon>
#include <QPalette>

#include <initializer_list>
#include <utility>

class QAbstractScrollArea;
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

// The one table of the windows' colours, as the windows' tables give them. Every colour a
// window sets is named here.
namespace colours {
inline const QColor purple(83, 55, 104);       // the working windows' background
inline const QColor cyan(0, 255, 255);         // entries, values and links on purple
inline const QColor yellow(255, 255, 128);     // captions, headings and About's texts
inline const QColor green(0, 255, 0);          // the sign's title
inline const QColor frame(150, 130, 175);      // group and panel borders
inline const QColor boxBorder(170, 150, 200);  // the entries' border, About's rule
inline const QColor boxHighlight(0, 160, 160); // selected text in an entry
inline const QColor khaki(238, 232, 170);      // the text boxes
inline const QColor paleCyan(192, 255, 255);   // the main window's banner and offers
inline const QColor brightCyan(128, 255, 255); // the sign window's banner and strip, offers
inline const QColor link(0, 0, 255);           // the brand offers, the report's links
inline const QColor white(255, 255, 255);
inline const QColor black(0, 0, 0);
// The flat push button: its face, under the pointer, pressed, and its border.
inline const QColor buttonFace(192, 192, 255);
inline const QColor buttonHover(208, 208, 255);
inline const QColor buttonPressed(168, 168, 235);
inline const QColor buttonBorder(60, 40, 90);
// The exit screen: its panels, the forum invitation and the link on a panel.
inline const QColor navy(0, 0, 128);
inline const QColor forumBlue(0, 0, 192);
inline const QColor brightYellow(255, 255, 0);
// A light desktop's button face, for the sign window's offer where the desktop's own face would
// leave its blue unreadable (a dark colour scheme).
inline const QColor lightButtonFace(239, 239, 239);
} // namespace colours

// A font of the windows' tables: its size in points and its emphasis, in the interface family.
struct FontSpec {
    qreal points = 8.25;
    bool bold = false;
    bool underline = false;
};

// The one table of the windows' fonts. Each is a whole font (family, size, weight, emphasis),
// so that nothing of it comes from the desktop's; only the menu bars and their menus keep the
// desktop's font.
namespace fonts {
// Every window's own, and the rest at its size: buttons and values; links and headings; offers.
inline constexpr FontSpec text{};
inline constexpr FontSpec strong{.bold = true};
inline constexpr FontSpec link{.underline = true};
inline constexpr FontSpec strongLink{.bold = true, .underline = true};
// The banners across the main and the sign window (and the exit screen's link).
inline constexpr FontSpec banner{.points = 9, .underline = true};
inline constexpr FontSpec strongBanner{.points = 9, .bold = true, .underline = true};
inline constexpr FontSpec paragraph{.points = 9};                // the exit screen's paragraph
inline constexpr FontSpec report{.points = 9.75};                // the report's text
inline constexpr FontSpec heading{.points = 9.75, .bold = true}; // About's title, the exit
                                                                 // screen's message and panels
inline constexpr FontSpec title{.points = 12, .bold = true};     // the sign's title
inline constexpr FontSpec invitation{.points = 14.25};           // the forum invitation
inline constexpr FontSpec caption{.points = 18};                 // the exit screen's caption
} // namespace fonts

// The font of a table entry, in the interface family.
QFont fontFor(const FontSpec& spec);

// The windows' font: the interface family at 8.25 points.
QFont interfaceFont();

// Gives a window, before its controls are made, the interface font, its background and the flat
// style, so that its controls are made with them rather than told of a change afterwards.
void prepareFlatWindow(QWidget* window, const QColor& background);

// The flat windows' push button: bold, pale violet, a dark border that thickens with the focus.
void setFlatButtonLook(QPushButton* button);
// Its font.
QFont buttonFont();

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
