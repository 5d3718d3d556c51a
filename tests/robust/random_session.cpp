// SPDX-License-Identifier: GPL-3.0-or-later
// The random player and the session it drives through the headless window.

#include "tests/robust/random_session.h"

#include <algorithm>
#include <functional>

#include "tests/robust/score_oracle.h"
#include "tests/robust/window_view.h"

namespace pentazo {
namespace {

// Relative weights of the player's actions, while rolling and while scoring.
// Clicks on the Roll/Score button dominate and picks come often when a
// category is due, so that most games run to their end; New game and close
// requests are rare enough to leave whole games between them.
enum Action { kClick, kDie, kPick, kNewGame, kClose };
constexpr std::array<double, 5> kRollingWeights{50, 20, 5, 0.3, 0.15};
constexpr std::array<double, 5> kScoringWeights{30, 5, 30, 0.3, 0.15};
// How often a die click or a pick follows a plan instead of chance: holding
// the most frequent face, and choosing the open category that scores most.
// Without it five of a kind, and so the bonus, would hardly ever be seen.
constexpr double kPlannedDie = 0.6;
constexpr double kPlannedHoldsBeforeRoll = 0.7;
constexpr double kPlannedPick = 0.5;
constexpr double kRandomOpenPick = 0.5;

// How often each question is answered Yes.
constexpr double kYesToZeroPrompt = 0.7;
constexpr double kYesToQuit = 0.25;

// The dice draw from a stream of their own, apart from the player's choices.
constexpr std::uint64_t kDiceSeedMix = 0x9e3779b97f4a7c15ULL;

}  // namespace

std::array<std::int32_t, kDiceCount> RandomSession::RecordingDice::Draw() {
    const auto faces = dice_.Draw();
    lines_ += "roll";
    for (auto face : faces) lines_ += " " + std::to_string(face + 1);
    lines_ += '\n';
    return faces;
}

RandomSession::RandomSession(std::uint64_t seed, double yesToExit)
    : yesToExit_(yesToExit), rng_(seed), dice_(seed ^ kDiceSeedMix, pending_), engine_(window_, dice_) {
    window_.recordBoxes = false;
    window_.answerQuestion = [this](const std::string& question) { return Answer(question); };
    window_.onBox = [this](const BoxRecord& box) { checker_.OnBox(box.text, View(), &engine_.State()); };
    checker_.Start(View(), &engine_.State());
}

WindowView RandomSession::View() {
    WindowView view = ViewOf(window_, history_);
    history_ = view.history;
    return view;
}

ModalResult RandomSession::Answer(const std::string& question) {
    double yes = kYesToZeroPrompt;
    if (question == GameEngine::kQuitGameQuestion) yes = kYesToQuit;
    if (question == GameEngine::kExitQuestion) yes = yesToExit_;
    const bool answer = Chance(yes);
    pending_ += answer ? "answer yes\n" : "answer no\n";
    return answer ? ModalResult::Yes : ModalResult::No;
}

std::vector<int> RandomSession::OpenCategories() const {
    std::vector<int> open;
    for (int n = 1; n <= kCategoryCount; ++n) {
        if (window_.CellText(n).empty()) open.push_back(n);
    }
    return open;
}

int RandomSession::RandomOpenCategory() {
    const auto open = OpenCategories();
    if (open.empty()) return Between(1, kCategoryCount);
    return open[static_cast<std::size_t>(Between(0, static_cast<int>(open.size()) - 1))];
}

int RandomSession::BestOpenCategory() {
    int best = 0;
    int bestScore = -1;
    for (int n : OpenCategories()) {
        const int score = ExpectedScore(n, engine_.State().DieFace, engine_.State().JokerActive);
        if (score > bestScore) best = n, bestScore = score;
    }
    return best == 0 ? Between(1, kCategoryCount) : best;
}

// The dice whose hold boxes disagree with holding every die of the most
// frequent face; none while the boxes are disabled.
std::vector<int> RandomSession::DiceToToggle() const {
    std::vector<int> dice;
    if (!window_.HoldEnabled(1)) return dice;
    const auto& faces = engine_.State().DieFace;
    std::array<int, kFaceCount> count{};
    for (auto face : faces) ++count[static_cast<std::size_t>(face)];
    const auto wanted = std::max_element(count.begin(), count.end()) - count.begin();
    for (int die = 1; die <= kDiceCount; ++die) {
        const bool hold = faces[static_cast<std::size_t>(die - 1)] == wanted;
        if (window_.HoldChecked(die) != hold) dice.push_back(die);
    }
    return dice;
}

bool RandomSession::Play(PlayerEvent event, const std::string& line, const std::function<bool()>& act) {
    ++actions_;
    const bool open = act();
    script_ += pending_ + line + '\n';
    pending_.clear();
    // A close that went ahead ended the program: there is no window to check.
    if (open) checker_.AfterEvent(event, View(), &engine_.State());
    return open;
}

bool RandomSession::ClickDie(int die) {
    return Play(PlayerEvent::Die, "die " + std::to_string(die), [&] {
        engine_.ImageClick(die);
        return true;
    });
}

bool RandomSession::Step() {
    const bool scoring = engine_.State().RollStep == kScoringStep;
    const auto& weights = scoring ? kScoringWeights : kRollingWeights;
    std::discrete_distribution<int> action(weights.begin(), weights.end());
    switch (action(rng_)) {
        case kClick:
            if (Chance(kPlannedHoldsBeforeRoll)) {
                for (int die : DiceToToggle()) ClickDie(die);
            }
            return Play(PlayerEvent::Click, "click", [&] {
                engine_.Button1Click();
                return true;
            });
        case kDie: {
            const auto planned = Chance(kPlannedDie) ? DiceToToggle() : std::vector<int>{};
            if (planned.empty()) return ClickDie(Between(1, kDiceCount));
            for (int die : planned) ClickDie(die);
            return true;
        }
        case kPick: {
            const int category = !scoring                  ? Between(1, kCategoryCount)
                                 : Chance(kPlannedPick)    ? BestOpenCategory()
                                 : Chance(kRandomOpenPick) ? RandomOpenCategory()
                                                           : Between(1, kCategoryCount);
            return Play(PlayerEvent::Pick, "pick " + std::to_string(category), [&] {
                window_.PickSelector(category);
                return true;
            });
        }
        case kNewGame:
            return Play(PlayerEvent::NewGame, "new", [&] {
                engine_.New1Click();
                return true;
            });
        default: return Play(PlayerEvent::Close, "exit", [&] { return engine_.FormClose() == CloseAction::caNone; });
    }
}

}  // namespace pentazo
