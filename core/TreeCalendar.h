// The thirteen lunar months of the tree calendar: which sign a day and month belong to.
#pragma once

#include "core/SignCatalogue.h"

#include <optional>

namespace zuduze {

// monthIndex 0..11, dayIndex 0..30. None for the days no year has (31 April, 30 February...)
// and for indices out of range. The year plays no part: 29 February is always Ash.
std::optional<TreeSign> signForDate(int monthIndex, int dayIndex);

} // namespace zuduze
