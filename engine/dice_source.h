// SPDX-License-Identifier: GPL-3.0-or-later
// Where the five draws of a roll come from: fair random dice, or a test's script.

#pragma once

#include <array>
#include <cstdint>
#include <random>

#include "engine/game_state.h"

namespace pentazo {

// Where the five draws of a roll come from.
class DiceSource {
public:
    virtual ~DiceSource() = default;
    // Five face indices 0 to 5, for die positions 1 to 5.
    virtual std::array<std::int32_t, kDiceCount> Draw() = 0;
};

// Fair dice from a Mersenne Twister. The program seeds it once per run from
// the system's entropy source; tests and tools pass a seed to replay a run.
class RandomDiceSource final : public DiceSource {
public:
    RandomDiceSource();
    explicit RandomDiceSource(std::uint64_t seed);
    std::array<std::int32_t, kDiceCount> Draw() override;

private:
    std::mt19937_64 generator_;
    std::uniform_int_distribution<int> face_{0, kFaceCount - 1};
};

}  // namespace pentazo
