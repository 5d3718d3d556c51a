// SPDX-License-Identifier: GPL-3.0-or-later
// The record of one game, the score slots, the cell numbering and a cell's number text.

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rules.h"

namespace pentazo {

// Face index of a die: 0 to 5 for the faces one to six; its points are the
// index plus one. Picture K of the dice list shows face index K.
inline constexpr int kJokerPicture = kFaceCount;

// The dice as they lie after a roll, as one-digit texts in ascending order.
using FaceTextList = std::vector<std::string>;

// The plain record of one game. The sixteen fields from AcesScore to
// BonusPentazoTotal are the score slots in sheet order, top to bottom:
// kScoreSlots lists them the same way and the upper total sums its first six,
// so a new slot goes to its place on the sheet, never at the end. Designated
// initializers of a GameState follow this order too.
struct GameState {
    bool GameActive = false;
    bool ExitNeedsConfirm = false;
    bool JokerActive = false;
    std::array<std::int32_t, kDiceCount> DieRoll{};
    std::int32_t AcesScore = 0;
    std::int32_t TwosScore = 0;
    std::int32_t ThreesScore = 0;
    std::int32_t FoursScore = 0;
    std::int32_t FivesScore = 0;
    std::int32_t SixesScore = 0;
    std::int32_t UpperTotal = 0;
    std::int32_t UpperBonus = 0;
    std::int32_t ThreeOfAKindScore = 0;
    std::int32_t FourOfAKindScore = 0;
    std::int32_t FullHouseScore = 0;
    std::int32_t SmallStraightScore = 0;
    std::int32_t LargeStraightScore = 0;
    std::int32_t PentazoScore = 0;
    std::int32_t ChanceScore = 0;
    std::int32_t BonusPentazoTotal = 0;
    std::int32_t RollStep = 1;
    std::int32_t GameNumber = 1;
    std::int32_t GameTotal = 0;
    std::array<std::int32_t, kDiceCount> DieFace{};
    // No list exists before the first roll of the run.
    std::optional<FaceTextList> FaceList;

    friend bool operator==(const GameState&, const GameState&) = default;
};

using ScoreSlot = std::int32_t GameState::*;

struct NamedSlot {
    std::string_view name;
    ScoreSlot slot;
};

// The sixteen score slots in declaration order, for resets and for front ends
// that print the state.
inline constexpr std::array<NamedSlot, 16> kScoreSlots{{
    {"AcesScore", &GameState::AcesScore},
    {"TwosScore", &GameState::TwosScore},
    {"ThreesScore", &GameState::ThreesScore},
    {"FoursScore", &GameState::FoursScore},
    {"FivesScore", &GameState::FivesScore},
    {"SixesScore", &GameState::SixesScore},
    {"UpperTotal", &GameState::UpperTotal},
    {"UpperBonus", &GameState::UpperBonus},
    {"ThreeOfAKindScore", &GameState::ThreeOfAKindScore},
    {"FourOfAKindScore", &GameState::FourOfAKindScore},
    {"FullHouseScore", &GameState::FullHouseScore},
    {"SmallStraightScore", &GameState::SmallStraightScore},
    {"LargeStraightScore", &GameState::LargeStraightScore},
    {"PentazoScore", &GameState::PentazoScore},
    {"ChanceScore", &GameState::ChanceScore},
    {"BonusPentazoTotal", &GameState::BonusPentazoTotal},
}};

// Score cells are numbered 1 to 17: the thirteen categories, then the upper
// total, the upper bonus, the game total and the five-of-a-kind bonus total.
inline constexpr int kCategoryCount = 13;
inline constexpr int kCellCount = 17;
inline constexpr int kUpperTotalCell = 14;
inline constexpr int kUpperBonusCell = 15;
inline constexpr int kGameTotalCell = 16;
inline constexpr int kBonusPentazoCell = 17;

// A cell's text for a number: plain decimal, as "%i" writes it.
std::string CellNumber(std::int32_t value);

}  // namespace pentazo
