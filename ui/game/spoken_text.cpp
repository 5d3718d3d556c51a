// SPDX-License-Identifier: GPL-3.0-or-later
// The spoken names of the sheet, the dice and the hold boxes, and the turn's news.

#include "ui/game/spoken_text.h"

#include <QCoreApplication>
#include <QStringList>

#include "engine/category.h"
#include "ui/game/engine_text.h"

namespace pentazo {
namespace {

// What is said is translated in the group "Spoken" of the catalogues.
struct Spoken {
    Q_DECLARE_TR_FUNCTIONS(Spoken)
};

constexpr std::array<const char*, kFaceCount + 1> kPictureWords{
    QT_TRANSLATE_NOOP("Spoken", "one"),  QT_TRANSLATE_NOOP("Spoken", "two"),  QT_TRANSLATE_NOOP("Spoken", "three"),
    QT_TRANSLATE_NOOP("Spoken", "four"), QT_TRANSLATE_NOOP("Spoken", "five"), QT_TRANSLATE_NOOP("Spoken", "six"),
    QT_TRANSLATE_NOOP("Spoken", "joker")};

// The four totals below the categories, cells 14 to 17.
constexpr std::array<const char*, kCellCount - kCategoryCount> kTotalNames{
    QT_TRANSLATE_NOOP("Spoken", "Upper total"), QT_TRANSLATE_NOOP("Spoken", "Upper bonus"),
    QT_TRANSLATE_NOOP("Spoken", "Game total"), QT_TRANSLATE_NOOP("Spoken", "Bonus Pentazo")};

QString CellTitle(int cell) {
    if (cell <= kCategoryCount) return CategoryName(cell);
    return Spoken::tr(kTotalNames.at(static_cast<std::size_t>(cell - kCategoryCount - 1)));
}

QString PictureWord(int picture) { return Spoken::tr(kPictureWords.at(static_cast<std::size_t>(picture))); }

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// "Select Category" ends without a full stop of its own; every news does.
std::string Sentence(std::string_view text) { return std::string(text) + "."; }

// What is said, as Qt's texts; the functions below give it as UTF-8.
QString CellSaid(int cell, std::string_view text) {
    //: A cell of the score sheet: %1 is its row, %2 its number or the word for an empty cell.
    return Spoken::tr("%1: %2").arg(CellTitle(cell), text.empty() ? Spoken::tr("open") : Text(text));
}

QString DieSaid(int die, std::optional<int> picture, bool held) {
    //: %1 is the die's number, 1 to 5; %2 what it shows.
    const QString said =
        Spoken::tr("Die %1: %2").arg(QString::number(die), picture ? PictureWord(*picture) : Spoken::tr("blank"));
    //: %1 is a die as said aloud ("Die 2: five").
    return picture && held ? Spoken::tr("%1, held").arg(said) : said;
}

QString HoldSaid(int die, std::optional<int> picture) {
    //: The hold box under die %1.
    if (!picture) return Spoken::tr("Hold die %1").arg(die);
    //: The hold box under die %1, which shows %2.
    return Spoken::tr("Hold die %1: %2").arg(QString::number(die), PictureWord(*picture));
}

QString HoldChangeSaid(int die, int picture, bool held) {
    //: %1 is a die as said aloud ("Die 2: five").
    return held ? DieSaid(die, picture, true) : Spoken::tr("%1, not held").arg(DieSaid(die, picture, false));
}

QString RollSaid(const GameState& state) {
    QStringList faces;
    for (int face : state.DieFace) faces << QString::number(face + 1);
    //: %1 lists the five dice's points, as "4, 5, 5, 4, 5".
    return Spoken::tr("Rolled %1.").arg(faces.join(", "));
}

QString NewGameSaid() { return Spoken::tr("New game."); }

}  // namespace

std::string SpokenCell(int cell, std::string_view text) { return CellSaid(cell, text).toStdString(); }

std::string SpokenDie(int die, std::optional<int> picture, bool held) {
    return DieSaid(die, picture, held).toStdString();
}

std::string SpokenHold(int die, std::optional<int> picture) { return HoldSaid(die, picture).toStdString(); }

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
    return Sentence(HoldChangeSaid(die, picture, held).toStdString()) + " " + Sentence(SpokenPrompt(prompt));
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
        news = RollSaid(now).toStdString() + " ";
    }
    for (const std::string& cell : cells_) news += Sentence(cell) + " ";
    if (now.GameNumber != before_.GameNumber) news += NewGameSaid().toStdString() + " ";
    return news + Sentence(SpokenPrompt(prompt));
}

std::string TurnNews::AfterNewGame(std::string_view prompt) const {
    if (!promptWritten_) return {};
    return NewGameSaid().toStdString() + " " + Sentence(SpokenPrompt(prompt));
}

}  // namespace pentazo
