// SPDX-License-Identifier: GPL-3.0-or-later
// The rule checker: what must hold after every event of a session.

#include "tests/robust/invariant_checker.h"

#include <algorithm>
#include <sstream>
#include <string_view>
#include <utility>

#include "tests/robust/score_oracle.h"

namespace pentazo {
namespace {

// The checker restates the rules' numbers and texts on purpose rather than
// reading them from the engine: a wrong change there must not move the oracle
// with it.
constexpr std::array<std::string_view, 4> kPrompts{"Roll #1 of 3", "Roll #2 of 3", "Roll #3 of 3", "Select Category"};
// The category names used in each category's zero question, at index N - 1 for category N.
constexpr std::array<std::string_view, kCategoryCount> kPlurals{
    "Aces",         "Twos",        "Threes",          "Fours",           "Fives",    "Sixes",  "3 of a Kinds",
    "4 of a Kinds", "Full Houses", "Small Straights", "Large Straights", "Pentazos", "Chances"};
constexpr std::string_view kQuitQuestion = "Are you sure you want to quit this game?";
constexpr std::string_view kExitQuestion = "Are you sure you want to exit Pentazo?";
constexpr std::string_view kNoCategory = "You must choose a category!";
constexpr std::string_view kBonusMessage = "Congratulations! You got a Bonus Pentazo.";
constexpr std::string_view kGameOver = "Game Over! Game Total of ";
constexpr std::string_view kHelpMissing = "There was a problem opening Pentazo Help! The file may be missing.";
// Pentazo is the twelfth category, and category cells share their category's number.
constexpr int kPentazoCell = 12;
// After the three rolls, step 4 is scoring, whose prompt is kPrompts[3].
constexpr int kScoringRollStep = 4;
// 12 × 100.
constexpr int kMaxBonusTotal = 1200;  // a bonus in each of the twelve turns after the first Pentazo

template <typename... Parts>
std::string Cat(const Parts&... parts) {
    // The fold streams every part in order, so numbers and texts mix in one message.
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

// A cell's number: plain decimal, no sign, no leading zero.
std::optional<int> Number(std::string_view text) {
    // At most nine digits keeps the value within int, since 999,999,999 < 2^31. "0" alone passes,
    // but "05" does not. An empty text yields nullopt, which CellValue reads as 0.
    if (text.empty() || text.size() > 9 || (text.size() > 1 && text[0] == '0')) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The score slot of category N: the six upper slots, then (past the upper
// total and bonus) the seven lower ones.
std::int32_t SlotOf(const GameState& state, int category) {
    // Slots 6 and 7 hold the upper total and bonus. Category 3 maps to index 2, and category 7
    // maps to index 8.
    const auto index = static_cast<std::size_t>(category <= 6 ? category - 1 : category + 1);
    return state.*kScoreSlots[index].slot;
}

// An empty cell counts as 0, and so does any text that is not a number.
int CellValue(const WindowView& view, int cell) { return Number(view.Cell(cell)).value_or(0); }

bool SheetEmpty(const WindowView& view) {
    return std::all_of(view.cells.begin(), view.cells.end(), [](const std::string& t) { return t.empty(); });
}

bool UpperFilled(const WindowView& view) {
    for (int cell = 1; cell <= 6; ++cell) {
        if (view.Cell(cell).empty()) return false;
    }
    return true;
}

// The checked selector, 0 when none is, -1 when more than one is.
int CheckedSelector(const WindowView& view) {
    int found = 0;
    for (int n = 1; n <= kCategoryCount; ++n) {
        if (!view.selectorChecked[static_cast<std::size_t>(n - 1)]) continue;
        // A second checked selector returns at once, so -1 wins over any later one.
        if (found != 0) return -1;
        found = n;
    }
    return found;
}

int StepOfPrompt(std::string_view prompt) {
    const auto it = std::find(kPrompts.begin(), kPrompts.end(), prompt);
    // The prompt's position plus one gives steps 1 to 4; an unknown prompt gives 0.
    return it == kPrompts.end() ? 0 : static_cast<int>(it - kPrompts.begin()) + 1;
}

bool ScoreAllowed(int category, int value) {
    // Upper values must be multiples of the face: Threes 9 passes, Threes 10 fails. For the lower
    // categories, `sum` is the range of a five-dice total, 5 to 30.
    if (value < 0 || value > MaxScore(category)) return false;
    if (category <= 6) return value % category == 0;
    const bool sum = value >= 5 && value <= 30;
    switch (category) {
        // Category 7 takes 0 or a dice sum. Category 8 also accepts 40, Chance must be a sum, and
        // categories 9 to 12 are 0 or their maximum.
        case 7: return value == 0 || sum;
        case 8: return value == 0 || sum || value == 40;
        case 13: return sum;
        default: return value == 0 || value == MaxScore(category);
    }
}

bool AllJoker(const WindowView& view) {
    // An image with no picture is not equal to kJokerPicture, so it makes the result false.
    return std::all_of(view.image.begin(), view.image.end(),
                       [](const std::optional<int>& p) { return p == kJokerPicture; });
}

bool FiveAlike(const GameState& s) {
    return std::all_of(s.DieFace.begin(), s.DieFace.end(), [&](std::int32_t f) { return f == s.DieFace[0]; });
}

bool FacesInRange(const std::array<std::int32_t, kDiceCount>& faces) {
    return std::all_of(faces.begin(), faces.end(), [](std::int32_t f) { return f >= 0 && f < kFaceCount; });
}

// 63 gives 35 and 62 gives 0.
int UpperBonusFor(int upperTotal) { return upperTotal >= 63 ? 35 : 0; }

// The history column a finished sheet must leave, row 0 still to be filled.
HistoryColumn ColumnOfSheet(const WindowView& view) {
    // This maps each history row to its sheet cell. Row 7 reads cell 14, row 8 reads 15, rows 9 to
    // 15 read cells 7 to 13, and rows 16 and 17 swap cells 16 and 17. Row 0 has no cell.
    constexpr std::array<int, kHistoryRowCount> kCellOfRow{0, 1, 2, 3,  4,  5,  6,  14, 15,
                                                           7, 8, 9, 10, 11, 12, 13, 17, 16};
    HistoryColumn column;
    // Each row gets the leading space the history uses, so "63" becomes " 63".
    for (std::size_t row = 1; row < column.size(); ++row) column[row] = " " + view.Cell(kCellOfRow[row]);
    return column;
}

// A column's rows must add up: upper total, bonus and game total.
std::string ColumnSumError(const HistoryColumn& column) {
    std::array<int, kHistoryRowCount> v{};
    for (std::size_t row = 0; row < column.size(); ++row) {
        // A row must be a space followed by a plain number. A lone space fails, and so does an
        // unset row 0.
        const auto value =
            column[row].size() > 1 && column[row][0] == ' ' ? Number(column[row].substr(1)) : std::nullopt;
        if (!value) return Cat("row ", row, " holds '", column[row], "'");
        v[row] = *value;
    }
    int upper = 0;
    // Rows 1 to 6 are the six upper categories.
    for (std::size_t row = 1; row <= 6; ++row) upper += v[row];
    if (v[7] != upper) return Cat("upper total ", v[7], " is not the sum ", upper);
    if (v[8] != UpperBonusFor(upper)) return Cat("upper bonus ", v[8], " for an upper total of ", upper);
    int total = 0;
    // Rows 7 to 16 cover the upper total, the upper bonus, the seven lower categories and Bonus
    // Pentazo. For example, 63 + 35 + 20 + 0 + 25 + 30 + 40 + 50 + 22 + 100 = 385.
    for (std::size_t row = 7; row <= 16; ++row) total += v[row];
    if (v[17] != total) return Cat("game total ", v[17], " is not the sum ", total);
    return {};
}

}  // namespace

// Failures pile up instead of stopping the check, so one event can report several.
void InvariantChecker::Fail(std::string what) { failures_.push_back(std::move(what)); }

// `std::exchange` leaves the list empty, so each failure is handed out once.
std::vector<std::string> InvariantChecker::TakeFailures() { return std::exchange(failures_, {}); }

InvariantChecker::SnapshotPtr InvariantChecker::Take(WindowView view, const GameState* state) {
    // The state is copied, or left out when none is given. The shared pointer lets last_ and
    // lastRest_ hold the same snapshot.
    return std::make_shared<const Snapshot>(
        Snapshot{std::move(view), state ? std::optional<GameState>(*state) : std::nullopt});
}

void InvariantChecker::Start(WindowView startView, const GameState* state) {
    const SnapshotPtr snapshot = Take(std::move(startView), state);
    const Snapshot& now = *snapshot;
    const WindowView& view = now.view;
    if (!SheetEmpty(view)) Fail("the sheet is not empty at start");
    for (std::size_t die = 0; die < kDiceCount; ++die) {
        if (!view.holdVisible[die]) Fail(Cat("hold box ", die + 1, " is hidden at start"));
    }
    if (view.history.size() != kHistoryInitialColCount)
        Fail(Cat("the history starts with ", view.history.size(), " columns"));
    // The emptiness test keeps `history[0]` from being read on an empty grid.
    for (std::size_t row = 0; row < kHistoryRowCount && !view.history.empty(); ++row) {
        if (view.history[0][row] != kHistoryRows[row].header)
            Fail(Cat("history header ", row, " reads '", view.history[0][row], "'"));
    }
    if (state) {
        // A default-built GameState is what a fresh game must equal.
        const GameState fresh;
        if (*state != fresh) Fail("the game does not start from a fresh state");
    }
    CheckSheet(now, true);
    CheckTurn(now);
    // lastRest_ is set before CheckHistory, because CheckHistory compares against it. At start the
    // grid is compared with itself, so every game column must be empty.
    last_ = lastRest_ = snapshot;
    CheckHistory(now);
}

void InvariantChecker::OnBox(const std::string& text, WindowView view, const GameState* state) {
    // A box opens in the middle of an event, so the sheet is checked with atRest false. Only last_
    // moves, so state changes are still compared from rest to rest.
    ++boxesSeen_;
    const SnapshotPtr snapshot = Take(std::move(view), state);
    CheckBox(text, *snapshot);
    CheckSheet(*snapshot, false);
    CheckSheetChange(*last_, *snapshot, text == kBonusMessage);
    last_ = snapshot;
}

void InvariantChecker::AfterEvent(PlayerEvent event, WindowView view, const GameState* state) {
    const SnapshotPtr snapshot = Take(std::move(view), state);
    const Snapshot& now = *snapshot;
    CheckSheet(now, true);
    // The sheet is compared with last_, which may be a box seen during this event. The state is
    // compared with lastRest_, the end of the previous event.
    CheckSheetChange(*last_, now, false);
    CheckTurn(now);
    if (now.state && lastRest_->state) CheckStateChange(event, *lastRest_, now);
    CheckPlayerOnlyChange(event, *lastRest_, now);
    // The very grid checked at the last rest, with no game ended since, would
    // pass the same checks again.
    if (pending_ || !now.view.history.SameAs(lastRest_->view.history)) CheckHistory(now);
    last_ = lastRest_ = snapshot;
}

void InvariantChecker::CheckSheet(const Snapshot& now, bool atRest) {
    const WindowView& v = now.view;
    const GameState* s = now.state ? &*now.state : nullptr;
    for (int cell = 1; cell <= kCellCount; ++cell) {
        if (!v.Cell(cell).empty() && !Number(v.Cell(cell))) {
            // The check returns at the first non-number, because the later checks read every cell
            // as a number.
            Fail(Cat("cell ", cell, " reads '", v.Cell(cell), "', not a plain number"));
            return;
        }
    }
    for (int n = 1; n <= kCategoryCount; ++n) {
        const bool filled = !v.Cell(n).empty();
        const int value = CellValue(v, n);
        if (filled && !ScoreAllowed(n, value)) Fail(Cat("category ", n, " holds ", value, ", out of its range"));
        // An empty cell reads 0, so its slot must also hold 0.
        if (s && SlotOf(*s, n) != value)
            Fail(Cat("category ", n, " shows '", v.Cell(n), "' but its slot holds ", SlotOf(*s, n)));
    }

    const bool upper = UpperFilled(v);
    // The total and bonus cells must be filled exactly when all six upper cells are.
    if (v.Cell(kUpperTotalCell).empty() == upper || v.Cell(kUpperBonusCell).empty() == upper) {
        Fail(Cat("upper total and bonus cells read '", v.Cell(kUpperTotalCell), "' and '", v.Cell(kUpperBonusCell),
                 "' with the upper section ", upper ? "filled" : "open"));
    }
    if (upper) {
        int sum = 0;
        for (int cell = 1; cell <= 6; ++cell) sum += CellValue(v, cell);
        if (CellValue(v, kUpperTotalCell) != sum) Fail(Cat("upper total ", v.Cell(kUpperTotalCell), " is not ", sum));
        if (CellValue(v, kUpperBonusCell) != UpperBonusFor(sum))
            Fail(Cat("upper bonus ", v.Cell(kUpperBonusCell), " for ", sum));
    }
    if (s && (s->UpperTotal != CellValue(v, kUpperTotalCell) || s->UpperBonus != CellValue(v, kUpperBonusCell))) {
        Fail(Cat("upper total and bonus hold ", s->UpperTotal, " and ", s->UpperBonus, " against the cells '",
                 v.Cell(kUpperTotalCell), "' and '", v.Cell(kUpperBonusCell), "'"));
    }

    const std::string& pentazo = v.Cell(kPentazoCell);
    const std::string& bonus = v.Cell(kBonusPentazoCell);
    const int bonusValue = CellValue(v, kBonusPentazoCell);
    // The bonus must be a multiple of 100 up to 1200; an empty cell reads 0 and passes.
    if (bonusValue % 100 != 0 || bonusValue > kMaxBonusTotal) Fail(Cat("bonus total ", bonusValue, " is out of range"));
    // A bonus needs a filled Pentazo. A zeroed Pentazo must show a bonus of "0", and any bonus
    // above 0 needs a Pentazo of "50".
    if ((pentazo.empty() && !bonus.empty()) || (pentazo == "0" && bonus != "0") ||
        (bonusValue > 0 && pentazo != "50")) {
        Fail(Cat("bonus cell '", bonus, "' beside Pentazo '", pentazo, "'"));
    }
    if (s && s->BonusPentazoTotal != bonusValue)
        Fail(Cat("bonus total ", s->BonusPentazoTotal, " shown as '", bonus, "'"));

    const std::string& total = v.Cell(kGameTotalCell);
    if (!total.empty()) {
        int sum = 0;
        // Cells 7 to 15 are the seven lower categories plus the upper total and bonus.
        for (int cell = 7; cell <= 15; ++cell) sum += CellValue(v, cell);
        sum += bonusValue;
        // The total appears only while the game-over box is open; at rest the sheet is already
        // cleared.
        if (atRest) Fail(Cat("the game total shows '", total, "' between events"));
        if (CellValue(v, kGameTotalCell) != sum) Fail(Cat("game total ", total, " is not the sum ", sum));
    }
    if (s && s->GameTotal != CellValue(v, kGameTotalCell))
        Fail(Cat("game total ", s->GameTotal, " shown as '", total, "'"));
    // When no game is active, every cell must be blank between events.
    if (s && atRest && !s->GameActive && !SheetEmpty(v)) Fail("the sheet is not empty while no game is active");
}

void InvariantChecker::CheckSheetChange(const Snapshot& before, const Snapshot& now, bool bonusBox) {
    const WindowView& b = before.view;
    const WindowView& v = now.view;
    // An empty sheet is a new game, so there is nothing to compare.
    if (SheetEmpty(v)) {
        if (bonusBox) Fail("the bonus message came with an empty sheet");
        return;  // a new game, or nothing written yet
    }
    std::vector<int> newlyFilled;
    for (int n = 1; n <= kCategoryCount; ++n) {
        // A filled category never changes, and at most one empty category fills per event.
        if (!b.Cell(n).empty()) {
            if (v.Cell(n) != b.Cell(n)) Fail(Cat("category ", n, " changed from ", b.Cell(n), " to '", v.Cell(n), "'"));
        } else if (!v.Cell(n).empty()) {
            newlyFilled.push_back(n);
        }
    }
    if (newlyFilled.size() > 1) Fail(Cat(newlyFilled.size(), " categories were filled by one event"));
    if (newlyFilled.size() == 1 && before.state && now.state) {
        const int n = newlyFilled[0];
        // The joker comes from the state before the event, and the dice from the state after it.
        const int expected = ExpectedScore(n, now.state->DieFace, before.state->JokerActive);
        if (CellValue(v, n) != expected) {
            Fail(Cat("category ", n, " scored ", v.Cell(n), " where ", expected, " was due",
                     before.state->JokerActive ? " under the joker" : ""));
        }
    }
    for (int cell : {kUpperTotalCell, kUpperBonusCell}) {
        if (!b.Cell(cell).empty() && v.Cell(cell) != b.Cell(cell))
            Fail(Cat("cell ", cell, " changed from ", b.Cell(cell)));
    }

    const std::string& was = b.Cell(kBonusPentazoCell);
    const std::string& is = v.Cell(kBonusPentazoCell);
    if (is.empty()) {
        if (!was.empty()) Fail(Cat("the bonus cell was emptied mid-game from ", was));
        if (bonusBox) Fail("the bonus message came without a bonus");
        return;
    }
    // An empty cell reads 0, so going from "" or "0" to "100" is a change of 100. The cell may
    // only stay the same or grow by 100, and it grows exactly when the bonus message came.
    const int delta = CellValue(v, kBonusPentazoCell) - CellValue(b, kBonusPentazoCell);
    if (delta != 0 && delta != 100) Fail(Cat("the bonus cell went from '", was, "' to ", is));
    if ((delta == 100) != bonusBox)
        Fail(Cat("the bonus cell went from '", was, "' to ", is, bonusBox ? " at" : " without", " the bonus message"));
    if (delta == 100) {
        if (b.Cell(kPentazoCell) != "50") Fail(Cat("a bonus was given with Pentazo at '", b.Cell(kPentazoCell), "'"));
        if (now.state && !FiveAlike(*now.state)) Fail("a bonus was given without five of a kind");
    }
    // A new "0" in the bonus cell needs Pentazo to go from empty to "0", or the game total to
    // appear as the game ends.
    if (was.empty() && delta == 0 && !(b.Cell(kPentazoCell).empty() && v.Cell(kPentazoCell) == "0") &&
        v.Cell(kGameTotalCell).empty()) {
        Fail("the bonus cell was set to 0 without Pentazo being zeroed or the game ending");
    }
}

void InvariantChecker::CheckTurn(const Snapshot& now) {
    const WindowView& v = now.view;
    const GameState* s = now.state ? &*now.state : nullptr;
    // Without a state, the step is read back from the prompt, and an unknown prompt gives 0, which
    // fails here.
    const int step = s ? s->RollStep : StepOfPrompt(v.prompt);
    if (step < 1 || step > kScoringRollStep) {
        Fail(Cat("step ", step, " with the prompt '", v.prompt, "'"));
        return;
    }
    if (v.prompt != kPrompts[static_cast<std::size_t>(step - 1)]) Fail(Cat("prompt '", v.prompt, "' at step ", step));
    if (v.buttonCaption != (step == kScoringRollStep ? "Score" : "Roll"))
        Fail(Cat("button '", v.buttonCaption, "' at step ", step));

    for (std::size_t die = 0; die < kDiceCount; ++die) {
        const bool checked = v.holdChecked[die];
        const bool enabled = v.holdEnabled[die];
        const bool visible = v.holdVisible[die];
        // At step 1 the boxes are unchecked and disabled. At steps 2 and 3 they are enabled and
        // shown. At scoring they are unchecked, disabled and hidden.
        const bool ok = step == 1                 ? !checked && !enabled
                        : step < kScoringRollStep ? enabled && visible
                                                  : !checked && !enabled && !visible;
        if (!ok)
            Fail(Cat("hold box ", die + 1, " checked ", checked, " enabled ", enabled, " visible ", visible,
                     " at step ", step));
    }

    if (CheckedSelector(v) < 0) Fail("more than one selector is checked");
    for (int n = 1; n <= kCategoryCount; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        // Selectors are enabled only at scoring, and only for empty categories.
        const bool shouldEnable = step == kScoringRollStep && v.Cell(n).empty();
        if (v.selectorEnabled[i] != shouldEnable)
            Fail(Cat("selector ", n, " enabled ", v.selectorEnabled[i], " at step ", step));
        if (v.selectorChecked[i] && !v.selectorEnabled[i]) Fail(Cat("selector ", n, " is checked while disabled"));
    }

    const bool joker = AllJoker(v);
    for (std::size_t die = 0; die < kDiceCount; ++die) {
        const auto& picture = v.image[die];
        if (step == 1) {
            if (picture) Fail(Cat("die ", die + 1, " shows picture ", *picture, " at step 1"));
        } else if (!(step == kScoringRollStep && joker)) {
            if (!picture || *picture < 0 || *picture >= kFaceCount || (s && *picture != s->DieFace[die])) {
                Fail(
                    Cat("die ", die + 1, " shows ", picture ? std::to_string(*picture) : "nothing", " at step ", step));
            }
        }
    }

    if (!s) return;
    if (step == kScoringRollStep && joker != s->JokerActive)
        Fail(Cat("joker pictures ", joker, " with JokerActive ", s->JokerActive));
    if (s->JokerActive && (step != kScoringRollStep || v.Cell(kPentazoCell) != "50" || !FiveAlike(*s))) {
        Fail(Cat("JokerActive at step ", step, " with Pentazo '", v.Cell(kPentazoCell), "'"));
    }
    if (!s->GameActive && step != 1) Fail(Cat("no game is active at step ", step));
    if (!s->ExitNeedsConfirm && (s->GameActive || s->FaceList)) Fail("the game moved before the first click");
    if (s->ExitNeedsConfirm && !s->FaceList) Fail("no face list after a click");
    if (s->GameNumber < 1) Fail(Cat("game number ", s->GameNumber));
    if (!FacesInRange(s->DieFace) || !FacesInRange(s->DieRoll)) Fail("a die holds a face index out of range");
    if (s->FaceList && FacesInRange(s->DieFace)) {
        std::array<std::int32_t, kDiceCount> sorted = s->DieFace;
        std::sort(sorted.begin(), sorted.end());
        FaceTextList expected;
        // Each face index becomes one digit, in sorted order. DieFace {4, 0, 2, 2, 5} gives "0",
        // "2", "2", "4", "5".
        for (auto face : sorted) expected.push_back(std::string(1, static_cast<char>('0' + face)));
        if (*s->FaceList != expected) Fail("the face list does not match the dice");
    }
}

void InvariantChecker::CheckStateChange(PlayerEvent event, const Snapshot& before, const Snapshot& now) {
    const GameState& b = *before.state;
    const GameState& s = *now.state;
    if (b.ExitNeedsConfirm && !s.ExitNeedsConfirm) Fail("ExitNeedsConfirm was cleared");
    // The step may stay put, advance by one (with 4 wrapping to 1), or go back to 1.
    const int next = b.RollStep == kScoringRollStep ? 1 : b.RollStep + 1;
    if (s.RollStep != b.RollStep && s.RollStep != next && s.RollStep != 1)
        Fail(Cat("step went from ", b.RollStep, " to ", s.RollStep));

    if (s.GameNumber != b.GameNumber) {
        // The number may only rise by one. That happens for a finished game waiting in pending_,
        // or for New (or Other) when no game was active before. Two New clicks after game 8 give
        // 9, 10 and then 11.
        const bool newGame = (event == PlayerEvent::NewGame || event == PlayerEvent::Other) && !b.GameActive;
        if (s.GameNumber != b.GameNumber + 1 || !(pending_ || newGame)) {
            Fail(Cat("game number went from ", b.GameNumber, " to ", s.GameNumber));
        }
    }

    // The first roll of a turn starts with no die held.
    if (b.RollStep == 1 && s.RollStep == 2) {
        for (std::size_t die = 0; die < kDiceCount; ++die) {
            // The hold boxes are read after the event, when the roll has already been drawn.
            if (now.view.holdChecked[die]) Fail(Cat("hold box ", die + 1, " is checked after the first roll"));
        }
    }
    // A roll: held dice keep their faces, the others show what was drawn.
    if (b.RollStep < kScoringRollStep && s.RollStep == b.RollStep + 1) {
        for (std::size_t die = 0; die < kDiceCount; ++die) {
            const bool held = before.view.holdChecked[die];
            // A held die keeps its face from before. Any other die must equal DieRoll, the draw.
            if (held ? s.DieFace[die] != b.DieFace[die] : s.DieFace[die] != s.DieRoll[die]) {
                Fail(Cat("die ", die + 1, held ? " was held but changed" : " was rolled but shows another face"));
            }
        }
    }
}

void InvariantChecker::CheckPlayerOnlyChange(PlayerEvent event, const Snapshot& before, const Snapshot& now) {
    // Only these events are limited to the player's own control; other events return without
    // checks.
    if (event != PlayerEvent::Die && event != PlayerEvent::Pick && event != PlayerEvent::Close &&
        event != PlayerEvent::Look) {
        return;
    }
    const WindowView& b = before.view;
    const WindowView& v = now.view;
    if (before.state && now.state && *before.state != *now.state) Fail("the game changed");
    if (v.cells != b.cells || v.prompt != b.prompt || v.buttonCaption != b.buttonCaption || v.image != b.image ||
        v.holdEnabled != b.holdEnabled || v.holdVisible != b.holdVisible || v.selectorEnabled != b.selectorEnabled ||
        v.history != b.history) {
        Fail("the window changed beyond the player's own choice");
    }
    int holdsToggled = 0;
    for (std::size_t die = 0; die < kDiceCount; ++die) {
        if (v.holdChecked[die] == b.holdChecked[die]) continue;
        ++holdsToggled;
        if (!b.holdEnabled[die]) Fail(Cat("the disabled hold box ", die + 1, " changed"));
    }
    // A Die event may toggle one hold box. A Pick may change only the selectors, and Close and
    // Look may change nothing.
    const int allowedToggles = event == PlayerEvent::Die ? 1 : 0;
    if (holdsToggled > allowedToggles) Fail(Cat(holdsToggled, " hold boxes changed"));
    if (event != PlayerEvent::Pick && v.selectorChecked != b.selectorChecked) Fail("a selector changed");
}

void InvariantChecker::CheckHistory(const Snapshot& now) {
    const auto& h = now.view.history;
    static const HistoryGrid kNone;
    // With no rest yet, the comparison uses an empty grid.
    const auto& before = lastRest_ ? lastRest_->view.history : kNone;
    if (h.size() < kHistoryInitialColCount || h.size() < before.size()) {
        Fail(Cat("the history has ", h.size(), " columns after ", before.size()));
        return;
    }
    if (!before.empty() && h[0] != before[0]) Fail("the history headers changed");

    std::size_t expectedSize = before.size();
    if (pending_) {
        int column = 0;
        // The column comes from the game number when the state is known. Otherwise it is the first
        // non-empty column not yet written.
        if (pending_->gameNumber) {
            column = *pending_->gameNumber;
        } else {
            for (std::size_t c = 1; c < h.size() && column == 0; ++c) {
                if (!written_.count(static_cast<int>(c)) && h[c] != HistoryColumn{}) column = static_cast<int>(c);
            }
        }
        HistoryColumn expected = pending_->column;
        // Row 0 takes the column's number, such as " 11".
        expected[0] = " " + std::to_string(column);
        if (column < 1) {
            Fail("a finished game left no history column");
        } else if (written_.count(column)) {
            Fail(Cat("history column ", column, " was written a second time"));
        } else {
            written_[column] = expected;
            ++gamesFinished_;
            // The grid may only grow to reach the new column. After eight columns (0 to 8), game
            // 11 makes twelve.
            expectedSize = std::max(expectedSize, static_cast<std::size_t>(column) + 1);
            if (const auto error = ColumnSumError(expected); !error.empty())
                Fail(Cat("history column ", column, ": ", error));
        }
        // The pending column is used up even when it failed, so it is never counted twice.
        pending_.reset();
    }
    if (h.size() != expectedSize) Fail(Cat("the history has ", h.size(), " columns where ", expectedSize, " were due"));

    static const HistoryColumn kEmpty{};
    for (std::size_t c = 1; c < h.size(); ++c) {
        const auto it = written_.find(static_cast<int>(c));
        // Any column never written, such as 9 and 10 after skipped numbers, must stay empty.
        if (h[c] != (it == written_.end() ? kEmpty : it->second))
            Fail(Cat("history column ", c, " is not as the game left it"));
    }
}

void InvariantChecker::CheckBox(const std::string& text, const Snapshot& now) {
    const WindowView& v = now.view;
    const GameState* s = now.state ? &*now.state : nullptr;
    if (text == kQuitQuestion) {
        if (s && !s->GameActive) Fail("the quit question came with no game active");
        return;
    }
    if (text == kExitQuestion) {
        if (s && !s->ExitNeedsConfirm) Fail("the exit question came before any click");
        return;
    }
    if (text == kHelpMissing) return;
    if (text == kNoCategory) {
        // kPrompts[3] is "Select Category".
        if (CheckedSelector(v) != 0 || v.prompt != kPrompts[3])
            Fail("'no category' with a category chosen or outside scoring");
        return;
    }
    if (text == kBonusMessage) {
        ++bonusesSeen_;
        if (!AllJoker(v) || (s && !s->JokerActive)) Fail("the bonus message without the joker");
        return;
    }
    // An rfind at position 0 tests that the text starts with the prefix.
    if (text.rfind(kGameOver, 0) == 0) {
        const std::string shown = text.substr(kGameOver.size());
        // "Game Over! Game Total of 385." must match the cell "385" plus a full stop.
        if (shown != v.Cell(kGameTotalCell) + ".")
            Fail(Cat("'", text, "' with the game total cell at '", v.Cell(kGameTotalCell), "'"));
        // Every category cell and the two upper figures must be filled.
        for (int cell = 1; cell <= kUpperBonusCell; ++cell) {
            if (v.Cell(cell).empty()) Fail(Cat("the game ended with cell ", cell, " empty"));
        }
        if (s && s->GameActive) Fail("the game ended while still active");
        if (pending_) Fail("two games ended in one event");
        // CheckHistory consumes this at the next AfterEvent, which writes the finished game's
        // column.
        pending_ = PendingColumn{ColumnOfSheet(v), s ? std::optional<int>(s->GameNumber) : std::nullopt};
        return;
    }
    for (int n = 1; n <= kCategoryCount; ++n) {
        // This builds each category's zero question. For category 8 it reads "Sorry! There are no
        // 4 of a Kinds. Would you like to give this category a 0?".
        if (text != Cat("Sorry! There are no ", kPlurals[static_cast<std::size_t>(n - 1)],
                        ". Would you like to give this category a 0?")) {
            continue;
        }
        if (CheckedSelector(v) != n || v.prompt != kPrompts[3] || !v.Cell(n).empty()) {
            Fail(Cat("the zero prompt of category ", n, " with selector ", CheckedSelector(v), " chosen"));
        }
        // The question is due only without the joker, and only when the dice score 0.
        if (s && (s->JokerActive || ExpectedScore(n, s->DieFace, false) != 0)) {
            Fail(Cat("the zero prompt of category ", n, " for dice that score"));
        }
        return;
    }
    // Any text that matches none of the known boxes is a failure.
    Fail(Cat("an unexpected box: '", text, "'"));
}

}  // namespace pentazo
