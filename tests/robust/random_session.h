// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded random player on the headless front end, checked after every event.

#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/dice_source.h"
#include "engine/game_engine.h"
#include "headless/headless_window.h"
#include "tests/robust/invariant_checker.h"

namespace pentazo {

// One run of the program through the headless front end, played by a random
// player that makes legal and illegal moves alike: rolls and scores, holds at
// any step, picks of disabled selectors, Score with nothing chosen, random
// answers to every question, New game at any time and close requests. Every
// event is checked by an InvariantChecker, and everything played is kept as a
// replay script that reproduces the run.
class RandomSession {
public:
    // How often the exit question is answered Yes; zero keeps the program
    // running however often the player asks to close it.
    explicit RandomSession(std::uint64_t seed, double yesToExit = 0.2);

    RandomSession(const RandomSession&) = delete;
    RandomSession& operator=(const RandomSession&) = delete;

    // Plays one random action (a few events when it sets several holds) and
    // checks each event; false once a close request has been accepted and the
    // program has ended.
    bool Step();

    std::vector<std::string> TakeFailures() { return checker_.TakeFailures(); }
    // Everything played so far, as a script for pentazo-replay.
    const std::string& Script() const { return script_; }
    // Events played: button and die clicks, picks, New game, close requests.
    long Actions() const { return actions_; }
    long GamesFinished() const { return checker_.GamesFinished(); }
    long BoxesSeen() const { return checker_.BoxesSeen(); }
    long BonusesSeen() const { return checker_.BonusesSeen(); }
    const GameState& State() const { return engine_.State(); }
    const HeadlessWindow& Window() const { return window_; }

private:
    // Fair dice that write each draw into the script, ahead of the action
    // that rolls them.
    class RecordingDice final : public DiceSource {
    public:
        RecordingDice(std::uint64_t seed, std::string& lines) : dice_(seed), lines_(lines) {}
        std::array<std::int32_t, kDiceCount> Draw() override;

    private:
        RandomDiceSource dice_;
        std::string& lines_;
    };

    bool Chance(double probability) { return std::bernoulli_distribution(probability)(rng_); }
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    ModalResult Answer(const std::string& question);
    // The window as the checker sees it, sharing the last view's history grid
    // while it is unchanged.
    WindowView View();
    std::vector<int> OpenCategories() const;
    int RandomOpenCategory();
    int BestOpenCategory();
    std::vector<int> DiceToToggle() const;
    // Runs one event, writes it into the script and checks what it did.
    bool Play(PlayerEvent event, const std::string& line, const std::function<bool()>& act);
    bool ClickDie(int die);

    double yesToExit_;
    std::mt19937_64 rng_;
    std::string pending_;  // draws and answers used by the action under way
    std::string script_;
    HeadlessWindow window_;
    RecordingDice dice_;
    GameEngine engine_;
    InvariantChecker checker_;
    HistoryGrid history_;
    long actions_ = 0;
};

}  // namespace pentazo
