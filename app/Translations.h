// The person's language: the program's own catalogue and Qt's (for its dialogs and buttons) for
// the first of the desktop's languages that the program speaks. English is written into the
// program, so a desktop in English, or in a language without a catalogue, loads nothing.
#pragma once

#include <QLocale>
#include <QStringList>

namespace zuduze {

// Call once the application object exists and before any window or message is made.
// `languages` in the person's order of preference (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG).
void installTranslations(const QStringList& languages = QLocale::system().uiLanguages());

} // namespace zuduze
