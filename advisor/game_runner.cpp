// SPDX-License-Identifier: GPL-3.0-or-later
// One whole game through the real engine on a headless window, decided by a player.

#include "advisor/game_runner.h"

#include <stdexcept>
#include <string>

#include "engine/game_engine.h"
#include "engine/history_record.h"
#include "headless/headless_window.h"

namespace pentazo {
namespace {

// Finds the game's column in the window's history, then the row whose field matches, and parses
// its text; a missing column or row throws logic_error.
int HistoryValue(const HeadlessWindow& window, int column, std::int32_t GameState::*field) {
    const auto games = window.history.find(column);
    if (games == window.history.end()) throw std::logic_error("the game left no history column");
    for (std::size_t row = 0; row < kHistoryRows.size(); ++row) {
        if (kHistoryRows[row].field == field) return std::stoi(games->second[row]);
    }
    throw std::logic_error("no history row for the field");
}

}  // namespace

GameResult PlayGame(Player& player, DiceSource& dice) {
    HeadlessWindow window;
    window.recordBoxes = false;
    GameEngine engine(window, dice);
    // The number is read before play because it names the history column the result is read from
    // afterwards.
    const int game = engine.State().GameNumber;

    // Each turn is one click for roll 1, two holds each followed by a roll, then a category and a
    // click to score.
    for (int turn = 0; turn < kCategoryCount; ++turn) {
        engine.Button1Click();
        for (int hold = 0; hold < 2; ++hold) {
            const HoldSet wanted = player.Holds(ReadPosition(engine.State(), window));
            for (int die = 1; die <= kDiceCount; ++die) {
                // ImageClick toggles a hold, so only the dice whose box differs from the wanted
                // hold are clicked.
                if (window.HoldChecked(die) != wanted[static_cast<std::size_t>(die - 1)]) engine.ImageClick(die);
            }
            engine.Button1Click();
        }
        window.PickSelector(static_cast<int>(player.Choose(ReadPosition(engine.State(), window))));
        engine.Button1Click();
        // A score sets the step back to 1; any other step means the category was refused and the
        // turns would fall out of step.
        if (engine.State().RollStep != 1) throw std::logic_error("the chosen category was not scored");
    }
    return {HistoryValue(window, game, &GameState::GameTotal), HistoryValue(window, game, &GameState::UpperBonus) > 0,
            HistoryValue(window, game, &GameState::BonusPentazoTotal)};
}

}  // namespace pentazo
