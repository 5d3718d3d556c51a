// SPDX-License-Identifier: GPL-3.0-or-later
// Dice and answers queued by a script, for replays and tests.

#pragma once

#include <deque>
#include <stdexcept>

#include "engine/dice_source.h"
#include "engine/game_window.h"

namespace pentazo {

// Thrown when a script has no draws or no answer left for what the game asks.
class ScriptDry : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Dice that roll what they are told, in order.
class ScriptedDice final : public DiceSource {
public:
    // Face indices 0 to 5, for dice 1 to 5.
    void Queue(std::array<std::int32_t, kDiceCount> faces) { queue_.push_back(faces); }
    std::size_t Queued() const { return queue_.size(); }

    std::array<std::int32_t, kDiceCount> Draw() override {
        if (queue_.empty()) throw ScriptDry("a roll with no draws queued");
        const auto faces = queue_.front();
        queue_.pop_front();
        return faces;
    }

private:
    std::deque<std::array<std::int32_t, kDiceCount>> queue_;
};

}  // namespace pentazo
