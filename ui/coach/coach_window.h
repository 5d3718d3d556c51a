// SPDX-License-Identifier: GPL-3.0-or-later
// The coach window (TForm5): best play and the cost of each decision, the odds
// from here, and every game of the session reviewed, beside the game.

#pragma once

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "advisor/coach.h"
#include "advisor/coach_text.h"
#include "advisor/score_odds.h"
#include "ui/coach/coach_recorder.h"
#include "ui/coach/coach_table.h"
#include "ui/coach/odds_worker.h"
#include "ui/game/main_window.h"

#include "ui_coach_window.h"

class QCloseEvent;

namespace pentazo {

class HelpWindow;

// The coach: a modeless window beside the game. It shows what the game's
// recorder (CoachRecorder) holds, at every step: the choices of the moment
// ranked with the final score each leads to on average, the player's own
// marked, and a line on what those figures mean; the odds of the game from
// here under best play, worked out on a thread of their own; the verdict on
// the last decision and the cost of the game so far; and, in tabs, the
// game's decisions, the review of the last finished game and the session.
// It is made when the player first asks for it, opens without taking the
// focus from the game, can be resized, and closing it (Esc) only hides it,
// puts the game back where it was if the coach moved it aside, and hands the
// focus back to the game. F1 opens the help at its section.
class TForm5 : public QWidget, public Ui::TForm5 {
    Q_OBJECT

public:
    explicit TForm5(TForm1& game);
    ~TForm5() override;

    // Shows the window and brings it up, leaving the focus in the game; the
    // first time beside the game's window, afterwards where the player left it.
    void Open();

    bool Ready() const { return Model().Ready(); }
    const Coach& Model() const { return recorder_.Model(); }
    // Why the table shipped with the program could not be used; empty when it was.
    const QString& TableProblem() const { return tableProblem_; }
    // The odds shown now, when they are.
    const std::optional<ScoreOdds>& ShownOdds() const { return shownOdds_; }
    // The program's own help window, once F1 or the link opened it.
    HelpWindow* Help() const;

    // The advice of the moment in a sentence for the game's news ("Coach:
    // hold dice 1 and 3, 248.07 on average."); empty while the coach is
    // hidden or not ready.
    QString SpokenNews();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // What makes two positions' odds the same.
    using OddsKey = std::tuple<int, int, bool, int, int, int, bool>;
    static OddsKey KeyOf(const Position& position);

    void Followed(PlayerAction action);
    void TableArrived(std::shared_ptr<const ValueTable> table);
    void UseTable(std::shared_ptr<const ValueTable> table);
    void Refresh();
    void RefreshTexts();
    void ShowNotReady();
    void ShowRefreshFailure(const QString& reason);
    void ShowAdvice(const AdviceView& view);
    void ShowChoices(bool any);
    void ShowDecisions();
    void ShowOdds(const Position& position);
    void SetOddsText(const QString& text, bool pending);
    void OddsDone(std::uint64_t request, const ScoreOdds& odds);
    void OddsFailed(std::uint64_t request, const QString& reason);
    void Explain();
    void SizeColumns();
    void FitHeight();
    void OpenHelp();
    void ShowHelp();
    // Runs a slot's work, a failure shown as a refresh's.
    void CatchRefreshFailure(const std::function<void()>& slot);
    void ReturnToGame();
    void PutTheGameBack();

    TForm1& game_;
    CoachRecorder& recorder_;
    // A table that came during an action, taken when the action is done.
    std::shared_ptr<const ValueTable> pending_;
    CoachTableBuilder builder_;
    QString tableProblem_;
    // Why the table could not be had: the coach never got ready.
    std::optional<QString> failure_;
    // A refresh that failed: said in the window until one succeeds, reported once.
    bool refreshFailing_ = false;
    OddsWorker odds_;
    std::uint64_t oddsRequest_ = 0;
    std::optional<OddsKey> oddsShownFor_;
    std::optional<ScoreOdds> shownOdds_;
    std::map<OddsKey, ScoreOdds> oddsKept_;
    bool placed_ = false;
    bool sized_ = false;
    // Where the game was before the coach moved it aside, and where it put it.
    std::optional<std::pair<QPoint, QPoint>> gameMoved_;
    QPointer<HelpWindow> help_;
    int reviewsShown_ = 0;
};

// Where the coach goes beside the game, frames included.
struct CoachPlace {
    QPoint coach;
    QPoint game;  // the game's place, moved only to make room
};

// Where a coach of `size` goes beside the main window's frame `game`: to its
// right, else to its left, always whole on the screen's available area
// `screen`. When neither side has room but the screen is wide enough for
// both, the game moves aside as little as needed, so that the coach hides
// none of it; only a screen too narrow for both makes them overlap.
CoachPlace PlaceBeside(const QRect& game, const QSize& size, const QRect& screen);

}  // namespace pentazo
