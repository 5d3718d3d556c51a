// SPDX-License-Identifier: GPL-3.0-or-later
// Totals, the upper bonus, the end of a game and the history columns.

#include <gtest/gtest.h>

#include "engine/history_record.h"
#include "tests/engine_fixture.h"

namespace pentazo::testing {
namespace {

using enum Category;

// Fills the six upper categories with the given face counts: `counts[F - 1]`
// dice showing F, the others showing a face that is not F.
void FillUpper(TestGame& game, const std::array<int, 6>& counts) {
    // The face that fills the other dice is 2 for Aces and 1 for every other category, so those
    // dice never add to the category being scored; `counts[F - 1]` must lie from 0 to 5.
    for (int face = 1; face <= 6; ++face) {
        const int other = face == 1 ? 2 : 1;
        std::array<int, 5> dice{other, other, other, other, other};
        for (int i = 0; i < counts[static_cast<std::size_t>(face - 1)]; ++i) dice[static_cast<std::size_t>(i)] = face;
        game.RollToScoring({dice[0], dice[1], dice[2], dice[3], dice[4]});
        // Aces to Sixes are categories 1 to 6, so the loop scores them in sheet order. The zero
        // question, if any, is answered Yes. Counts of 3 each give 3 + 6 + 9 + 12 + 15 + 18 = 63
        // and the bonus of 35; one fewer Ace gives 62 and no bonus.
        game.Score(static_cast<Category>(face));
    }
}

TEST(UpperBonus, ComesAtSixtyThreeAndNotBelow) {
    struct {
        std::array<int, 6> counts;
        const char* total;
        const char* bonus;
    } cases[] = {
        {{3, 3, 3, 3, 3, 3}, "63", "35"},
        {{2, 3, 3, 3, 3, 3}, "62", "0"},
        {{0, 0, 0, 0, 0, 0}, "0", "0"},  // six zeros after Yes still fill the section
    };
    // Each case starts a new game, so no sheet carries over from the case before.
    for (const auto& c : cases) {
        TestGame game;
        FillUpper(game, c.counts);
        EXPECT_EQ(game.Cell(kUpperTotalCell), c.total);
        EXPECT_EQ(game.Cell(kUpperBonusCell), c.bonus);
    }
}

TEST_F(EngineFixture, UpperTotalWaitsForTheSixthUpperCategory) {
    PlayTurn({1, 1, 1, 2, 2}, Aces);
    PlayTurn({1, 1, 1, 2, 2}, Twos);
    PlayTurn({3, 3, 3, 4, 4}, Threes);
    PlayTurn({3, 3, 3, 4, 4}, Fours);
    PlayTurn({5, 5, 5, 4, 4}, Fives);
    EXPECT_EQ(Cell(kUpperTotalCell), "");
    EXPECT_EQ(Cell(kUpperBonusCell), "");
    // One roll of the sixth upper turn leaves it at step 2, still short of scoring, so the totals
    // stay blank.
    QueueRoll({6, 6, 6, 6, 1});
    engine.Button1Click();
    EXPECT_EQ(Cell(kUpperTotalCell), "");
    // Two more rolls reach the scoring step; only scoring Sixes fills the upper section.
    QueueRoll({6, 6, 6, 6, 1});
    QueueRoll({6, 6, 6, 6, 1});
    engine.Button1Click();
    engine.Button1Click();
    Score(Sixes);
    EXPECT_EQ(Cell(kUpperTotalCell), "63");  // 3 + 4 + 9 + 8 + 15 + 24
    EXPECT_EQ(Cell(kUpperBonusCell), "35");
    EXPECT_EQ(state().UpperTotal, 63);

    // Later clicks rewrite the same figures.
    window.SetCellText(kUpperTotalCell, "stale");
    // A roll in the next turn writes the upper figures again, which replaces the planted text.
    QueueRoll({1, 2, 3, 4, 5});
    engine.Button1Click();
    EXPECT_EQ(Cell(kUpperTotalCell), "63");
}

// Thirteen turns of the same dice, one per category in sheet order, zeros
// accepted: Aces 1, Twos 2, Threes 3, Fours 4, Sixes 6, Small Straight 30,
// Chance 16, the rest 0; game total 62.
void PlayQuickGame(TestGame& game) {
    // Categories 1 to kCategoryCount are cast in order, so each turn fills the next empty
    // category.
    for (int n = 1; n <= kCategoryCount; ++n) {
        game.RollToScoring({1, 2, 3, 4, 6});
        // Yes accepts the zero question for Fives, the kinds, Full House, Large Straight and
        // Pentazo.
        game.Score(static_cast<Category>(n), ModalResult::Yes);
    }
}

TEST_F(EngineFixture, AFinishedGameIsAnnouncedRecordedAndFollowedByTheNext) {
    PlayTurn({5, 5, 5, 5, 5}, Pentazo);
    // Five 3s after a Pentazo of 50 earn the 100 bonus, which adds to Bonus Pentazo.
    RollToScoring({3, 3, 3, 3, 3});  // the bonus; its joker gives Full House 25
    Score(FullHouse);
    FillUpper(*this, {3, 3, 3, 3, 3, 3});
    PlayTurn({4, 4, 4, 6, 2}, ThreeOfAKind);
    PlayTurn({2, 3, 4, 5, 6}, LargeStraight);
    PlayTurn({1, 2, 3, 4, 4}, SmallStraight);
    PlayTurn({6, 6, 5, 3, 2}, Chance);
    ASSERT_EQ(state().GameNumber, 1);

    // The sheet as it stands while the game-over box is open.
    std::array<std::string, kCellCount> cellsAtGameOver;
    // The Plain box is the game-over message. The sheet is copied while it is open, because once
    // it closes the sheet is cleared for the next game.
    window.onBox = [&](const BoxRecord& box) {
        if (box.kind == BoxRecord::Kind::Plain) cellsAtGameOver = window.cells;
    };
    window.boxes.clear();
    RollToScoring({1, 2, 3, 5, 6});
    Score(FourOfAKind, ModalResult::Yes);  // the last category, given 0

    // The two boxes are the zero question for Four of a Kind and then the game-over message.
    ASSERT_EQ(window.boxes.size(), 2u);
    EXPECT_EQ(window.boxes[1].text, "Game Over! Game Total of 385.");
    EXPECT_EQ(window.boxes[1].kind, BoxRecord::Kind::Plain);
    EXPECT_EQ(cellsAtGameOver[kGameTotalCell - 1], "385");
    EXPECT_EQ(cellsAtGameOver[kBonusPentazoCell - 1], "100");
    EXPECT_EQ(cellsAtGameOver[kUpperTotalCell - 1], "63");

    // The rows run in this order: game number, Aces to Sixes, upper total, upper bonus, the seven
    // lower categories, Bonus Pentazo, game total. Each row starts with a space.
    const std::array<const char*, kHistoryRowCount> expected = {" 1",  " 3",  " 6",  " 9",  " 12",  " 15",
                                                                " 18", " 63", " 35", " 20", " 0",   " 25",
                                                                " 30", " 40", " 50", " 22", " 100", " 385"};
    ASSERT_TRUE(window.history.count(1));
    for (std::size_t row = 0; row < expected.size(); ++row) {
        EXPECT_EQ(window.history.at(1)[row], expected[row]) << "row " << row;
    }

    // The next game is ready and numbered 2; leaving still asks.
    EXPECT_EQ(state().GameNumber, 2);
    EXPECT_EQ(state().RollStep, 1);
    EXPECT_FALSE(state().GameActive);
    EXPECT_TRUE(state().ExitNeedsConfirm);
    EXPECT_EQ(state().GameTotal, 0);
    EXPECT_EQ(state().AcesScore, 0);
    EXPECT_EQ(window.cells, (std::array<std::string, kCellCount>{}));
    EXPECT_EQ(window.prompt, "Roll #1 of 3");
    EXPECT_EQ(window.buttonCaption, "Roll");
    EXPECT_EQ(window.historyColCount, 8);
}

TEST_F(EngineFixture, AGameWithoutBonusShowsAndRecordsZero) {
    // "unset" shows whether the hook ran at all.
    std::string bonusAtGameOver = "unset";
    window.onBox = [&](const BoxRecord& box) {
        if (box.kind == BoxRecord::Kind::Plain) bonusAtGameOver = Cell(kBonusPentazoCell);
    };
    PlayQuickGame(*this);
    EXPECT_EQ(window.boxes.back().text, "Game Over! Game Total of 62.");
    EXPECT_EQ(bonusAtGameOver, "0");
    // Row 16 is Bonus Pentazo and row 17 is the game total.
    EXPECT_EQ(window.history.at(1)[16], " 0");
    EXPECT_EQ(window.history.at(1)[17], " 62");
    // Once the game-over box closes, the next game's blank sheet replaces the 0.
    EXPECT_EQ(Cell(kBonusPentazoCell), "");
}

TEST_F(EngineFixture, HistoryGrowsPastSevenGamesAndSkippedNumbersStayEmpty) {
    for (int game = 1; game <= 7; ++game) PlayQuickGame(*this);
    // Eight columns means the header column 0 and seven games; the eighth game adds a column.
    EXPECT_EQ(window.historyColCount, 8);
    PlayQuickGame(*this);
    EXPECT_EQ(window.historyColCount, 9);
    EXPECT_EQ(window.history.at(8)[0], " 8");

    // With no game active, each New click advances the number, from 9 to 10 and then 11.
    engine.New1Click();
    engine.New1Click();
    EXPECT_EQ(state().GameNumber, 11);
    PlayQuickGame(*this);
    // The grid grows to column 11 plus one, and columns 9 and 10 are never created.
    EXPECT_EQ(window.historyColCount, 12);
    EXPECT_FALSE(window.history.count(9));
    EXPECT_FALSE(window.history.count(10));
    EXPECT_EQ(window.history.at(11)[0], " 11");
    EXPECT_EQ(window.history.at(11)[17], " 62");
    EXPECT_EQ(window.history.at(0)[0], " Game Number");
}

TEST_F(EngineFixture, AnAbandonedGameLeavesNoColumn) {
    PlayTurn({1, 2, 3, 4, 5}, Chance);
    // The Yes answers the quit question. The game number stays at 1, so the next game still fills
    // column 1.
    answers.push_back(ModalResult::Yes);
    engine.New1Click();
    PlayQuickGame(*this);
    EXPECT_EQ(window.history.at(1)[0], " 1");
    EXPECT_EQ(window.history.at(1)[15], " 16");
    EXPECT_EQ(state().GameNumber, 2);
}

}  // namespace
}  // namespace pentazo::testing
