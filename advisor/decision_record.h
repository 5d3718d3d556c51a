// SPDX-License-Identifier: GPL-3.0-or-later
// The record of the player's decisions, game by game: what the coach keeps
// from the program's start, before it has the table to judge them by.

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "advisor/coach_moment.h"

namespace pentazo {

// A moment of play in eight bytes: the sheet, the points banked, the step,
// the dice, the joker, and the choice set then (the hold boxes before a roll,
// the category selector at the scoring step). The game's number is kept once
// a game, by its record.
class PackedMoment {
public:
    PackedMoment() = default;
    // Throws std::out_of_range for a moment the eight bytes cannot hold.
    explicit PackedMoment(const CoachMoment& moment);
    CoachMoment Unpacked(int game) const;

private:
    std::uint16_t filled_ = 0;
    std::int16_t banked_ = 0;
    std::uint16_t dice_ = 0;   // three bits a die
    std::uint8_t upper_ = 0;   // the upper sum (6 bits), Pentazo at 50, the joker
    std::uint8_t choice_ = 0;  // the step less one (2 bits), then the holds or the category
};

// One game's decisions: each as the moment before it was made.
struct GameRecord {
    int game = 0;
    // Where the record began when that was after the game's first decision
    // (a record started in the middle of a game); none from the game's start.
    std::optional<PackedMoment> firstSeen;
    std::vector<PackedMoment> decisions;
};

// Which clicks are decisions, and where games begin and end, from the moments
// before and after each action: a hold is decided by the roll it is kept
// through, a category by the score that takes it. The first roll of a turn
// decides nothing; nor does a score that was refused (no category chosen, or
// a zero prompt answered No), which leaves the step as it was. A game ends
// with its last category; New Game in the middle of one abandons it, unrecorded.
class DecisionRecorder {
public:
    // Starts recording at `now`: a game under way is recorded from here.
    explicit DecisionRecorder(const CoachMoment& now);

    // A click of the Roll/Score button, and Game > New Game (declined or not).
    void RollOrScore(const CoachMoment& before, const CoachMoment& after);
    void NewGame(const CoachMoment& after);

    // The games finished since recording began, in order: the last
    // FinishedCount() - DroppedCount() of them with their decisions.
    std::size_t FinishedCount() const { return dropped_ + finished_.size(); }
    const GameRecord& Finished(std::size_t index) const;
    // Lets go of the decisions of the finished games before `count`, once judged.
    void DropFinished(std::size_t count);

    // The game under way, and a number that changes whenever another one starts.
    const GameRecord& Current() const { return current_; }
    std::uint64_t CurrentSerial() const { return serial_; }

    // The memory the records take, for the figures.
    std::size_t Bytes() const;

private:
    void StartGame(const CoachMoment& at);

    std::vector<GameRecord> finished_;
    std::size_t dropped_ = 0;
    GameRecord current_;
    std::uint64_t serial_ = 0;
};

}  // namespace pentazo
