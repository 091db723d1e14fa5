// The windows' fonts: the family of their text and the one table of their sizes and emphases.
#pragma once

#include <QFont>
#include <QString>

namespace zuduze {

// The family of the windows' text: Verdana where it is installed (Windows), elsewhere the font
// that stands in for it, named outright so that Qt need not search for a substitute.
QString interfaceFontFamily();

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

// The flat windows' push buttons' font.
QFont buttonFont();

} // namespace zuduze
