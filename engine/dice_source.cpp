// SPDX-License-Identifier: GPL-3.0-or-later
// Fair dice from a Mersenne Twister, seeded once per run or by the caller.

#include "engine/dice_source.h"

namespace pentazo {
namespace {

std::mt19937_64 SeededFromDevice() {
    std::random_device device;
    std::seed_seq seq{device(), device(), device(), device()};
    return std::mt19937_64(seq);
}

}  // namespace

RandomDiceSource::RandomDiceSource() : generator_(SeededFromDevice()) {}

RandomDiceSource::RandomDiceSource(std::uint64_t seed) : generator_(seed) {}

std::array<std::int32_t, kDiceCount> RandomDiceSource::Draw() {
    std::array<std::int32_t, kDiceCount> draws{};
    for (auto& value : draws) value = face_(generator_);
    return draws;
}

}  // namespace pentazo
