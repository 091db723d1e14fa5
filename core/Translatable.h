// Marks the core's texts that a person reads, so that Qt's translation tools find them, with no
// toolkit behind them: lupdate is told that ZUDUZE_TRANSLATABLE spells QT_TR_NOOP and that
// ZUDUZE_TRANSLATION_CONTEXT spells Q_DECLARE_TR_FUNCTIONS, whose context then holds the texts
// marked in that file's namespace. Here a text stays the English text; the windows look up its
// translation under that context when they show it.
#pragma once

#define ZUDUZE_TRANSLATABLE(text) text
#define ZUDUZE_TRANSLATION_CONTEXT(context) static_assert(true)
