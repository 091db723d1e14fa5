#include "core/BirthDetails.h"

#include <charconv>

namespace zuduze {

FilteredKey filterNameKey(int code) {
    if (code >= 'a' && code <= 'z')
        return {code - ('a' - 'A'), false};
    if (code >= 'A' && code <= 'Z')
        return {code, false};
    if (code == 8 || code == 13 || code == 32) // Backspace, Enter, space
        return {code, false};
    return {0, true};
}

bool isLeapYear(std::string_view yearText) {
    long year = 0;
    const char* end = yearText.data() + yearText.size();
    auto [last, error] = std::from_chars(yearText.data(), end, year);
    if (error != std::errc{} || last != end || yearText.empty())
        return false;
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
    if ((thirtyDayMonth && day > 29) || (month == 1 && day > 28))
        return ValidationFailure{ZUDUZE_TRANSLATABLE("Please Enter Correct Date Of Birth"),
                                 MessageKind::Information, FocusTarget::None};
    if (month == 1 && day == 28 && !isLeapYear(details.yearText))
        return ValidationFailure{ZUDUZE_TRANSLATABLE("Please Enter Correct Date Or Month!"),
                                 MessageKind::Information, FocusTarget::None};
    return std::nullopt;
}

} // namespace zuduze
