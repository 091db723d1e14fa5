/*
 * Checks what a person enters for a birth: name keystrokes are upper-cased or dropped, and the
 * date is judged by zero-based day and month indices plus a leap-year test on the year text.
 */
#include "core/BirthDetails.h"

#include <charconv>

namespace zuduze {

// Lower case becomes upper case (a gives A), upper case and space stay, and anything else gives 0,
// meaning drop the key.
int nameCharacter(int code) {
    if (code >= 'a' && code <= 'z')
        return code - ('a' - 'A');
    if ((code >= 'A' && code <= 'Z') || code == ' ')
        return code;
    return 0;
}

FilteredKey filterNameKey(int code) {
    // Backspace and Enter pass through unchanged and are never rejected.
    if (code == 8 || code == 13) // Backspace, Enter
        return {code, false};
    const int kept = nameCharacter(code);
    return {kept, kept == 0};
}

bool isLeapYear(std::string_view yearText) {
    long year = 0;
    const char* end = yearText.data() + yearText.size();
    auto [last, error] = std::from_chars(yearText.data(), end, year);
    // Text that is empty or not wholly a number, such as "19a0", counts as no leap year.
    if (error != std::errc{} || last != end || yearText.empty())
        return false;
    // 1900 is not a leap year; 2000 is.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::optional<ValidationFailure> validateBirthDetails(const BirthDetails& details) {
    if (details.firstName.empty())
        return ValidationFailure{ZUDUZE_TRANSLATABLE("Please Enter First Name !"),
                                 MessageKind::Plain, FocusTarget::FirstName};
    if (details.lastName.empty())
        return ValidationFailure{ZUDUZE_TRANSLATABLE("Please Enter Your Last Name !"),
                                 MessageKind::Plain, FocusTarget::LastName};

    const int month = details.monthIndex;
    const int day = details.dayIndex;
    const bool thirtyDayMonth = month == 3 || month == 5 || month == 8 || month == 10;
    // Month 3 is April and day 30 is the 31st, so this rejects the 31st of a short month and the
    // 30th or 31st of February.
    if ((thirtyDayMonth && day > 29) || (month == 1 && day > 28))
        return ValidationFailure{ZUDUZE_TRANSLATABLE("Please Enter Correct Date Of Birth"),
                                 MessageKind::Information, FocusTarget::None};
    // Day index 28 is the 29th of February, which needs a leap year.
    if (month == 1 && day == 28 && !isLeapYear(details.yearText))
        return ValidationFailure{ZUDUZE_TRANSLATABLE("Please Enter Correct Date Or Month!"),
                                 MessageKind::Information, FocusTarget::None};
    return std::nullopt;
}

} // namespace zuduze
