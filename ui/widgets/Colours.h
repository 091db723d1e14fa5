// The one table of the windows' colours, as the windows' tables give them. Every colour a window
// sets is named here.
#pragma once

#include <QColor>

namespace zuduze::colours {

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

} // namespace zuduze::colours
