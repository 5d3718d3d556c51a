// SPDX-License-Identifier: GPL-3.0-or-later
// The history grid's eighteen rows: their headers and the fields a finished game writes.

#pragma once

#include <array>
#include <string_view>

#include "engine/game_state.h"

namespace pentazo {

// One row of the history grid: its header in column 0 and the field of the
// finished game written into a game's column.
struct HistoryRow {
    std::string_view header;
    std::int32_t GameState::*field;
};

inline constexpr int kHistoryRowCount = 18;
inline constexpr int kHistoryInitialColCount = 8;

inline constexpr std::array<HistoryRow, kHistoryRowCount> kHistoryRows{{
    {" Game Number", &GameState::GameNumber},
    {" Ace", &GameState::AcesScore},
    {" Two", &GameState::TwosScore},
    {" Three", &GameState::ThreesScore},
    {" Four", &GameState::FoursScore},
    {" Five", &GameState::FivesScore},
    {" Six", &GameState::SixesScore},
    {" Total", &GameState::UpperTotal},
    {" Bonus", &GameState::UpperBonus},
    {" 3 of a Kind", &GameState::ThreeOfAKindScore},
    {" 4 of a Kind", &GameState::FourOfAKindScore},
    {" Full House", &GameState::FullHouseScore},
    {" Small Straight", &GameState::SmallStraightScore},
    {" Large Straight", &GameState::LargeStraightScore},
    {" Pentazo", &GameState::PentazoScore},
    {" Chance", &GameState::ChanceScore},
    {" Bonus Pentazo", &GameState::BonusPentazoTotal},
    {" Game Total", &GameState::GameTotal},
}};

}  // namespace pentazo
