#include "sheet_state.h"

#include <algorithm>

namespace pentazo {

SheetState SheetState::After(Category c, int points, int* upperBonus) const {
    SheetState next = *this;
    next.filled = static_cast<std::uint16_t>(filled | Bit(c));
    int bonus = 0;
    if (IsUpper(c)) {
        next.upper = std::min(kUpperCap, upper + points);
        if (upper < kUpperCap && next.upper >= kUpperCap) bonus = GameEngine::kUpperBonus;
    }
    if (c == Category::Pentazo) next.pentazo50 = points == GameEngine::kPentazoScored;
    if (upperBonus) *upperBonus = bonus;
    return next;
}

SheetState SheetState::Canonical() const {
    SheetState canonical = *this;
    if ((filled & kUpperMask) == kUpperMask) canonical.upper = 0;
    return canonical;
}

}  // namespace pentazo
