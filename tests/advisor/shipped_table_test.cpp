// SPDX-License-Identifier: GPL-3.0-or-later
// The table file the build ships is the solver's table, value for value.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "advisor/value_table.h"
#include "tests/advisor/whole_table.h"

namespace pentazo {
namespace {

// A ValueTable built by its default constructor is compared with the table read from the file the
// build wrote, slot by slot, then by solved count and by the value of an empty sheet.
TEST(ShippedTable, IsAFreshSolveBitForBit) {
    const ValueTable fresh;
    const auto& shipped = WholeTable()->Slots();
    const auto& solved = fresh.Slots();
    ASSERT_EQ(shipped.size(), solved.size());
    std::size_t differ = 0;
    for (std::size_t i = 0; i < solved.size(); ++i) {
        // Two NaN slots count as equal whatever their payload bits; every other slot must match in
        // all 64 bits, so 0.0 against -0.0 counts as a difference.
        const bool same = std::isnan(solved[i])
                              ? std::isnan(shipped[i])
                              : std::bit_cast<std::uint64_t>(solved[i]) == std::bit_cast<std::uint64_t>(shipped[i]);
        if (!same) ++differ;
    }
    // Counting the mismatches, rather than asserting inside the loop, gives one failure line
    // carrying the number of differing slots instead of one line per slot.
    EXPECT_EQ(differ, 0u) << "slots that differ";
    EXPECT_EQ(WholeTable()->SolvedCount(), fresh.SolvedCount());
    EXPECT_EQ(WholeTable()->Expected({}), fresh.Expected({}));
}

}  // namespace
}  // namespace pentazo
