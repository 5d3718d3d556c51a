// SPDX-License-Identifier: GPL-3.0-or-later
// The history grid's eighteen rows: their headers and the fields a finished game writes.

#pragma once

#include <array>
#include <string_view>

#include "engine/game_state.h"
#include "engine/translatable.h"

namespace pentazo {

// One row of the history grid: its header in column 0 and the field of the
// finished game written into a game's column. The headers start with a space,
// which sets them off from the grid's lines.
struct HistoryRow {
    std::string_view header;
    std::int32_t GameState::*field;
};

inline constexpr int kHistoryRowCount = 18;
inline constexpr int kHistoryInitialColCount = 8;

inline constexpr std::array<HistoryRow, kHistoryRowCount> kHistoryRows{{
    {PENTAZO_TRANSLATABLE("History", " Game Number"), &GameState::GameNumber},
    {PENTAZO_TRANSLATABLE("History", " Ace"), &GameState::AcesScore},
    {PENTAZO_TRANSLATABLE("History", " Two"), &GameState::TwosScore},
    {PENTAZO_TRANSLATABLE("History", " Three"), &GameState::ThreesScore},
    {PENTAZO_TRANSLATABLE("History", " Four"), &GameState::FoursScore},
    {PENTAZO_TRANSLATABLE("History", " Five"), &GameState::FivesScore},
    {PENTAZO_TRANSLATABLE("History", " Six"), &GameState::SixesScore},
    {PENTAZO_TRANSLATABLE("History", " Total"), &GameState::UpperTotal},
    {PENTAZO_TRANSLATABLE("History", " Bonus"), &GameState::UpperBonus},
    {PENTAZO_TRANSLATABLE("History", " 3 of a Kind"), &GameState::ThreeOfAKindScore},
    {PENTAZO_TRANSLATABLE("History", " 4 of a Kind"), &GameState::FourOfAKindScore},
    {PENTAZO_TRANSLATABLE("History", " Full House"), &GameState::FullHouseScore},
    {PENTAZO_TRANSLATABLE("History", " Small Straight"), &GameState::SmallStraightScore},
    {PENTAZO_TRANSLATABLE("History", " Large Straight"), &GameState::LargeStraightScore},
    {PENTAZO_TRANSLATABLE("History", " Pentazo"), &GameState::PentazoScore},
    {PENTAZO_TRANSLATABLE("History", " Chance"), &GameState::ChanceScore},
    {PENTAZO_TRANSLATABLE("History", " Bonus Pentazo"), &GameState::BonusPentazoTotal},
    {PENTAZO_TRANSLATABLE("History", " Game Total"), &GameState::GameTotal},
}};

}  // namespace pentazo
