// Facts about the program that several windows show.
#pragma once

#include <QString>

namespace zuduze {

inline const QString kAppTitle = QStringLiteral("Orvath Zuduze Ridavaviz");
// Two blanks before the version, as on every working window's title bar.
inline const QString kWindowCaption = QStringLiteral("Orvath Zuduze Ridavaviz  v2.05");

} // namespace zuduze
