// SPDX-License-Identifier: GPL-3.0-or-later
// Test fixture: an engine on the headless window with scripted dice and answers.

#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <string>

#include "engine/game_engine.h"
#include "headless/headless_window.h"
#include "headless/scripted_dice.h"

namespace pentazo::testing {

// An engine on the headless window with scripted dice and scripted answers.
struct TestGame {
    TestGame() {
        window.answerQuestion = [this](const std::string&) {
            if (answers.empty()) throw ScriptDry("no answer queued");
            const ModalResult answer = answers.front();
            answers.pop_front();
            return answer;
        };
    }

    const GameState& state() const { return engine.State(); }

    // Face values 1 to 6, as a player reads them, for dice 1 to 5.
    void QueueRoll(std::initializer_list<int> values) {
        std::array<std::int32_t, kDiceCount> faces{};
        std::size_t i = 0;
        for (int value : values) faces.at(i++) = value - 1;
        dice.Queue(faces);
    }

    // Three rolls of the same dice (nothing held), leaving the turn at its
    // scoring step.
    void RollToScoring(std::initializer_list<int> values) {
        for (int roll = 0; roll < 3; ++roll) QueueRoll(values);
        for (int roll = 0; roll < 3; ++roll) engine.Button1Click();
    }

    // Picks a category and clicks Score, answering any question with `answer`.
    void Score(Category category, ModalResult answer = ModalResult::Yes) {
        window.PickSelector(static_cast<int>(category));
        answers.push_back(answer);
        engine.Button1Click();
        answers.clear();
    }

    // A whole turn: three rolls of the same dice, then the category scored.
    void PlayTurn(std::initializer_list<int> values, Category category) {
        RollToScoring(values);
        Score(category);
    }

    // Makes the Pentazo category hold 50 and leaves the next turn's third roll
    // showing five `face`s, which earns the bonus and sets the joker.
    void SetUpJoker(int face) {
        PlayTurn({6, 6, 6, 6, 6}, Category::Pentazo);
        RollToScoring({face, face, face, face, face});
    }

    std::string Cell(Category category) const { return window.cells.at(static_cast<std::size_t>(category) - 1); }
    std::string Cell(int cell) const { return window.cells.at(static_cast<std::size_t>(cell - 1)); }

    HeadlessWindow window;
    ScriptedDice dice;
    std::deque<ModalResult> answers;
    GameEngine engine{window, dice};
};

class EngineFixture : public ::testing::Test, public TestGame {};

}  // namespace pentazo::testing
