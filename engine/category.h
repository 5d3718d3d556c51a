// SPDX-License-Identifier: GPL-3.0-or-later
// The thirteen scoring categories as one table of rules, and the pattern tests they use.

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/game_state.h"
#include "engine/translatable.h"

namespace pentazo {

enum class Category {
    Aces = 1,
    Twos,
    Threes,
    Fours,
    Fives,
    Sixes,
    ThreeOfAKind,
    FourOfAKind,
    FullHouse,
    SmallStraight,
    LargeStraight,
    Pentazo,
    Chance,
};

// What the rules see of the dice: the faces by position and the sorted list.
struct Hand {
    const std::array<std::int32_t, kDiceCount>& faces;
    const FaceTextList& sorted;
};

// Whether the joker score is tried before or after the dice's own pattern.
enum class JokerOrder { JokerFirst, PatternFirst, NoJoker };

// One row of the score sheet: everything that sets a category apart. A single
// scoring protocol (GameEngine::ScoreChosenCategory) runs on these rows.
struct CategoryRule {
    Category category;
    std::string_view caption;  // the selector's caption
    std::string_view plural;   // named in the zero prompt
    bool (*qualifies)(const Hand&);
    std::int32_t (*patternScore)(const Hand&);
    std::int32_t jokerScore;  // unused with JokerOrder::NoJoker
    JokerOrder order;
    ScoreSlot slot;
    // Giving this category a 0 also forfeits the five-of-a-kind bonuses.
    bool zeroClearsBonus;
};

// What a category's rule gives a hand: its pattern score, its joker score, or
// nothing (the player is then asked whether to give it a 0).
struct HandScore {
    enum class Kind { Pattern, Joker, None } kind;
    std::int32_t points;
};

// The rule's protocol: under the joker a joker-first rule takes its joker
// score whatever the dice; otherwise qualifying dice take the pattern score,
// and a pattern-first rule falls back on its joker score.
HandScore ScoreHand(const CategoryRule& rule, const Hand& hand, bool jokerActive);

// The thirteen rows in sheet order; row N - 1 is category N.
const std::array<CategoryRule, kCategoryCount>& CategoryTable();
const CategoryRule& RuleOf(Category category);

inline constexpr int kUpperCategoryCount = 6;
inline constexpr bool IsUpper(Category c) { return static_cast<int>(c) <= kUpperCategoryCount; }

// The zero prompt of a category, e.g. "Sorry! There are no Aces. Would you
// like to give this category a 0?": kZeroPrompt with the category's plural.
std::string ZeroPromptText(const CategoryRule& rule);
//: Asked when the dice do not fit the chosen category. %1 is what the dice
//: have none of: one of the plurals in this group.
inline constexpr std::string_view kZeroPrompt =
    PENTAZO_TRANSLATABLE("ZeroPrompt", "Sorry! There are no %1. Would you like to give this category a 0?");

// Pattern tests on the sorted face list (five one-digit texts "0" to "5").
bool IsSmallStraight(const FaceTextList& sorted);
bool IsLargeStraight(const FaceTextList& sorted);
bool IsFullHouse(const FaceTextList& sorted);

// The sorted face list of five face indices.
FaceTextList MakeFaceList(const std::array<std::int32_t, kDiceCount>& faces);

// Sum of the five face values (index + 1 each), 5 to 30.
std::int32_t SumOfDice(const std::array<std::int32_t, kDiceCount>& faces);
bool IsFiveOfAKind(const std::array<std::int32_t, kDiceCount>& faces);

}  // namespace pentazo
