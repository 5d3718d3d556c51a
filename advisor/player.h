// SPDX-License-Identifier: GPL-3.0-or-later
// Ways of playing a game: the advised player and a simple chaser, for simulations.

#pragma once

#include "advisor/advisor.h"
#include "advisor/position.h"

namespace pentazo {

// A way of playing: the holds before rolls 2 and 3, and the category to score.
class Player {
public:
    virtual ~Player() = default;
    virtual HoldSet Holds(const Position& position) = 0;
    virtual Category Choose(const Position& position) = 0;
};

// Always takes the advisor's first choice. Over the optimal table this is
// optimal play; over a future worth nothing it plays for the best score of
// the turn in hand and nothing beyond.
class AdvisedPlayer final : public Player {
public:
    explicit AdvisedPlayer(TurnSolver::Future future) : advisor_(std::move(future)) {}
    HoldSet Holds(const Position& position) override;
    Category Choose(const Position& position) override;

private:
    Advisor advisor_;
};

// Holds every die of the face it has most of (the higher face on a tie),
// chasing five of a kind, and scores whatever category pays most at once.
class ChasingPlayer final : public Player {
public:
    HoldSet Holds(const Position& position) override;
    Category Choose(const Position& position) override;
};

// A future worth nothing: only the points of the turn count.
TurnSolver::Future NoFuture();

}  // namespace pentazo
