// The thirteen tree signs and everything the program knows of them: one constant record per sign,
// compiled in. The sign window shows a record; the report reprints what the sign window shows.
#pragma once

#include "core/Translatable.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace zuduze {

ZUDUZE_TRANSLATION_CONTEXT(SignCatalogue);

// In calendar order, Birch spanning the turn of the year.
enum class TreeSign {
    Birch,
    Rowan,
    Ash,
    Alder,
    Willow,
    Hawthorn,
    Oak,
    Holly,
    Hazel,
    Vine,
    Ivy,
    Reed,
    Elder
};

inline constexpr std::size_t kTreeSignCount = 13;

struct SignRecord {
    std::string_view title;
    TreeSign sign; // the sign the record is of, which also chooses its tree picture
    std::string_view rulingPlanet, rulingDeity, rulingAnimal, oghamTerm, luckyColor, luckyMonth,
        luckyLetter, luckyGemstone, luckyFlower, treeClass, polarity, famousPeople, characteristics;
};

struct SignTable {
    std::array<SignRecord, kTreeSignCount> records;
    constexpr const SignRecord& operator[](TreeSign sign) const {
        return records[static_cast<std::size_t>(sign)];
    }
};

extern const SignTable signCatalogue;

} // namespace zuduze
