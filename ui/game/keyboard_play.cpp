// SPDX-License-Identifier: GPL-3.0-or-later
// The game's keys on the main window, its focus ring, and the focus following the turn.

#include "ui/game/keyboard_play.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <iterator>
#include <utility>

namespace pentazo {
namespace {

// The keypad's keys count as the main keys; any other modifier makes another key.
bool Plain(const QKeyEvent* key) { return (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier; }

// The first of the main block's top row keys (the 1 key, then 2 to 9 and 0)
// as the platform's native scan code, or 0 where it gives none.
#if defined(Q_OS_WIN)
// The keyboard's own scan codes: the 1 key is 0x02, the 0 key 0x0b.
constexpr quint32 kTopRowFirstCode = 0x02;
#elif defined(Q_OS_MACOS)
// Qt gives no scan codes there: the digits count as they are typed.
constexpr quint32 kTopRowFirstCode = 0;
#else
// X11 and Wayland give the XKB key code, the kernel's plus 8: the 1 key is
// 10, the 0 key 19. A platform without a keyboard (offscreen) gives 0.
constexpr quint32 kTopRowFirstCode = 10;
#endif

// The die (1 to 5) a key clicks, or 0. A key of the top row clicks the die
// of its position, with or without Shift, whatever the layout prints on it:
// French and Belgian layouts type "&" on the "1 &" key alone and "1" with
// Shift, others type "1" alone and "!" with Shift; either way it is die 1.
// The keypad's digits click their dice as well. A key Qt gives no position
// for (a synthetic one) counts by the digit it types. Any other modifier
// (Ctrl, Alt, AltGr) makes another key.
int DieOfKey(const QKeyEvent* key) {
    if ((key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) != Qt::NoModifier) return 0;
    const int k = key->key();
    const int typed = k >= Qt::Key_1 && k < Qt::Key_1 + kDiceCount ? k - Qt::Key_1 + 1 : 0;
    const quint32 code = key->nativeScanCode();
    if ((key->modifiers() & Qt::KeypadModifier) || kTopRowFirstCode == 0 || code == 0) return typed;
    const bool die = code >= kTopRowFirstCode && code < kTopRowFirstCode + kDiceCount;
    return die ? static_cast<int>(code - kTopRowFirstCode) + 1 : 0;
}

bool Present(const QWidget* control) { return control->isEnabled() && !control->isHidden(); }

// -1 for Left and Up, +1 for Right and Down, 0 for any other key.
int ArrowStep(const QKeyEvent* key) {
    switch (key->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up: return -1;
        case Qt::Key_Right:
        case Qt::Key_Down: return 1;
        default: return 0;
    }
}

// The control `step` places after `from` among the present ones, going round.
template <typename Control, std::size_t N>
Control* Neighbour(const std::array<Control*, N>& controls, Control* from, int step) {
    std::vector<Control*> present;
    std::copy_if(controls.begin(), controls.end(), std::back_inserter(present), Present);
    const auto at = std::find(present.begin(), present.end(), from);
    if (at == present.end()) return nullptr;
    const auto count = static_cast<long>(present.size());
    return present[static_cast<std::size_t>(((at - present.begin()) + step + count) % count)];
}

}  // namespace

KeyboardPlay::KeyboardPlay(const PlayControls& controls, std::function<void(int die)> clickDie)
    : QObject(controls.window), controls_(controls), clickDie_(std::move(clickDie)) {
    controls_.window->installEventFilter(this);
    for (QCheckBox* hold : controls_.holds) hold->installEventFilter(this);
    for (QRadioButton* selector : controls_.selectors) selector->installEventFilter(this);
    // Focusable for screen readers, but never by the mouse, so that a click
    // leaves the focus where it was.
    controls_.turnLabel->setFocusPolicy(Qt::TabFocus);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* old, QWidget*) { RunGuarded([this, old] { DropNews(old); }); });
    FocusHome();
}

void KeyboardPlay::EndTurn(const QString& news) {
    inTurn_ = false;
    if (news.isEmpty()) {
        if (const QWidget* current = controls_.window->focusWidget(); !current || !Present(current)) FocusHome();
        return;
    }
    Tell(news);
    const auto open = std::find_if(controls_.selectors.begin(), controls_.selectors.end(), Present);
    if (open == controls_.selectors.end()) {
        FocusHome();
        return;
    }
    // The description is set before the focus moves, so that the focus
    // event already carries it.
    QRadioButton* dropped = newsCarrier_ != *open ? newsCarrier_.data() : nullptr;
    newsCarrier_ = *open;
    news_ = news;
    if (dropped) Describe(dropped);
    Describe(newsCarrier_);
    newsCarrier_->setFocus(Qt::OtherFocusReason);
}

void KeyboardPlay::Tell(const QString& news) {
    if (controls_.turnLabel->accessibleName() != news) controls_.turnLabel->setAccessibleName(news);
}

