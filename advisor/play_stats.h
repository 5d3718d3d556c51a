// SPDX-License-Identifier: GPL-3.0-or-later
// Statistics of many finished games: mean, spread, percentiles and bonus rates.

#pragma once

#include <cstdint>
#include <vector>

#include "advisor/game_runner.h"

namespace pentazo {

// A summary of many finished games.
struct PlayStats {
    std::size_t games = 0;
    double mean = 0;
    double standardDeviation = 0;  // of one game's total
    double standardError = 0;      // of the mean
    // Percentiles 5, 25, 50, 75 and 95 of the totals (nearest rank).
    std::vector<int> percentiles;
    double upperBonusRate = 0;    // share of games that won the upper bonus
    double pentazoBonusRate = 0;  // share that won at least one five-of-a-kind bonus
};

inline constexpr int kReportedPercentiles[] = {5, 25, 50, 75, 95};

PlayStats Summarize(const std::vector<GameResult>& results);

// Plays `games` games on one stream of dice seeded with `seed`.
std::vector<GameResult> PlayGames(Player& player, int games, std::uint64_t seed);

}  // namespace pentazo
