// SPDX-License-Identifier: GPL-3.0-or-later
// Dice, holds and expected scores in words.

#include "advisor/choice_text.h"

#include <cstdio>

namespace pentazo {

std::string Fixed2(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string DiceText(const std::array<std::int32_t, kDiceCount>& dice) {
    std::string text;
    for (auto face : dice) {
        if (!text.empty()) text += ' ';
        text += std::to_string(face + 1);
    }
    return text;
}

std::string HoldText(const HoldSet& held) {
    std::string dice;
    int count = 0;
    for (std::size_t die = 0; die < held.size(); ++die) {
        if (!held[die]) continue;
        dice += ' ';
        dice += std::to_string(die + 1);
        ++count;
    }
    if (count == 0) return "hold nothing, roll all five";
    if (count == kDiceCount) return "hold all five, keep the dice";
    return std::string(count > 1 ? "hold dice" : "hold die") + dice;
}

}  // namespace pentazo
