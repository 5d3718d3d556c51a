// SPDX-License-Identifier: GPL-3.0-or-later
// Score sheets as the rest of the game sees them: scoring one category, and one name per future.

#include "advisor/sheet_state.h"

#include <algorithm>
#include <array>

#include "advisor/hand_scores.h"

namespace pentazo {

SheetState SheetState::After(Category c, int points, int* upperBonus) const {
    SheetState next = *this;
    next.filled = static_cast<std::uint16_t>(filled | Bit(c));
    int bonus = 0;
    if (IsUpper(c)) {
        next.upper = std::min(kUpperCap, upper + points);
        if (upper < kUpperCap && next.upper >= kUpperCap) bonus = kUpperBonus;
    }
    if (c == Category::Pentazo) next.pentazo50 = points == kPentazoScore;
    if (upperBonus) *upperBonus = bonus;
    return next;
}

namespace {

// The most the open upper categories (bit N - 1 for category N) can still add.
int MostUpperPoints(unsigned openUpper) {
    static const auto most = [] {
        std::array<int, 1u << kUpperCategoryCount> table{};
        for (unsigned open = 0; open < table.size(); ++open) {
            for (int c = 0; c < kUpperCategoryCount; ++c) {
                if (open & (1u << c)) table[open] += HandScores::Get().Values(c).back();
            }
        }
        return table;
    }();
    return most[openUpper];
}

}  // namespace

SheetState SheetState::Canonical() const {
    SheetState canonical = *this;
    const unsigned openUpper = ~filled & kUpperMask;
    // Once the bonus is decided, won or out of reach, the sum no longer matters.
    if (openUpper == 0 || (upper < kUpperCap && upper + MostUpperPoints(openUpper) < kUpperCap)) canonical.upper = 0;
    return canonical;
}

}  // namespace pentazo
