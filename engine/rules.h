// SPDX-License-Identifier: GPL-3.0-or-later
// The game's fixed numbers: dice, faces, the turn's steps, fixed scores and bonuses.

#pragma once

namespace pentazo {

// Dice and faces: a die shows a face index 0 to 5 for the faces one to six.
inline constexpr int kDiceCount = 5;
inline constexpr int kFaceCount = 6;

// A turn: rolls 1 to 3, then the scoring step. RollStep counts through them.
inline constexpr int kRollsPerTurn = 3;
inline constexpr int kScoringStep = kRollsPerTurn + 1;

// The upper section earns its bonus at this sum or more.
inline constexpr int kUpperBonusThreshold = 63;
inline constexpr int kUpperBonus = 35;

// Fixed pattern scores of the lower section.
inline constexpr int kFullHouseScore = 25;
inline constexpr int kSmallStraightScore = 30;
inline constexpr int kLargeStraightScore = 40;
inline constexpr int kPentazoScore = 50;

// Joker scores that no pattern score shares. An upper category's joker score
// is its face value counted on all five dice.
inline constexpr int kThreeOfAKindJoker = 30;
inline constexpr int kFourOfAKindJoker = 40;
inline constexpr int kChanceJoker = 30;

// A five of a kind after roll 3, while Pentazo holds its score, earns this.
inline constexpr int kBonusPentazo = 100;

}  // namespace pentazo
