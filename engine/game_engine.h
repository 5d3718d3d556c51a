// SPDX-License-Identifier: GPL-3.0-or-later
// The game engine: the main window's handlers, working on the window through GameWindow.

#pragma once

#include <string>

#include "engine/category.h"
#include "engine/dice_source.h"
#include "engine/game_state.h"
#include "engine/game_window.h"
#include "engine/translatable.h"

namespace pentazo {

enum class ScoreOutcome { Scored, Abandoned };
enum class CloseAction { caFree, caNone };

// The game's rules: the turn cycle, scoring, totals and the end of a game.
// It holds the one GameState and works on the window through GameWindow,
// reading back the controls that carry part of the game.
class GameEngine {
public:
    GameEngine(GameWindow& window, DiceSource& dice);

    GameEngine(const GameEngine&) = delete;
    GameEngine& operator=(const GameEngine&) = delete;

    const GameState& State() const { return state_; }

    // Event handlers of the main window.
    void Button1Click();
    void ImageClick(int die);
    void Image1Click() { ImageClick(1); }
    void Image2Click() { ImageClick(2); }
    void Image3Click() { ImageClick(3); }
    void Image4Click() { ImageClick(4); }
    void Image5Click() { ImageClick(5); }
    void New1Click();
    // The close decision: asks once the Roll/Score button has been used.
    CloseAction FormClose();

    // The texts of the message boxes the game asks for, as the engine gives
    // them to the window (engine/translatable.h).
    static constexpr std::string_view kQuitGameQuestion =
        PENTAZO_TRANSLATABLE("Message", "Are you sure you want to quit this game?");
    static constexpr std::string_view kExitQuestion =
        PENTAZO_TRANSLATABLE("Message", "Are you sure you want to exit Pentazo?");
    static constexpr std::string_view kBonusMessage =
        PENTAZO_TRANSLATABLE("Message", "Congratulations! You got a Bonus Pentazo.");
    static constexpr std::string_view kNoCategoryMessage =
        PENTAZO_TRANSLATABLE("Message", "You must choose a category!");
    //: The end of a game; %1 is the game's total.
    static constexpr std::string_view kGameOverMessage =
        PENTAZO_TRANSLATABLE("Message", "Game Over! Game Total of %1.");

private:
    // The steps of a click, in the order a click runs them.
    void Roll();
    void CheckFiveOfAKindBonus();
    ScoreOutcome ScoreChosenCategory();
    void ResetAfterScoring();
    void UpdateUpperTotal();
    bool IsSheetComplete() const;
    void FinishGame();
    void AdvanceRollStep();

    ScoreOutcome ScoreCategory(const CategoryRule& rule);
    void WriteScore(const CategoryRule& rule, std::int32_t value);
    void ResetControls();
    void ClearSlots();
    bool CellFilled(int cell) const { return !window_.CellText(cell).empty(); }
    bool Confirm(std::string_view question);
    void Notify(std::string_view message);

    GameWindow& window_;
    DiceSource& dice_;
    GameState state_;
};

}  // namespace pentazo
