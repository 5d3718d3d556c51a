// SPDX-License-Identifier: GPL-3.0-or-later
// Plays many whole sessions with a random player through the headless front
// end and checks every rule a player can see after every event.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>

#include "tests/robust/random_session.h"
#include "tests/robust/robust_env.h"

namespace pentazo {
namespace {

constexpr RandomRunSettings kRun{"random games", "PENTAZO_ROBUST_SEED", "PENTAZO_ROBUST_GAMES", 20000, "games wanted"};
// Sessions end by an accepted close request, or after this many games so that
// the history grid stays small enough to compare whole after every event.
constexpr long kMaxGamesPerSession = 12;

// Writes the failing session where it can be replayed with pentazo-replay.
std::string SaveScript(const RandomSession& session, std::uint64_t seed) {
    const std::string path = "random_games_failure_" + std::to_string(seed) + ".txt";
    std::ofstream(path) << session.Script();
    return path;
}

TEST(RandomGames, EveryEventKeepsTheRulesOfTheGame) {
    const auto [seed, wanted] = StartRandomRun(kRun);
    const auto started = std::chrono::steady_clock::now();

    std::mt19937_64 sessionSeeds(seed);
    long games = 0, actions = 0, boxes = 0, bonuses = 0, sessions = 0, closed = 0;
    while (games < wanted) {
        const std::uint64_t sessionSeed = sessionSeeds();
        RandomSession session(sessionSeed);
        ++sessions;
        bool open = true;
        while (open && session.GamesFinished() < kMaxGamesPerSession) {
            std::vector<std::string> failures;
            try {
                open = session.Step();
                failures = session.TakeFailures();
            } catch (const std::exception& error) {
                failures.push_back(std::string("exception: ") + error.what());
            }
            if (failures.empty()) continue;
            std::string report;
            for (const auto& failure : failures) report += "\n  " + failure;
            FAIL() << "session seed " << sessionSeed << ", action " << session.Actions() << ":" << report
                   << "\nreplay script: " << SaveScript(session, sessionSeed);
        }
        closed += open ? 0 : 1;
        games += session.GamesFinished();
        actions += session.Actions();
        boxes += session.BoxesSeen();
        bonuses += session.BonusesSeen();
    }

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf(
        "[figures] random games: %ld games finished in %ld sessions (%ld ended by a close), %ld events, "
        "%ld boxes, %ld bonuses, %.1f s (seed %llu)\n",
        games, sessions, closed, actions, boxes, bonuses, seconds, static_cast<unsigned long long>(seed));
}

}  // namespace
}  // namespace pentazo
