// SPDX-License-Identifier: GPL-3.0-or-later
// The window as the engine sees it: controls, message boxes, the rolling dialog, the history grid.

#pragma once

#include <string>

namespace pentazo {

// Dialog kinds and buttons of the message boxes the game asks for.
enum class DialogKind { Confirmation, Error };
enum class DialogButtons { YesNo, Ok };
enum class ModalResult { None, Yes, No, Ok };

// The window as the engine sees it: exactly the controls, boxes and secondary
// windows the game works on. The controls hold part of the game (cell texts,
// hold boxes, selectors) and the engine reads them back, so an implementation
// must store what it is given and report it faithfully.
//
// Numbering follows the window: cells 1 to 17, hold boxes and dice 1 to 5,
// selectors 1 to 13.
class GameWindow {
public:
    virtual ~GameWindow() = default;

    virtual std::string CellText(int cell) const = 0;
    virtual void SetCellText(int cell, const std::string& text) = 0;

    virtual bool HoldChecked(int die) const = 0;
    virtual bool HoldEnabled(int die) const = 0;
    virtual void SetHoldChecked(int die, bool checked) = 0;
    virtual void SetHoldEnabled(int die, bool enabled) = 0;
    virtual void SetHoldVisible(int die, bool visible) = 0;

    virtual bool SelectorChecked(int category) const = 0;
    virtual void SetSelectorChecked(int category, bool checked) = 0;
    virtual void SetSelectorEnabled(int category, bool enabled) = 0;

    // Blank the picture of a die, or show picture K (0 to 6) of the dice list.
    virtual void ClearDie(int die) = 0;
    virtual void ShowDie(int die, int picture) = 0;

    virtual void SetPrompt(const std::string& text) = 0;
    virtual void SetButtonCaption(const std::string& caption) = 0;
    // Disable and at once re-enable the Roll/Score button, which takes the
    // keyboard focus from it.
    virtual void CycleButtonEnabled() = 0;

    // A modal box; returns the button pressed (None when dismissed otherwise).
    virtual ModalResult MessageDlg(const std::string& text, DialogKind kind, DialogButtons buttons,
                                   ModalResult defaultButton) = 0;
    // A plain modal box titled with the application title, with one OK.
    virtual void ShowMessage(const std::string& text) = 0;
    // Show the rolling dialog modally until it closes itself.
    virtual void ShowRollingDialog() = 0;

    // The history grid: 18 rows, column 0 holds the row headers.
    virtual int HistoryColCount() const = 0;
    virtual void SetHistoryColCount(int count) = 0;
    virtual void SetHistoryCell(int column, int row, const std::string& text) = 0;
};

}  // namespace pentazo
