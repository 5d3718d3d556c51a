// SPDX-License-Identifier: GPL-3.0-or-later
// The category table and the pattern tests behind it.

#include "engine/category.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/translatable.h"

namespace pentazo {
namespace {

using Counts = std::array<int, kFaceCount>;

// Maps face indices to a count per face, e.g. {0,0,1,2,4} gives {2,1,1,0,1,0}; at() throws
// std::out_of_range for an index outside 0 to 5.
Counts CountFaces(const std::array<std::int32_t, kDiceCount>& faces) {
    Counts counts{};
    for (auto face : faces) ++counts.at(static_cast<std::size_t>(face));
    return counts;
}

// Counts of a sorted face list; nullopt unless it holds exactly five texts
// "0" to "5", which is all a roll ever writes.
std::optional<Counts> CountList(const FaceTextList& sorted) {
    // Any other length, or an entry that is not one digit from '0' to '5', gives nullopt, so every
    // pattern test built on this returns false for such a list. Counting does not depend on the
    // order.
    if (sorted.size() != kDiceCount) return std::nullopt;
    Counts counts{};
    for (const auto& entry : sorted) {
        if (entry.size() != 1 || entry[0] < '0' || entry[0] > '5') return std::nullopt;
        ++counts[static_cast<std::size_t>(entry[0] - '0')];
    }
    return counts;
}

// A small straight is a run of four faces; a large one uses all five dice.
constexpr int kSmallStraightRun = 4;

// Length of the longest stretch of neighbouring faces that are all present. For faces {0,1,2,3,5}
// the counts are {1,1,1,1,0,1}, the run goes 1,2,3,4,0,1, and 4 is returned: a small straight but
// not a large one.
int LongestRun(const Counts& counts) {
    int best = 0;
    int run = 0;
    for (int count : counts) {
        run = count > 0 ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

// The largest count of any one face, e.g. 4 for {5,5,5,5,0}.
int MostOfOneFace(const Hand& hand) {
    const Counts counts = CountFaces(hand.faces);
    return *std::max_element(counts.begin(), counts.end());
}

// Face is the printed value 1 to 6, so its count sits at index Face - 1.
template <int Face>
bool ShowsFace(const Hand& hand) {
    return CountFaces(hand.faces)[Face - 1] > 0;
}

// For example, Fours with {3,3,0,1,5} counts two index-3 dice and scores 4 * 2 = 8.
template <int Face>
std::int32_t FaceTimesCount(const Hand& hand) {
    return Face * CountFaces(hand.faces)[Face - 1];
}

// An upper category's joker score: its face on all five dice.
constexpr std::int32_t UpperJoker(int face) { return face * kDiceCount; }

// These are at-least tests, so four or five alike also make three of a kind.
bool ThreeAlike(const Hand& hand) { return MostOfOneFace(hand) >= 3; }
bool FourAlike(const Hand& hand) { return MostOfOneFace(hand) >= 4; }
// Five alike reads the faces by position; the straights and the full house read the sorted text
// list, and fail whenever that list is malformed or empty.
bool FiveAlike(const Hand& hand) { return IsFiveOfAKind(hand.faces); }
bool SmallStraightHand(const Hand& hand) { return IsSmallStraight(hand.sorted); }
bool LargeStraightHand(const Hand& hand) { return IsLargeStraight(hand.sorted); }
bool FullHouseHand(const Hand& hand) { return IsFullHouse(hand.sorted); }
// Chance accepts every hand.
bool AnyHand(const Hand&) { return true; }

// Scores in face values, index + 1 per die.
std::int32_t Sum(const Hand& hand) { return SumOfDice(hand.faces); }
// The pattern score is a constant that ignores the dice.
template <std::int32_t Score>
std::int32_t Fixed(const Hand&) {
    return Score;
}

using enum Category;
using enum JokerOrder;

// The captions are the sheet's names of the categories; the plurals are what
// the zero prompt says there is none of (kZeroPrompt).
constexpr std::array<CategoryRule, kCategoryCount> kTable{{
    {Aces, PENTAZO_TRANSLATABLE("Category", "Ace"), PENTAZO_TRANSLATABLE("ZeroPrompt", "Aces"), ShowsFace<1>,
     FaceTimesCount<1>, UpperJoker(1), JokerFirst, &GameState::AcesScore, false},
    {Twos, PENTAZO_TRANSLATABLE("Category", "Two"), PENTAZO_TRANSLATABLE("ZeroPrompt", "Twos"), ShowsFace<2>,
     FaceTimesCount<2>, UpperJoker(2), JokerFirst, &GameState::TwosScore, false},
    {Threes, PENTAZO_TRANSLATABLE("Category", "Three"), PENTAZO_TRANSLATABLE("ZeroPrompt", "Threes"), ShowsFace<3>,
     FaceTimesCount<3>, UpperJoker(3), JokerFirst, &GameState::ThreesScore, false},
    {Fours, PENTAZO_TRANSLATABLE("Category", "Four"), PENTAZO_TRANSLATABLE("ZeroPrompt", "Fours"), ShowsFace<4>,
     FaceTimesCount<4>, UpperJoker(4), JokerFirst, &GameState::FoursScore, false},
    {Fives, PENTAZO_TRANSLATABLE("Category", "Five"), PENTAZO_TRANSLATABLE("ZeroPrompt", "Fives"), ShowsFace<5>,
     FaceTimesCount<5>, UpperJoker(5), JokerFirst, &GameState::FivesScore, false},
    {Sixes, PENTAZO_TRANSLATABLE("Category", "Six"), PENTAZO_TRANSLATABLE("ZeroPrompt", "Sixes"), ShowsFace<6>,
     FaceTimesCount<6>, UpperJoker(6), JokerFirst, &GameState::SixesScore, false},
    {ThreeOfAKind, PENTAZO_TRANSLATABLE("Category", "3 of a Kind"), PENTAZO_TRANSLATABLE("ZeroPrompt", "3 of a Kinds"),
     ThreeAlike, Sum, kThreeOfAKindJoker, JokerFirst, &GameState::ThreeOfAKindScore, false},
    {FourOfAKind, PENTAZO_TRANSLATABLE("Category", "4 of a Kind"), PENTAZO_TRANSLATABLE("ZeroPrompt", "4 of a Kinds"),
     FourAlike, Sum, kFourOfAKindJoker, JokerFirst, &GameState::FourOfAKindScore, false},
    {FullHouse, PENTAZO_TRANSLATABLE("Category", "Full House"), PENTAZO_TRANSLATABLE("ZeroPrompt", "Full Houses"),
     FullHouseHand, Fixed<kFullHouseScore>, kFullHouseScore, PatternFirst, &GameState::FullHouseScore, false},
    {SmallStraight, PENTAZO_TRANSLATABLE("Category", "Small Straight"),
     PENTAZO_TRANSLATABLE("ZeroPrompt", "Small Straights"), SmallStraightHand, Fixed<kSmallStraightScore>,
     kSmallStraightScore, PatternFirst, &GameState::SmallStraightScore, false},
    {LargeStraight, PENTAZO_TRANSLATABLE("Category", "Large Straight"),
     PENTAZO_TRANSLATABLE("ZeroPrompt", "Large Straights"), LargeStraightHand, Fixed<kLargeStraightScore>,
     kLargeStraightScore, PatternFirst, &GameState::LargeStraightScore, false},
    {Pentazo, PENTAZO_TRANSLATABLE("Category", "Pentazo"), PENTAZO_TRANSLATABLE("ZeroPrompt", "Pentazos"), FiveAlike,
     Fixed<kPentazoScore>, 0, NoJoker, &GameState::PentazoScore, true},
    {Chance, PENTAZO_TRANSLATABLE("Category", "Chance"), PENTAZO_TRANSLATABLE("ZeroPrompt", "Chances"), AnyHand, Sum,
     kChanceJoker, JokerFirst, &GameState::ChanceScore, false},
}};

}  // namespace

const std::array<CategoryRule, kCategoryCount>& CategoryTable() { return kTable; }

// Category values start at 1, so category N sits at index N - 1; at() throws for a value outside
// the table.
const CategoryRule& RuleOf(Category category) {
    return kTable.at(static_cast<std::size_t>(static_cast<int>(category) - 1));
}

// For example, under the joker a Full House (pattern-first) with five 4s fails its pattern test,
// because the counts hold a 5 and no 3 or 2, and so takes its joker score. Pentazo is NoJoker, so
// only five alike ever scores there.
HandScore ScoreHand(const CategoryRule& rule, const Hand& hand, bool jokerActive) {
    using Kind = HandScore::Kind;
    // A joker-first rule, such as every upper category, takes its joker score whatever the dice;
    // Fours would get UpperJoker(4) = 20.
    if (jokerActive && rule.order == JokerOrder::JokerFirst) return {Kind::Joker, rule.jokerScore};
    if (rule.qualifies(hand)) return {Kind::Pattern, rule.patternScore(hand)};
    if (jokerActive && rule.order == JokerOrder::PatternFirst) return {Kind::Joker, rule.jokerScore};
    return {Kind::None, 0};
}

std::string ZeroPromptText(const CategoryRule& rule) { return FillBlank(kZeroPrompt, rule.plural); }

// At least four, so a large straight also counts as small.
bool IsSmallStraight(const FaceTextList& sorted) {
    const auto counts = CountList(sorted);
    return counts && LongestRun(*counts) >= kSmallStraightRun;
}

// A run of five among six faces means faces 0 to 4 or 1 to 5, one of each.
bool IsLargeStraight(const FaceTextList& sorted) {
    const auto counts = CountList(sorted);
    return counts && LongestRun(*counts) == kDiceCount;
}

// Needs one face three times and another face twice. Five alike has a count of 5 and no 3 or 2, so
// it never qualifies; e.g. {1,1,4,4,4} gives {0,2,0,0,3,0}, which is true.
bool IsFullHouse(const FaceTextList& sorted) {
    const auto counts = CountList(sorted);
    if (!counts) return false;
    const bool three = std::find(counts->begin(), counts->end(), 3) != counts->end();
    const bool two = std::find(counts->begin(), counts->end(), 2) != counts->end();
    return three && two;
}

// Each text is a single digit, so the string sort matches numeric order.
FaceTextList MakeFaceList(const std::array<std::int32_t, kDiceCount>& faces) {
    FaceTextList list;
    list.reserve(kDiceCount);
    for (auto face : faces) list.push_back(std::to_string(face));
    std::sort(list.begin(), list.end());
    return list;
}

// For example, {0,2,3,4,5} sums to 1+3+4+5+6 = 19.
std::int32_t SumOfDice(const std::array<std::int32_t, kDiceCount>& faces) {
    std::int32_t sum = 0;
    for (auto face : faces) sum += face + 1;
    return sum;
}

// True when every die matches the first.
bool IsFiveOfAKind(const std::array<std::int32_t, kDiceCount>& faces) {
    return std::all_of(faces.begin(), faces.end(), [&](std::int32_t f) { return f == faces[0]; });
}

std::string CellNumber(std::int32_t value) { return std::to_string(value); }

}  // namespace pentazo
