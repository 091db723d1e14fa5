// Marks a text of the core that a person reads, so that Qt's translation tools find it (lupdate
// is told that this macro spells QT_TRANSLATE_NOOP). It stays the English text here, with no
// toolkit behind it; the windows look up its translation under `context` when they show it.
#pragma once

#define ZUDUZE_TRANSLATABLE(context, text) text
