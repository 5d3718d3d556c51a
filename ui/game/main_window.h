// SPDX-License-Identifier: GPL-3.0-or-later
// The main window (TForm1), the Qt side of the engine's GameWindow.

#pragma once

#include <QMainWindow>
#include <array>
#include <memory>

#include "engine/dice_source.h"
#include "engine/game_engine.h"
#include "engine/game_window.h"
#include "ui/game/spoken_text.h"

#include "ui_main_window.h"

class QCheckBox;
class QLabel;
class QRadioButton;

namespace pentazo {

class HelpPresenter;
class KeyboardPlay;
class PictureBox;
class TForm4;
class TForm5;

// What the player did, for windows that follow the game (the coach).
enum class PlayerAction { RollOrScore, HoldDie, PickCategory, NewGame };

// The main window: the playing surface, its menu and the game behind it. It
// owns the engine, the dice, the history window and, once asked for, the
// coach, and lends the engine its real controls through GameWindow.
class TForm1 : public QMainWindow, public Ui::TForm1, public GameWindow {
    Q_OBJECT

public:
    explicit TForm1(std::unique_ptr<DiceSource> dice = std::make_unique<RandomDiceSource>(), QWidget* parent = nullptr);
    ~TForm1() override;

    const GameEngine& Engine() const { return engine_; }
    TForm4& History() { return *Form4; }

    // The folder Help takes for the program's own, to find an installed help
    // page from: the running program's folder unless set otherwise.
    void SetProgramFolder(const QString& folder) { programFolder_ = folder; }
    const QString& ProgramFolder() const { return programFolder_; }

    // Event handlers.
    void FormCreate();
    void Button1Click();
    void ImageClick(int die);
    void New1Click();
    void History1Click();
    void Coach1Click();
    void Exit1Click();
    void PentazoHelp1Click();
    void AboutPentazo1Click();

    // GameWindow
    std::string CellText(int cell) const override;
    void SetCellText(int cell, const std::string& text) override;
    bool HoldChecked(int die) const override;
    bool HoldEnabled(int die) const override;
    void SetHoldChecked(int die, bool checked) override;
    void SetHoldEnabled(int die, bool enabled) override;
    void SetHoldVisible(int die, bool visible) override;
    bool SelectorChecked(int category) const override;
    void SetSelectorChecked(int category, bool checked) override;
    void SetSelectorEnabled(int category, bool enabled) override;
    void ClearDie(int die) override;
    void ShowDie(int die, int picture) override;
    void SetPrompt(const std::string& text) override;
    void SetButtonCaption(const std::string& caption) override;
    void CycleButtonEnabled() override;
    ModalResult MessageDlg(const std::string& text, DialogKind kind, DialogButtons buttons,
                           ModalResult defaultButton) override;
    void ShowMessage(const std::string& text) override;
    void ShowRollingDialog() override;
    int HistoryColCount() const override;
    void SetHistoryColCount(int count) override;
    void SetHistoryCell(int column, int row, const std::string& text) override;

signals:
    // Around the player's actions: before the handler runs and once it has
    // returned. A category selector's change has no handler and comes as
    // ActionDone alone; during another action it is part of that action.
    void ActionStarting(pentazo::PlayerAction action);
    void ActionDone(pentazo::PlayerAction action);

protected:
    // FormClose: the close question, skipped when the desktop session ends.
    void closeEvent(QCloseEvent* event) override;
    // Tab and Shift+Tab go round the controls the turn has enabled.
    bool focusNextPrevChild(bool next) override;

private:
    // A number outside the window throws std::out_of_range, as it does on
    // the headless window.
    QLabel* Cell(int cell) const { return cells_.at(static_cast<std::size_t>(cell - 1)); }
    QCheckBox* Hold(int die) const { return holds_.at(static_cast<std::size_t>(die - 1)); }
    PictureBox* Die(int die) const { return dice_.at(static_cast<std::size_t>(die - 1)); }
    QRadioButton* Selector(int category) const { return selectors_.at(static_cast<std::size_t>(category - 1)); }
    // The accessible names of a die and its hold box, from its picture and hold.
    void NameDie(int die);
    // The news of a click, ended by the coach's advice while the coach is open.
    QString WithCoachNews(const std::string& news) const;
    // Each open selector told, at the scoring step, what the dice would score
    // in it, for a screen reader; nothing at the other steps.
    void NoteSelectors();

    std::unique_ptr<DiceSource> diceSource_;
    GameEngine engine_;
    std::array<QLabel*, kCellCount> cells_{};
    std::array<QCheckBox*, kDiceCount> holds_{};
    std::array<PictureBox*, kDiceCount> dice_{};
    std::array<QRadioButton*, kCategoryCount> selectors_{};
    QString helpFile_;
    QString programFolder_;
    TForm4* Form4 = nullptr;
    TForm5* Form5 = nullptr;  // made when first asked for
    HelpPresenter* help_ = nullptr;
    // Keyboard and screen-reader play on top of the mouse.
    TurnNews news_;
    KeyboardPlay* keyboard_ = nullptr;
};

}  // namespace pentazo
