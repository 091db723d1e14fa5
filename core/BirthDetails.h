// What the user enters on the main window, and the two rules that guard it: the characters a name
// may hold, which every typed key and every other insertion into a name box passes, and the check
// run on each request for a sign.
// Both are plain functions that say what should happen; the main window carries it out.
#pragma once

#include "core/Translatable.h"

#include <optional>
#include <string>
#include <string_view>

namespace zuduze {

ZUDUZE_TRANSLATION_CONTEXT(BirthDetails);

struct BirthDetails {
    std::string firstName, middleName, lastName;
    int dayIndex = 0;     // 0..30, the day of the month minus one
    int monthIndex = 0;   // 0 (January) .. 11 (December)
    std::string yearText; // "1900" .. "2099"
};

enum class MessageKind { Plain, Information };
enum class FocusTarget { None, FirstName, LastName };

struct ValidationFailure {
    std::string message;
    MessageKind kind;
    FocusTarget focus;
};

// Empty when the details may go on to the calendar.
std::optional<ValidationFailure> validateBirthDetails(const BirthDetails& details);

// The character a name holds for the 8-bit character code `code`: a letter as its capital, a
// space as it is, and 0 for anything else, which a name may not hold. Every way text gets into a
// name box goes by this rule.
int nameCharacter(int code);

// code: the 8-bit character code of a typed key. The result is the code to insert (0: nothing)
// and whether the key was refused, in which case the user is told to type letters only. A
// character key goes by nameCharacter; Backspace and Enter keep their work.
struct FilteredKey {
    int code;
    bool refused;
};
FilteredKey filterNameKey(int code);

// Gregorian rule; text that is not a whole number is no leap year.
bool isLeapYear(std::string_view yearText);

inline constexpr char kOnlyAlphabetMessage[] = ZUDUZE_TRANSLATABLE("Please Enter Only Alphabet");

} // namespace zuduze
