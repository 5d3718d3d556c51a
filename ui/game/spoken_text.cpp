// SPDX-License-Identifier: GPL-3.0-or-later
// The spoken names of the sheet, the dice and the hold boxes, and the turn's news.

#include "ui/game/spoken_text.h"

#include "engine/category.h"

namespace pentazo {
namespace {

constexpr std::array<std::string_view, kFaceCount + 1> kPictureWords{"one",  "two", "three", "four",
                                                                     "five", "six", "joker"};

// The four totals below the categories, cells 14 to 17.
constexpr std::array<std::string_view, kCellCount - kCategoryCount> kTotalNames{"Upper total", "Upper bonus",
                                                                                "Game total", "Bonus Pentazo"};

std::string_view CellTitle(int cell) {
    if (cell <= kCategoryCount) return CategoryTable()[static_cast<std::size_t>(cell - 1)].caption;
    return kTotalNames[static_cast<std::size_t>(cell - kCategoryCount - 1)];
}

// "Select Category" ends without a full stop of its own; every news does.
std::string Sentence(std::string_view text) { return std::string(text) + "."; }

}  // namespace

std::string SpokenCell(int cell, std::string_view text) {
    std::string spoken(CellTitle(cell));
    spoken += ": ";
    spoken += text.empty() ? std::string_view("open") : text;
    return spoken;
}

std::string SpokenDie(int die, std::optional<int> picture, bool held) {
    std::string spoken = "Die " + std::to_string(die) + ": ";
    if (!picture) return spoken + "blank";
    spoken += kPictureWords.at(static_cast<std::size_t>(*picture));
    if (held) spoken += ", held";
    return spoken;
}

std::string SpokenHold(int die, std::optional<int> picture) {
    std::string spoken = "Hold die " + std::to_string(die);
    if (picture) {
        spoken += ": ";
        spoken += kPictureWords.at(static_cast<std::size_t>(*picture));
    }
    return spoken;
}

std::string SpokenPrompt(std::string_view prompt) {
    std::string spoken;
    for (char c : prompt) {
        if (c != '#') spoken += c;
    }
    return spoken;
}

int ScoreIfChosen(const GameState& state, int category) {
    static const FaceTextList kNoList;
    const Hand hand{state.DieFace, state.FaceList ? *state.FaceList : kNoList};
    const HandScore score =
        ScoreHand(CategoryTable().at(static_cast<std::size_t>(category - 1)), hand, state.JokerActive);
    return score.kind == HandScore::Kind::None ? 0 : score.points;
}

std::string HoldNews(int die, int picture, bool held, std::string_view prompt) {
    return SpokenDie(die, picture, held) + (held ? ". " : ", not held. ") + Sentence(SpokenPrompt(prompt));
}

void TurnNews::Begin(const GameState& state) {
    before_ = state;
    cells_.clear();
    promptWritten_ = false;
}

void TurnNews::CellWritten(int cell, std::string_view before, std::string_view after) {
    // A cell emptied (a new game) or written again with the same number is no news.
    if (after.empty() || after == before) return;
    cells_.push_back(SpokenCell(cell, after));
}

std::string TurnNews::AfterButton(const GameState& now, std::string_view prompt) const {
    const bool rolled = before_.RollStep < kScoringStep && now.RollStep == before_.RollStep + 1;
    const bool scored = before_.RollStep == kScoringStep && now.RollStep == 1;
    if (!rolled && !scored) return {};

    std::string news;
    if (rolled) {
        news = "Rolled ";
        for (int die = 0; die < kDiceCount; ++die) {
            if (die > 0) news += ", ";
            news += std::to_string(now.DieFace[static_cast<std::size_t>(die)] + 1);
        }
        news += ". ";
    }
    for (const std::string& cell : cells_) news += cell + ". ";
    if (now.GameNumber != before_.GameNumber) news += "New game. ";
    return news + Sentence(SpokenPrompt(prompt));
}

std::string TurnNews::AfterNewGame(std::string_view prompt) const {
    if (!promptWritten_) return {};
    return "New game. " + Sentence(SpokenPrompt(prompt));
}

}  // namespace pentazo