bool KeyboardPlay::FocusNextPrev(bool next) {
    QWidget* current = controls_.window->focusWidget();
    if (current && !Present(current)) {
        if (!inTurn_) FocusHome();
        return true;
    }
    const std::vector<QWidget*> ring = Ring();
    const auto at = std::find(ring.begin(), ring.end(), current);
    QWidget* target = nullptr;
    if (at == ring.end()) {
        target = next ? ring.front() : ring.back();
    } else {
        const auto count = static_cast<long>(ring.size());
        target = ring[static_cast<std::size_t>(((at - ring.begin()) + (next ? 1 : -1) + count) % count)];
    }
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool KeyboardPlay::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::KeyPress;
    if (!press && event->type() != QEvent::KeyRelease) return QObject::eventFilter(watched, event);
    // A key whose handling failed is reported, and taken: it does not go on
    // to do something else.
    return RunGuarded(true, [&] { return Key(watched, static_cast<QKeyEvent*>(event)); });
}

bool KeyboardPlay::Key(QObject* watched, QKeyEvent* key) {
    const bool press = key->type() == QEvent::KeyPress;
    if (watched == controls_.window) return press && WindowKey(key);
    for (int die = 1; die <= kDiceCount; ++die) {
        if (watched == controls_.holds[static_cast<std::size_t>(die - 1)]) return HoldKey(die, key);
    }
    for (int category = 1; category <= kCategoryCount; ++category) {
        if (watched == controls_.selectors[static_cast<std::size_t>(category - 1)]) {
            return press && SelectorKey(category, key);
        }
    }
    return false;
}

bool KeyboardPlay::WindowKey(QKeyEvent* key) {
    const int k = key->key();
    const bool roll = Plain(key) && (k == Qt::Key_Return || k == Qt::Key_Enter);
    const int number = roll ? 0 : DieOfKey(key);
    if (!roll && number == 0) return false;
    // A held key repeats; one press is one click.
    if (key->isAutoRepeat()) return true;
    if (roll) {
        controls_.button->click();  // does nothing while the button is disabled
        return true;
    }
    clickDie_(number);
    // On the hold boxes the focus follows the die, whose box then says what changed.
    QCheckBox* hold = controls_.holds[static_cast<std::size_t>(number - 1)];
    const auto& holds = controls_.holds;
    if (Present(hold) && std::find(holds.begin(), holds.end(), controls_.window->focusWidget()) != holds.end()) {
        hold->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

bool KeyboardPlay::HoldKey(int die, QKeyEvent* key) {
    if (!Plain(key)) return false;
    if (key->key() == Qt::Key_Space) {
        // The die's click rather than the box's own toggle: Space on the
        // release would toggle the box a second time, so the release is kept
        // from the box as well.
        if (key->type() == QEvent::KeyPress && !key->isAutoRepeat()) clickDie_(die);
        return true;
    }
    const int step = ArrowStep(key);
    if (step == 0 || key->type() != QEvent::KeyPress) return false;
    QCheckBox* hold = controls_.holds[static_cast<std::size_t>(die - 1)];
    if (QCheckBox* target = Neighbour(controls_.holds, hold, step)) {
        target->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
    return true;
}

bool KeyboardPlay::SelectorKey(int category, QKeyEvent* key) {
    const int step = ArrowStep(key);
    if (step == 0 || !Plain(key)) return false;
    QRadioButton* selector = controls_.selectors[static_cast<std::size_t>(category - 1)];
    if (QRadioButton* target = Neighbour(controls_.selectors, selector, step)) {
        target->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        if (!target->isChecked()) target->click();
    }
    return true;
}

std::vector<QWidget*> KeyboardPlay::Ring() const {
    std::vector<QWidget*> ring{controls_.turnLabel};
    std::copy_if(controls_.holds.begin(), controls_.holds.end(), std::back_inserter(ring), Present);
    std::copy_if(controls_.selectors.begin(), controls_.selectors.end(), std::back_inserter(ring), Present);
    return ring;
}

void KeyboardPlay::FocusHome() { controls_.turnLabel->setFocus(Qt::OtherFocusReason); }

void KeyboardPlay::DropNews(QWidget* old) {
    if (!newsCarrier_ || old != newsCarrier_) return;
    QRadioButton* dropped = std::exchange(newsCarrier_, nullptr);
    news_.clear();
    Describe(dropped);
}

void KeyboardPlay::SetSelectorNotes(const std::array<QString, kCategoryCount>& notes) {
    notes_ = notes;
    for (QRadioButton* selector : controls_.selectors) Describe(selector);
}

void KeyboardPlay::Describe(QRadioButton* selector) {
    const auto at = std::find(controls_.selectors.begin(), controls_.selectors.end(), selector);
    if (at == controls_.selectors.end()) return;
    const QString& note = notes_[static_cast<std::size_t>(at - controls_.selectors.begin())];
    QString description = selector == newsCarrier_ ? news_ : QString();
    if (!note.isEmpty()) description += (description.isEmpty() ? QString() : QStringLiteral(" ")) + note;
    // Set again unchanged, it would still tell the screen reader of a change.
    if (selector->accessibleDescription() != description) selector->setAccessibleDescription(description);
}

}  // namespace pentazo

// The meta-object code, compiled in this file rather than on its own.
#include "moc_keyboard_play.cpp"
