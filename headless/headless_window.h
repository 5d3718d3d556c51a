// SPDX-License-Identifier: GPL-3.0-or-later
// The game window as plain data, for tests and the scripted front end.

#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "engine/game_window.h"
#include "engine/history_record.h"

namespace pentazo {

// A message box as the engine asked for it, with the answer it got.
struct BoxRecord {
    std::string text;
    enum class Kind { Confirmation, Error, Plain } kind;
    DialogButtons buttons;
    ModalResult answer;
};

// The main window's controls as plain data, starting as the window does when
// it is created, and the history grid as it is after its own creation.
class HeadlessWindow final : public GameWindow {
public:
    HeadlessWindow();

    // Answers a Yes/No box; boxes with only OK are answered OK without it.
    // Without an answerer every question is answered Yes.
    std::function<ModalResult(const std::string& text)> answerQuestion;
    // Told of each box and each showing of the rolling dialog as they happen.
    std::function<void(const BoxRecord&)> onBox;
    std::function<void()> onRolling;

    // A player's click on a category selector: nothing while it is disabled,
    // otherwise it is checked and the others unchecked.
    void PickSelector(int category);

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

    // Everything a front end may inspect.
    std::array<std::string, kCellCount> cells;
    std::array<bool, kDiceCount> holdChecked{};
    std::array<bool, kDiceCount> holdEnabled{};
    std::array<bool, kDiceCount> holdVisible{};
    std::array<bool, kCategoryCount> selectorChecked{};
    std::array<bool, kCategoryCount> selectorEnabled{};
    std::array<std::optional<int>, kDiceCount> image;  // picture index, or blank
    std::string prompt = "Roll #1 of 3";
    std::string buttonCaption = "Roll";
    int focusSteps = 0;    // times the button gave up the focus
    int rollingShown = 0;  // times the rolling dialog was shown
    std::vector<BoxRecord> boxes;
    bool recordBoxes = true;  // off for long unattended runs
    int historyColCount = kHistoryInitialColCount;
    // history[column][row]; column 0 holds the row headers.
    std::map<int, std::array<std::string, kHistoryRowCount>> history;
    // Calls that wrote the grid (its column count or a cell): a reader that
    // saw the same count has nothing new to read.
    long historyWrites = 0;

private:
    ModalResult Record(BoxRecord record);
};

}  // namespace pentazo
