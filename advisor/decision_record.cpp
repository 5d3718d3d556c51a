// SPDX-License-Identifier: GPL-3.0-or-later
// Recording the player's decisions compactly, game by game.

#include "advisor/decision_record.h"

#include <algorithm>
#include <stdexcept>

namespace pentazo {
namespace {

// A face index from 0 to 5 fits in three bits, so the five dice take 15 of the 16 bits of dice_.
constexpr int kDieBits = 3;
// The upper sum takes the low six bits of upper_, so it must stay below 64; the two bits above it
// hold the Pentazo-at-50 flag and the joker.
constexpr int kUpperBits = 6;
// The step less one takes the low two bits of choice_; the holds or the category are shifted above
// them into the remaining six bits.
constexpr int kStepBits = 2;
// Two holds and a score a turn.
constexpr std::size_t kDecisionsAGame = kCategoryCount * 3;

}  // namespace

PackedMoment::PackedMoment(const CoachMoment& moment) {
    const Position& p = moment.position;
    // These checks follow the field widths: banked must fit an int16, the upper sum six bits, and
    // the step must run from 1 to kScoringStep.
    if (p.banked < 0 || p.banked > INT16_MAX || p.sheet.upper < 0 || p.sheet.upper >= (1 << kUpperBits) ||
        p.rollStep < 1 || p.rollStep > kScoringStep) {
        throw std::out_of_range("a moment the coach cannot record");
    }
    filled_ = p.sheet.filled;
    banked_ = static_cast<std::int16_t>(p.banked);
    for (std::size_t die = 0; die < kDiceCount; ++die) {
        if (p.dice[die] < 0 || p.dice[die] >= kFaceCount) throw std::out_of_range("a die the coach cannot record");
        // Die i lands at bit 3*i; faces {2,0,5,1,3} give 2 + 5<<6 + 1<<9 + 3<<12 = 13122.
        dice_ = static_cast<std::uint16_t>(dice_ | p.dice[die] << (kDieBits * die));
    }
    upper_ = static_cast<std::uint8_t>(p.sheet.upper | (p.sheet.pentazo50 ? 1 : 0) << kUpperBits |
                                       (p.joker ? 1 : 0) << (kUpperBits + 1));
    int choice = 0;
    if (p.rollStep == kScoringStep) {
        // At the scoring step the choice is the category's number, with 0 for none checked, so
        // Unpacked reads a 0 back as no category.
        choice = moment.checked ? static_cast<int>(*moment.checked) : 0;
    } else {
        // Before a roll each held box sets the bit of its die; holding dice 1 and 3 (indices 0 and
        // 2) gives 0b101 = 5.
        for (std::size_t die = 0; die < kDiceCount; ++die) choice |= (moment.held[die] ? 1 : 0) << die;
    }
    // Step 2 with that hold packs as (2 - 1) | 5 << 2 = 21.
    choice_ = static_cast<std::uint8_t>((p.rollStep - 1) | choice << kStepBits);
}

// The masks and shifts of the constructor are undone here; the game number comes from the caller
// because a GameRecord keeps it once, and every other field of the moment stays at its default.
CoachMoment PackedMoment::Unpacked(int game) const {
    CoachMoment moment;
    Position& p = moment.position;
    p.sheet.filled = filled_;
    p.sheet.upper = upper_ & ((1 << kUpperBits) - 1);
    p.sheet.pentazo50 = (upper_ >> kUpperBits & 1) != 0;
    p.joker = (upper_ >> (kUpperBits + 1) & 1) != 0;
    p.banked = banked_;
    for (std::size_t die = 0; die < kDiceCount; ++die) p.dice[die] = dice_ >> (kDieBits * die) & ((1 << kDieBits) - 1);
    // Adding one undoes the step less one that was stored.
    p.rollStep = (choice_ & ((1 << kStepBits) - 1)) + 1;
    const int choice = choice_ >> kStepBits;
    if (p.rollStep == kScoringStep) {
        if (choice != 0) moment.checked = static_cast<Category>(choice);
    } else {
        for (std::size_t die = 0; die < kDiceCount; ++die) moment.held[die] = (choice >> die & 1) != 0;
    }
    moment.game = game;
    return moment;
}

DecisionRecorder::DecisionRecorder(const CoachMoment& now) {
    StartGame(now);
    // Nothing is decided before the holds for roll 2 of the first turn.
    if (now.position.sheet.filled != 0 || now.position.rollStep > 2) current_.firstSeen = PackedMoment(now);
}

void DecisionRecorder::StartGame(const CoachMoment& at) {
    current_ = GameRecord{};
    current_.game = at.game;
    // A whole game's decisions at most: the record never grows twice its size.
    current_.decisions.reserve(kDecisionsAGame);
    // The serial goes up with each fresh record, so CurrentSerial tells when another game has
    // begun.
    ++serial_;
}

void DecisionRecorder::RollOrScore(const CoachMoment& before, const CoachMoment& after) {
    const int step = before.position.rollStep;
    // Roll 1 decides nothing; a score that was refused leaves the step as it was.
    if (step == 1 || after.position.rollStep == step) return;
    if (step == kScoringStep && !before.checked) return;

    current_.game = before.game;
    current_.decisions.emplace_back(before);
    // The game is over when the category taken fills the last empty bit of the sheet; its record
    // then moves to finished_, and a new one starts from the moment after.
    const bool last = step == kScoringStep &&
                      (before.position.sheet.filled | SheetState::Bit(*before.checked)) == SheetState::kAllFilled;
    if (last) {
        finished_.push_back(std::move(current_));
        StartGame(after);
    }
}

void DecisionRecorder::NewGame(const CoachMoment& after) {
    // Declined, the game goes on; accepted, the game under way is dropped.
    if (IsFresh(after.position) && (!current_.decisions.empty() || current_.firstSeen)) StartGame(after);
    current_.game = after.game;
}

const GameRecord& DecisionRecorder::Finished(std::size_t index) const {
    // Indices count every game finished since recording began, so one below dropped_ has already
    // been let go.
    if (index < dropped_ || index >= FinishedCount()) throw std::out_of_range("no such finished game is kept");
    return finished_[index - dropped_];
}

void DecisionRecorder::DropFinished(std::size_t count) {
    if (count <= dropped_) return;
    // Count is absolute: with dropped_ = 2 and three games kept, count 4 drops min(4, 5) - 2 = 2
    // and leaves dropped_ at 4.
    const std::size_t drop = std::min(count, FinishedCount()) - dropped_;
    finished_.erase(finished_.begin(), finished_.begin() + static_cast<std::ptrdiff_t>(drop));
    dropped_ += drop;
}

std::size_t DecisionRecorder::Bytes() const {
    // Capacities are counted rather than sizes, because reserved room takes memory too.
    std::size_t bytes = sizeof(*this) + finished_.capacity() * sizeof(GameRecord);
    for (const GameRecord& game : finished_) bytes += game.decisions.capacity() * sizeof(PackedMoment);
    return bytes + current_.decisions.capacity() * sizeof(PackedMoment);
}

// The fields take 2 + 2 + 2 + 1 + 1 bytes, with no room for padding.
static_assert(sizeof(PackedMoment) == 8, "a decision is recorded in eight bytes");

}  // namespace pentazo
