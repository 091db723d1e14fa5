#include "core/TreeCalendar.h"

#include <array>

namespace zuduze {
namespace {

// Each month is split into at most three runs of days; a run ends at `lastDay` (inclusive) and
// starts the day after the previous run. The last run of a month ends on its last real day, so
// the days no year has fall outside every run.
struct Run {
    int lastDay = -1;
    TreeSign sign = TreeSign::Birch;
};
using Month = std::array<Run, 3>;

constexpr std::array<Month, 12> kMonths{{
    {{{19, TreeSign::Birch}, {30, TreeSign::Rowan}}},
    {{{16, TreeSign::Rowan}, {28, TreeSign::Ash}}},
    {{{16, TreeSign::Ash}, {30, TreeSign::Alder}}},
    {{{13, TreeSign::Alder}, {29, TreeSign::Willow}}},
    {{{11, TreeSign::Willow}, {30, TreeSign::Hawthorn}}},
    {{{8, TreeSign::Hawthorn}, {29, TreeSign::Oak}}},
    {{{6, TreeSign::Oak}, {30, TreeSign::Holly}}},
    {{{3, TreeSign::Holly}, {30, TreeSign::Hazel}}},
    {{{0, TreeSign::Hazel}, {28, TreeSign::Vine}, {29, TreeSign::Ivy}}},
    {{{26, TreeSign::Ivy}, {30, TreeSign::Reed}}},
    {{{23, TreeSign::Reed}, {29, TreeSign::Elder}}},
    {{{22, TreeSign::Elder}, {30, TreeSign::Birch}}},
}};

} // namespace

std::optional<TreeSign> signForDate(int monthIndex, int dayIndex) {
    if (monthIndex < 0 || monthIndex >= static_cast<int>(kMonths.size()) || dayIndex < 0)
        return std::nullopt;
    for (const Run& run : kMonths[static_cast<std::size_t>(monthIndex)]) {
        if (dayIndex <= run.lastDay)
            return run.sign;
    }
    return std::nullopt;
}

} // namespace zuduze
