// SPDX-License-Identifier: GPL-3.0-or-later
// Dice, holds and expected scores in words.

#include "advisor/choice_text.h"

#include <charconv>

#include "advisor/text_language.h"

namespace pentazo {

std::string FixedPoint(double value, int decimals) {
    // Written the same whatever the C library's locale: a Qt program takes
    // the desktop's, whose decimal separator need not be the language's.
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return Decimal(std::string(text, written.ptr));
}

std::string Fixed2(double value) { return FixedPoint(value, 2); }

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
