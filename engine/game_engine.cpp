// SPDX-License-Identifier: GPL-3.0-or-later
// The turn cycle, scoring, totals, the end of a game and New Game.

#include "engine/game_engine.h"

#include "engine/history_record.h"

namespace pentazo {
namespace {

// The turn's prompt at each step and the Roll/Score button's two captions.
const char* PromptOfStep(int step) {
    // Each call gets the step that the next click will perform, so step 1's roll shows "Roll #2 of
    // 3". Any step other than 2, 3 and kScoringStep gets the first-roll prompt.
    switch (step) {
        case 2: return PENTAZO_TRANSLATABLE("Turn", "Roll #2 of 3");
        case 3: return PENTAZO_TRANSLATABLE("Turn", "Roll #3 of 3");
        case kScoringStep: return PENTAZO_TRANSLATABLE("Turn", "Select Category");
        default: return PENTAZO_TRANSLATABLE("Turn", "Roll #1 of 3");
    }
}
constexpr const char* kRollCaption = PENTAZO_TRANSLATABLE("Turn", "Roll");
constexpr const char* kScoreCaption = PENTAZO_TRANSLATABLE("Turn", "Score");

}  // namespace

// Only references are kept, so the window and the dice source must outlive the engine.
GameEngine::GameEngine(GameWindow& window, DiceSource& dice) : window_(window), dice_(dice) {}

void GameEngine::Button1Click() {
    // Set before the switch, so any click, even one whose scoring is abandoned, marks the game
    // active and makes New Game and closing ask first.
    state_.GameActive = true;
    state_.ExitNeedsConfirm = true;

    switch (state_.RollStep) {
        case 1:
            // The hold boxes become usable only after the first roll of a turn, so nothing can be
            // held before it.
            window_.ShowRollingDialog();
            Roll();
            window_.SetPrompt(PromptOfStep(2));
            for (int die = 1; die <= kDiceCount; ++die) window_.SetHoldEnabled(die, true);
            for (int die = 1; die <= kDiceCount; ++die) window_.SetHoldVisible(die, true);
            break;
        case 2:
            window_.ShowRollingDialog();
            Roll();
            window_.SetPrompt(PromptOfStep(3));
            break;
        case 3:
            // After the third roll the holds are unchecked, disabled and hidden, and only the
            // unfilled categories become selectable.
            window_.ShowRollingDialog();
            Roll();
            window_.SetPrompt(PromptOfStep(kScoringStep));
            window_.SetButtonCaption(kScoreCaption);
            for (int die = 1; die <= kDiceCount; ++die) window_.SetHoldChecked(die, false);
            for (int die = 1; die <= kDiceCount; ++die) window_.SetHoldEnabled(die, false);
            for (int die = 1; die <= kDiceCount; ++die) window_.SetHoldVisible(die, false);
            for (int cell = 1; cell <= kCategoryCount; ++cell) {
                if (!CellFilled(cell)) window_.SetSelectorEnabled(cell, true);
            }
            // This runs only after the third roll, so the joker and the bonus are decided only on
            // a turn's final hand.
            CheckFiveOfAKindBonus();
            break;
        case kScoringStep:
            // A refused or declined score ends the click with nothing changed.
            if (ScoreChosenCategory() == ScoreOutcome::Abandoned) return;
            ResetAfterScoring();
            break;
        default: break;
    }

    UpdateUpperTotal();
    // FinishGame runs while RollStep is still kScoringStep, so AdvanceRollStep then wraps it to 1
    // for the next game.
    if (IsSheetComplete()) FinishGame();
    AdvanceRollStep();
    window_.CycleButtonEnabled();
}

void GameEngine::ImageClick(int die) {
    // A hold toggles only while it is enabled, between the first roll and the third.
    if (!window_.HoldEnabled(die)) return;
    window_.SetHoldChecked(die, !window_.HoldChecked(die));
}

void GameEngine::New1Click() {
    // A game under way is asked about; on Yes the sheet is cleared without advancing GameNumber,
    // so the next game writes to the same history column.
    if (state_.GameActive) {
        if (!Confirm(kQuitGameQuestion)) return;
        state_.JokerActive = false;
        state_.RollStep = 1;
        ClearSlots();
        ResetControls();
        return;
    }
    // No game under way: no question, and the next game takes the next number.
    state_.JokerActive = false;
    ClearSlots();
    ResetControls();
    ++state_.GameNumber;
}

CloseAction GameEngine::FormClose() {
    // caFree lets the window close and caNone keeps it open. The question is asked only once
    // Button1Click has set ExitNeedsConfirm.
    if (!state_.ExitNeedsConfirm) return CloseAction::caFree;
    return Confirm(kExitQuestion) ? CloseAction::caFree : CloseAction::caNone;
}

void GameEngine::Roll() {
    // All five are drawn at every roll; a held die keeps its face and picture.
    state_.DieRoll = dice_.Draw();
    for (int die = 1; die <= kDiceCount; ++die) {
        if (window_.HoldChecked(die)) continue;
        const auto index = static_cast<std::size_t>(die - 1);
        state_.DieFace[index] = state_.DieRoll[index];
        window_.ShowDie(die, state_.DieRoll[index]);
    }
    // The sorted list is built from the kept faces, held ones included, and is what the straight
    // and full-house tests read.
    state_.FaceList = MakeFaceList(state_.DieFace);
    window_.CycleButtonEnabled();
}

void GameEngine::CheckFiveOfAKindBonus() {
    // Five alike first turns the joker off. The bonus and the joker follow only when Pentazo
    // already holds kPentazoScore; an open or zeroed Pentazo holds 0 and gets neither.
    if (!IsFiveOfAKind(state_.DieFace)) return;
    state_.JokerActive = false;
    if (state_.PentazoScore != kPentazoScore) return;

    state_.BonusPentazoTotal += kBonusPentazo;
    window_.SetCellText(kBonusPentazoCell, CellNumber(state_.BonusPentazoTotal));
    state_.JokerActive = true;
    for (int die = 1; die <= kDiceCount; ++die) window_.ShowDie(die, kJokerPicture);
    Notify(kBonusMessage);
}

void GameEngine::ResetAfterScoring() {
    window_.SetPrompt(PromptOfStep(1));
    for (int die = 1; die <= kDiceCount; ++die) window_.ClearDie(die);
    for (int n = 1; n <= kCategoryCount; ++n) window_.SetSelectorChecked(n, false);
    for (int n = 1; n <= kCategoryCount; ++n) window_.SetSelectorEnabled(n, false);
    window_.SetButtonCaption(kRollCaption);
}

// Cycles 1, 2, 3, kScoringStep, then back to 1.
void GameEngine::AdvanceRollStep() { state_.RollStep = state_.RollStep == kScoringStep ? 1 : state_.RollStep + 1; }

ScoreOutcome GameEngine::ScoreChosenCategory() {
    // The first checked selector in table order is scored. With none checked the player is told so
    // and the click is abandoned.
    for (const auto& rule : CategoryTable()) {
        if (window_.SelectorChecked(static_cast<int>(rule.category))) return ScoreCategory(rule);
    }
    Notify(kNoCategoryMessage);
    return ScoreOutcome::Abandoned;
}

ScoreOutcome GameEngine::ScoreCategory(const CategoryRule& rule) {
    static const FaceTextList kNoList;
    // Without a face list, an empty list is used instead; CountList rejects it, so no sorted-list
    // pattern can qualify.
    const Hand hand{state_.DieFace, state_.FaceList ? *state_.FaceList : kNoList};

    const HandScore score = ScoreHand(rule, hand, state_.JokerActive);
    if (score.kind != HandScore::Kind::None) {
        WriteScore(rule, score.points);
        // Giving a joker score spends the joker.
        if (score.kind == HandScore::Kind::Joker) state_.JokerActive = false;
        return ScoreOutcome::Scored;
    }
    if (!Confirm(ZeroPromptText(rule))) return ScoreOutcome::Abandoned;

    // The slot of an open category already holds 0; only the cell is written.
    window_.SetCellText(static_cast<int>(rule.category), CellNumber(0));
    // Zeroing a zeroClearsBonus category (Pentazo) wipes the bonus total and rewrites its cell.
    if (rule.zeroClearsBonus) {
        state_.BonusPentazoTotal = 0;
        window_.SetCellText(kBonusPentazoCell, CellNumber(state_.BonusPentazoTotal));
    }
    return ScoreOutcome::Scored;
}

void GameEngine::WriteScore(const CategoryRule& rule, std::int32_t value) {
    // The rule's member pointer picks the GameState field, so one routine serves all thirteen
    // categories.
    state_.*rule.slot = value;
    window_.SetCellText(static_cast<int>(rule.category), CellNumber(state_.*rule.slot));
}

void GameEngine::UpdateUpperTotal() {
    // Nothing is written until all six upper cells are filled; from then on, each click recomputes
    // the total from the slots.
    for (int cell = 1; cell <= kUpperCategoryCount; ++cell) {
        if (!CellFilled(cell)) return;
    }
    state_.UpperTotal = 0;
    // Sums the first kUpperCategoryCount entries of kScoreSlots.
    for (int n = 0; n < kUpperCategoryCount; ++n) state_.UpperTotal += state_.*kScoreSlots[n].slot;
    window_.SetCellText(kUpperTotalCell, CellNumber(state_.UpperTotal));
    state_.UpperBonus = state_.UpperTotal >= kUpperBonusThreshold ? kUpperBonus : 0;
    window_.SetCellText(kUpperBonusCell, CellNumber(state_.UpperBonus));
}

bool GameEngine::IsSheetComplete() const {
    // The check reaches up to kUpperBonusCell, which UpdateUpperTotal writes; Button1Click calls
    // that first.
    for (int cell = 1; cell <= kUpperBonusCell; ++cell) {
        if (!CellFilled(cell)) return false;
    }
    return true;
}

void GameEngine::FinishGame() {
    const GameState& s = state_;
    // The upper categories enter through UpperTotal, so they are not added a second time.
    state_.GameTotal = s.UpperTotal + s.UpperBonus + s.ThreeOfAKindScore + s.FourOfAKindScore + s.FullHouseScore +
                       s.SmallStraightScore + s.LargeStraightScore + s.PentazoScore + s.ChanceScore +
                       s.BonusPentazoTotal;
    window_.SetCellText(kBonusPentazoCell, CellNumber(state_.BonusPentazoTotal));
    window_.SetCellText(kGameTotalCell, CellNumber(state_.GameTotal));
    // Cleared before New game runs, so that it starts the next game unasked.
    state_.GameActive = false;
    window_.ShowMessage(FillBlank(kGameOverMessage, window_.CellText(kGameTotalCell)));

    // Columns are added so that column GameNumber exists before its rows are written.
    if (window_.HistoryColCount() <= state_.GameNumber) window_.SetHistoryColCount(state_.GameNumber + 1);
    for (int row = 0; row < kHistoryRowCount; ++row) {
        const auto& record = kHistoryRows[static_cast<std::size_t>(row)];
        // Appended rather than " " + ..., which GCC 12 at -O3 flags with a false -Wrestrict.
        std::string text(" ");
        text += CellNumber(state_.*record.field);
        window_.SetHistoryCell(state_.GameNumber, row, text);
    }
    // GameActive is false here, so New1Click clears the sheet without asking and moves on to the
    // next game number.
    New1Click();
}

void GameEngine::ClearSlots() {
    // Every slot goes back to 0, which is the value that ScoreCategory's zero path expects an open
    // category to hold.
    for (const auto& named : kScoreSlots) state_.*named.slot = 0;
    state_.GameTotal = 0;
}

void GameEngine::ResetControls() {
    for (int cell = 1; cell <= kCellCount; ++cell) window_.SetCellText(cell, "");
    for (int die = 1; die <= kDiceCount; ++die) window_.ClearDie(die);
    window_.SetPrompt(PromptOfStep(1));
    for (int die = 1; die <= kDiceCount; ++die) window_.SetHoldChecked(die, false);
    for (int die = 1; die <= kDiceCount; ++die) window_.SetHoldEnabled(die, false);
    for (int n = 1; n <= kCategoryCount; ++n) window_.SetSelectorChecked(n, false);
    for (int n = 1; n <= kCategoryCount; ++n) window_.SetSelectorEnabled(n, false);
    window_.SetButtonCaption(kRollCaption);
}

bool GameEngine::Confirm(std::string_view question) {
    // Yes is the default button, and only a Yes answer returns true.
    return window_.MessageDlg(std::string(question), DialogKind::Confirmation, DialogButtons::YesNo,
                              ModalResult::Yes) == ModalResult::Yes;
}

void GameEngine::Notify(std::string_view message) {
    // The dialog's result is ignored; it only informs.
    window_.MessageDlg(std::string(message), DialogKind::Confirmation, DialogButtons::Ok, ModalResult::Ok);
}

}  // namespace pentazo
