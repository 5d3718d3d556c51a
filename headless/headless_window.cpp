// SPDX-License-Identifier: GPL-3.0-or-later
// The headless window: stores what the engine writes, answers boxes from a queue.

#include "headless/headless_window.h"

#include <stdexcept>

namespace pentazo {
namespace {

// Turns a 1-based window number into an array index and throws out_of_range outside 1 to count:
// die 5 of 5 gives index 4, and die 0 throws.
std::size_t Index(int number, int count, const char* what) {
    if (number < 1 || number > count) throw std::out_of_range(std::string(what) + " number out of range");
    return static_cast<std::size_t>(number - 1);
}

}  // namespace

// The hold boxes start visible. Column 0 of the history map is filled with the row headers at
// once, while game columns come into the map only when first written.
HeadlessWindow::HeadlessWindow() {
    holdVisible.fill(true);
    auto& headers = history[0];
    for (std::size_t row = 0; row < kHistoryRows.size(); ++row) headers[row] = std::string(kHistoryRows[row].header);
}

// Unlike SetSelectorChecked, a disabled selector ignores the click, as a player's click on a
// disabled control would.
void HeadlessWindow::PickSelector(int category) {
    const auto index = Index(category, kCategoryCount, "selector");
    if (!selectorEnabled[index]) return;
    selectorChecked.fill(false);
    selectorChecked[index] = true;
}

std::string HeadlessWindow::CellText(int cell) const { return cells[Index(cell, kCellCount, "cell")]; }
void HeadlessWindow::SetCellText(int cell, const std::string& text) { cells[Index(cell, kCellCount, "cell")] = text; }

bool HeadlessWindow::HoldChecked(int die) const { return holdChecked[Index(die, kDiceCount, "die")]; }
bool HeadlessWindow::HoldEnabled(int die) const { return holdEnabled[Index(die, kDiceCount, "die")]; }
void HeadlessWindow::SetHoldChecked(int die, bool checked) { holdChecked[Index(die, kDiceCount, "die")] = checked; }
void HeadlessWindow::SetHoldEnabled(int die, bool enabled) { holdEnabled[Index(die, kDiceCount, "die")] = enabled; }
void HeadlessWindow::SetHoldVisible(int die, bool visible) { holdVisible[Index(die, kDiceCount, "die")] = visible; }

bool HeadlessWindow::SelectorChecked(int category) const {
    return selectorChecked[Index(category, kCategoryCount, "selector")];
}
void HeadlessWindow::SetSelectorChecked(int category, bool checked) {
    const auto index = Index(category, kCategoryCount, "selector");
    // The selectors form one group: checking one unchecks the others.
    if (checked) selectorChecked.fill(false);
    // Unchecking clears only this selector, so at most one selector is ever checked.
    selectorChecked[index] = checked;
}
void HeadlessWindow::SetSelectorEnabled(int category, bool enabled) {
    selectorEnabled[Index(category, kCategoryCount, "selector")] = enabled;
}

void HeadlessWindow::ClearDie(int die) { image[Index(die, kDiceCount, "die")].reset(); }
void HeadlessWindow::ShowDie(int die, int picture) {
    // The picture is range-checked against 0 to kJokerPicture before the die number is checked.
    if (picture < 0 || picture > kJokerPicture) throw std::out_of_range("picture index out of range");
    image[Index(die, kDiceCount, "die")] = picture;
}

void HeadlessWindow::SetPrompt(const std::string& text) { prompt = text; }
void HeadlessWindow::SetButtonCaption(const std::string& caption) { buttonCaption = caption; }
void HeadlessWindow::CycleButtonEnabled() { ++focusSteps; }

ModalResult HeadlessWindow::MessageDlg(const std::string& text, DialogKind kind, DialogButtons buttons,
                                       ModalResult /*defaultButton*/) {
    // Boxes with only OK are answered Ok. Yes/No boxes ask answerQuestion, or get Yes when none is
    // set. The default button plays no part.
    ModalResult answer = ModalResult::Ok;
    if (buttons == DialogButtons::YesNo) answer = answerQuestion ? answerQuestion(text) : ModalResult::Yes;
    const auto boxKind = kind == DialogKind::Error ? BoxRecord::Kind::Error : BoxRecord::Kind::Confirmation;
    return Record({text, boxKind, buttons, answer});
}

void HeadlessWindow::ShowMessage(const std::string& text) {
    Record({text, BoxRecord::Kind::Plain, DialogButtons::Ok, ModalResult::Ok});
}

void HeadlessWindow::ShowRollingDialog() {
    // The count rises before the callback runs, so onRolling sees this showing already counted.
    ++rollingShown;
    if (onRolling) onRolling();
}

int HeadlessWindow::HistoryColCount() const { return historyColCount; }

void HeadlessWindow::SetHistoryColCount(int count) {
    // Every call counts as a write, even when the count does not change. Shrinking erases the
    // map's columns from count upward, and since count is at least 1, the headers always stay.
    // Growing adds no entries.
    if (count < 1) throw std::out_of_range("history column count out of range");
    ++historyWrites;
    historyColCount = count;
    history.erase(history.lower_bound(count), history.end());
}

void HeadlessWindow::SetHistoryCell(int column, int row, const std::string& text) {
    // The column is checked against the current column count, so cells beyond a shrink throw
    // rather than reappear.
    if (column < 0 || column >= historyColCount || row < 0 || row >= kHistoryRowCount) {
        throw std::out_of_range("history cell out of range");
    }
    ++historyWrites;
    history[column][static_cast<std::size_t>(row)] = text;
}

ModalResult HeadlessWindow::Record(BoxRecord record) {
    // onBox sees each box even when recordBoxes is off, which keeps the boxes list from growing
    // during long runs.
    if (onBox) onBox(record);
    if (recordBoxes) boxes.push_back(record);
    return record.answer;
}

}  // namespace pentazo
