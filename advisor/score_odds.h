// SPDX-License-Identifier: GPL-3.0-or-later
// The odds of a game from a position under best play: the median final score,
// the chances of reaching 200, 250 and 300, and of the upper bonus.

#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <stop_token>

#include "advisor/position.h"
#include "advisor/value_table.h"

namespace pentazo {

// Work on the odds given up because a stop was requested.
class OddsStopped : public std::exception {
public:
    const char* what() const noexcept override { return "the odds were no longer wanted"; }
};

// The final scores the odds give the chance of reaching.
inline constexpr std::array<int, 3> kOddsScores{200, 250, 300};

// How the game ends from a position when every decision from there is the
// best one.
struct ScoreOdds {
    // Half of the games end at this score or below, half at it or above.
    int median = 0;
    // The chance of ending at kOddsScores[i] or more.
    std::array<double, kOddsScores.size()> reach{};
    // The chance that the upper section earns its bonus (1 once it has).
    double upperBonus = 0;
    // The mean final score: exactly, what the value table expects.
    double mean = 0;

    // Worked out exactly, or from `games` games of best play simulated with
    // dice seeded by `seed`; then, 95 times in 100, each chance is within
    // `chanceMargin` (a share, for the least favourable chance of one half)
    // and the median within `medianMargin` points of the exact figure.
    int games = 0;
    std::uint64_t seed = 0;
    double chanceMargin = 0;
    int medianMargin = 0;

    bool Exact() const { return games == 0; }
};

// The games a simulation plays: enough for each chance to within about one
// percentage point, and within the time the coach allows from a fresh sheet.
inline constexpr int kSimulatedGames = 10000;

// Exactly, by the chance of every score on every sheet that can follow.
// Feasible late in a game: see ExactOddsFit.
ScoreOdds ExactOdds(const ValueTable& table, const Position& position, std::stop_token stop = {});

// From `games` games of best play from the position.
ScoreOdds SimulatedOdds(const ValueTable& table, const Position& position, int games, std::uint64_t seed,
                        std::stop_token stop = {});

// Whether the exact odds of a position are quick enough: how many score
// sheets can follow it, against what was measured to take a fraction of a
// second.
bool ExactOddsFit(const Position& position);

// The dice of a simulation for a position: the same position, the same games.
std::uint64_t OddsSeed(const Position& position);

// Exactly where that fits, otherwise simulated with kSimulatedGames games
// and the position's own seed. Gives up with OddsStopped soon after a stop
// is requested through `stop`. The position must be within a game, not at
// its end.
ScoreOdds OddsFrom(const ValueTable& table, const Position& position, std::stop_token stop = {});

}  // namespace pentazo
