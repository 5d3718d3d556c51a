// SPDX-License-Identifier: GPL-3.0-or-later
// Playing the main window by keyboard: the game's keys, the focus ring, and the focus following the turn.

#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "engine/game_state.h"
#include "ui/desktop/handler_guard.h"

class QAbstractButton;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace pentazo {

// The controls of the main window that the keys reach.
struct PlayControls {
    QWidget* window;
    QLabel* turnLabel;  // the focus's home, which also carries the turn's news
    QPushButton* button;
    std::array<QCheckBox*, kDiceCount> holds;
    std::array<QRadioButton*, kCategoryCount> selectors;
};

// Keys on top of the mouse, changing nothing a mouse player sees or does:
// Return or Enter clicks Roll/Score; the keys 1 to 5 of the top row (by their
// place, with or without Shift, whatever the layout types on them) and of the
// keypad click the dice; Space on a hold box clicks its die; the arrows move
// among the hold boxes or among the open selectors (checking the one
// reached); and Tab walks a ring of the turn label, the enabled hold boxes
// and the enabled selectors. Message boxes and dialogs keep their own keys,
// since they are windows of their own.
//
// The turn label is the focus's home: a label draws no focus, and keys that
// it does not take go on to the window. Its accessible name is the news of
// the last click, so a screen reader says the news when the label has the
// focus or its name changes under the focus.
class KeyboardPlay : public QObject {
    Q_OBJECT

public:
    KeyboardPlay(const PlayControls& controls, std::function<void(int die)> clickDie);

    // A click of Roll/Score or a New Game is running: a focus whose control
    // is disabled or hidden meanwhile stays put until EndTurn, so that it
    // moves once, straight to where the turn sends it.
    void BeginTurn() { inTurn_ = true; }
    // The click is over. With news, the focus goes where the turn sends it:
    // after the third roll to the first open selector, which carries the news
    // as its description until the focus leaves it; otherwise home. Without
    // news it stays, unless its control went away: then it goes home.
    void EndTurn(const QString& news);
    // News that leaves the focus where it is (a die held or let go).
    void Tell(const QString& news);
    // What each selector says of itself besides its name (at the scoring
    // step, the points the dice would score in it; else nothing), in
    // category order. The selector that carries a turn's news says it after
    // the news.
    void SetSelectorNotes(const std::array<QString, kCategoryCount>& notes);
    // The window's Tab and Shift+Tab, and where the focus goes when its
    // control is disabled or hidden.
    bool FocusNextPrev(bool next);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A key pressed or let go on `watched`: whether it was taken.
    bool Key(QObject* watched, QKeyEvent* key);
    bool WindowKey(QKeyEvent* key);
    bool HoldKey(int die, QKeyEvent* key);
    bool SelectorKey(int category, QKeyEvent* key);
    std::vector<QWidget*> Ring() const;
    void FocusHome();
    void DropNews(QWidget* old);
    // The selector's note, after the news it carries, if any.
    void Describe(QRadioButton* selector);

    PlayControls controls_;
    std::function<void(int die)> clickDie_;
    QPointer<QRadioButton> newsCarrier_;
    QString news_;  // what the news carrier carries
    std::array<QString, kCategoryCount> notes_;
    bool inTurn_ = false;
};

// Runs BeginTurn and, however the click ends, EndTurn with the news found;
// for a click left by an exception, once its guard has caught it, since the
// focus does not move while an exception unwinds.
class TurnFocus {
public:
    explicit TurnFocus(KeyboardPlay& play) : play_(play) { play_.BeginTurn(); }
    ~TurnFocus() {
        SettleAfterUnwinding(unwinding_.Now(), [&play = play_, news = news] { play.EndTurn(news); });
    }
    TurnFocus(const TurnFocus&) = delete;
    TurnFocus& operator=(const TurnFocus&) = delete;

    QString news;

private:
    KeyboardPlay& play_;
    UnwindingSince unwinding_;
};

}  // namespace pentazo
