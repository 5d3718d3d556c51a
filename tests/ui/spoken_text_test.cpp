// SPDX-License-Identifier: GPL-3.0-or-later
// The spoken names of cells, dice and hold boxes, and the news of each click.

#include "ui/game/spoken_text.h"

#include <gtest/gtest.h>

#include <string>

namespace pentazo {
namespace {

TEST(SpokenTextTest, CellsSayTheirRowAndWhatTheyShow) {
    struct Case {
        int cell;
        const char* text;
        const char* spoken;
    };
    const Case cases[] = {
        {1, "", "Ace: open"},          {6, "18", "Six: 18"},         {7, "0", "3 of a Kind: 0"},
        {9, "25", "Full House: 25"},   {13, "17", "Chance: 17"},     {14, "35", "Upper total: 35"},
        {15, "", "Upper bonus: open"}, {16, "", "Game total: open"}, {17, "100", "Bonus Pentazo: 100"},
    };
    for (const Case& c : cases) EXPECT_EQ(SpokenCell(c.cell, c.text), c.spoken) << c.cell;
}

TEST(SpokenTextTest, DiceAndHoldBoxesSayTheFaceAndTheHold) {
    EXPECT_EQ(SpokenDie(2, 4, true), "Die 2: five, held");
    EXPECT_EQ(SpokenDie(2, 4, false), "Die 2: five");
    EXPECT_EQ(SpokenDie(1, 0, false), "Die 1: one");
    EXPECT_EQ(SpokenDie(2, std::nullopt, false), "Die 2: blank");
    EXPECT_EQ(SpokenDie(2, std::nullopt, true), "Die 2: blank") << "a blank die holds nothing";
    EXPECT_EQ(SpokenDie(5, 6, false), "Die 5: joker");
    EXPECT_EQ(SpokenHold(3, 5), "Hold die 3: six");
    EXPECT_EQ(SpokenHold(3, std::nullopt), "Hold die 3");
    EXPECT_EQ(HoldNews(1, 3, true, "Roll #2 of 3"), "Die 1: four, held. Roll 2 of 3.");
    EXPECT_EQ(HoldNews(1, 3, false, "Roll #3 of 3"), "Die 1: four, not held. Roll 3 of 3.");
    EXPECT_EQ(SpokenPrompt("Select Category"), "Select Category");
}

// The news of one click, told the writes the engine makes during it.
class TurnNewsTest : public ::testing::Test {
protected:
    GameState At(int step, std::array<std::int32_t, kDiceCount> faces = {}, int game = 1) {
        GameState state;
        state.RollStep = step;
        state.DieFace = faces;
        state.GameNumber = game;
        return state;
    }
    TurnNews news;
};

TEST_F(TurnNewsTest, ARollSaysTheDiceInOrderAndTheNextStep) {
    news.Begin(At(1));
    news.PromptWritten();
    EXPECT_EQ(news.AfterButton(At(2, {3, 4, 4, 3, 4}), "Roll #2 of 3"), "Rolled 4, 5, 5, 4, 5. Roll 2 of 3.");

    // A five of a kind with its bonus: the new bonus total is news too.
    news.Begin(At(3));
    news.CellWritten(17, "", "100");
    EXPECT_EQ(news.AfterButton(At(4, {5, 5, 5, 5, 5}), "Select Category"),
              "Rolled 6, 6, 6, 6, 6. Bonus Pentazo: 100. Select Category.");
}

TEST_F(TurnNewsTest, AScoreSaysEveryCellThatChanged) {
    news.Begin(At(4));
    news.CellWritten(6, "", "18");
    news.CellWritten(14, "", "63");
    news.CellWritten(15, "", "35");
    EXPECT_EQ(news.AfterButton(At(1), "Roll #1 of 3"), "Six: 18. Upper total: 63. Upper bonus: 35. Roll 1 of 3.");

    // The last score of a game: totals rewritten with the same number are no
    // news, and the cells emptied for the next game are none either.
    news.Begin(At(4));
    news.CellWritten(13, "", "30");
    news.CellWritten(14, "63", "63");
    news.CellWritten(17, "100", "100");
    news.CellWritten(16, "", "409");
    for (int cell = 1; cell <= kCellCount; ++cell) news.CellWritten(cell, "x", "");
    EXPECT_EQ(news.AfterButton(At(1, {}, 2), "Roll #1 of 3"), "Chance: 30. Game total: 409. New game. Roll 1 of 3.");
}

TEST_F(TurnNewsTest, AClickThatChangedNothingHasNoNews) {
    // "Score" with no category, or No to the zero question: the step stays.
    news.Begin(At(4));
    EXPECT_EQ(news.AfterButton(At(4), "Select Category"), "");

    news.Begin(At(2));
    EXPECT_EQ(news.AfterNewGame("Roll #2 of 3"), "") << "New Game answered No";
    news.PromptWritten();
    EXPECT_EQ(news.AfterNewGame("Roll #1 of 3"), "New game. Roll 1 of 3.");
}

}  // namespace
}  // namespace pentazo
